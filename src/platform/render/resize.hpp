#pragma once

#include "platform/render/bitmap.hpp"

namespace pelvanto {

/// A filtered copy of a picture that is not empty, at least one pixel each way.
Bitmap Resized(const Bitmap& source, int width, int height);

}  // namespace pelvanto
