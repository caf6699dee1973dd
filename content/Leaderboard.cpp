/*
 * Builds the rank popup in code, together with the data it shows and the manager object that owns
 * both. BuildLeaderboard makes one data object and gives it to the board and to the popup's
 * template, so both work from the same rules. The template only stores a builder; BuildPopup runs
 * on the root object that the builder is handed. Flags travel by name: their sprites are
 * registered while the data is made, and the data carries just the names.
 */
#include "content/Leaderboard.h"

#include <string>

#include "content/Theme.h"
#include "content/scenes/Widgets.h"
#include "engine/Engine.h"
#include "engine/render/BandedSprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/template/Leaderboard.h"
#include "game/template/Popup.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

using namespace theme;

constexpr Color kRow = kWhite;
constexpr Color kPlayerRow = kLemon;
// The panel and the two bands over the list share this colour, which is what makes a row seem to
// vanish at the window's edge instead of passing under a visible strip.
constexpr Color kBody = kGrape;

// Above the level end panels, below nothing.
constexpr int kPopupSortOrder = 30;
constexpr int kRowCount = 8;
// The step from one row to the next. A row itself is 8 less, 96 high, and that leaves the gap
// between neighbours.
constexpr float kRankRowHeight = 104.0f;
constexpr float kRowWidth = 780.0f;
// The list's window shows about six rows; the bands above and below cover the rows that scroll
// out of it, whichever end the list runs to.
constexpr float kListHeight = 620.0f;
// The list's centre, measured from the body's centre. The window therefore runs from 270 down to
// -350, and the bands' sizes and the player's row depend on it.
constexpr float kListY = -40.0f;
constexpr float kBodyHeight = 1200.0f;

// Flags of the made-up players' countries, drawn as bands of colour.
struct Flag {
  // The name the look is registered under. Flag keeps only the pointer, so it has to be a string
  // literal or something else that lives as long as the table.
  const char* sprite;
  engine::BandedSprite look;
};

using Bands = engine::BandedSprite::Direction;
// Several flags share these shades, so changing one recolours each flag that uses it: the blue,
// for instance, is in the French, Russian, Dutch and Ukrainian ones.
constexpr Color kFlagRed{0.8f, 0.1f, 0.15f, 1.0f};
constexpr Color kFlagWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kFlagBlue{0.0f, 0.22f, 0.6f, 1.0f};
constexpr Color kFlagGreen{0.0f, 0.55f, 0.3f, 1.0f};
constexpr Color kFlagYellow{1.0f, 0.8f, 0.0f, 1.0f};
constexpr Color kFlagBlack{0.05f, 0.05f, 0.05f, 1.0f};
constexpr Color kFlagOrange{1.0f, 0.5f, 0.1f, 1.0f};

const std::vector<Flag>& Flags() {
  static const std::vector<Flag> kFlags{
      {"flag-de", {Bands::Horizontal, {kFlagBlack, kFlagRed, kFlagYellow}}},
      {"flag-fr", {Bands::Vertical, {kFlagBlue, kFlagWhite, kFlagRed}}},
      {"flag-it", {Bands::Vertical, {kFlagGreen, kFlagWhite, kFlagRed}}},
      {"flag-ru", {Bands::Horizontal, {kFlagWhite, kFlagBlue, kFlagRed}}},
      {"flag-id", {Bands::Horizontal, {kFlagRed, kFlagWhite}}},
      {"flag-nl", {Bands::Horizontal, {kFlagRed, kFlagWhite, kFlagBlue}}},
      {"flag-es", {Bands::Horizontal, {kFlagRed, kFlagYellow, kFlagYellow, kFlagRed}}},
      {"flag-be", {Bands::Vertical, {kFlagBlack, kFlagYellow, kFlagRed}}},
      {"flag-at", {Bands::Horizontal, {kFlagRed, kFlagWhite, kFlagRed}}},
      {"flag-ie", {Bands::Vertical, {kFlagGreen, kFlagWhite, kFlagOrange}}},
      {"flag-pl", {Bands::Horizontal, {kFlagWhite, kFlagRed}}},
      {"flag-ua", {Bands::Horizontal, {kFlagBlue, kFlagYellow}}},
  };
  return kFlags;
}

