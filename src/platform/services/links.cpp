/*
 * Looks up each link's address in the settings and passes it to xdg-open as a detached child
 * process. HasLink decides what counts as an address, and OpenLink asks it before starting
 * anything.
 */
#include "platform/services/links.hpp"

#include <array>
#include <list>

#include "platform/core/log.hpp"
#include "platform/services/child_process.hpp"
#include "platform/services/settings.hpp"

namespace pelvanto {
namespace {

/// In the order of Link.
constexpr std::array kSettings{"PELVANTO_LINK_PRIVACY",         "PELVANTO_LINK_DISCORD",
                               "PELVANTO_LINK_INSTAGRAM",       "PELVANTO_LINK_FACEBOOK",
                               "PELVANTO_LINK_YOUTUBE",         "PELVANTO_LINK_INSTAGRAM_DEVELOPER",
                               "PELVANTO_LINK_LIVERY_TUTORIAL", "PELVANTO_LINK_CLOUD_SAVE_TUTORIAL",
                               "PELVANTO_LINK_RECORDS_TUTORIAL"};

// Link's values index the array directly, so a new one needs its setting at the same position; a
// value past the end makes at() throw.
std::string Address(Link link) { return Setting(kSettings.at(int(link))); }

}  // namespace

bool HasLink(Link link) {
  const std::string address = Address(link);
  return address.starts_with("https://") || address.starts_with("http://");
}

void OpenLink(Link link) {
  if (!HasLink(link)) return Log::Warning("Set {} to a web address to open this link.", kSettings.at(int(link)));

  static std::list<ChildProcess> openers;  // Kept to be reaped.
  // Finished openers are dropped at the next call, so the list holds those still running and those
  // that ended since. A list lets them go without moving the others.
  openers.remove_if([](ChildProcess& opener) { return opener.Poll(); });
  const ChildProcess& opener =
      openers.emplace_back(std::vector<std::string>{"xdg-open", Address(link)}, ChildProcess::Kind::kDetached);
  if (!opener.started()) Log::Warning("Cannot open {}: install the package xdg-utils.", Address(link));
}

}  // namespace pelvanto
