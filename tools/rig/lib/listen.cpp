/*
 * Records the game's mix in step with its frames and measures it for loudness, engine pitch, radio
 * ducking and clicks. Listen ticks through the wait on the grid and then lets the autopilot drive,
 * and Record follows each frame with one block of sound and one entry for the revs and the radio.
 * Sound and car state therefore share a time line, and dividing a sample's index by kFrameSamples
 * gives its frame. Pitch, Ducking and Kinks then read the finished Recording without changing it.
 */
#include "rig/lib/listen.hpp"

#include <fstream>
#include <numeric>

#include "art/sound/biquad.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/player/rpm.hpp"
#include "platform/audio/audio.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/circuit_session.hpp"
#include "state/referencias.hpp"

namespace pelvanto::rig {
namespace {

// Samples of one channel in one frame; a block from the mixer holds this many for each channel.
constexpr auto kFrameSamples = std::size_t(kSampleRate * Session::kFrame);

/// What was heard and what the car was doing, frame by frame.
struct Recording {
  // Each frame adds kFrameSamples entries to both of these, but a single one to revs and to radio.
  // Breaking that ratio would shift every measurement that looks up a frame from a sample.
  std::vector<float> left, right;
  std::vector<float> revs;
  std::vector<bool> radio;
  std::size_t lights_out = 0;  // The first frame of the race.
};

float Seconds(std::size_t sample) { return float(sample) / kSampleRate; }

// Counts a frame that is only partly covered. If a frame held 800 samples, samples 1600 to 5696
// would touch frames 2 to 7, so last would be 8, one past the end, or less where the recording
// stops sooner.
bool RadioDuring(const Recording& recording, std::size_t first_sample, std::size_t end_sample) {
  const std::size_t last = std::min(end_sample / kFrameSamples + 1, recording.radio.size());
  return std::any_of(recording.radio.begin() + std::ptrdiff_t(first_sample / kFrameSamples),
                     recording.radio.begin() + std::ptrdiff_t(last), std::identity());
}

/// What the frame that has just run sounded like.
void Record(Session& session, Recording& recording) {
  // The channels are interleaved in the block, left first, and are split below.
  std::vector<float> block(kFrameSamples * Mixer::kChannels);
  session.world().Use<Audio>().Listen().Pull(block);
  for (std::size_t i = 0; i < block.size(); i += Mixer::kChannels) {
    recording.left.push_back(block[i]);
    recording.right.push_back(block[i + 1]);
  }
  const ReferenciasPlayer* car = Referencias::player ? Referencias::player->Get<ReferenciasPlayer>() : nullptr;
  // Without a car the entry is 0 rather than missing, which keeps the list one entry per frame.
  recording.revs.push_back(car ? car->script_rpm_player->rpm : 0);
  const GestionadorRadio* radio = Referencias::script_gestionador_radio;
  recording.radio.push_back(radio && radio->radioAudioSource->playing());
}

// Root mean square, summed in double so that small squares are not lost in a long stretch. An
// empty stretch gives 0, since the divisor is at least 1.
float Rms(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += double(sample) * sample;
  return float(std::sqrt(energy / double(std::max<std::size_t>(samples.size(), 1))));
}

// The floor keeps the logarithm finite: a ratio of 0 gives -120 dB, and 0.5 gives about -6.
float Decibels(float ratio) { return 20 * std::log10(std::max(ratio, 1e-6f)); }

/// The strongest repetition of a stretch of sound, in hertz: the firing of the loudest engine.
float Repetition(std::span<const float> window) {
  // Lags in samples, for 1500 Hz down to 60 Hz; at a rate of 48000 they would run from 32 to 800.
  // The window must be longer than kLongest, because the part compared is what remains after the
  // longest shift.
  constexpr int kShortest = kSampleRate / 1500, kLongest = kSampleRate / 60;
  const std::size_t span = window.size() - kLongest;
  std::vector<float> likeness(kLongest + 1);
  for (int lag = kShortest; lag <= kLongest; ++lag) {
    double both = 0, first = 0, second = 0;
    for (std::size_t i = 0; i < span; ++i) {
      both += window[i] * window[i + lag];
      first += window[i] * window[i];
      second += window[i + lag] * window[i + lag];
    }
    // Dividing by the energy of both stretches makes this independent of loudness: 1 is a perfect
    // repeat. The floor avoids dividing by zero in silence.
    likeness[lag] = float(both / std::sqrt(std::max(first * second, 1e-12)));
  }
  // The first peak nearly as strong as the strongest, so that a growl at half the rate does not win.
  const float strongest = *std::ranges::max_element(likeness);
  // Sound that repeats after 240 samples repeats after 480 too. With a likeness of 0.9 at 240 and
  // 1.0 at 480, the shorter lag passes the 0.85 mark and wins, which at 48000 samples a second is
  // 200 Hz, not 100.
  for (int lag = kShortest + 1; lag < kLongest; ++lag) {
    const bool peak = likeness[lag] >= likeness[lag - 1] && likeness[lag] >= likeness[lag + 1];
    if (peak && likeness[lag] >= 0.85f * strongest) return float(kSampleRate) / float(lag);
  }
  return 0;
}

// Pearson's coefficient, from -1 to 1. It is 0 for an empty list, and the floor under the root
// avoids dividing by zero when one side does not vary.
float Correlation(const std::vector<std::pair<float, float>>& pairs) {
  double mean_a = 0, mean_b = 0;
  for (const auto& [a, b] : pairs) mean_a += a, mean_b += b;
  mean_a /= double(pairs.size()), mean_b /= double(pairs.size());
  double ab = 0, aa = 0, bb = 0;
  for (const auto& [a, b] : pairs) {
    ab += (a - mean_a) * (b - mean_b), aa += (a - mean_a) * (a - mean_a), bb += (b - mean_b) * (b - mean_b);
  }
  return float(ab / std::sqrt(std::max(aa * bb, 1e-12)));
}

/// The correlation of the ranks, which a rival heard for a moment in place of the engine hardly moves.
float RankCorrelation(std::vector<std::pair<float, float>> pairs) {
  // Replaces each value by its place in ascending order: revs of 3000, 9000 and 5000 become 0, 2
  // and 1. The indices are sorted before any value is overwritten, and the pairs are this
  // function's own copy.
  const auto rank = [&](auto member) {
    std::vector<std::size_t> order(pairs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t i) { return pairs[i].*member; });
    for (std::size_t place = 0; place < order.size(); ++place) pairs[order[place]].*member = float(place);
  };
  rank(&std::pair<float, float>::first);
  rank(&std::pair<float, float>::second);
  return Correlation(pairs);
}

Report Pitch(const Recording& recording) {
  constexpr std::size_t kWindow = 4096, kEvery = kSampleRate / 4;
  std::vector<float> mono(recording.left.size());
  // The sum need not be halved, since Repetition ignores loudness.
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = recording.left[i] + recording.right[i];
  std::vector<std::pair<float, float>> pairs;
  Report samples = Report::array();
  // One second into the race, counted in frames and then turned into samples.
  const std::size_t engine_starts = (recording.lights_out + std::size_t(1 / Session::kFrame)) * kFrameSamples;
  for (std::size_t at = engine_starts; at + kWindow < mono.size(); at += kEvery) {
    if (RadioDuring(recording, at, at + kWindow)) continue;  // The voice would be heard instead.
    // The revs of the frame at the window's middle, as they may change while it lasts.
    const float revs = recording.revs[(at + kWindow / 2) / kFrameSamples];
    const float hz = Repetition(std::span(mono).subspan(at, kWindow));
    pairs.emplace_back(revs, hz);
    // Windows start a quarter of a second apart, so about one in four is listed, while all that
    // were measured count towards the correlations.
    if (at % kSampleRate < kEvery)
      samples.push_back({Seconds(at) - Seconds(recording.lights_out * kFrameSamples), revs, hz});
  }
  return {{"revs_to_hz_correlation", Correlation(pairs)},
          {"revs_to_hz_rank_correlation", RankCorrelation(pairs)},
          {"seconds_revs_hz", samples}};
}

/// Far below the radio's band, where the engines growl at the rate of their crankshafts.
std::vector<float> Rumble(const Recording& recording) {
  constexpr float kCeiling = 80;  // Hz
  // Two filters in a row cut more steeply above the ceiling than one. Each carries its state from
  // sample to sample, so the wave has to pass through in order.
  Biquad first(Biquad::Pass::kLow, kCeiling, kSampleRate), second(Biquad::Pass::kLow, kCeiling, kSampleRate);
  std::vector<float> low(recording.left.size());
  for (std::size_t i = 0; i < low.size(); ++i) low[i] = second(first(recording.left[i] + recording.right[i]));
  return low;
}

/// For each call, how much quieter the engines were than just before it and once they had come back after it.
Report Ducking(const Recording& recording) {
  const std::vector<float> low = Rumble(recording);
  // Loudness between two times counted from the start of the recording; a time before it is taken
  // as the start.
  const auto level = [&](float from_s, float to_s) {
    const auto first = std::size_t(std::max(from_s, 0.0f) * kSampleRate);
    const auto last = std::min(std::size_t(std::max(to_s, 0.0f) * kSampleRate), low.size());
    return Rms(std::span(low).subspan(first, last > first ? last - first : 0));
  };
  Report calls = Report::array();
  const std::size_t frames = recording.radio.size();
  for (std::size_t frame = 1; frame < frames; ++frame) {
    // Goes on only at a frame where the radio falls in after a silent one, so that a call is
    // reported once however long it lasts.
    if (!recording.radio[frame] || recording.radio[frame - 1]) continue;
    std::size_t end = frame;
    while (end < frames && recording.radio[end]) ++end;
    const float start_s = float(frame) * Session::kFrame, end_s = float(end) * Session::kFrame;
    // The edges of the call are left out, so that the change of level at either end does not blur
    // the figure. A level of 0.2 before and 0.1 during would report about 6 dB.
    const float during = level(start_s + 0.3f, end_s - 0.05f);
    // Counted from lights out, so a call on the grid has a negative time.
    calls.push_back({{"at_s", start_s - float(recording.lights_out) * Session::kFrame},
                     {"seconds", end_s - start_s},
                     {"db_below_before", Decibels(level(start_s - 0.8f, start_s - 0.05f) / during)},
                     {"db_below_after", Decibels(level(end_s + 0.8f, end_s + 1.6f) / during)}});
  }
  return calls;
}

/// The sharpest bend of the wave against the bends on either side of it: a click stands out far above the sound's own,
/// where a sound that begins is as sharp as what follows.
Report Kinks(const Recording& recording) {
  const std::vector<float>& wave = recording.left;
  constexpr std::size_t kSide = kSampleRate / 100;
  std::vector<float> bend(wave.size() - 2);
  // The second difference: samples 0, 1, 2 lie on a line and give 0, while 0, 1, 0 give 2.
  for (std::size_t i = 0; i < bend.size(); ++i) bend[i] = std::abs(wave[i] - 2 * wave[i + 1] + wave[i + 2]);
  float sharpest = 0;
  std::size_t where = 0;
  // Takes three neighbouring stretches of a hundredth of a second at a time and seeks the peak in
  // the middle one. Moving on by one stretch gives each inner stretch its turn in the middle.
  for (std::size_t first = 0; first + 3 * kSide <= bend.size(); first += kSide) {
    if (RadioDuring(recording, first, first + 3 * kSide)) continue;  // It opens with a chirp.
    const float most = *std::ranges::max_element(std::span(bend).subspan(first + kSide, kSide));
    const float usual =
        std::max(Rms(std::span(bend).subspan(first, kSide)), Rms(std::span(bend).subspan(first + 2 * kSide, kSide)));
    // Near silence is passed over, because a tiny divisor would make any faint sound look like a
    // click. The place kept is the start of the middle stretch, counted from the start of the
    // recording and not from lights out.
    if (usual > 1e-4f && most / usual > sharpest) sharpest = most / usual, where = first + kSide;
  }
  return {{"sharpest_against_usual", sharpest}, {"at_s", Seconds(where)}};
}

/// 16-bit stereo.
void WriteWav(const std::string& path, const Recording& recording) {
  constexpr int kBytes = 2;
  std::ofstream file(path, std::ios::binary);
  // Writes the value's bytes as they lie in memory, so the cast at each call sets the width of the
  // field, and the byte order is the machine's, which must be little-endian for this format.
  const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
  const auto data = std::uint32_t(recording.left.size() * Mixer::kChannels * kBytes);
  file.write("RIFF", 4);
  // The size of what follows this field: the header is 44 bytes long, and the first 8 do not
  // count.
  put(std::uint32_t(36 + data));
  file.write("WAVEfmt ", 8);
  put(std::uint32_t(16));
  put(std::uint16_t(1));  // Plain samples.
  put(std::uint16_t(Mixer::kChannels));
  put(std::uint32_t(kSampleRate));
  put(std::uint32_t(kSampleRate * Mixer::kChannels * kBytes));
  put(std::uint16_t(Mixer::kChannels * kBytes));
  put(std::uint16_t(8 * kBytes));
  file.write("data", 4);
  put(data);
  for (std::size_t i = 0; i < recording.left.size(); ++i) {
    for (const float sample : {recording.left[i], recording.right[i]}) put(std::int16_t(std::lround(sample * 32767)));
  }
  // A stream stays failed after an error, so this one test also covers the opening and all the
  // writes above.
  if (!file.flush()) throw std::runtime_error("Could not write " + path);
}

}  // namespace

