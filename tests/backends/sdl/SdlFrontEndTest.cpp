/*
 * Runs the front end on SDL's offscreen driver against a small scene and checks what comes out.
 * Hand-made SDL events are pushed onto SDL's queue; a frame then pumps them into the engine, steps
 * it and presents the result, so an event must be pushed before the frame that should see it.
 * Outcomes are read from click counts, from engine services or from the pixels of a captured
 * picture. Screen points count pixels from the bottom, while SDL's mouse events count window
 * points from the top, so the fixture converts between them.
 */
#include "backends/sdl/SdlFrontEnd.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "backends/sdl/AdOverlayDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

// As bytes this is 140, 199, 237 (0.55 x 255 = 140.25, 0.78 x 255 = 198.9, 0.93 x 255 = 237.15,
// each rounded), the 0x8CC7ED that the capture test expects, so the two change together.
constexpr Color kSky{0.55f, 0.78f, 0.93f, 1.0f};
// Has the same proportions as the 300 by 650 window, so at one pixel per point a canvas unit is
// two thirds of a pixel both ways.
constexpr Vec2 kReference{450.0f, 975.0f};
// Canvas rectangles of the test scene.
constexpr Rect kButtonRect{{75.0f, 100.0f}, {375.0f, 220.0f}};
constexpr Rect kLabelRect{{50.0f, 700.0f}, {400.0f, 800.0f}};
// Canvas points over nothing but the sky.
constexpr Vec2 kEmptySky{40.0f, 500.0f};

// One input row whose send is recorded and whose refresh is counted.
class RecordingPage : public engine::DebugPage {
 public:
  std::string GetTitle() const override { return "Recording"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(engine::DebugPageScreen& screen) override {
    screen.AddInputRow(
        "Value", "type here", [this](const std::string& text) { sent.push_back(text); },
        [this] {
          ++refreshes;
          return std::string();
        });
    screen.AddValueLabel(
        "Status", [] { return std::string("fine"); }, false);
  }

  std::vector<std::string> sent;
  int refreshes = 0;
};

engine::Services ServicesWithRecordingPage() {
  engine::Services services;
  services.debugScreen =
      std::make_unique<engine::DebugScreen>(std::vector<engine::DebugScreen::PageFactory>{
          [] { return std::make_unique<RecordingPage>(); }});
  return services;
}

// The SDL front end on SDL's screenless video driver, playing a small scene: the sky, a world
// box, a canvas with a button (with a caption) and a label.
class SdlFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video starts, so it has to be set before the window opens;
    // the 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    backends::WindowOptions options;
    options.width = 300;
    options.height = 650;
    options.softwareRenderer = true;
    std::string error;
    frontEnd = backends::SdlFrontEnd::Open(options, error);
    ASSERT_NE(frontEnd, nullptr) << error;
    frontEnd->PumpEvents(engine());
    test.LoadScene([this](engine::Scene& scene) { Build(scene); });
  }

  // Runs even when SetUp failed, so both steps must cope with a front end or folder that was never
  // made.
  void TearDown() override {
    frontEnd.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  void Build(engine::Scene& scene) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().SetBackgroundColor(kSky);
    SceneObject& box = scene.CreateObject("Box");
    box.transform().SetPosition({0.0f, 1.0f, 0.0f});
    box.AddComponent<engine::ShapeRenderer>().material().SetColor({0.9f, 0.5f, 0.2f, 1.0f});

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution(kReference);
    SceneObject& buttonObject = AddElement(canvas, "Button", kButtonRect);
    buttonObject.AddComponent<engine::Image>().SetColor({0.95f, 0.4f, 0.6f, 1.0f});
    // The scene owns the button; this pointer is good only while the scene is loaded.
    button = &buttonObject.AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    SceneObject& caption = AddElement(buttonObject, "Caption", {{0, 0}, kButtonRect.size()});
    caption.AddComponent<engine::Text>().SetText("Play");
    auto& label = AddElement(canvas, "Label", kLabelRect).AddComponent<engine::Text>();
    label.SetText("Hello");
    label.SetFontSize(70.0f);
    label.SetColor({0.15f, 0.1f, 0.25f, 1.0f});
  }

  // With anchor and pivot both at the lower left, the rectangle's min is the offset from the
  // parent's lower left corner. kButtonRect becomes position (75, 100) and size (300, 120); the
  // caption inside it therefore starts at (0, 0), not at the button's canvas position.
  static SceneObject& AddElement(SceneObject& parent, const std::string& name, Rect rect) {
    SceneObject& object = parent.scene().CreateObject(name, &parent);
    auto& layout = object.AddComponent<engine::RectTransform>();
    layout.SetAnchor({0.0f, 0.0f});
    layout.SetPivot({0.0f, 0.0f});
    layout.SetAnchoredPosition(rect.min);
    layout.SetSizeDelta(rect.size());
    return object;
  }

  engine::Engine& engine() { return test.engine(); }
  Vec2 PixelSize() { return frontEnd->window().pixelSize(); }
  Vec2 CanvasToScreen(Vec2 point) {
    return engine::Canvas::FitInside(kReference, PixelSize()).ToScreen(point);
  }

  void Frame() {
    frontEnd->PumpEvents(engine());
    test.Step();
    frontEnd->Present(engine());
  }

  // What SDL would report for a press at a screen point: window points, from the top.
  void PushMouse(Uint32 type, Vec2 screenPoint) {
    Vec2 points = frontEnd->window().pointSize();
    Vec2 pixels = PixelSize();
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(frontEnd->window().window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // With 600 by 1300 pixels for 300 by 650 points, screen point (300, 200) becomes x = 300 x 300
    // / 600 = 150 and y = (1300 - 200) x 650 / 1300 = 550.
    event.button.x = static_cast<Sint32>(screenPoint.x * points.x / pixels.x);
    event.button.y = static_cast<Sint32>((pixels.y - screenPoint.y) * points.y / pixels.y);
    SDL_PushEvent(&event);
  }

  // Press and release go into separate frames. Whether the pointer is over the UI is sampled
  // between them, while the button is held, and each call overwrites the last answer.
  void ClickAt(Vec2 screenPoint) {
    PushMouse(SDL_MOUSEBUTTONDOWN, screenPoint);
    Frame();
    pointerWasOverUI = engine().eventSystem().IsPointerOverUI();
    PushMouse(SDL_MOUSEBUTTONUP, screenPoint);
    Frame();
  }

  // The zeroed event leaves the repeat count at 0, so a key-down sent here is a fresh press, not a
  // held key.
  void PushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(frontEnd->window().window());
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
  }

  // SDL reports typed characters as text events, apart from key presses. The event holds a fixed
  // array, so longer text is cut to fit and still ends in a null.
  void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(frontEnd->window().window());
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
  }

  // Made on first use and removed by TearDown. The process id and test name keep tests running
  // side by side out of each other's files.
  std::filesystem::path TempFolder() {
    if (folder.empty()) {
      folder = std::filesystem::temp_directory_path() /
               ("cf-frontend-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::filesystem::create_directories(folder);
    }
    return folder;
  }

  testing_support::TestEngine test{ServicesWithRecordingPage()};
  std::unique_ptr<backends::SdlFrontEnd> frontEnd;
  engine::Button* button = nullptr;
  int clicks = 0;
  bool pointerWasOverUI = false;
  std::filesystem::path folder;
};

