/*
 * Checks how the desktop services read the environment and call on other programs. Scripts
 * installed through FakePrograms stand in for the file dialog and the link opener, and report the
 * argument they received through their output or a file. They run beside the test, so it waits for
 * their results with Await.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/input/input.hpp"
#include "platform/services/device.hpp"
#include "platform/services/gallery.hpp"
#include "platform/services/links.hpp"
#include "platform/storage/data_folder.hpp"
#include "rig/lib/log_capture.hpp"
#include "support/fake_programs.hpp"

namespace pelvanto {
namespace {

// Sleeps at least a millisecond between tries, so it gives up after 20 seconds or more, without a
// failure of its own: the caller's next expectation must catch that.
void Await(const std::function<bool()>& done) {
  for (int tries = 0; tries < 20'000 && !done(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Device, TakesItsLanguageFromTheLocaleAndIsAComputerUnlessTouched) {
  // Cleared so that LANG alone decides; LANGUAGE, set further down, wins over it with the first
  // entry of its list.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
  for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "pt"}, {"C.UTF-8", ""}, {"de@euro", "de"}}) {
    setenv("LANG", locale, 1);
    EXPECT_EQ(Device::Language(), language);
  }
  setenv("LANGUAGE", "fr:en", 1);
  EXPECT_EQ(Device::Language(), "fr");

  EXPECT_TRUE(Device::HasFeature(Device::kPersonalComputerFeature));
  InputFeed::SetMouseIsFinger(true);
  EXPECT_FALSE(Device::HasFeature(Device::kPersonalComputerFeature));
}

TEST(GalleryPicker, AnswersWithoutBlockingAndPassesItsTitleUntouched) {
  const FakePrograms programs;
  // Runs until the file "go" exists, so the first Poll must find no answer yet, then echoes the
  // title argument.
  programs.Install("zenity", "until [ -e go ]; do sleep 0.01; done; echo \"$2\"");
  GalleryPicker picker("a; $(b) 'c'", "image/png");
  EXPECT_FALSE(picker.Poll());

  std::ofstream(programs.File("go")).flush();
  Await([&] { return picker.Poll(); });
  EXPECT_EQ(picker.picked(), "--title=a; $(b) 'c'");
}

TEST(GalleryPicker, NamesThePackageWhenThereIsNone) {
  const FakePrograms none;
  const LogCapture restores_the_log;
  std::string said;
  Log::SetListener([&](Log::Level, std::string_view line) { said = line; });

  GalleryPicker picker("Title", "image/png");
  EXPECT_TRUE(picker.Poll());
  EXPECT_FALSE(picker.picked());
  EXPECT_THAT(said, testing::HasSubstr("zenity"));
}

TEST(Links, OpenOnlyWebAddresses) {
  const FakePrograms programs;
  // Renamed once fully written, so that "opened" never appears with half its content.
  programs.Install("xdg-open", "printf %s \"$1\" > part && mv part opened");
  for (const char* address : {"", "file:///etc/passwd", "--help"}) {
    setenv("PELVANTO_LINK_RECORDS_TUTORIAL", address, 1);
    EXPECT_FALSE(HasLink(Link::kRecordsTutorial)) << address;
  }

  setenv("PELVANTO_LINK_RECORDS_TUTORIAL", "https://localhost/?a=1&b=$x", 1);
  OpenLink(Link::kRecordsTutorial);
  Await([&] { return exists(programs.File("opened")); });
  EXPECT_EQ(ReadFile(programs.File("opened")), "https://localhost/?a=1&b=$x");
}

}  // namespace
}  // namespace pelvanto
