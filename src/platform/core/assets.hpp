#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelvanto {

/// Where a shipped file lies: everything in assets/, and the fonts/, flags/ and other files that the build adds.
std::filesystem::path AssetPath(std::string_view relative);

/// The bytes of a shipped file. Throws std::runtime_error, naming it, when it cannot be read.
std::string ReadAsset(std::string_view relative);

}  // namespace pelvanto