// Registers each look and returns the names in table order. It runs with every LeaderboardData
// call, so the same names are then registered again with the same looks.
std::vector<std::string> RegisterFlags() {
  std::vector<std::string> sprites;
  for (const Flag& flag : Flags()) {
    engine::BandedSprite::Register(flag.sprite, flag.look);
    sprites.emplace_back(flag.sprite);
  }
  return sprites;
}

// The counter sits on its label's own object and keeps a plain pointer to the label, so the two
// live and die together. The label starts empty.
game::Counter& MakeCounter(SceneObject& parent, const std::string& name, const Place& place,
                           const std::string& format, float size) {
  engine::Text& label = MakeLabel(parent, name, place, "", size, kInk);
  label.SetBold(true);
  auto& counter = label.object().AddComponent<game::Counter>();
  counter.format = format;
  counter.label = &label;
  return counter;
}

// Makes one row whose centre lies at `at`, measured from the top centre of the parent. The visible
// parts hang under a separate Content child of the same size, which the item can reach apart from
// the row itself. Across the 780 width, from -390 to 390, the place takes -375 to -225, the flag
// -212 to -128 and the name -110 to 330, so a wider column needs its neighbours moved.
game::Item& MakeRankRow(SceneObject& parent, const std::string& name, Vec2 at, Color color) {
  SceneObject& row = MakeElement(parent, name, {kTop, at, {kRowWidth, kRankRowHeight - 8.0f}});
  auto& item = row.AddComponent<game::Item>();
  SceneObject& content = MakeElement(row, "Content", {kCentre, {0.0f, 0.0f}, {kRowWidth, kRankRowHeight - 8.0f}});
  MakeRow(content, "Back", {kCentre, {0.0f, 0.0f}, {kRowWidth, kRankRowHeight - 8.0f}}, color);
  item.content = &content;
  item.placeCounter =
      &MakeCounter(content, "Place", {kCentre, {-300.0f, 0.0f}, {150.0f, 70.0f}}, "{0}", 44.0f);
  item.icon = &MakeImage(content, "Flag", {kCentre, {-170.0f, 0.0f}, {84.0f, 56.0f}}, Color::White());
  item.username = &MakeLabel(content, "Name", {kCentre, {110.0f, 0.0f}, {440.0f, 70.0f}}, "", 40.0f, kInk);
  return item;
}

