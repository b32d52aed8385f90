#include "platform/render/renderer.hpp"

#include <GLES3/gl3.h>

#include "platform/core/screen.hpp"

namespace pelvanto {

void Renderer::Prepare(World&) {}

void Renderer::Draw(World&, const Overlay&) {
  glViewport(0, 0, Screen::size.x, Screen::size.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Renderer::ReadBack() {
  Bitmap picture(Screen::size.x, Screen::size.y);
  for (int y = 0; y < picture.height; ++y) {
    glReadPixels(0, picture.height - 1 - y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.at(0, y));
  }
  for (Rgba& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace pelvanto
