#pragma once

namespace pelvanto::rig {

/// How many times this thread has called `operator new`, which a program that asks this replaces.
long CountAllocations();

}  // namespace pelvanto::rig