Report Listen(const Options& options, const ListenOptions& listen) {
  Session session(options);
  const CircuitLayout layout = ChosenCircuit(options);
  EnterCircuit(session, layout);
  Recording recording;
  session.world().Use<Audio>().Listen();
  constexpr float kLongestIntro = 120;  // s
  while (!Referencias::script_gestionar_salida->salidaPermitida) {
    // Each tick adds one entry to revs, so its size serves as the clock.
    if (float(recording.revs.size()) * Session::kFrame > kLongestIntro) throw std::runtime_error("No lights out");
    session.Tick();
    Record(session, recording);
  }
  // The number of frames so far is also the index of the next one, the first of the race.
  recording.lights_out = recording.revs.size();

  Autopilot autopilot(session, layout);
  const auto frames = std::size_t(listen.seconds / Session::kFrame);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    autopilot.Drive();
    Record(session, recording);
  }
  if (!listen.out.empty()) WriteWav(listen.out, recording);

  const std::size_t start = recording.lights_out * kFrameSamples;
  // Finds the sample furthest from zero but returns it with its sign, hence the second abs in the
  // report.
  const auto peak = [](const std::vector<float>& wave) {
    return std::ranges::max(wave, {}, [](float sample) { return std::abs(sample); });
  };
  return {{"peak", std::max(std::abs(peak(recording.left)), std::abs(peak(recording.right)))},
          {"grid_db", Decibels(Rms(std::span(recording.left).first(start)))},
          {"race_db", Decibels(Rms(std::span(recording.left).subspan(start)))},
          {"engine", Pitch(recording)},
          {"radio_calls", Ducking(recording)},
          {"clicks", Kinks(recording)},
          {"log_errors", session.log_errors()}};
}

}  // namespace pelvanto::rig
