/*
 * Finds the asset folder from the running program's own location, not the working directory, and
 * reads files below it.
 */
#include "platform/core/assets.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pelvanto {
namespace {

// Beside the program in a build tree, one level up from bin/ once installed.
std::filesystem::path FindAssetRoot() {
  const std::filesystem::path program_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path beside = program_folder / "share/pelvanto";
  // For a program in /opt/game/bin without a folder beside it, this gives
  // /opt/game/share/pelvanto.
  return std::filesystem::exists(beside) ? beside : program_folder.parent_path() / "share/pelvanto";
}

}  // namespace

std::filesystem::path AssetPath(std::string_view relative) {
  // Searched for once, on the first call.
  static const std::filesystem::path root = FindAssetRoot();
  return root / relative;
}

std::string ReadAsset(std::string_view relative) {
  const std::filesystem::path path = AssetPath(relative);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  // An empty file sets the fail bit on the string stream, yet the result is still an empty string.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace pelvanto