// The picture as RGBA bytes, with a way to read one screen point (y up).
struct Picture {
  explicit Picture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // An unreadable file leaves the size at 0 and no pixels, so the width shows whether loading
    // worked.
    if (loaded == nullptr) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    for (int y = 0; y < height; ++y) {
      // Rows are found by pitch, since a surface may pad them beyond 4 bytes per pixel.
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < width; ++x) {
        // Packs red, green and blue as 0xRRGGBB and drops alpha: bytes 140, 199, 237 give
        // 0x8CC7ED.
        pixels.push_back(static_cast<Uint32>(row[4 * x]) << 16 | row[4 * x + 1] << 8 |
                         row[4 * x + 2]);
      }
    }
    SDL_FreeSurface(rgba);
  }

  // Rows are stored from the top, so in a picture 650 high a yUp of 0 reads row 649. The point
  // must lie inside the picture.
  Uint32 At(int x, int yUp) const { return pixels[(height - 1 - yUp) * width + x]; }
  // Edges are truncated to whole pixels and the max edges are left out, so a rectangle from (0, 0)
  // to the picture's size stays inside it.
  int CountDifferentFrom(Uint32 colour, Rect screenRect) const {
    int count = 0;
    for (int y = static_cast<int>(screenRect.min.y); y < static_cast<int>(screenRect.max.y); ++y) {
      for (int x = static_cast<int>(screenRect.min.x); x < static_cast<int>(screenRect.max.x);
           ++x) {
        count += At(x, y) != colour ? 1 : 0;
      }
    }
    return count;
  }

  int width = 0;
  int height = 0;
  std::vector<Uint32> pixels;
};

TEST_F(SdlFrontEndTest, AClickPushedThroughSdlReachesTheButtonUnderIt) {
  Frame();
  ClickAt(CanvasToScreen(kButtonRect.center()));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(pointerWasOverUI);

  ClickAt(CanvasToScreen(kEmptySky));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(pointerWasOverUI);
}

TEST_F(SdlFrontEndTest, TellsTheDeviceThePixelSizeOfTheWindow) {
  Frame();
  const engine::Device& device = *engine().services().device;
  EXPECT_EQ(device.screenWidth(), static_cast<int>(PixelSize().x));
  EXPECT_EQ(device.screenHeight(), static_cast<int>(PixelSize().y));
  EXPECT_GT(device.screenHeight(), device.screenWidth());
}

