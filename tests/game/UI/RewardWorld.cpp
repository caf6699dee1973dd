/*
 * Builds the scene that reward tests run against and offers lookups into it. The constructor first
 * completes the options for the shared world, then adds the canvas, the palette, the
 * offline-income component and the daily panel to the finished scene. Stored dates are reckoned
 * from the coming first frame, so tests write them before they step. Popups are found again by
 * walking the canvas children, while the daily tiles are found by walking the panel's.
 */
#include "tests/game/UI/RewardWorld.h"

#include "engine/services/Localization.h"
#include "engine/text/StoredDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shadow.h"
#include "game/core/Managers/ColorPicker.h"

namespace reward_test {
namespace {

// The table holds finished English texts, with {0} left in as the place for a number, so tests can
// compare whole sentences instead of keys.
std::unique_ptr<engine::Localization> English() {
  engine::LocaleTables english{{"en", "English"}, {}};
  english.tables["Table"] = {
      {"OfflineIncome.Title", "Welcome back!"},
      {"DailyReward.Days", "Day"},
      {"DailyReward.OK", "OK"},
      {"PopUpComplete.Title", "Sell {0} boxes"},
      {"PopUpComplete.TitleFull", "Sell {0} full boxes"},
      {"PopUpComplete.Collect", "Collect"},
      {"Challenges.Box", "Sell {0} boxes ({0})"},
      {"Challenges.FullBox", "Sell {0} full boxes"},
  };
  return std::make_unique<engine::Localization>(std::vector<engine::LocaleTables>{english}, 0);
}

void SetPalette(game::ColorPicker& palette) {
  palette.offlineIconBasic = {0.9f, 0.6f, 0.2f, 1.0f};
  palette.offlineIconBasicShadow = {0.7f, 0.4f, 0.0f, 1.0f};
  palette.dailyRewardBasic = {0.9f, 0.5f, 0.6f, 1.0f};
  palette.dailyRewardBasicShadow = {0.7f, 0.1f, 0.3f, 1.0f};
}

// Returns the new component, not the child; callers that need the child itself go through
// object(), as the shadow on "Back" does.
template <class T>
T& Child(engine::SceneObject& parent, const std::string& name) {
  return parent.AddChild(name).AddComponent<T>();
}

// The video button both reward popups have, with its amount and icon.
template <class Popup>
void AddVideoButton(engine::SceneObject& root, Popup& popup) {
  // Popup can be any type with these five fields; here it serves both the offline popup and the
  // challenge popup.
  engine::SceneObject& bonus = root.AddChild("BonusButton");
  bonus.AddComponent<engine::Button>();
  popup.bonusButton = &bonus;
  popup.bonusButtonText = &Child<engine::Text>(bonus, "Amount");
  popup.adImg = &Child<engine::Image>(bonus, "Icon");
  popup.noAd = "noAd";
  popup.video = "video";
}

// The lambda captures nothing, so the template can be kept in the offline component after this
// function has returned.
engine::Template OfflinePopupTemplate() {
  return engine::Template("OfflineIncomePopup", [](engine::SceneObject& root) {
    auto& popup = root.AddComponent<game::OfflineIncomeItem>();
    popup.offlineText = &Child<engine::Text>(root, "Title");
    popup.awardText = &Child<engine::Text>(root, "Award");
    AddVideoButton(root, popup);
    engine::Image& back = Child<engine::Image>(root, "Back");
    back.object().AddComponent<engine::Shadow>();
    popup.bg = &back;
    popup.spinnerImg = &Child<engine::Image>(root, "Spinner");
    popup.spinnerWood = "wood";
  });
}

}  // namespace

// The clock is read without being moved, so the result is the first frame's time only until the
// first Step; later it is one frame past the current time.
engine::DateTime RewardWorld::FirstFrameNow() {
  return test().clock().Now() + engine::TimeSpan::FromSeconds(static_cast<double>(kFrame));
}

// With seconds = 60 the stored date is the clock's time plus 1/60 s minus 60 s, which makes the
// gap exactly 60 s when the first frame looks at it.
void RewardWorld::StoreDateBefore(const std::string& key, double seconds) {
  store().SetString(
      key, engine::EncodeStoredDate(FirstFrameNow() - engine::TimeSpan::FromSeconds(seconds)));
}

// std::move is only a cast here and the private constructor takes a reference, so the flag is read
// from intact options whichever argument is evaluated first.
RewardWorld::RewardWorld(RewardOptions options)
    : RewardWorld(options.videoAvailable, std::move(options)) {}

// The localization has to be in the options before the base constructor receives them, hence the
// lambda in the initializer. The options are moved from by the time the body runs, so the video
// flag comes as its own parameter.
RewardWorld::RewardWorld(bool videoAvailable, RewardOptions&& options)
    : GameWorld([&options] {
        options.localization = English();
        return std::move(options);
      }()) {
  ads->rewardedAvailable = videoAvailable;
  BuildRewards(scene());
}

// The order matters: the daily panel needs the canvas as its parent, and BuildDailyPanel ends by
// writing to offline_, which must exist by then.
void RewardWorld::BuildRewards(engine::Scene& scene) {
  canvas = &scene.CreateObject("Canvas");
  canvas->SetTag("MainCanvas");
  canvas->AddComponent<engine::Canvas>();
  SetPalette(scene.CreateObject("Palette").AddComponent<game::ColorPicker>());
  offline_ = &scene.CreateObject("OfflineIncome").AddComponent<game::OfflineIncome>();
  offline_->offlineIncomeItem = OfflinePopupTemplate();
  BuildDailyPanel(*canvas);
}

void RewardWorld::BuildDailyPanel(engine::SceneObject& parent) {
  engine::SceneObject& panel = parent.AddChild("DailyReward");
  auto& daily = panel.AddComponent<game::DailyReward>();
  daily.dailyRewardText = &Child<engine::Text>(panel, "Title");
  engine::Image& back = Child<engine::Image>(panel, "Back");
  back.object().AddComponent<engine::Shadow>();
  daily.bg = &back;
  // In list order 8, 1, 2, ... 7: the tiles are matched by id, not by place.
  for (int id : {8, 1, 2, 3, 4, 5, 6, 7}) {
    engine::SceneObject& holder = panel.AddChild("Day " + std::to_string(id));
    auto& tile = holder.AddComponent<game::DailyRewardItem>();
    tile.id = id;
    tile.rewardImg = &Child<engine::Image>(holder, "Picture");
    tile.rewardText = &Child<engine::Text>(holder, "Amount");
    tile.dayText = &Child<engine::Text>(holder, "Day");
    tile.bg = &Child<engine::Image>(holder, "Back");
    tile.bgShadow = &tile.bg->object().AddComponent<engine::Shadow>();
    tile.bgGreen = {0.0f, 1.0f, 0.0f, 1.0f};
    tile.bgGreenShadow = {0.0f, 0.5f, 0.0f, 1.0f};
    tile.bgBlack = {0.2f, 0.2f, 0.2f, 1.0f};
    tile.bgBlackShadow = {0.1f, 0.1f, 0.1f, 1.0f};
    tile.bgYellow = {1.0f, 1.0f, 0.0f, 1.0f};
    tile.bgYellowShadow = {0.5f, 0.5f, 0.0f, 1.0f};
    tile.btn = &holder.AddComponent<engine::Button>();
    daily.dailyRewardItems.emplace_back(holder);
  }
  panel.SetActive(false);
  dailyPanel_ = &panel;
  offline_->dailyReward = &panel;
}

// Looks the component up on each call, and gives null when the panel is not built or no longer
// carries it.
game::DailyReward* RewardWorld::daily() const {
  return dailyPanel_ != nullptr ? dailyPanel_->GetComponent<game::DailyReward>() : nullptr;
}

// Children without a tile component, such as the title and the back image, are skipped. Day 8 is
// found although its tile comes first; a day without a tile, such as 0 or 9, throws.
game::DailyRewardItem& RewardWorld::tile(int day) {
  for (const auto& child : dailyPanel_->children()) {
    auto* item = child->GetComponent<game::DailyRewardItem>();
    if (item != nullptr && item->id == day) return *item;
  }
  throw std::out_of_range("no tile for that day");
}

// Only direct children of the canvas are examined, and whether a popup is active is not checked.
// The result is empty when none is open.
std::vector<game::OfflineIncomeItem*> RewardWorld::OfflinePopups() const {
  std::vector<game::OfflineIncomeItem*> found;
  for (const auto& child : canvas->children()) {
    if (auto* popup = child->GetComponent<game::OfflineIncomeItem>()) found.push_back(popup);
  }
  return found;
}

// The texts and the video button are wired before Init runs, so Init finds them in place. Each
// call adds another popup and leaves earlier ones alone.
game::Achivement& RewardWorld::OpenChallenge(int id, double award, int boxCount, bool fullAward) {
  engine::SceneObject& root = canvas->AddChild("Achievement");
  auto& popup = root.AddComponent<game::Achivement>();
  popup.achievementText = &Child<engine::Text>(root, "Title");
  popup.buttonText = &Child<engine::Text>(root, "Collect");
  AddVideoButton(root, popup);
  popup.Init(id, award, false, boxCount, fullAward);
  return popup;
}

}  // namespace reward_test
