/*
 * Makes clips whose length and rate are fixed at creation while the samples wait for the first
 * call to samples(). An asset is a synthesised clip whose synth decodes the file, so both kinds
 * share one path.
 */
#include "platform/audio/audio_clip.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/assets.hpp"

namespace pelvanto {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder OpenVorbis(const std::string& path) {
  Decoder decoder(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close);
  if (!decoder) throw std::runtime_error("cannot read the sound " + path);
  return decoder;
}

}  // namespace

AudioClipPtr AudioClip::Synthesised(std::string name, float seconds, Synth synth, int rate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->rate_ = rate;
  // At least one frame, because readers wrap their position by the sample count.
  clip->frame_count_ = std::size_t(std::max(1L, std::lround(double(seconds) * rate)));
  clip->synth_ = std::move(synth);
  return clip;
}

AudioClipPtr AudioClip::FromAsset(std::string_view relative_path) {
  const std::string path = AssetPath(relative_path);
  const Decoder header = OpenVorbis(path);
  // Runs long after FromAsset has returned, so it holds its own copy of the path and opens the
  // file again.
  const auto decode = [path](std::vector<float>& samples) {
    stb_vorbis_get_samples_float_interleaved(OpenVorbis(path).get(), 1, samples.data(), int(samples.size()));
  };
  return Synthesised(std::string(relative_path), stb_vorbis_stream_length_in_seconds(header.get()), decode,
                     int(stb_vorbis_get_info(header.get()).sample_rate));
}

const std::vector<float>& AudioClip::samples() {
  if (samples_.empty()) {
    samples_.resize(frame_count_);
    // Taking the synth out of the member frees whatever it captured once it has run.
    std::exchange(synth_, nullptr)(samples_);
    // A synth may resize the vector; this restores the length that length() reports.
    samples_.resize(frame_count_);
  }
  return samples_;
}

}  // namespace pelvanto
