#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/services/Localization.h"
#include "engine/store/StoreFile.h"

namespace backends {

// Paints, while the store cannot write its file, a strip along the top of the window that
// says progress is not being saved and why. It goes away once a write works again.
class SaveProblemBanner {
 public:
  static void Append(std::optional<engine::WriteProblem> problem,
                     const engine::Localization& localization, engine::DrawList& list);
};

}  // namespace backends
