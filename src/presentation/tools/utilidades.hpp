#pragma once

// Small aids that any scene may carry.

#include <filesystem>
#include <variant>

#include "platform/core/log.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class Label;

/// Puts its object and all beneath it on one layer.
class EstablecerLayer : public Component {
 public:
  int indice_layer = 0;

  static void CambiarLayerRecursivamente(Object& objeto, int layer);

 private:
  void OnStart() override { CambiarLayerRecursivamente(object(), indice_layer); }
};

/// Silences the debug log for the rest of the process.
class DesactivadorDebug : public Component {
 private:
  void OnCreate() override { Log::SetEnabled(false); }
};

/// The frame counter.
class MostrarFPS : public Component {
 public:
  Handle<Label> texto_fps;
  float updateInterval = 0.5f;  ///< s

 private:
  void OnStart() override { timeleft_ = updateInterval; }
  void OnFrame() override;

  float accum_ = 0, frames_ = 0, timeleft_ = 0;
};

/// Writes the vertices and triangles of a mesh to an OBJ file.
class ConvertAssetToObj : public Component {
 public:
  /// An object stands for the mesh of its MeshRenderer, and gives it its name.
  std::variant<std::monostate, MeshPtr, Handle<Object>> asset;
  std::filesystem::path savePath = "Assets/Meshes/converted.obj";

  void ConvertToObj() const;

 private:
  void OnStart() override { ConvertToObj(); }
  void Escribir(const Mesh& mesh, const std::string& nombre) const;
};

}  // namespace pelvanto
