#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace pelvanto {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The preferences on disk: a SQLite database, and a copy of it to fall back on. Each is only ever replaced whole.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);

  /// The newest sound contents; nothing on a first start.
  PreferenceMap Load();
  bool Store(const PreferenceMap& values);

 private:
  std::optional<PreferenceMap> LoadOrSetAside(const std::filesystem::path& file);

  std::filesystem::path store_;
  std::filesystem::path copy_;
  bool in_the_way_ = false;  // A file that could be neither read nor moved must not be overwritten.
};

}  // namespace pelvanto
