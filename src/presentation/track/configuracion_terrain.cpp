#include "presentation/track/configuracion_terrain.hpp"

#include "platform/scene/world.hpp"
#include "state/referencias.hpp"

namespace pelvanto {

void Terreno::Pintar() {
  MeshData malla = suelo;
  for (const Capa& capa : capas) {
    for (std::size_t i = 0; i < std::min(capa.pesos.size(), malla.vertices.size()); ++i) {
      Rgba& color = malla.vertices[i].color;
      color = Rgba::From(Lerp(color.ToColor(), color.ToColor() * capa.color, capa.pesos[i]));
    }
  }
  Get<MeshRenderer>()->mesh = MakeMesh(std::move(malla));
}

void Terreno::AjustarDetalles(float distancia, float densidad) {
  for (const Handle<MeshRenderer>& detalle : detalles) {
    MeshData malla = detalle->mesh->data();
    malla.indices.resize(6 * std::size_t(float(malla.indices.size() / 6) * Clamp01(densidad)));
    detalle->mesh->Set(std::move(malla));
    detalle->max_distance = distancia;
  }
}

void ConfiguracionTerrain::OnStart() {
  constexpr int kNivelMaximo = 3;
  Terreno* terrain_base = world().FindComponent<Terreno>();
  if (!terrain_base) return;
  terrain_base->AjustarDetalles(distancia_detalles, densidad_detalles);
  RemoveAdditionalLayers(*terrain_base);
  if (Referencias::nivel_grafico_guardado == kNivelMaximo) AddExistingLayerToTerrain(*terrain_base);
  terrain_base->Pintar();
}

void ConfiguracionTerrain::RemoveAdditionalLayers(Terreno& terreno) {
  if (terreno.capas.size() > 1) terreno.capas.resize(1);
}

void ConfiguracionTerrain::AddExistingLayerToTerrain(Terreno& terreno) const {
  if (terreno.capas.empty() || terreno.capas[0].nombre != layer_base_hierba) return;
  terreno.capas.push_back(layer_extra);
  ApplyRandomTextureDistribution(terreno);
}

void ConfiguracionTerrain::ApplyRandomTextureDistribution(Terreno& terreno) {
  constexpr float kFrecuencia = 1.5f, kPesoMaximo = 0.3f;
  std::vector<float>& pesos = terreno.capas.at(1).pesos;
  pesos.resize(terreno.suelo.vertices.size());
  for (int i = 0; i < int(pesos.size()); ++i) {
    pesos[i] =
        PerlinNoise(kFrecuencia * float(i % terreno.columnas), kFrecuencia * float(i / terreno.columnas)) * kPesoMaximo;
  }
}

}  // namespace pelvanto
