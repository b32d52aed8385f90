#pragma once

#include "scenes/kit/screen.hpp"

namespace pelvanto {

/// The cloud-save, records and duel menus, and what a duel's host may ask this machine to load.
void RegisterOnlineScenes(World& world);

void BuildCloudSave(World& world);
void BuildRecords(World& world);
void BuildDuelMenu(World& world);

/// The object "GameLogicMultijugador" of a circuit scene.
void AddDuelReferee(World& world);

/// What the server is doing, over a dimmed screen that takes every pointer and key. It starts hidden.
struct StatusPanel {
  kit::Box root;
  kit::Widget<Label> text;
};
StatusPanel AddStatusPanel(kit::Box canvas);

}  // namespace pelvanto
