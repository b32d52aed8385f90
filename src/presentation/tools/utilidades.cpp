/*
 * Relabels object trees, shows a frame rate and exports a mesh as text, with no state shared
 * between the three. The counter gathers samples until its interval runs out, then refreshes the
 * label and starts again. The exporter first resolves its asset to one mesh, directly or through
 * an object's renderer, and reports failures to the log.
 */
#include "presentation/tools/utilidades.hpp"

#include <fstream>

#include "platform/core/time.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

void EstablecerLayer::CambiarLayerRecursivamente(Object& objeto, int layer) {
  objeto.SetLayer(layer);
  for (Object* hijo : objeto.children()) CambiarLayerRecursivamente(*hijo, layer);
}

void MostrarFPS::OnFrame() {
  // Stopped time adds no sample, so the label keeps its last figure during a pause.
  if (Time::delta() <= 0) return;
  timeleft_ -= Time::delta();
  accum_ += 1 / Time::real_delta();  // Game time is capped, and would flatter a slow frame.
  ++frames_;
  if (timeleft_ > 0) return;
  // The mean of the per-frame rates: samples of 60, 60 and 30 show 50.
  texto_fps->SetText(fmt::format("{:.0f}", accum_ / frames_));
  timeleft_ = updateInterval;
  accum_ = frames_ = 0;
}

void ConvertAssetToObj::ConvertToObj() const {
  if (const auto* mesh = std::get_if<MeshPtr>(&asset); mesh && *mesh) return Escribir(**mesh, savePath.stem());

  const auto* objeto = std::get_if<Handle<Object>>(&asset);
  if (!objeto || !*objeto) return Log::Error("El archivo .asset no representa un mesh válido.");
  const MeshRenderer* renderer = (*objeto)->Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return Log::Error("No se encontró un mesh en el archivo .asset.");
  Escribir(*renderer->mesh, (*objeto)->name());
}

void ConvertAssetToObj::Escribir(const Mesh& mesh, const std::string& nombre) const {
  std::error_code ignorado;  // It shows when the file is written.
  std::filesystem::create_directories(savePath.parent_path(), ignorado);

  std::ofstream archivo(savePath);
  archivo << "g " << nombre << '\n';
  for (const Vertex& vertice : mesh.data().vertices) {
    archivo << fmt::format("v {:f} {:f} {:f}\n", vertice.position.x, vertice.position.y, vertice.position.z);
  }
  archivo << " \n";
  const auto& indices = mesh.data().indices;
  // OBJ counts vertices from 1, so indices 0, 1, 2 are written as 1 2 3. A trailing incomplete
  // triple is dropped.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    archivo << fmt::format("f {} {} {}\n", indices[i] + 1, indices[i + 1] + 1, indices[i + 2] + 1);
  }
  // Flushing pushes the buffered text out, so a failed open or a full disk shows here.
  if (!archivo.flush()) return Log::Error("Could not write {}", savePath.string());
  Log::Info("Archivo .obj guardado en: {}", savePath.string());
}

}  // namespace pelvanto
