#pragma once

namespace pelvanto {

/// The pages that the game opens in the browser. Their addresses are settings, and none has a default.
enum class Link {
  kPrivacyPolicy,
  kDiscord,
  kInstagram,
  kFacebook,
  kYouTube,
  kInstagramDeveloper,
  kLiveryTutorial,
  kCloudSaveTutorial,
  kRecordsTutorial,
};

/// Whether it has a web address. A scene hides the button of a link that has none.
bool HasLink(Link link);
/// Hands its address to the desktop's browser and returns at once. A failure is logged.
void OpenLink(Link link);

}  // namespace pelvanto
