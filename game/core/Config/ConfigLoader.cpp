/*
 * Lays remote values over the built-in defaults of three records by walking one table for each
 * record. A table pairs a field's remote name with a pointer to the member, and a single generic
 * loader uses the member's type to choose the typed read. A second pass then goes the other way,
 * from the item's fields to the table, and logs the names the table lacks. A new tunable therefore
 * needs both a member in its record and a row here. The loader keeps no state: each call builds a
 * fresh record.
 */
#include "game/core/Config/ConfigLoader.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace game {
namespace {

using Config::AdConfig;
using Config::AmountConfig;
using Config::SpinBaseConfig;

// One field of a record: its remote name and where it lives.
template <class Record>
struct FieldEntry {
  // Views the string literal that the macro makes from the field, so it stays valid for the whole
  // run.
  std::string_view name;
  // The alternative held here tells the field's type. A field of a fourth type needs another
  // alternative and a ReadInto overload for it.
  std::variant<int Record::*, float Record::*, bool Record::*> member;
};

// The name is spelled once, so the remote name and the member cannot drift apart.
#define CF_FIELD(Record, field) \
  FieldEntry<Record> {          \
#field, &Record::field      \
  }

// The array's size follows from its rows, so nothing checks it against the record: a field left
// out here keeps its default, and its remote value is reported as unknown.
constexpr std::array kAdConfigFields = {
    CF_FIELD(AdConfig, offlineIncomeDelay),
    CF_FIELD(AdConfig, offlineIncomeMultiplierPerMinute),
    CF_FIELD(AdConfig, offlineIncomeLimitInMinute),
    CF_FIELD(AdConfig, platinumBoxDelay),
    CF_FIELD(AdConfig, platinumBoxRandomSeconds),
    CF_FIELD(AdConfig, keepItMinLevel),
    CF_FIELD(AdConfig, keepItMaxLevel),
    CF_FIELD(AdConfig, keepItDelay),
    CF_FIELD(AdConfig, keepItStay),
    CF_FIELD(AdConfig, autoSellFirstSessionShowBasic),
    CF_FIELD(AdConfig, autoSellFirstSessionShowFree),
    CF_FIELD(AdConfig, autoSellShowFree),
    CF_FIELD(AdConfig, autoSellShowFreeStay),
    CF_FIELD(AdConfig, autoSellShowFreeDelay),
    CF_FIELD(AdConfig, autoTapStay),
    CF_FIELD(AdConfig, autoTapDelay),
};

constexpr std::array kAmountConfigFields = {
    CF_FIELD(AmountConfig, mapUnlockMultiplier),
    CF_FIELD(AmountConfig, autoSellMultiplier),
    CF_FIELD(AmountConfig, candyUnlockTwoMultiplier),
    CF_FIELD(AmountConfig, candyUnlockThreeMultiplier),
    CF_FIELD(AmountConfig, slotUnlockOneMultiplier),
    CF_FIELD(AmountConfig, candyAddZeroMultiplier),
    CF_FIELD(AmountConfig, candyUnlockTwoLevelOne),
    CF_FIELD(AmountConfig, candyUnlockThreeLevelOne),
    CF_FIELD(AmountConfig, slotUnlockOneLevelOne),
    CF_FIELD(AmountConfig, mapUnlockTwo),
    CF_FIELD(AmountConfig, autoSellLevelOne),
    CF_FIELD(AmountConfig, slotUnlockGeneralMultiplier),
    CF_FIELD(AmountConfig, candyAddGeneralMultiplier),
    CF_FIELD(AmountConfig, charSkinUnlockMultiplier),
    CF_FIELD(AmountConfig, firstLevelEasyMultiplier),
    CF_FIELD(AmountConfig, windroseUnlockOneMultiplier),
    CF_FIELD(AmountConfig, windroseUpgradeGeneralMultiplier),
    CF_FIELD(AmountConfig, windroseUnlockOneLevelOne),
    CF_FIELD(AmountConfig, truckLimit),
    CF_FIELD(AmountConfig, truckRefreshTime),
    CF_FIELD(AmountConfig, truckShowTutTime),
    CF_FIELD(AmountConfig, truckRewardMultiplier),
    CF_FIELD(AmountConfig, windroseActiveSeconds),
    CF_FIELD(AmountConfig, windroseChargeSeconds),
    CF_FIELD(AmountConfig, windroseShowTutTime),
    CF_FIELD(AmountConfig, taskRefreshTimeInMinute),
};

constexpr std::array kSpinBaseConfigFields = {
    CF_FIELD(SpinBaseConfig, autoSellEnabled),  CF_FIELD(SpinBaseConfig, autoTapEnabled),
    CF_FIELD(SpinBaseConfig, platBoxEnabled),   CF_FIELD(SpinBaseConfig, keepItEnabled),
    CF_FIELD(SpinBaseConfig, shopEnabled),      CF_FIELD(SpinBaseConfig, unlockSkinWithRVEnabled),
    CF_FIELD(SpinBaseConfig, easyFirstLevel),   CF_FIELD(SpinBaseConfig, spaceLevelOnTwoEnabled),
    CF_FIELD(SpinBaseConfig, truckEnabled),     CF_FIELD(SpinBaseConfig, windroseEnabled),
    CF_FIELD(SpinBaseConfig, betterOnboard),    CF_FIELD(SpinBaseConfig, combineUpgrade),
    CF_FIELD(SpinBaseConfig, basicBottomPanel), CF_FIELD(SpinBaseConfig, candyValueDecrease),
    CF_FIELD(SpinBaseConfig, hourlyTasks),      CF_FIELD(SpinBaseConfig, increaseCapacityUpgrade),
};

#undef CF_FIELD

// The item's typed reads log a field of the wrong type or not finite; absent says nothing.
void ReadInto(int& target, const engine::RemoteConfigItem& item, std::string_view name) {
  // An empty result leaves the target untouched, which is how the default survives.
  if (auto value = item.GetInt(name)) target = *value;
}
void ReadInto(float& target, const engine::RemoteConfigItem& item, std::string_view name) {
  if (auto value = item.GetFloat(name)) target = *value;
}
void ReadInto(bool& target, const engine::RemoteConfigItem& item, std::string_view name) {
  if (auto value = item.GetBool(name)) target = *value;
}

// One line for all of a record's unknown fields, however many a file holds, once a start.
template <class Record, std::size_t N>
void WarnUnknownFields(const engine::RemoteConfigItem& item,
                       const std::array<FieldEntry<Record>, N>& fields) {
  constexpr std::size_t kNamesShown = 3;
  std::size_t unknown = 0;
  std::string shown;
  for (const auto& [name, value] : item.fields()) {
    // The names are compared exactly, so one that differs only in case counts as unknown.
    const bool known =
        std::any_of(fields.begin(), fields.end(),
                    [&](const FieldEntry<Record>& entry) { return entry.name == name; });
    if (known) continue;
    // The counter rises for each unknown field, but only the first three names are collected:
    // fields a to e give "5 unknown fields (a, b, c, ...)".
    if (unknown++ < kNamesShown) shown += (shown.empty() ? "" : ", ") + name;
  }
  if (unknown == 0) return;
  // The class name is part of the first argument, so one record's warning does not stand in for
  // another's.
  engine::GetLog().WarningOnce(
      fmt::format("remote-config-unknown-fields:{}", item.className()),
      fmt::format("Remote config {} has {} unknown field{} ({}{}); ignored", item.className(),
                  unknown, unknown == 1 ? "" : "s", shown, unknown > kNamesShown ? ", ..." : ""));
}

template <class Record, std::size_t N>
Record Load(const engine::RemoteConfig& remote, std::string_view className,
            const std::array<FieldEntry<Record>, N>& fields) {
  // The record starts with its initialisers; a missing remote item returns them unchanged and
  // without a warning.
  Record record;
  const engine::RemoteConfigItem* item = remote.Item(className);
  if (item == nullptr) return record;
  for (const FieldEntry<Record>& entry : fields) {
    // The visit turns the alternative held at run time into a concrete member pointer, so that
    // overload resolution picks the matching ReadInto. For offlineIncomeLimitInMinute that is the
    // int one: a remote 90 replaces the default 72, and an absent value leaves 72.
    std::visit([&](auto member) { ReadInto(record.*member, *item, entry.name); }, entry.member);
  }
  WarnUnknownFields(*item, fields);
  return record;
}

}  // namespace

Config::AdConfig ConfigLoader::LoadAdConfig(const engine::RemoteConfig& remote) {
  // The record type is deduced from the table, so the table of another record would not compile
  // here. A wrong class name would compile and read another item's fields.
  return Load(remote, kAdConfigClass, kAdConfigFields);
}

Config::AmountConfig ConfigLoader::LoadAmountConfig(const engine::RemoteConfig& remote) {
  return Load(remote, kAmountConfigClass, kAmountConfigFields);
}

Config::SpinBaseConfig ConfigLoader::LoadSpinBaseConfig(const engine::RemoteConfig& remote) {
  return Load(remote, kSpinBaseConfigClass, kSpinBaseConfigFields);
}

}  // namespace game