// Fills the popup's root. The order in which the body gets its children matters, as later ones are
// drawn over earlier ones: panel, list, bands, title, then the player's row. Made before the
// bands, the title would be hidden, since it lies within the top band.
void BuildPopup(SceneObject& root, const std::shared_ptr<game::LeaderBoardData>& data) {
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetReferenceResolution(kCanvasSize);
  canvas.SetSortOrder(kPopupSortOrder);
  auto& popup = root.AddComponent<game::Popup>();
  popup.data = data;
  SceneObject& body = MakeElement(root, "RankPopupBody", {kCentre, {0.0f, 220.0f}, {880.0f, kBodyHeight}});
  MakePanel(body, "Back", {kCentre, {0.0f, 0.0f}, {880.0f, kBodyHeight}}, kBody);
  popup.popup = &body;

  SceneObject& list = MakeElement(body, "RankList", {kCentre, {0.0f, kListY}, {kRowWidth, kListHeight}});
  SceneObject& rows = MakeElement(list, "Rows", {kTop, {0.0f, 0.0f}, {kRowWidth, kRankRowHeight * kRowCount}});
  // With the pivot on its top edge, the block starts level with the window's top and hangs down
  // from there. Its eight rows are 832 high against a window of 620, which leaves 212 to scroll.
  rows.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
  // The half step puts a row's centre in the middle of its slot: row 0 at -52, row 7 at -780,
  // whose slot ends at -832, the block's lower edge.
  for (int i = 0; i < kRowCount; ++i) {
    popup.allLeaders.emplace_back(
        MakeRankRow(rows, "Row " + std::to_string(i), {0.0f, -kRankRowHeight * (static_cast<float>(i) + 0.5f)}, kRow));
  }
  auto& scroll = list.AddComponent<engine::ScrollView>();
  scroll.SetContent(rows.GetComponent<engine::RectTransform>());
  scroll.SetHorizontal(false);
  popup.scrollView = &scroll;
  popup.contentRect = rows.GetComponent<engine::RectTransform>();

  // Bands over the list's ends: the rows that scroll out of the window pass under them.
  MakeImage(body, "TopBand", {kTop, {0.0f, -165.0f}, {880.0f, 330.0f}}, kBody).SetSprite("rounded");
  // The band reaches from the body's lower edge at -600 up to -340, 10 past the window's end at
  // -350. The top band runs from 600 down to 270, exactly the window's upper edge. Moving or
  // resizing the list means resizing both.
  MakeImage(body, "BottomBand", {{0.5f, 0.0f}, {0.0f, 130.0f}, {880.0f, 260.0f}}, kBody)
      .SetSprite("rounded");
  engine::Text& title =
      MakeLabel(body, "Title", {kTop, {0.0f, -150.0f}, {800.0f, 110.0f}}, "", 72.0f, kInkOnDark);
  title.SetBold(true);
  popup.title = &title;

  // The player's row floats over the middle of the window while the list runs past it.
  SceneObject& holder = MakeElement(body, "PlayerRow", {kCentre, {0.0f, kListY + kRankRowHeight * 0.5f}, {kRowWidth, kRankRowHeight}});
  // The row hangs from its holder's top edge, so going half a row down brings it back to the
  // holder's own centre, 12 above the body's centre.
  popup.playerItem = &MakeRankRow(holder, "PlayerItem", {0.0f, -kRankRowHeight * 0.5f}, kPlayerRow);
  // The floating row's own number counts from the old rank to the new one.
  popup.playerRankCounter = popup.playerItem->placeCounter;
  holder.SetActive(false);
  popup.playerItemContainer = &holder;
}

}  // namespace

std::shared_ptr<game::LeaderBoardData> LeaderboardData() {
  const engine::Localization& texts = engine::GetLocalization();
  auto data = std::make_shared<game::LeaderBoardData>();
  data->playerName = texts.GetString("Table", "Template.You");
  data->usernamesText = {"PlayerNames", std::string(PlayerNamesText())};
  // Registering here, before a popup can be built from this data, means that the names in it
  // already stand for sprites when rows come to use them.
  data->countries = RegisterFlags();
  data->popupTitle = texts.GetString("Table", "Template.RankTitle");
  data->rankUpSprite = "triangle";
  data->rankUpColor = kMoney;
  data->rankDownSprite = "circle";
  data->rankDownColor = kWarn;
  // The counter and the list run for 2 s after a 0.35 s grow-in.
  data->rankCounterAnimationDuration = 2.0f;
  data->popupAppearDuration = 0.35f;
  data->popupDisappearDuration = 0.25f;
  // A new player starts somewhere in the thousands and climbs 20 to 79 places a win.
  data->minInitialRankPosition = 1000;
  data->maxInitialRankPosition = 3000;
  data->minRankDecrement = 20;
  data->maxRankDecrement = 80;
  return data;
}

engine::Template RankPopupTemplate(std::shared_ptr<game::LeaderBoardData> data) {
  // The lambda holds its own share of the data, so the template stays usable after the caller has
  // let go of it.
  return engine::Template("RankPopup", [data](SceneObject& root) { BuildPopup(root, data); });
}

void BuildLeaderboard(engine::Scene& scene) {
  auto& board = scene.CreateObject("Leaderboard").AddComponent<game::Leaderboard>();
  board.data = LeaderboardData();
  // Must follow the line above: the template captures the pointer as it is at this moment, and an
  // empty one would stay empty in it.
  board.leaderBoardPopup = RankPopupTemplate(board.data);
}

}  // namespace content
