#pragma once
// What a stretch of mono samples sounds like, worked out apart from the synthesizer:
// the pitch from the time between rising zero crossings, the level as a sine's peak
// from the root mean square.

#include <cmath>
#include <span>

struct HeardSound {
  double frequency = 0;  // Hz; 0 without two rising crossings
  double level = 0;      // a sine's amplitude of the same power
  double peak = 0;
};

inline HeardSound Hear(std::span<const float> samples, int sampleRate) {
  HeardSound heard;
  double power = 0;
  int first = -1, last = -1, crossings = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    power += double(samples[i]) * samples[i];
    heard.peak = std::max(heard.peak, std::abs(double(samples[i])));
    if (i > 0 && samples[i - 1] < 0 && samples[i] >= 0) {
      if (first < 0) first = int(i);
      last = int(i);
      ++crossings;
    }
  }
  if (!samples.empty()) heard.level = std::sqrt(2 * power / double(samples.size()));
  if (crossings >= 2) heard.frequency = (crossings - 1) * double(sampleRate) / (last - first);
  return heard;
}