TEST_F(SdlFrontEndTest, ACapturedFrameShowsTheSceneAndItsText) {
  Frame();
  std::filesystem::path file = TempFolder() / "shots" / "frame.png";
  std::string error;
  // Steps without Frame() so that the capture itself is what presents this step.
  test.Step();
  ASSERT_TRUE(frontEnd->PresentAndCapture(engine(), file, error)) << error;
  Picture picture(file);
  ASSERT_EQ(picture.width, static_cast<int>(PixelSize().x));
  ASSERT_EQ(picture.height, static_cast<int>(PixelSize().y));

  Vec2 sky = CanvasToScreen(kEmptySky);
  Uint32 background = picture.At(static_cast<int>(sky.x), static_cast<int>(sky.y));
  EXPECT_EQ(background, 0x8CC7EDu);  // the camera's sky colour
  Rect everything{{0, 0}, PixelSize()};
  EXPECT_GT(picture.CountDifferentFrom(background, everything), 1000);

  // At 300 by 650 pixels the label covers about 233 by 67, some 15,556 pixels, so its letters must
  // ink more than 200 and fewer than about 9,333 of them.
  Rect label{CanvasToScreen(kLabelRect.min), CanvasToScreen(kLabelRect.max)};
  int inked = picture.CountDifferentFrom(background, label);
  EXPECT_GT(inked, 200) << "the label's letters";
  EXPECT_LT(inked, static_cast<int>(label.width() * label.height() * 0.6f)) << "not a block";
}

TEST_F(SdlFrontEndTest, TheDebugScreenOpensWithF1AndSendsWhatIsTyped) {
  Frame();
  EXPECT_EQ(frontEnd->debugOverlay().lastVertexCount(), 0);
  PushKey(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1);
  Frame();
  engine::DebugScreen& screen = *engine().services().debugScreen;
  ASSERT_TRUE(screen.isOpen());
  auto& page = dynamic_cast<RecordingPage&>(*screen.pages().at(0).page);
  EXPECT_GE(page.refreshes, 2) << "set up, then refreshed on opening";
  EXPECT_GT(frontEnd->debugOverlay().lastVertexCount(), 100);

  // The first input takes the keyboard on the frame after the screen opens.
  Frame();
  PushText("42");
  Frame();
  PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frame();
  PushKey(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
  Frame();
  // Exactly one entry: the press of Return sends the text once and its release adds nothing.
  EXPECT_EQ(page.sent, (std::vector<std::string>{"42"}));
  EXPECT_FALSE(engine().services().input->GetKey(engine::Key::Return)) << "typing is not play";

  PushKey(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1);
  Frame();
  EXPECT_FALSE(screen.isOpen());
  EXPECT_EQ(frontEnd->debugOverlay().lastVertexCount(), 0);
}

// The window is given only what the scene repainted, except after the debug screen, which is
// painted straight over it, and after a change of the window.
TEST_F(SdlFrontEndTest, TheSceneShowsWholeAgainOnceTheDebugScreenClosesOrTheWindowChanges) {
  Frame();
  // Steps and presents without pumping events, so anything pushed needs a Frame() before the
  // capture that should show it.
  auto capture = [&](const std::string& name) {
    std::string error;
    std::filesystem::path file = TempFolder() / (name + ".png");
    test.Step();
    EXPECT_TRUE(frontEnd->PresentAndCapture(engine(), file, error)) << error;
    return Picture(file).pixels;
  };
  const std::vector<Uint32> scene = capture("scene");
  PushKey(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1);
  Frame();
  ASSERT_NE(capture("open"), scene) << "the debug screen shows";
  PushKey(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1);
  Frame();
  ASSERT_FALSE(engine().services().debugScreen->isOpen());
  EXPECT_EQ(capture("closed"), scene);

  // Whatever a window event means for the window's pixels, the next frame gives it all again.
  SDL_Surface* window = SDL_GetWindowSurface(frontEnd->window().window());
  ASSERT_NE(window, nullptr);
  // Blanks the window without telling the front end, so a frame that gave it only the changed
  // parts would leave the rest blank.
  SDL_FillRect(window, nullptr, 0);
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.windowID = SDL_GetWindowID(frontEnd->window().window());
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  Frame();
  EXPECT_EQ(capture("exposed"), scene);
}

TEST_F(SdlFrontEndTest, ARewardedVideoTakesEveryPressAndItsSkipButtonSkipsIt) {
  auto* ads = dynamic_cast<engine::SimulatedAdvertising*>(engine().services().ads.get());
  ASSERT_NE(ads, nullptr);
  // Stays empty until the callback runs, which tells a video still showing from one that ended
  // unwatched.
  std::optional<bool> watched;
  ads->ShowRewardedVideo(
      "AutoTap", [&](bool success) { watched = success; }, button);
  Frame();

  ClickAt(CanvasToScreen(kButtonRect.center()));
  EXPECT_EQ(clicks, 0) << "the game's button lies under the video";
  EXPECT_EQ(ads->overlay().kind, engine::AdOverlayKind::RewardedVideo);

  // The skip button's rectangle is already in screen pixels, so its centre needs no canvas
  // conversion.
  ClickAt(backends::AdOverlayDrawer::ButtonRect(PixelSize()).center());
  Frame();
  EXPECT_EQ(ads->overlay().kind, engine::AdOverlayKind::None);
  EXPECT_EQ(watched, std::optional<bool>(false));
  // The press that skips the video must not fall through to the game's button either.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
