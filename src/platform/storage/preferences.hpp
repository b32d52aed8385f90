#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelvanto {

/// The persistent store of integers, floats and strings by key. Values live in memory; Save writes them all or nothing.
/// A key that is missing, or holds another type, reads as the fallback. Main thread only.
///
/// The engine saves at every scene change, loss of focus and quit. Until it is opened the store is memory only.
class Preferences {
 public:
  /// Loads the store in `folder`. A damaged one is set aside and its last good copy used.
  static void Open(const std::filesystem::path& folder);
  /// Forgets every value and the folder, without saving.
  static void Close();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static std::vector<std::string> Keys();

  /// Writes what has changed. A failure is logged, returns false and leaves the previous save whole.
  static bool Save();

  /// While one of these lives, Save is put off; it happens once, when the last one ends. Changes that must reach the
  /// disk together go inside one.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace pelvanto
