#pragma once

#include <nlohmann/json.hpp>

namespace pelvanto::rig {

/// What a command prints. Each has "log_errors".
using Report = nlohmann::ordered_json;

}  // namespace pelvanto::rig
