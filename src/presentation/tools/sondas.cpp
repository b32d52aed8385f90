/*
 * Small probes for measuring and trying things out, most of which report to the log. Some work
 * once at the start, such as the search for the users of a texture, and others on each frame, such
 * as the memory report and the ray test. They share no state with one another, so each can be put
 * in a scene alone.
 */
#include "presentation/tools/sondas.hpp"

#include <malloc.h>
#include <bit>
#include <chrono>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

std::size_t GestionMemoria::getSysGCTotal() {
  const struct mallinfo2 heap = mallinfo2();
  // Adds the bytes in use in the allocator's arenas to those in blocks it mapped directly, which
  // the first figure leaves out. Memory obtained without malloc is not counted.
  return heap.uordblks + heap.hblkhd;
}

void GestionMemoria::OnFrame() {
  // One divided by 1048576, rounded.
  constexpr double kMegabytesPorByte = 9.537e-7;
  if (tiempo_.Esperar(1)) Log::Info("TOTAL MEMORY: {}", double(getSysGCTotal()) * kMegabytesPorByte);
}

int CalculoPesoTextura::CalculateTextureSizeInBytes(const Texture& textura) {
  IVec2 lados = textura.size();
  // The bit width of the longer side is the length of the mipmap chain down to one pixel: 1024
  // gives 11 levels.
  const int niveles = textura.options().mipmaps ? int(std::bit_width(unsigned(std::max(lados.x, lados.y)))) : 1;
  int pixeles = 0;
  for (int nivel = 0; nivel < niveles; ++nivel, lados /= 2) pixeles += lados.x * lados.y;
  // An uncompressed 4 x 4 texture with mipmaps has 16 + 4 + 1 = 21 pixels at 4 bytes each, so 84
  // bytes.
  return GetBitsPerPixel(textura.options().compress ? Formato::Comprimido : Formato::RGBA32) / 8 * pixeles;
}

int CalculoPesoTextura::GetBitsPerPixel(Formato formato) {
  constexpr std::pair<const char*, int> kFormatos[] = {
      {"RGBA32", 32}, {"ARGB32", 32}, {"Alpha8", 8}, {"RGB24", 24}, {"Comprimido", 0}};
  // The enum's value is the row number, so the table must keep the enum's order.
  const auto& [nombre, bits] = kFormatos[int(formato)];
  Log::Info("{}", nombre);
  return bits;
}

void TextureReferenceFinder::OnStart() {
  if (!targetTexture) return Log::Error("Por favor, asigna la textura que quieres buscar.");
  for (const MeshRenderer* renderer : world().FindComponents<MeshRenderer>()) {
    if (!renderer->material || renderer->material->Get<TexturePtr>(property::kMainTex) != targetTexture) continue;
    Log::Info("La textura {} se encuentra en el objeto: {}", targetTexture->name(), renderer->object().name());
  }
  for (const Image* imagen : world().FindComponents<Image>()) {
    if (imagen->texture != targetTexture) continue;
    Log::Info("La textura {} se encuentra en el objeto UI: {}", targetTexture->name(), imagen->object().name());
  }
}

void PruebaRaycast::OnFrame() {
  constexpr float kDuracion = 5, kAlcance = 100;
  tiempo_segundos_ += Time::delta();
  // Rays are cast only in the first five seconds, after which the count of hits stands still.
  if (tiempo_segundos_ >= kDuracion) return;
  const auto hit = world().Use<Physics>().Raycast(punto_inicio_raycast->position(), object().forward(), kAlcance);
  if (!hit) return;
  ++contador;
  Log::Info("Colisionando con {}", hit->collider->object().name());
}

void PruebaVector3::OnStart() {
  const auto inicio = std::chrono::steady_clock::now();  // The game's clock stands still within a frame.
  for (int i = 0; i < iteraciones; ++i) object().SetPosition(Vec3(float(i)));
  // The figure logged is a point in real time, the clock's reading plus the loop's duration, not
  // the duration alone.
  Log::Info("{}", Time::real_now() + std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
}

void PruebaFloat::OnStart() { Log::Info("IGUALES"); }

void PruebaLimites::OnStart() {
  for (int i = 0; i < 1000; ++i) {
    const int a = Random::Cosmetic().Int(3, 6);
    // The integer division comes first, so 3, 4 and 5 all give 5 and not a fraction in between.
    Log::Info("LIMITES {}SEGUNDOS {}", a, a / 3 * 5);
  }
}

void EstablecerCocheInicioPruebas::OnCreate() { VariablesGlobalesCoches::SetCocheSeleccionado(coche); }

void Geometria::OnFrame() {
  // The parent takes the child's pose before the child is reset, as the reset would wipe out what
  // is copied.
  padre_del_prefab->SetPose(transform_hijo->pose());
  const Vec3 posicion = transform_hijo->position();
  // All three coordinates must differ from zero: a child at (3, 0, 2) is not reset.
  if (posicion.x != 0 && posicion.y != 0 && posicion.z != 0) transform_hijo->SetPose({});
}

}  // namespace pelvanto
