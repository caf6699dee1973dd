/*
 * Builds the daily-reward panel: a card with an icon, titles, a grid of day tiles and a collect
 * button. One DailyReward component on the root ties it together: it is added before the tiles,
 * each tile joins its list, and the tiles and the collect button send their clicks to its Click.
 * Every tile also has a DailyRewardItem holding the day, the widgets and the colours for its
 * states. The panel is hidden once it is complete.
 */
#include "content/scenes/DailyRewardPanel.h"

#include <string>

#include "content/scenes/RewardWidgets.h"
#include "content/scenes/RewardsLook.h"
#include "engine/ui/Shadow.h"
#include "game/UI/DailyReward.h"
#include "game/UI/DailyRewardItem.h"

namespace content {
namespace {

namespace look = rewards_look;
using engine::SceneObject;
using engine::Vec2;

constexpr int kColumns = 4;
constexpr float kTilesTopY = 150.0f;
constexpr float kLastDayCoin = 120.0f;
constexpr float kCoin = 90.0f;

void BuildTile(SceneObject& parent, game::DailyReward& panel, int day) {
  // Days count from 1, rows and columns from 0: day 4 is row 0, column 3, and day 5 starts row 1.
  const int row = (day - 1) / kColumns;
  const int column = (day - 1) % kColumns;
  const float step = look::kDayTile.x + look::kDayTileGap;
  // The 1.5 is half of kColumns - 1 and centres the grid: the columns lie at -1.5, -0.5, 0.5 and
  // 1.5 steps. It must change along with kColumns.
  const Vec2 at{(static_cast<float>(column) - 1.5f) * step,
                kTilesTopY - static_cast<float>(row) * (look::kDayTile.y + look::kDayTileGap)};
  engine::Image& back = MakeImage(parent, "DailyRewardDay " + std::to_string(day),
                                  {kCentre, at, look::kDayTile}, look::kDayBlack, true);
  back.SetSprite("rounded");
  SceneObject& holder = back.object();
  auto& tile = holder.AddComponent<game::DailyRewardItem>();
  tile.id = day;
  tile.bg = &back;
  auto& shadow = holder.AddComponent<engine::Shadow>();
  shadow.SetEffectDistance({0.0f, -10.0f});
  tile.bgShadow = &shadow;
  // Colours come in pairs, one for the face and one for its shadow. Only the black face is applied
  // here, as the starting colour.
  tile.bgGreen = look::kDayGreen;
  tile.bgGreenShadow = look::kDayGreenShadow;
  tile.bgBlack = look::kDayBlack;
  tile.bgBlackShadow = look::kDayBlackShadow;
  tile.bgYellow = look::kDayYellow;
  tile.bgYellowShadow = look::kDayYellowShadow;
  tile.dayText = &MakeLabel(holder, "Day", {{0.5f, 1.0f}, {0.0f, -40.0f}, {180.0f, 56.0f}}, "",
                            look::kBodySize, look::kInk);
  tile.dayText->SetBold(true);
  // The coin is white in the code's terms: its tint makes a lit coin gold and a dark one black.
  const float coin = day == game::DailyRewardItem::kLastDay ? kLastDayCoin : kCoin;
  engine::Image& picture =
      MakeImage(holder, "Reward", {kCentre, {0.0f, 5.0f}, {coin, coin}}, look::kWhite);
  picture.SetSprite("circle");
  picture.SetTint(look::kCoin);
  tile.rewardImg = &picture;
  tile.rewardText = &MakeLabel(holder, "Amount", {{0.5f, 0.0f}, {0.0f, 50.0f}, {190.0f, 60.0f}}, "",
                               look::kSmallSize, look::kInk);
  tile.rewardText->SetBold(true);
  // The tile's own image serves as the button's graphic, so the whole face reacts rather than a
  // separate button on top.
  auto& button = holder.AddComponent<engine::Button>();
  button.SetTargetGraphic(&back);
  // Today's tile collects too.
  OnClick(button, panel, &game::DailyReward::Click);
  // The caller builds the days in ascending order, so a tile's index in this list is its day minus
  // 1.
  panel.dailyRewardItems.emplace_back(holder);
}

}  // namespace

SceneObject& BuildDailyRewardPanel(SceneObject& canvas) {
  SceneObject& root = canvas.AddChild("DailyRewardPanel");
  DressPopupRoot(root);
  auto& panel = root.AddComponent<game::DailyReward>();
  engine::Image& card = MakePanel(root, "Card", {kCentre, {}, look::kDailyCard});
  SceneObject& face = card.object();
  engine::Image& icon =
      MakeImage(face, "Icon", {kCentre, {0.0f, 620.0f}, {220.0f, 220.0f}}, look::kBadge);
  icon.SetSprite("circle");
  icon.object().AddComponent<engine::Shadow>().SetEffectDistance({0.0f, -12.0f});
  // Despite its name, this field gets the round icon, not the card behind the content.
  panel.bg = &icon;
  MakeImage(icon.object(), "Gift", {kCentre, {0.0f, -10.0f}, {110.0f, 90.0f}}, look::kWhite)
      .SetSprite("rounded");
  MakeImage(icon.object(), "Ribbon", {kCentre, {0.0f, -10.0f}, {24.0f, 90.0f}}, look::kCoin);
  engine::Text& title = MakeText(face, "Title", {kCentre, {0.0f, 460.0f}, {880.0f, 100.0f}},
                                 "DailyReward.Title", look::kTitleSize, look::kInk);
  title.SetBold(true);
  panel.dailyRewardText = &title;
  MakeText(face, "Subtitle", {kCentre, {0.0f, 380.0f}, {880.0f, 70.0f}}, "DailyReward.Subtitle",
           look::kBodySize, look::kSoftInk);
  // With four columns, days 1 to 8 fill two rows. A ninth day would open a third row, nearer to
  // the collect button.
  for (int day = 1; day <= game::DailyRewardItem::kLastDay; ++day) BuildTile(face, panel, day);
  engine::Button& collect =
      MakeButton(face, "DailyRewardCollect", {kCentre, {0.0f, -500.0f}, {520.0f, 140.0f}},
                 look::kCollect, "DailyReward.Collect", look::kHeadingSize);
  // Neither this button nor a tile passes a day along, so the handler has to know by itself which
  // day is collected.
  OnClick(collect, panel, &game::DailyReward::Click);
  root.SetActive(false);
  return root;
}

}  // namespace content
