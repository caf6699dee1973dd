/*
 * Runs one desktop frame around an engine. PumpEvents drains SDL's queue, offering each event to
 * the debug key, then the debug overlay, then the simulated ads, and passes only what none of them
 * took to the input reader. Present and PresentAndCapture share Paint, which gathers scene, ads
 * and save banner into one draw list, rasterizes it and puts the debug overlay on top. Captures
 * are read after that, and Finish presents last. Events arrive in window points or shares while
 * painting uses pixels, so the metrics must be current before an event is converted.
 */
#include "backends/sdl/SdlFrontEnd.h"

#include "backends/sdl/AdOverlayDrawer.h"
#include "backends/sdl/SaveProblemBanner.h"
#include "backends/sdl/ScreenCapture.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/services/SimulatedAdvertising.h"

namespace backends {
namespace {

// Null when the engine runs another kind of advertising service; callers then neither draw an ad
// overlay nor take presses for one.
engine::SimulatedAdvertising* SimulatedAdsOf(engine::Engine& engine) {
  return dynamic_cast<engine::SimulatedAdvertising*>(engine.services().ads.get());
}

// Where a press or release lands, for the presses the front end itself may take.
std::optional<engine::Vec2> PressPoint(const SDL_Event& event, const SdlInputReader& input) {
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    return input.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  }
  if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP) {
    return input.TouchToScreen(event.tfinger.x, event.tfinger.y);
  }
  return std::nullopt;
}

bool IsRelease(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
}

}  // namespace

// The window comes first because the rasterizer and overlay need its renderer. On failure the
// half-built front end is destroyed, which closes whatever was already open. A missing audio
// device is not a failure.
std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlFrontEnd> frontEnd(new SdlFrontEnd());
  frontEnd->window_ = SdlWindow::Open(options, error);
  if (!frontEnd->window_) return nullptr;
  std::optional<FontFiles> fonts = FontLocator::Find(error);
  if (!fonts) return nullptr;
  SdlWindow& window = *frontEnd->window_;
  frontEnd->rasterizer_ = std::make_unique<DrawListRasterizer>(window.renderer(), *fonts);
  engine::Vec2 points = window.pointSize();
  // Pixels per point: 900 pixels across 450 points gives 2. A window reporting no width counts as
  // 1 instead of dividing by zero.
  float ratio = points.x > 0.0f ? window.pixelSize().x / points.x : 1.0f;
  frontEnd->debugOverlay_ =
      std::make_unique<DebugOverlay>(window.window(), window.renderer(), fonts->regular, ratio);
  frontEnd->sound_ = std::make_unique<SdlSound>(!SdlWindow::IsScreenless());
  return frontEnd;
}

SdlFrontEnd::~SdlFrontEnd() {
  // Everything that paints goes before the window and renderer it paints with.
  sound_.reset();
  debugOverlay_.reset();
  rasterizer_.reset();
  // Last of all, because the window's destructor also shuts down SDL_ttf and SDL itself, which the
  // parts above still use while closing.
  window_.reset();
}

bool SdlFrontEnd::PumpEvents(engine::Engine& engine) {
  engine::Input& input = *engine.services().input;
  input.BeginFrame();
  UpdateMetrics(engine);
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // The loop goes on after a quit, so the events queued behind it still reach the input of this
    // frame.
    if (event.type == SDL_QUIT) open = false;
    // Done at once rather than after the loop, so that a click queued behind a resize is converted
    // with the new size.
    if (event.type == SDL_WINDOWEVENT) UpdateMetrics(engine);
    // A resized, shown or exposed window, or a reset renderer, may have lost what was copied.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      rasterizer_->ShowWholeCanvasNext();
    }
    if (TakeForFrontEnd(event, engine)) continue;
    input_.Read(event, input);
  }
  return open;
}

