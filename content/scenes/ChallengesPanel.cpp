/*
 * Lays out two columns of challenge rows from the tables in BoxChallenges. BuildChallengesPanel
 * makes the panel and its headings, then runs BuildTable for each column, which pairs targets with
 * ids by index and has BuildRow make the row. A row's ChallengeItem receives its id, target and
 * kind, and pointers to the widgets it works on; the sentence and the progress start empty and the
 * check mark starts hidden.
 */
#include "content/scenes/ChallengesPanel.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/RewardWidgets.h"
#include "content/scenes/RewardsLook.h"
#include "game/UI/ChallengeItem.h"
#include "game/floor/BoxChallenges.h"

namespace content {
namespace {

namespace look = rewards_look;
using engine::SceneObject;
using engine::Vec2;

// Rows from the top of the panel's body, under the two column headings.
constexpr float kRowsTopY = -150.0f;
// Distance of each column's centre from the middle of the panel. The centres are 486 apart, so a
// wider row would run into the other column.
constexpr float kColumnX = 243.0f;

void BuildRow(SceneObject& page, int position, int id, int count, bool lookingFull) {
  const Vec2 at{
      lookingFull ? kColumnX : -kColumnX,
      kRowsTopY - static_cast<float>(position) * (look::kChallengeRow.y + look::kChallengeRowGap)};
  // The name carries the challenge id, not the position, so it stays with the challenge if the
  // table is reordered.
  engine::Image& back = MakeRow(page, "ChallengeRow " + std::to_string(id),
                                {kTop, at, look::kChallengeRow}, look::kRowOpen);
  SceneObject& row = back.object();
  auto& item = row.AddComponent<game::ChallengeItem>();
  item.challengeID = id;
  item.count = count;
  item.lookingFull = lookingFull;
  item.bg = &back;
  engine::Image& icon = MakeImage(row, "Icon", {{0.0f, 0.5f}, {64.0f, 0.0f}, {84.0f, 84.0f}},
                                  lookingFull ? look::kRowIconFull : look::kRowIconBoxes);
  icon.SetSprite("rounded");
  // A closed box: a lid band across the icon.
  MakeImage(icon.object(), "Lid", {kCentre, {0.0f, 18.0f}, {84.0f, 14.0f}},
            {1.0f, 1.0f, 1.0f, 0.7f});
  item.icon = &icon;
  // Offsets are to the centre of a widget: the icon covers 22 to 106 from the row's left edge, and
  // the texts cover 120 to 380.
  engine::Text& sentence = MakeLabel(row, "Text", {{0.0f, 0.5f}, {250.0f, 18.0f}, {260.0f, 56.0f}},
                                     "", look::kSmallSize, look::kInk);
  sentence.SetAlignment(engine::Text::HorizontalAlignment::Left,
                        engine::Text::VerticalAlignment::Middle);
  item.text = &sentence;
  engine::Text& progress =
      MakeLabel(row, "Count", {{0.0f, 0.5f}, {250.0f, -28.0f}, {260.0f, 44.0f}}, "",
                look::kSmallSize, look::kSoftInk);
  progress.SetAlignment(engine::Text::HorizontalAlignment::Left,
                        engine::Text::VerticalAlignment::Middle);
  item.countText = &progress;
  engine::Image& check =
      MakeImage(row, "Check", {{1.0f, 0.5f}, {-56.0f, 0.0f}, {72.0f, 72.0f}}, look::kCheck);
  check.SetSprite("circle");
  MakeLabel(check.object(), "Mark", {kCentre, {}, {72.0f, 72.0f}}, "\u2713", look::kBodySize,
            look::kWhite)
      .SetBold(true);
  // The mark is a child of the circle, so this one switch hides both.
  check.object().SetActive(false);
  item.check = &check.object();
}

// The rows mirror the sale's two tables: one row per challenge id, with its target.
void BuildTable(SceneObject& page, const game::BoxChallenges::Table& counts,
                const game::BoxChallenges::Table& ids, bool lookingFull) {
  // The length comes from the targets alone, so both tables must hold the same challenges in the
  // same order.
  for (std::size_t p = 0; p < counts.size(); ++p) {
    BuildRow(page, static_cast<int>(p), ids[p], counts[p], lookingFull);
  }
}

}  // namespace

SceneObject& BuildChallengesPanel(SceneObject& canvas) {
  MenuPanel panel = MakeMenuPanel(canvas, "ChallengesPanel", "Menu.Challenges", theme::kMint);
  SceneObject& body = panel.body;
  // The headings reuse the columns' offset and row width to stay aligned with the rows. They end
  // at -70, 80 above the first row's centre.
  MakeText(body, "BoxesHeading", {kTop, {-kColumnX, -40.0f}, {look::kChallengeRow.x, 60.0f}},
           "Challenges.Boxes", look::kBodySize, look::kSoftInk);
  MakeText(body, "FullBoxesHeading", {kTop, {kColumnX, -40.0f}, {look::kChallengeRow.x, 60.0f}},
           "Challenges.FullBoxes", look::kBodySize, look::kSoftInk);
  using game::BoxChallenges;
  BuildTable(body, BoxChallenges::BoxChallengeCounts, BoxChallenges::BoxChallengeIds, false);
  BuildTable(body, BoxChallenges::FullBoxChallengeCounts, BoxChallenges::FullBoxChallengeIds, true);
  return panel.root;
}

}  // namespace content
