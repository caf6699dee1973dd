/*
 * Passes SDL events to Dear ImGui and rebuilds the debug screen's widgets from its pages on each
 * Paint while it is open. Take answers from ImGui's capture flags, which are worked out when a
 * frame begins, so its answer reflects the last painted frame. Typed text and submissions go back
 * to the page's rows, which hold the state; the overlay itself remembers little more than whether
 * the screen was open, to focus the first input on opening.
 */
#include "backends/sdl/DebugOverlay.h"

#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace backends {
namespace {

constexpr float kFontPoints = 15.0f;
const ImVec4 kWarning{1.0f, 0.55f, 0.25f, 1.0f};

bool IsMouseEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL;
}

bool IsKeyEvent(Uint32 type) {
  return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT ||
         type == SDL_TEXTEDITING;
}

}  // namespace

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer,
                           const std::filesystem::path& font, float pixelRatio) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the overlay is kept between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 8.0f;
  ImGui::GetStyle().FrameRounding = 5.0f;
  // Rasterised at the real pixel size and drawn back at point size, so it stays sharp.
  float ratio = pixelRatio > 0.0f ? pixelRatio : 1.0f;
  // At a ratio of 2 the face is rasterised at 30 pixels and scaled by 0.5, back to 15 points. With
  // an empty path the scale stays 1 and ImGui uses its built-in font.
  if (!font.empty() && io.Fonts->AddFontFromFileTTF(font.c_str(), kFontPoints * ratio) != nullptr) {
    io.FontGlobalScale = 1.0f / ratio;
  }
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
}

// Both SDL backends keep their data in the ImGui context, so they must shut down before it is
// destroyed.
DebugOverlay::~DebugOverlay() {
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// ImGui gets the event even when the game will see it as well. Events that are neither mouse nor
// key, such as window changes, are never withheld.
bool DebugOverlay::Take(const SDL_Event& event, const engine::DebugScreen& screen) {
  if (!screen.isOpen()) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  if (IsMouseEvent(event.type)) return io.WantCaptureMouse;
  if (IsKeyEvent(event.type)) return io.WantCaptureKeyboard || io.WantTextInput;
  return false;
}

void DebugOverlay::Paint(engine::DebugScreen& screen) {
  lastVertexCount_ = 0;
  if (!screen.isOpen()) {
    wasOpen_ = false;
    return;
  }
  // True only in the first frame after opening; repeating it would pull the keyboard back to the
  // first input every frame.
  focusFirstInput_ = !wasOpen_;
  wasOpen_ = true;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const ImGuiIO& io = ImGui::GetIO();
  // Applied once per run, so a window the developer has moved or resized stays that way. A display
  // 450 wide starts it at x 18, 414 wide.
  ImGui::SetNextWindowPos({io.DisplaySize.x * 0.04f, io.DisplaySize.y * 0.04f}, ImGuiCond_Once);
  ImGui::SetNextWindowSize({io.DisplaySize.x * 0.92f, io.DisplaySize.y * 0.6f}, ImGuiCond_Once);
  bool keepOpen = true;
  if (ImGui::Begin("Developer  (F1)", &keepOpen)) {
    if (ImGui::Button("Refresh all")) screen.RefreshAll();
    const auto& pages = screen.pages();
    if (pages.empty()) ImGui::TextDisabled("No debug pages are registered.");
    for (std::size_t i = 0; i < pages.size(); ++i) DrawPage(pages[i], i);
  }
  // ImGui requires End even when Begin returned false for a collapsed window.
  ImGui::End();
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  lastVertexCount_ = data != nullptr ? data->TotalVtxCount : 0;
  ImGui_ImplSDLRenderer_RenderDrawData(data);
  // The close box only clears keepOpen; the screen is closed after the frame has been finished and
  // drawn.
  if (!keepOpen) screen.SetOpen(false);
}

void DebugOverlay::DrawPage(const engine::DebugScreen::Page& page, std::size_t index) {
  // Row indices and names such as "##input" repeat on each page; the page's index on the ID stack
  // keeps their widgets apart.
  ImGui::PushID(static_cast<int>(index));
  if (ImGui::CollapsingHeader(page.page->GetTitle().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    DrawRows(*page.screen);
  }
  ImGui::PopID();
}

void DebugOverlay::DrawRows(engine::DebugPageScreen& rows) {
  // The size is read again on each pass, because a callback may have changed the rows.
  for (std::size_t i = 0; i < rows.rows().size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    const engine::DebugPageScreen::Row& row = rows.rows()[i];
    if (const auto* input = std::get_if<engine::DebugPageScreen::InputRow>(&row)) {
      if (!input->label.empty()) ImGui::TextUnformatted(input->label.c_str());
      std::string text = input->text;
      if (focusFirstInput_) {
        ImGui::SetKeyboardFocusHere();
        focusFirstInput_ = false;
      }
      ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.7f);
      // With this flag the call returns true on Enter, not on each edit, so edits are found by
      // comparing the copy with the row's text. They are stored before Submit, which then works on
      // the latest text.
      bool entered = ImGui::InputTextWithHint("##input", input->placeholder.c_str(), &text,
                                              ImGuiInputTextFlags_EnterReturnsTrue);
      ImGui::SameLine();
      bool sent = ImGui::Button("Send");
      // The row may change under the callbacks, so nothing of it is read after them.
      if (text != input->text) rows.SetInputText(i, text);
      if (entered || sent) rows.Submit(i);
    } else if (const auto* label = std::get_if<engine::DebugPageScreen::ValueLabel>(&row)) {
      std::string line = label->label.empty() ? label->shown : label->label + ": " + label->shown;
      // A warning with nothing to show is left out whole, its label included, while an ordinary
      // label is still drawn.
      if (label->warning) {
        if (!label->shown.empty()) ImGui::TextColored(kWarning, "%s", line.c_str());
      } else {
        ImGui::TextUnformatted(line.c_str());
      }
    }
    ImGui::PopID();
  }
}

}  // namespace backends