void SdlFrontEnd::UpdateMetrics(engine::Engine& engine) {
  engine::Vec2 pixels = window_->pixelSize();
  input_.SetWindowMetrics(window_->pointSize(), pixels);
  engine.services().device->SetScreenSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

bool SdlFrontEnd::TakeForFrontEnd(const SDL_Event& event, engine::Engine& engine) {
  engine::DebugScreen& debugScreen = *engine.services().debugScreen;
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == kDebugScreenKey) {
    // Holding the key toggles once; its repeats are swallowed too, so the game does not see them.
    if (event.key.repeat == 0) debugScreen.Toggle();
    return true;
  }
  if (debugOverlay_->Take(event, debugScreen)) return true;
  return TakeForAds(event, engine);
}

bool SdlFrontEnd::TakeForAds(const SDL_Event& event, engine::Engine& engine) {
  engine::SimulatedAdvertising* ads = SimulatedAdsOf(engine);
  std::optional<engine::Vec2> point = PressPoint(event, input_);
  if (ads == nullptr || !point) return false;
  AdOverlayDrawer::Press press = AdOverlayDrawer::PressAt(*ads, *point, window_->pixelSize());
  // The action waits for the release, but the press that led to it is taken as well, or the game
  // underneath would react to a button of the ad.
  if (IsRelease(event)) {
    if (press == AdOverlayDrawer::Press::Skip) ads->Skip();
    if (press == AdOverlayDrawer::Press::ClosePrivacy) ads->ClosePrivacySettings();
  }
  return press != AdOverlayDrawer::Press::PassThrough;
}

void SdlFrontEnd::Paint(engine::Engine& engine) {
  sound_->Pump(*engine.services().audio);
  engine::Vec2 pixels = window_->pixelSize();
  engine::DrawList list;
  if (engine::Scene* scene = engine.scenes().active()) {
    list = engine::DrawListBuilder::Build(*scene, pixels);
  } else {
    list.width = static_cast<int>(pixels.x);
    list.height = static_cast<int>(pixels.y);
    list.clearColor = engine::DrawListBuilder::kNoCameraColor;
  }
  if (const engine::SimulatedAdvertising* ads = SimulatedAdsOf(engine)) {
    AdOverlayDrawer::Append(*ads, list);
  }
  SaveProblemBanner::Append(engine.services().store->saveProblem(), *engine.services().localization,
                            list);
  rasterizer_->Paint(list);
  // Counts the ad and banner commands too, but not what the debug overlay paints.
  lastCommandCount_ = list.commands.size();
  debugOverlay_->Paint(*engine.services().debugScreen);
  // The overlay paints straight over the window: what it covered is shown again next frame,
  // also once it is closed.
  if (debugOverlay_->lastVertexCount() > 0) rasterizer_->ShowWholeCanvasNext();
}

void SdlFrontEnd::Finish() {
  SDL_RenderPresent(window_->renderer());
  rasterizer_->EndFrame();
}

void SdlFrontEnd::Present(engine::Engine& engine) {
  Paint(engine);
  WriteRequestedCaptures(engine);
  Finish();
}

// Must run between Paint and Finish: once SDL has presented, the contents of the back buffer are
// no longer defined. One failed file is logged and the rest are still written.
void SdlFrontEnd::WriteRequestedCaptures(engine::Engine& engine) {
  engine::Log& log = *engine.services().log;
  for (const std::filesystem::path& file :
       engine.services().device->TakeScreenCaptureRequests()) {
    std::string error;
    if (ScreenCapture::SavePng(window_->renderer(), file, error)) {
      log.Info("Screenshot written to " + file.string());
    } else {
      log.Error("Screenshot not written: " + error);
    }
  }
}

bool SdlFrontEnd::PresentAndCapture(engine::Engine& engine, const std::filesystem::path& file,
                                    std::string& error) {
  Paint(engine);
  WriteRequestedCaptures(engine);
  bool saved = ScreenCapture::SavePng(window_->renderer(), file, error);
  // The frame is shown and closed even when the file could not be written; the caller learns of
  // that from the result and `error`.
  Finish();
  return saved;
}

}  // namespace backends
