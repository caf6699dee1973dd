/*
 * Keeps each switch in step between its flag, its icon colour and the store, with sound also
 * driving the listener volume. Stored mutes at startup and clicks go through the same two setters,
 * so a change to either setter affects both.
 */
#include "game/UI/IconPanel.h"

#include "engine/Engine.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/Scenes/LoadingSceneManager.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

constexpr std::string_view kAudioMuteKey = "AudioMute";
constexpr std::string_view kVibMuteKey = "VibMute";

void Paint(const engine::Ref<engine::Image>& icon, engine::Color color) {
  if (engine::Image* image = icon.get()) image->SetColor(color);
}

}  // namespace

engine::Ref<IconPanel> IconPanel::instance;

bool IconPanel::VibrationMuted() {
  IconPanel* panel = instance.get();
  return panel != nullptr && panel->vibrationMuted;
}

void IconPanel::OnCreate() {
  // A panel that fails to register stops here and leaves the stored settings unapplied.
  if (!RegisterSingleInstance(instance, *this)) return;
  ApplyStoredSettings();
}

void IconPanel::ApplyStoredSettings() {
  // A setting that is on leaves the icon in its scene colour and the volume untouched.
  engine::Store& store = engine::GetStore();
  // A missing key reads as 0, so both settings start out on.
  if (store.GetInt(kAudioMuteKey, 0) == 1) SetAudio(true);
  if (store.GetInt(kVibMuteKey, 0) == 1) SetVibration(true);
}

void IconPanel::SetAudio(bool muted) {
  audioMuted = muted;
  engine::GetAudio().SetListenerVolume(muted ? 0.0f : 1.0f);
  Paint(audioIcon, muted ? deactiveColor : activeColor);
  engine::GetStore().SetInt(kAudioMuteKey, muted ? 1 : 0);
}

void IconPanel::SetVibration(bool muted) {
  vibrationMuted = muted;
  Paint(vibrationIcon, muted ? deactiveColor : activeColor);
  engine::GetStore().SetInt(kVibMuteKey, muted ? 1 : 0);
}

void IconPanel::ClickAudio() {
  SetAudio(!audioMuted);
}

void IconPanel::ClickVibration() {
  SetVibration(!vibrationMuted);
}

void IconPanel::ClickSettings() {
  engine::SceneObject* panel = settingsPanel.get();
  // Toggles from the panel's own active flag, so closing it by other means cannot leave a stale
  // copy here.
  if (panel != nullptr) Show(panel, !panel->activeSelf());
}

void IconPanel::ClickRestart() {
  // Comes before the load so that no tween is left working on objects of the scene being replaced.
  engine::GetTweens().KillAll();
  engine::GetScenes().Load(LoadingSceneManager::kGameSceneIndex);
}

}  // namespace game
