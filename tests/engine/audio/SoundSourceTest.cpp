/*
 * Checks how long a sound source reports playing and which play requests reach the audio service.
 * The fixture registers one clip, gives it to a source at half volume and steps the engine in
 * fixed frames. Play affects two things that are checked apart: the source's own playing time and
 * the request queue, which TakePlayRequests hands over and empties. The last two tests use an
 * audio service alone, without an engine.
 */
#include "engine/audio/SoundSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PlayRequest;

// Frames of 0.05 s, so clip lengths fall between frames.
constexpr float kFrame = 0.05f;

class SoundSourceTest : public ::testing::Test {
 protected:
  SoundSourceTest() {
    // Other names have no registered length here and get the default of 0.25 s.
    audio().RegisterClip("land", 0.32f);
    test.LoadScene([&](engine::Scene& scene) {
      source = &scene.CreateObject("spinner").AddComponent<engine::SoundSource>();
      source->SetClip("land");
      source->SetVolume(0.5f);
    });
  }

  engine::AudioService& audio() { return *test.engine().services().audio; }

  // How many frames the source reports playing after Play, counting the frame of the call.
  int FramesPlaying() {
    int frames = 0;
    // The limit of 100 frames, 5 s, keeps a source that never ends from hanging the test.
    while (source->IsPlaying() && frames < 100) {
      ++frames;
      test.Step(1, kFrame);
    }
    return frames;
  }

  testing_support::TestEngine test;
  engine::SoundSource* source = nullptr;
};

TEST_F(SoundSourceTest, PlaysForItsClipsLengthOrTheDefaultLength) {
  struct Case {
    std::string clip;
    int frames;
  };
  const std::vector<Case> cases = {
      {"land", 7},          // 0.32 s: playing at 0.30 s, over at 0.35 s
      {"unregistered", 5},  // 0.25 s: over once 0.25 s have passed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(c.clip);
    source->Play();
    EXPECT_EQ(FramesPlaying(), c.frames);
  }
  EXPECT_EQ(audio().TakePlayRequests(),
            (std::vector<PlayRequest>{{"land", 0.5f}, {"unregistered", 0.5f}}));
}

TEST_F(SoundSourceTest, PlayingAgainRestartsAndStopEndsAtOnce) {
  source->Play();
  test.Step(4, kFrame);
  source->Play();
  // After four frames only 3 of the 7 were left, so a count of 7 means Play started the clip over.
  EXPECT_EQ(FramesPlaying(), 7);
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSourceTest, AMutedListenerQueuesNothingButTheSourceStillPlays) {
  audio().SetListenerVolume(0.0f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(audio().TakePlayRequests().empty());

  audio().SetListenerVolume(1.0f);
  source->Play();
  // The request muted above was dropped, not held back until the volume returned.
  EXPECT_EQ(audio().TakePlayRequests(), (std::vector<PlayRequest>{{"land", 0.5f}}));
  EXPECT_TRUE(audio().TakePlayRequests().empty()) << "taking empties the queue";
}

TEST_F(SoundSourceTest, AHiddenSourceStopsAndCannotPlay) {
  source->Play();
  source->object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The one request is from before the source was hidden: hiding does not withdraw it, and the
  // refused Play adds none.
  EXPECT_EQ(audio().TakePlayRequests().size(), 1u);
}

TEST(AudioService, AnUndrainedQueueKeepsOnlyTheNewestRequests) {
  engine::AudioService audio;
  for (std::size_t i = 0; i < engine::AudioService::kMaxQueuedRequests + 5; ++i) {
    audio.RequestPlay("clip" + std::to_string(i), 1.0f);
  }
  std::vector<PlayRequest> queued = audio.TakePlayRequests();
  ASSERT_EQ(queued.size(), engine::AudioService::kMaxQueuedRequests);
  // Five requests over the limit push out clip0 to clip4.
  EXPECT_EQ(queued.front().clip, "clip5");
}

TEST(AudioService, TheListenerVolumeStaysWithinZeroAndOne) {
  engine::AudioService audio;
  audio.SetListenerVolume(3.0f);
  EXPECT_EQ(audio.listenerVolume(), 1.0f);
  audio.SetListenerVolume(-1.0f);
  EXPECT_EQ(audio.listenerVolume(), 0.0f);
}

}  // namespace
