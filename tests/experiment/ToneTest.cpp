// "Ton": the rule from photocurrent to tone, and the samples both editions can play.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "InstrumentMath.h"
#include "SoundMeasure.h"
#include "Tone.h"
#include "ToneSynth.h"

namespace {

using experiment::ToneFor;
using experiment::ToneSound;

const double kFullScale = static_cast<double>(instruments::kFullCurrent);

struct RuleCase {
  const char* name;
  double current;  // µA
  bool silent;
  double frequency;  // Hz, where it sounds
  double level;
};

class ToneRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ToneRule, GivesTheTone) {
  const RuleCase& c = GetParam();
  const ToneSound tone = ToneFor(c.current);
  if (c.silent) {
    EXPECT_EQ(tone.level, 0.0);
    return;
  }
  EXPECT_NEAR(tone.frequency, c.frequency, 1e-6 * c.frequency);
  EXPECT_NEAR(tone.level, c.level, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ToneRule,
    ::testing::Values(RuleCase{"ExactlyZeroIsSilence", 0.0, true, 0, 0},
                      RuleCase{"NegativeZeroIsSilence", -0.0, true, 0, 0},
                      RuleCase{"BelowZeroIsSilence", -0.5, true, 0, 0},
                      RuleCase{"NotANumberIsSilence", std::numeric_limits<double>::quiet_NaN(), true, 0, 0},
                      // The smallest current the meter shows is heard at the bottom of the range.
                      RuleCase{"SmallestReadingSoundsLowAndSoft", 0.01, false, 220 * std::exp2(2 * 0.01 / 7),
                               0.06 + 0.06 * 0.01 / 7},
                      RuleCase{"HalfScaleIsOneOctaveUp", 3.5, false, 440, 0.09},
                      RuleCase{"FullScaleIsTwoOctavesUp", 7.0, false, 880, 0.12},
                      RuleCase{"AboveFullScaleHoldsTheTop", 9.0, false, 880, 0.12},
                      RuleCase{"InfinityHoldsTheTop", std::numeric_limits<double>::infinity(), false, 880, 0.12}),
    [](const auto& info) { return std::string(info.param.name); });

// Every step the meter can show (0,01 µA) raises the pitch and the level, up to full scale.
TEST(ToneRuleOverTheMeter, PitchAndLevelRiseStrictlyWithEveryHundredth) {
  ToneSound last = ToneFor(0);
  for (int hundredths = 1; hundredths <= 700; ++hundredths) {
    const ToneSound tone = ToneFor(hundredths / 100.0);
    ASSERT_GT(tone.frequency, last.frequency) << hundredths;
    ASSERT_GT(tone.level, last.level) << hundredths;
    last = tone;
  }
  EXPECT_EQ(ToneFor(kFullScale), last);
}

constexpr int kRate = 48000;

std::vector<float> Take(experiment::ToneSynth& synth, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * synth.SampleRate()));
  synth.Fill(samples);
  return samples;
}

// The largest step between neighbouring samples: a sine of level a and frequency f moves
// at most 2π·f·a per second; a click jumps far beyond that.
double LargestStep(const std::vector<float>& samples) {
  double step = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(double(samples[i] - samples[i - 1])));
  return step;
}

struct SynthCase {
  const char* name;
  double current;
};

class ToneSamples : public ::testing::TestWithParam<SynthCase> {};

// What the stream sounds like once the ramp is over is what the rule says.
TEST_P(ToneSamples, SoundAsTheRuleSays) {
  experiment::ToneSynth synth(kRate);
  const ToneSound tone = ToneFor(GetParam().current);
  synth.SetTone(tone);
  Take(synth, experiment::kToneRampSeconds);
  const HeardSound heard = Hear(Take(synth, 0.5), kRate);
  if (tone.level == 0) {
    EXPECT_EQ(heard.peak, 0.0);
    EXPECT_TRUE(synth.Silent());
    return;
  }
  EXPECT_NEAR(heard.frequency, tone.frequency, 0.005 * tone.frequency);
  EXPECT_NEAR(heard.level, tone.level, 0.01 * tone.level);
}

INSTANTIATE_TEST_SUITE_P(Currents, ToneSamples,
                         ::testing::Values(SynthCase{"Large", 6.5}, SynthCase{"Small", 0.2}, SynthCase{"None", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching on, gliding between pitches, falling silent and a cue over the tone: no
// sample jumps further than the highest sound's sine can move in one sample.
TEST(ToneSamplesChanging, NeverClick) {
  experiment::ToneSynth synth(kRate);
  const double bound = 2 * std::numbers::pi * 1760 * (0.12 + 0.07) / kRate * 1.05;
  std::vector<float> all;
  const auto take = [&](double seconds) {
    const std::vector<float> part = Take(synth, seconds);
    all.insert(all.end(), part.begin(), part.end());
  };
  synth.SetTone(ToneFor(0.3));
  take(0.05);
  synth.SetTone(ToneFor(6.9));
  take(0.05);
  synth.PlayCue(experiment::Cue::Reading);
  take(0.02);
  synth.PlayCue(experiment::Cue::Apparatus);  // over the first, still sounding
  take(0.2);
  synth.SetTone(ToneFor(0));
  take(0.05);
  EXPECT_LT(LargestStep(all), bound);
  EXPECT_TRUE(synth.Silent());
  EXPECT_EQ(Hear(Take(synth, 0.05), kRate).peak, 0.0);
}

// A cue is short and quiet, and over the tone leaves it as it was.
TEST(ToneSamplesChanging, CuesEndAndLeaveTheTone) {
  for (int cue = 0; cue < experiment::kCueCount; ++cue) {
    experiment::ToneSynth synth(kRate);
    const experiment::CueSound sound = experiment::CueFor(static_cast<experiment::Cue>(cue));
    EXPECT_LE(sound.seconds, 0.15) << cue;
    EXPECT_LT(sound.level, experiment::kToneLoudest) << cue;
    synth.PlayCue(static_cast<experiment::Cue>(cue));
    const HeardSound heard = Hear(Take(synth, sound.seconds), kRate);
    EXPECT_NEAR(heard.frequency, sound.frequency, 0.02 * sound.frequency) << cue;
    EXPECT_LE(heard.peak, sound.level + 1e-6) << cue;
    EXPECT_TRUE(synth.Silent()) << cue;
  }
}

// Hush stops at once, whatever sounds.
TEST(ToneSamplesChanging, HushIsSilenceAtOnce) {
  experiment::ToneSynth synth(kRate);
  synth.SetTone(ToneFor(5));
  synth.PlayCue(experiment::Cue::LampOn);
  Take(synth, 0.03);
  synth.Hush();
  EXPECT_TRUE(synth.Silent());
  EXPECT_EQ(Hear(Take(synth, 0.01), kRate).peak, 0.0);
}

}  // namespace
