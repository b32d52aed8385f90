# Outside addresses and identifiers. Each has a default, set with -DNAME=..., that the environment overrides at run time.
set(setting_defaults)

macro(pelvanto_setting name default description)
  set(${name} "${default}" CACHE STRING "${description}")
  string(APPEND setting_defaults "    {\"${name}\", R\"(${${name}})\"},\n")
endmacro()

pelvanto_setting(PELVANTO_SERVER "https://localhost:8443" "Where pelvanto-server answers")
pelvanto_setting(PELVANTO_CA_FILE "" "The one certificate to trust for it, in place of the system's")
pelvanto_setting(PELVANTO_RELAY "" "The duel relay's numeric ADDRESS:PORT, when that is not the server's own")
pelvanto_setting(PELVANTO_AD_PLACEMENT "race-bonus" "The rewarded advert's placement")

# A link button without an address is hidden.
pelvanto_setting(PELVANTO_LINK_PRIVACY "" "The privacy policy")
pelvanto_setting(PELVANTO_LINK_DISCORD "" "The invitation to the community chat")
pelvanto_setting(PELVANTO_LINK_INSTAGRAM "" "The game's photo account")
pelvanto_setting(PELVANTO_LINK_FACEBOOK "" "The game's social page")
pelvanto_setting(PELVANTO_LINK_YOUTUBE "" "The game's video channel")
pelvanto_setting(PELVANTO_LINK_INSTAGRAM_DEVELOPER "" "The developer's photo account")
pelvanto_setting(PELVANTO_LINK_LIVERY_TUTORIAL "" "The video on painting a livery")
pelvanto_setting(PELVANTO_LINK_CLOUD_SAVE_TUTORIAL "" "The video on cloud save")
pelvanto_setting(PELVANTO_LINK_RECORDS_TUTORIAL "" "The video on lap records")

file(CONFIGURE OUTPUT generated/platform/services/setting_defaults.hpp @ONLY CONTENT [[
// Made by cmake/settings.cmake.
#pragma once

#include <utility>

inline constexpr std::pair<const char*, const char*> kSettingDefaults[] = {
@setting_defaults@};
]])
target_include_directories(services PRIVATE ${CMAKE_BINARY_DIR}/generated)
