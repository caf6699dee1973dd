/*
 * Keeps the player's balance and a second, displayed amount that runs up to it. Add changes and
 * stores the balance at once; a gain leaves the displayed amount behind and sets the speed at
 * which the frames close the gap, while a spend moves it straight away. The label is rewritten
 * only when the displayed amount changes. Turning an amount into text is a separate static step
 * that chooses decimals or a suffix by size.
 */
#include "game/core/Managers/CurrencyManager.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/text/NumberText.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

// The exact amount that reads as free.
constexpr double kFreeAmount = 0.0001;

struct MoneyBand {
  double start;
  const char* suffix;
};

// Band i starts at 10^(3i); the literals are the doubles nearest to those powers of ten.
constexpr std::array<MoneyBand, 35> kMoneyBands = {{
    {1e3, "K"},   {1e6, "M"},   {1e9, "B"},   {1e12, "T"},   {1e15, "q"},   {1e18, "Q"},
    {1e21, "N"},  {1e24, "D"},  {1e27, "G"},  {1e30, "C"},   {1e33, "g"},   {1e36, "aa"},
    {1e39, "AA"}, {1e42, "bb"}, {1e45, "BB"}, {1e48, "cc"},  {1e51, "CC"},  {1e54, "dd"},
    {1e57, "DD"}, {1e60, "ee"}, {1e63, "EE"}, {1e66, "ff"},  {1e69, "FF"},  {1e72, "gg"},
    {1e75, "GG"}, {1e78, "hh"}, {1e81, "HH"}, {1e84, "ii"},  {1e87, "II"},  {1e90, "jj"},
    {1e93, "JJ"}, {1e96, "kk"}, {1e99, "KK"}, {1e102, "ll"}, {1e105, "LL"},
}};
constexpr double kMoneyBandsEnd = 1e108;

// "$", the whole part, ".", then two decimals cut off (not rounded), then the suffix.
std::string BandText(double value, const MoneyBand& band) {
  const auto whole = static_cast<long long>(value / band.start);
  const double hundredths = std::fmod(value, band.start) / (band.start / 100.0);
  // The padding keeps two decimals: 1050 leaves 50 / 10 = 5 hundredths and reads $1.05K, while
  // 1234567 leaves 23.4567 and reads $1.23M.
  return fmt::format("${}.{}{}{}", whole, hundredths < 10.0 ? "0" : "",
                     static_cast<long long>(hundredths), band.suffix);
}

}  // namespace

engine::Ref<CurrencyManager> CurrencyManager::instance;

void CurrencyManager::OnCreate() {
  if (!RegisterSingleInstance(instance, *this)) return;
  count = ReadStoredDouble(kCurrencyKey, 0.0);
  if (engine::SceneObject* label = object().scene().FindByTag(kCurrencyTextTag)) {
    coinText = label->GetComponent<engine::Text>();
  }
  if (!coinText) {
    engine::GetLog().Warning("No text tagged CurrencyText: the balance has no label");
  }
  // Starts level with the stored balance, so that loading it causes no run-up.
  tempCount = count;
}

void CurrencyManager::OnFrame() {
  if (tempCount < count) {
    const double step = INCREASE_PER_SECOND * static_cast<double>(engine::GetTime().deltaTime);
    // The speed is the gap at the last gain, so a run takes about a second: a gap of 50 at 0.02 s
    // a frame moves 1 each time. The minimum stops it from overshooting.
    tempCount = std::min(count, tempCount + step);
  }
  ShowCount();
}

void CurrencyManager::ShowCount() {
  engine::Text* label = coinText.get();
  if (label == nullptr || tempCount == shownCount_) return;
  shownCount_ = tempCount;
  label->SetText(CountToStr(tempCount));
}

void CurrencyManager::Add(double amount) {
  const double result = count + amount;
  // Tested before anything changes, so neither an infinite or NaN amount nor an overflowing sum
  // reaches the balance or the store.
  if (!std::isfinite(amount) || !std::isfinite(result)) {
    engine::GetLog().Warning(fmt::format(
        "Ignored a currency change of {} on a balance of {}: the result would not be a number",
        engine::FormatG17(amount), engine::FormatG17(count)));
    return;
  }
  count = result;
  WriteStoredDouble(kCurrencyKey, count);
  if (amount < 0) {
    // OnFrame only moves the displayed amount upwards, so a spend has to bring it down here, which
    // also ends a run in progress.
    tempCount = count;
  } else {
    // A gain during a run sets the speed from the whole remaining gap, not from the new amount
    // alone.
    INCREASE_PER_SECOND = count - tempCount;
  }
}

std::string CurrencyManager::CountToStr(double value) {
  if (value < 10.0) {
    // An exact comparison: zero is not free and is formatted like other small amounts.
    if (value == kFreeAmount) return "FREE!";
    return fmt::format("${}", engine::FormatFixed(value, 2, engine::GetCulture()));
  }
  if (value < 100.0) return fmt::format("${}", engine::FormatFixed(value, 1, engine::GetCulture()));
  // Cut off, not rounded, so 999.9 reads $999 and not $1000.
  if (value < 1000.0) return fmt::format("${}", static_cast<long long>(value));
  if (value < kMoneyBandsEnd) {
    // The last band whose start is at most the value; every test is a strict less-than.
    const MoneyBand* band = &kMoneyBands.front();
    for (const MoneyBand& candidate : kMoneyBands) {
      if (value < candidate.start) break;
      band = &candidate;
    }
    return BandText(value, *band);
  }
  // NaN ends up here too, since it fails each comparison above.
  return "INF";
}

double CurrencyManager::ReadStoredDouble(std::string_view key, double defaultValue) {
  // Without the qualifier the name would find this member and call itself forever.
  return game::ReadStoredDouble(key, defaultValue);
}

void CurrencyManager::WriteStoredDouble(std::string_view key, double value) {
  game::WriteStoredDouble(key, value);
}

}  // namespace game
