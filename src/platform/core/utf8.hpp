#pragma once

#include <string>
#include <string_view>

namespace pelvanto::utf8 {

/// The characters of `text`. A byte that is not valid UTF-8 becomes U+FFFD, here and in every function below.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::string Repair(std::string_view text);
std::string ToUpper(std::string_view text);
/// Without the spaces, tabs and line ends around it.
std::string Trim(std::string_view text);
/// The first `count` characters, or all of them.
std::string Left(std::string_view text, std::size_t count);
std::size_t Length(std::string_view text);

}  // namespace pelvanto::utf8
