/*
 * Keeps small files in one folder, which Open records for all later calls. Each named access
 * passes through Resolve, which refuses unsuitable names and refuses everything while no folder is
 * open. Writes go to a temporary file that is then renamed over the real one, so a reader finds
 * either the old contents or the new.
 */
#include "platform/storage/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/log.hpp"

namespace pelvanto {
namespace {

namespace fs = std::filesystem;

fs::path open_folder;

std::optional<fs::path> Resolve(std::string_view name) {
  const bool plain =
      !name.empty() && name.front() != '.' && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
  if (!plain || open_folder.empty()) return std::nullopt;
  return open_folder / name;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take just part of the bytes or be interrupted by a signal, so the loop goes on
    // with what is left.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0;
}

// Treats an empty variable as unset, so that DefaultPath moves on to its next choice.
const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

void SyncFolder(const fs::path& folder) {
  // A rename is recorded in the folder, not in the file, so the folder needs its own fsync to
  // survive a power cut.
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // Lies beside the target because rename replaces a file in one step only within a file system. A
  // leftover from an interrupted write is emptied by O_TRUNC.
  const fs::path temporary = file.string() + ".tmp";
  const int handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = handle >= 0 && WriteAll(handle, bytes);
  // Closing can report a late write error, and then the old file must stay.
  if (handle >= 0 && close(handle) != 0) written = false;
  if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
    Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

fs::path DataFolder::DefaultPath() {
  if (const char* folder = Setting("PELVANTO_DATA_DIR")) return folder;
  if (const char* folder = Setting("XDG_DATA_HOME")) return fs::path(folder) / "pelvanto";
  const char* home = Setting("HOME");
  return fs::path(home ? home : ".") / ".local/share/pelvanto";
}

void DataFolder::Open(const fs::path& folder) {
  open_folder = folder;
  // An empty path leaves the storage closed: reads find nothing and writes fail.
  if (folder.empty()) return;
  std::error_code error;
  // A folder that was already there keeps its owner's choice of permissions; the files in it are private regardless.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) Log::Error("Cannot make the data folder {}: {}", folder.string(), error.message());
}

const fs::path& DataFolder::path() { return open_folder; }

bool DataFolder::Exists(std::string_view name) {
  const auto file = Resolve(name);
  std::error_code error;
  return file && fs::is_regular_file(*file, error);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  const auto file = Resolve(name);
  return file ? ReadFile(*file) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const auto file = Resolve(name);
  if (!file) Log::Error("Cannot write \"{}\" to the data folder", name);
  return file && WriteFileAtomically(*file, bytes);
}

bool DataFolder::Delete(std::string_view name) {
  const auto file = Resolve(name);
  std::error_code error;
  if (file) fs::remove(*file, error);
  // A file that was already missing sets no error, so deleting it succeeds.
  if (error) Log::Error("Cannot delete {}: {}", file->string(), error.message());
  return !error;
}

}  // namespace pelvanto
