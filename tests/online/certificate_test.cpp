#include "server/lib/certificate.hpp"

#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/random.hpp"
#include "platform/storage/data_folder.hpp"
#include "rig/lib/temporary_folder.hpp"

namespace pelvanto::server {
namespace {

namespace fs = std::filesystem;

struct Pair {
  fs::path certificate, key;

  explicit Pair(const fs::path& folder) : certificate(folder / "cert.pem"), key(folder / "key.pem") {}
  void Ensure() const { EnsureCertificate(certificate, key); }

  /// True when both files are whole and the certificate is the key's.
  bool Sound() const {
    const auto certificate_text = ReadFile(certificate), key_text = ReadFile(key);
    if (!certificate_text || !key_text) return false;
    const std::unique_ptr<BIO, decltype(&BIO_free)> certificate_in(
        BIO_new_mem_buf(certificate_text->data(), int(certificate_text->size())), BIO_free),
        key_in(BIO_new_mem_buf(key_text->data(), int(key_text->size())), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x(
        PEM_read_bio_X509(certificate_in.get(), nullptr, nullptr, nullptr), X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(
        PEM_read_bio_PrivateKey(key_in.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    return x && pair && X509_check_private_key(x.get(), pair.get()) == 1;
  }
};

void Copy(const fs::path& from, const fs::path& to) { fs::copy_file(from, to, fs::copy_options::overwrite_existing); }

class Certificate : public testing::Test {
 protected:
  Certificate() {
    mine.Ensure();
    other.Ensure();
  }

  TemporaryFolder folder, mine_folder, other_folder;
  Pair pair{folder.path()}, mine{mine_folder.path()}, other{other_folder.path()};
  const fs::path pending_certificate = pair.certificate.string() + ".new", pending_key = pair.key.string() + ".new";
};

TEST_F(Certificate, AFirstStartCutShortAnywhereEndsWithAWholePair) {
  const auto started = std::chrono::steady_clock::now();
  Pair(TemporaryFolder().path()).Ensure();
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

  Random random(7);
  for (int kill_number = 0; kill_number < 40; ++kill_number) {
    const TemporaryFolder fresh;
    const Pair cut(fresh.path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      cut.Ensure();
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, int(took.count() * 5 / 4))));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const bool whole_or_nothing = fs::exists(cut.certificate) == fs::exists(cut.key);
    const bool lone_key = fs::exists(cut.key) && !fs::exists(cut.certificate);
    EXPECT_TRUE(whole_or_nothing || lone_key) << "a certificate was named before its key";
    ASSERT_NO_THROW(cut.Ensure()) << "after " << kill_number << " kills";
    EXPECT_TRUE(cut.Sound());
  }
}

TEST_F(Certificate, ItsOwnPendingFilesAreCompletedOrMadeAfresh) {
  // Stopped between the two names: the key stays, and its certificate takes its name.
  Copy(mine.key, pair.key);
  Copy(mine.certificate, pending_certificate);
  pair.Ensure();
  EXPECT_EQ(ReadFile(pair.key), ReadFile(mine.key));
  EXPECT_EQ(ReadFile(pair.certificate), ReadFile(mine.certificate));
  EXPECT_FALSE(fs::exists(pending_certificate));

  // Stopped before either took its name, with a third file half written.
  fs::remove(pair.key);
  fs::remove(pair.certificate);
  Copy(mine.key, pending_key);
  Copy(other.certificate, pending_certificate);
  WriteFileAtomically(pair.key.string() + ".tmp", "-----BEGIN PRIVATE KEY-----\nMIG");
  pair.Ensure();
  EXPECT_TRUE(pair.Sound());
}

TEST_F(Certificate, AnOperatorsFilesAreNeverReplacedNorCompleted) {
  // Both there: kept as they are, even when they do not belong together.
  Copy(mine.key, pair.key);
  Copy(other.certificate, pair.certificate);
  pair.Ensure();
  EXPECT_EQ(ReadFile(pair.key), ReadFile(mine.key));
  EXPECT_EQ(ReadFile(pair.certificate), ReadFile(other.certificate));

  // One alone, or a key beside a pending certificate that is not its own.
  struct Case {
    fs::path lone, pending;
  };
  for (const auto& [lone, pending] :
       {Case{mine.key, {}}, Case{mine.certificate, {}}, Case{mine.key, other.certificate}}) {
    fs::remove(pair.key);
    fs::remove(pair.certificate);
    const fs::path& name = lone == mine.key ? pair.key : pair.certificate;
    Copy(lone, name);
    if (!pending.empty()) Copy(pending, pending_certificate);
    EXPECT_THROW(pair.Ensure(), std::runtime_error) << lone;
    EXPECT_EQ(ReadFile(name), ReadFile(lone));
    EXPECT_EQ(fs::exists(pair.key) + fs::exists(pair.certificate), 1);
  }
}

}  // namespace
}  // namespace pelvanto::server
