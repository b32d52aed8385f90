#pragma once

#include <deque>
#include <optional>

namespace pelvanto {

/// Works out another machine's clock from round trips. The quickest recent one waited least on the way, so it is
/// believed.
class ServerClock {
 public:
  /// Stands until the first round trip.
  void Guess(double offset) { offset_ = offset; }
  /// The other machine read `remote` between our `sent` and `received`. Seconds.
  void AddRoundTrip(double sent, double remote, double received);

  /// Add it to our clock to get theirs.
  double offset() const { return offset_; }
  std::optional<double> last_round_trip() const;

 private:
  struct Sample {
    double round_trip, offset;
  };

  std::deque<Sample> samples_;
  double offset_ = 0;
};

}  // namespace pelvanto
