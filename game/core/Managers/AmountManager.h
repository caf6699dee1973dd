#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Config/Config.h"

namespace game {

// One row of the default-amount table: the key text it answers for and its default value.
struct Amount {
  std::string name;
  double amount = 0.0;
};

// The table of default amounts: first prices and two price factors, asked for under the same
// key text as the stored price while that is still missing. The scene fills the rows; the
// first-map rows follow the remote tuning.
class AmountManager : public engine::Component {
 public:
  // What a key without a row costs: far beyond any early balance.
  static constexpr double kMissingAmount = 999999999.0;

  static engine::Ref<AmountManager> instance;

  AmountManager() = default;
  explicit AmountManager(std::vector<Amount> rows) : amounts(std::move(rows)) {}

  std::vector<Amount> amounts;

  // The first row named exactly `name`, else kMissingAmount.
  double GetAmount(std::string_view name) const;
  // GetAmount of the scene's table; kMissingAmount with no table in the scene.
  static double DefaultAmount(std::string_view name);
  // The price stored under `key`, or while it is missing the table's row of the same name.
  static double StoredOrDefaultAmount(std::string_view key);
  // Overwrites every row named like one of the eight first-map rows from the configuration.
  void ApplyConfig(const Config::AmountConfig& amountConfig,
                   const Config::SpinBaseConfig& baseConfig);

 protected:
  void OnCreate() override;
};

}  // namespace game
