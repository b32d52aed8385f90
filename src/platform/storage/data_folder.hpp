#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelvanto {

/// The game's private files, readable by their owner only. A name is a plain file name; any other is refused.
class DataFolder {
 public:
  /// PELVANTO_DATA_DIR, else "pelvanto" in the XDG data folder.
  static std::filesystem::path DefaultPath();
  /// Makes the folder if it is missing. A failure is logged, and then every write fails.
  static void Open(const std::filesystem::path& folder);
  static const std::filesystem::path& path();

  static bool Exists(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);
  /// All or nothing: a failure is logged, returns false and keeps the earlier file.
  static bool Write(std::string_view name, std::string_view bytes);
  /// True when the file is no longer there.
  static bool Delete(std::string_view name);
};

/// Has the names made, renamed or removed in `folder` on the disk.
void SyncFolder(const std::filesystem::path& folder);
/// Replaces `file` through a temporary one, and has it on the disk before it returns true.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace pelvanto
