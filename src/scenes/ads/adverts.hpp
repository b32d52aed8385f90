#pragma once

#include "scenes/kit/widget.hpp"

namespace pelvanto {

/// The advertising service and its two components, which outlive the scene.
void AddAdvertising(World& world);

/// The consent service, with its form over everything else on `canvas`.
void AddConsentForm(kit::Box canvas);

}  // namespace pelvanto
