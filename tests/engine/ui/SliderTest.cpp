/*
 * Checks the clamping of an image's fill amount and a slider that drives such an image. The
 * fixture links a slider to a fill image and records each value its listeners hear. The tests then
 * change the range, value or direction and compare the slider's kept value, the fill it shows and
 * the recorded notifications. The image's own clamping is tested first, without a scene.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(ImageFill, TheFillAmountStaysWithinZeroAndOne) {
  struct Case {
    float set;
    float kept;
  };
  const std::vector<Case> cases = {
      {0.25f, 0.25f}, {-0.5f, 0.0f}, {1.03f, 1.0f}, {kInfinity, 1.0f}, {-kInfinity, 0.0f},
  };
  for (const Case& c : cases) {
    engine::Image image;
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.kept) << "set " << c.set;
  }
  engine::Image image;
  // 0.4 is neither end of the range, so a NaN that was clamped instead of ignored would show.
  image.SetFillAmount(0.4f);
  image.SetFillAmount(kNaN);
  EXPECT_EQ(image.fillAmount(), 0.4f) << "not a number is ignored";
}

class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    test.LoadScene([&](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateObject("slider");
      fill = &scene.CreateObject("fill", &object).AddComponent<engine::Image>();
      slider = &object.AddComponent<engine::Slider>();
      slider->SetFillRect(fill);
    });
    // The listener joins after the scene is set up, so heard holds just what a test itself causes.
    slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
  }

  testing_support::TestEngine test;
  engine::Slider* slider = nullptr;
  engine::Image* fill = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreKeptWithinTheRangeAndShownByTheFill) {
  struct Case {
    std::string name;
    float min, max;
    bool whole;
    float set;
    float kept;
    float fill;
  };
  // The fill is (value - min) / (max - min): 12.5 in 10 to 20 gives 2.5 / 10 = 0.25, and 6.6
  // rounds to 7 and fills 0.7. An empty range would make that 0 / 0, and the expected fill there
  // is 0.
  const std::vector<Case> cases = {
      {"inside", 0, 1, false, 0.6f, 0.6f, 0.6f},
      {"below", 0, 1, false, -0.37f, 0.0f, 0.0f},
      {"above", 0, 1, false, 1.7f, 1.0f, 1.0f},
      {"another range", 10, 20, false, 12.5f, 12.5f, 0.25f},
      {"whole numbers round", 0, 10, true, 6.6f, 7.0f, 0.7f},
      {"whole numbers still clamp", 0, 10, true, 12.4f, 10.0f, 1.0f},
      {"empty range", 5, 5, false, 9.0f, 5.0f, 0.0f},
      {"infinity", 0, 1, false, kInfinity, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One slider serves all the cases, so each sets its range and rounding before the value. In
    // between, the minimum can pass the old maximum, as when 10 is set while the maximum is still
    // 1.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.kept);
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill);
  }
  EXPECT_EQ(fill->type(), engine::Image::Type::Filled);
}

TEST_F(SliderTest, ListenersHearOnlyChangesOfTheKeptValue) {
  // The test uses the slider's starting range, in which 3 is kept as 1. The repeated 0.5 and the
  // 2, also kept as 1, change nothing, and NaN is ignored. 0.2 is stored silently, and lowering
  // the maximum to 0.1 then moves the value and is heard.
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(3.0f);
  slider->SetValue(2.0f);
  slider->SetValue(kNaN);
  slider->SetValueWithoutNotify(0.2f);
  slider->SetMaxValue(0.1f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.1f}));
  EXPECT_EQ(slider->value(), 0.1f);
}

TEST_F(SliderTest, TheDirectionChoosesTheFillsOrigin) {
  slider->SetDirection(engine::Slider::Direction::TopToBottom);
  EXPECT_EQ(fill->fillMethod(), engine::Image::FillMethod::Vertical);
  EXPECT_EQ(fill->fillOrigin(), engine::Image::FillOrigin::Top);
}

}  // namespace
