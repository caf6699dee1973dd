/*
 * Mixes tones into silent float buffers and checks how loud they are, when their voices end and
 * how many voices may sound at once.
 */
#include "backends/sdl/ToneMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using backends::ToneMixer;

float Loudest(const std::vector<float>& samples) {
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST(ToneMixer, AToneSoundsForItsLengthThenEnds) {
  ToneMixer mixer;
  mixer.Start("Pop", 1.0f);
  const int length = static_cast<int>(ToneMixer::kToneSeconds * ToneMixer::kSampleRate);
  std::vector<float> first(length / 2, 0.0f);
  mixer.Mix(first.data(), static_cast<int>(first.size()));
  EXPECT_GT(Loudest(first), 0.1f);
  EXPECT_LE(Loudest(first), 1.0f);
  // Half the tone is still to come, so this full-length buffer outlasts it and the voice must end
  // within the call.
  std::vector<float> rest(length, 0.0f);
  mixer.Mix(rest.data(), static_cast<int>(rest.size()));
  EXPECT_EQ(mixer.voiceCount(), 0u);
  // When the length is odd, the first half was rounded down and one more sample of sound remains;
  // the extra 1 skips it.
  EXPECT_EQ(Loudest(std::vector<float>(rest.begin() + length / 2 + 1, rest.end())), 0.0f);
}

TEST(ToneMixer, AMutedRequestAddsNoVoiceAndVoicesAreCapped) {
  ToneMixer mixer;
  mixer.Start("Pop", 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 0u);
  for (std::size_t i = 0; i < ToneMixer::kMaxVoices + 5; ++i) mixer.Start("Coin", 0.5f);
  EXPECT_EQ(mixer.voiceCount(), ToneMixer::kMaxVoices);
  std::vector<float> samples(512, 0.0f);
  mixer.Mix(samples.data(), static_cast<int>(samples.size()));
  EXPECT_LE(Loudest(samples), 1.0f) << "many voices are kept within full scale";
}

}  // namespace
