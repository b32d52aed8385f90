/*
 * Checks that preferences survive restarts, kills, damaged files and failed writes, and that the
 * data folder refuses names leading out of it. SaveGeneration stores one number under many keys
 * and Generation reads it back, giving -1 when they differ, so a save that got through only in
 * part shows up. Reopen closes and opens the same folder, in place of a restart.
 */
#include "platform/storage/preferences.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "platform/core/random.hpp"
#include "platform/storage/data_folder.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

namespace fs = std::filesystem;

class Storage : public EngineFixture {
 protected:
  static constexpr int kKeys = 300;

  void Reopen() {
    Preferences::Close();
    Preferences::Open(folder.path());
  }

  static bool SaveGeneration(int generation) {
    for (int key = 0; key < kKeys; ++key) Preferences::SetInt("key " + std::to_string(key), generation);
    return Preferences::Save();
  }

  /// -1 when the keys disagree.
  static int Generation() {
    for (int key = 1; key < kKeys; ++key) {
      if (Preferences::GetInt("key " + std::to_string(key)) != Preferences::GetInt("key 0")) return -1;
    }
    return Preferences::GetInt("key 0");
  }

  const fs::path store = folder.path() / "preferences.db";
};

TEST_F(Storage, ValuesKeepTheirTypeAcrossARestart) {
  // The explicit length keeps the zero byte and what follows; without it the string would end
  // after the quote.
  const std::string awkward("a'\0\xFF", 4);
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 2);
  Preferences::SetString("text", awkward);
  Preferences::SetString("digits", "12");
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  ASSERT_TRUE(Preferences::Save());
  Reopen();

  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_EQ(Preferences::GetString("text"), awkward);
  // A value of another type yields the default, even where it could be converted, as 2.0 or "12"
  // could.
  EXPECT_EQ(Preferences::GetInt("float", 9), 9);
  EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
  EXPECT_FALSE(Preferences::Has("gone"));
  EXPECT_EQ(fs::status(store).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, ItSavesItselfAtASceneChangeAndALossOfFocusButNotInsideABatch) {
  Preferences::SetInt("scene", 1);
  world.RegisterScene("next", [](World&) {});
  world.LoadScene("next");
  Tick();
  Reopen();
  Preferences::SetInt("focus", 1);
  engine.SetFocused(false);
  Reopen();
  EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("focus", "scene"));

  const auto before = ReadFile(store);
  {
    const Preferences::Batch batch;
    SaveGeneration(1);
    EXPECT_EQ(ReadFile(store), before);
  }
  Reopen();
  EXPECT_EQ(Generation(), 1);
}

TEST_F(Storage, KilledWhileSavingItReopensWithOneWholeSave) {
  SaveGeneration(1);
  Random random(1);
  for (int kill_number = 0; kill_number < 200; ++kill_number) {
    const int before = Generation();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Starts above the last generation, so a finished save can only raise it. A mixed one would
      // read as -1, below "before", which is at least 1.
      for (int generation = before + 1;; ++generation) SaveGeneration(generation);  // Until it is killed.
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 12000)));
    kill(child, SIGKILL);
    // The child must be gone before the store is reopened, or both could use it at once.
    waitpid(child, nullptr, 0);
    Reopen();
    ASSERT_GE(Generation(), before);
  }
  // Shows that some child did finish a save, without which the loop would prove little.
  EXPECT_GT(Generation(), 1);
  EXPECT_FALSE(fs::exists(store.string() + ".damaged-1"));
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
  Preferences::SetString("name", "Valentina");
  SaveGeneration(5);
  const std::string sound = *ReadFile(store);
  std::string altered = sound;
  // Changes one letter and leaves the length alone, so only a check of the content can notice.
  altered[altered.find("Valentina")] = 'W';

  int number = 0;
  for (const std::string& damaged :
       {std::string(), std::string("rubbish"), sound.substr(0, sound.size() / 2), altered}) {
    std::ofstream(store, std::ios::binary) << damaged;
    Reopen();
    EXPECT_EQ(Preferences::GetString("name"), "Valentina");
    // The copy must hold the newest save: the first round finds 5 and saves 6, the second finds 6,
    // and so on.
    EXPECT_EQ(Generation(), 5 + number);
    EXPECT_TRUE(SaveGeneration(5 + ++number));
    EXPECT_EQ(ReadFile(store.string() + ".damaged-" + std::to_string(number)), damaged);
  }
}

TEST_F(Storage, AFailedWriteIsLoggedAndLeavesThePreviousOneWhole) {
  SaveGeneration(1);
  DataFolder::Write("picture", "old");

  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  const rlimit disk_full{100, normal.rlim_max};
  // Writing past the limit raises this signal, which by default ends the process; ignored, it lets
  // the write fail with an error instead.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &disk_full);
  const bool saved = SaveGeneration(2), written = DataFolder::Write("picture", std::string(200, 'x'));
  // Lifted before anything else is written, since the limit binds the whole process.
  setrlimit(RLIMIT_FSIZE, &normal);

  EXPECT_FALSE(saved || written);
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 2u);
  EXPECT_EQ(DataFolder::Read("picture"), "old");
  Reopen();
  EXPECT_EQ(Generation(), 1);
}

TEST_F(Storage, ANameCannotLeaveTheDataFolder) {
  // Any separator is refused, even in "a/b", which would stay inside the folder.
  for (const char* name : {"", "..", "../outside", "/tmp/outside", "a/b"})
    EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
  log.errors.clear();
}

}  // namespace
}  // namespace pelvanto
