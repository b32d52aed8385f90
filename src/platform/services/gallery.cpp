/*
 * Runs zenity as a child process and turns what it prints into a path. The constructor starts it,
 * Poll follows it, and picked reads its output.
 */
#include "platform/services/gallery.hpp"

#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"

namespace pelvanto {
namespace {

std::vector<std::string> PickerCommand(std::string_view title, std::string_view mime_type) {
  // "image/png" gives "png", and so the filter "PNG | *.png *.PNG". Without a slash, npos + 1
  // wraps to 0 and the whole text is the extension.
  const std::string_view extension = mime_type.substr(mime_type.find('/') + 1);
  return {"zenity", "--file-selection", fmt::format("--title={}", title),
          fmt::format("--file-filter={1} | *.{0} *.{1}", extension, utf8::ToUpper(extension))};
}

}  // namespace

GalleryPicker::GalleryPicker(std::string_view title, std::string_view mime_type)
    : picker_(PickerCommand(title, mime_type), ChildProcess::Kind::kOwned) {
  if (!picker_.started()) Log::Warning("There is no file picker: install the package zenity to choose pictures.");
}

std::optional<std::filesystem::path> GalleryPicker::picked() const {
  std::string_view path = picker_.output();
  // Removes just the newline that zenity adds, since a file name may itself end in one.
  if (path.ends_with('\n')) path.remove_suffix(1);
  if (!picker_.succeeded() || path.empty()) return std::nullopt;
  return path;
}

}  // namespace pelvanto
