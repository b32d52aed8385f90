#pragma once

// The tools of the authoring scene.

#include <vector>

#include "driving/computer/waypoint.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"
#include "presentation/track/puntos_suelo.hpp"

namespace pelvanto {

/// Lays a chain of points, one for each click, and moves the camera over the newest.
class CreadorPuntos : public Component {
 public:
  static constexpr int kMaximoPuntos = 1000;

  Handle<Camera> camara;
  int contador = 0;

 protected:
  struct Estilo {
    const char* nombre;   // The point's number follows.
    const char* tag;      // Of what it may stand on; null for anything.
    float altura_camara;  // m
  };

  /// Null when the click makes no point.
  Object* CrearPunto(const Template& prefab, Object* contenedor, const Estilo& estilo);
};

class CreadorWaypoints : public CreadorPuntos {
 public:
  Template prefab_waypoint;
  Handle<Object> contenedor_waypoints;

  void CrearWP();

 private:
  void OnFrame() override;

  Handle<Waypoint> script_waypoint_;  // The newest.
};

class CreadorPuntosMuros : public CreadorPuntos {
 public:
  Template prefab_punto_muro;
  Handle<Object> contenedor_puntos_muros;

  void CrearPM();

 private:
  void OnFrame() override;

  Handle<ConexionPuntoMuro> script_punto_muro_;  // The newest.
};

/// Marks an authored point; it stays switched off.
class PosicionadorAlturaElementoEditor : public Component {
 private:
  void OnCreate() override { SetEnabled(false); }
};

/// Marks the parent of a set of authored points; it stays switched off.
class GestionadorGrupoElementosEditor : public Component {
 private:
  void OnCreate() override { SetEnabled(false); }
};

/// Draws the normals of its object's mesh.
class VerNormales : public Component {
 public:
  float length = 0.1f;  ///< m
  Color color = kWhite;

 private:
  void OnLateFrame() override;
};

/// Draws a diamond round its object, the same size on screen from any distance.
class GizmoFlecha : public Component {
 public:
  Handle<Object> camara;
  Color color = kWhite;

 private:
  void OnLateFrame() override;
};

/// Each key switches its objects on and off.
class AtajosAutoria : public Component {
 public:
  std::vector<std::pair<Key, Handle<Object>>> atajos;

 private:
  void OnFrame() override;
};

}  // namespace pelvanto
