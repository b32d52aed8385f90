#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/services/child_process.hpp"

namespace pelvanto {

enum class GalleryPermission { kDenied, kGranted, kShouldAsk };

/// Asks to read the player's pictures. A desktop needs no permission, so the answer is always yes.
inline GalleryPermission RequestGalleryPermission() { return GalleryPermission::kGranted; }

/// The desktop's file picker, open for as long as this lives. The game keeps running meanwhile.
class GalleryPicker {
 public:
  /// `mime_type` is an image type such as "image/png".
  GalleryPicker(std::string_view title, std::string_view mime_type);

  /// True once the player has answered.
  bool Poll() { return picker_.Poll(); }
  /// Empty when the player cancelled, or there is no picker.
  std::optional<std::filesystem::path> picked() const;

 private:
  ChildProcess picker_;
};

}  // namespace pelvanto
