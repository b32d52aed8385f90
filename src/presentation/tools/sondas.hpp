#pragma once

// Probes: each measures or tries out one thing and tells the debug log. The game itself uses none.

#include "platform/render/texture.hpp"
#include "platform/scene/component.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

/// Logs the heap in use, in megabytes, once a second.
class GestionMemoria : public Component {
 public:
  /// The allocator's bytes in use.
  static std::size_t getSysGCTotal();

 private:
  void OnFrame() override;

  Corrutina tiempo_;
};

class CalculoPesoTextura : public Component {
 public:
  enum class Formato { RGBA32, ARGB32, Alpha8, RGB24, Comprimido };

  TexturePtr textura;

  /// With all its mip levels.
  static int CalculateTextureSizeInBytes(const Texture& textura);
  /// 0 when the format has no fixed size.
  static int GetBitsPerPixel(Formato formato);
};

/// Logs every active object that shows a texture.
class TextureReferenceFinder : public Component {
 public:
  TexturePtr targetTexture;

 private:
  void OnStart() override;
};

/// For five seconds, logs what lies ahead of it.
class PruebaRaycast : public Component {
 public:
  Handle<Object> punto_inicio_raycast;
  int contador = 0;  ///< Of hits.

 private:
  void OnFrame() override;

  float tiempo_segundos_ = 0;
};

/// Times a great many moves of its object.
class PruebaVector3 : public Component {
 public:
  int iteraciones = 100'000'000;

 private:
  void OnStart() override;
};

class PruebaFloat : public Component {
 private:
  void OnStart() override;
};

/// Shows the limits of a random range.
class PruebaLimites : public Component {
 private:
  void OnStart() override;
};

/// Makes a test scene start with that model.
class EstablecerCocheInicioPruebas : public Component {
 public:
  int coche = 0;

 private:
  void OnCreate() override;
};

/// Hands a child's pose up to the root of its template.
class Geometria : public Component {
 public:
  Handle<Object> padre_del_prefab, transform_hijo;

 private:
  void OnFrame() override;
};

// Empty components: the baseline for what one costs.
class Memoria : public Component {};
class EjemploSerializacionScript : public Component {
 public:
  int dato_serializado = 0;
};

}  // namespace pelvanto
