#pragma once

namespace pelvanto::rig {

/// Stores a career that has one round of a season left, so that the screens have something to show.
void StoreCareer();

}  // namespace pelvanto::rig
