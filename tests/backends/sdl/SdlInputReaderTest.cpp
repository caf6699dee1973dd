/*
 * Feeds hand-made SDL events straight to the reader, with no window or event queue, and checks the
 * state it leaves in an engine Input. Reads add up within a frame; BeginFrame then drops what was
 * true for one frame only, such as a new press or a lifted finger, and keeps what is still held.
 */
#include "backends/sdl/SdlInputReader.h"

#include <gtest/gtest.h>

namespace {

using backends::SdlInputReader;
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

// SDL gives finger positions as fractions of the window, from 0 to 1 with y from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// A window of 100 by 200 points drawn with 200 by 400 pixels, as on a high-density display.
class SdlInputReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { reader.SetWindowMetrics({100, 200}, {200, 400}); }

  SdlInputReader reader;
  Input input;
};

TEST_F(SdlInputReaderTest, MousePointsBecomePixelsFromTheBottomLeft) {
  reader.Read(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), input);
  // Two pixels per point: x = 10 x 2 = 20, and y is flipped, (200 - 20) x 2 = 360. SDL's right
  // button is the engine's button 1.
  EXPECT_EQ(input.pointerPosition(), (Vec2{20, 360}));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  reader.Read(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20), input);
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(SdlInputReaderTest, FingersGetSmallIdsThatAreFreedWhenLifted) {
  reader.Read(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f), input);
  reader.Read(Finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f), input);
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_EQ(input.touches()[0].fingerId, 0);
  // Fractions scale by the pixel size: 0.25 x 200 = 50 and (1 - 0.75) x 400 = 100.
  EXPECT_EQ(input.touches()[0].position, (Vec2{50, 100}));
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.touches()[1].fingerId, 1);

  reader.Read(Finger(SDL_FINGERUP, 7001, 0.25f, 0.75f), input);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  input.BeginFrame();
  reader.Read(Finger(SDL_FINGERMOTION, 9002, 0.5f, 0.25f), input);
  // Finger 7001 gave back id 0, so the new finger takes it, yet it is listed after finger 9002:
  // the order of touches is not the order of ids.
  reader.Read(Finger(SDL_FINGERDOWN, 5003, 0.1f, 0.1f), input);
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_EQ(input.touches()[0].fingerId, 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.touches()[1].fingerId, 0) << "the lifted finger's id is given again";
}

TEST_F(SdlInputReaderTest, KeysMapByNameAndRepeatsAreNotNewPresses) {
  EXPECT_EQ(SdlInputReader::KeyOf(SDLK_a), engine::Key::A);
  EXPECT_EQ(SdlInputReader::KeyOf(SDLK_z), engine::Key::Z);
  EXPECT_EQ(SdlInputReader::KeyOf(SDLK_7), engine::Key::Num7);
  EXPECT_EQ(SdlInputReader::KeyOf(SDLK_F12), engine::Key::F12);
  EXPECT_EQ(SdlInputReader::KeyOf(SDLK_KP_ENTER), engine::Key::Return);
  EXPECT_EQ(SdlInputReader::KeyOf(SDLK_CAPSLOCK), engine::Key::Unknown);

  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_SPACE;
  reader.Read(press, input);
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Space));
  input.BeginFrame();
  // The key was never released, so the repeat must leave it held without a second key-down.
  press.key.repeat = 1;
  reader.Read(press, input);
  EXPECT_FALSE(input.GetKeyDown(engine::Key::Space));
  EXPECT_TRUE(input.GetKey(engine::Key::Space));
}

}  // namespace
