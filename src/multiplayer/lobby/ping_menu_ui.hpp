#pragma once

#include <deque>

#include "platform/scene/component.hpp"

namespace pelvanto {

class Label;

/// Shows the session's round-trip time, smoothed, with its jitter.
class PingMenuUI : public Component {
 public:
  Handle<Label> pingText;
  /// The weight of the newest sample in the average.
  float emaAlpha = 0.25f;
  int jitterWindow = 20;

  /// The mean absolute deviation, rounded.
  static int CalcJitterMAD(const std::deque<int>& samples);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Wait(std::string_view text);
  void AddSample(int milliseconds);

  float emaPing_ = -1;
  std::deque<int> recent_;
};

}  // namespace pelvanto
