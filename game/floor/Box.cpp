/*
 * Dresses a box for its type by painting shared materials on its parts and showing or hiding its
 * marks and paper. The box starts as basic on its first frame, and its first OnFrame reads the map
 * switch once and applies the type again. Later changes come through SetSpecial.
 */
#include "game/floor/Box.h"

#include "engine/render/ShapeRenderer.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

void Paint(const std::vector<engine::Ref<engine::SceneObject>>& parts,
           const std::shared_ptr<engine::Material>& material) {
  // A look with no material set leaves the parts as they are.
  if (!material) return;
  for (const auto& part : parts) {
    engine::SceneObject* object = part.get();
    if (object == nullptr) continue;
    if (auto* renderer = object->GetComponent<engine::ShapeRenderer>()) {
      renderer->SetSharedMaterial(material);
    }
  }
}

}  // namespace

void Box::OnFirstFrame() {
  SetSpecial(BoxType::Basic);
}

void Box::OnFrame() {
  if (setSpaceBool) return;
  const GameController* controller = GameController::instance.get();
  isSecondSpace = controller != nullptr && controller->baseConfig.spaceLevelOnTwoEnabled;
  setSpaceBool = true;
  // The basic look may depend on the switch just read, so it is painted again; a bonus or platinum
  // box returns early.
  SetSpecial(_type);
}

void Box::SetSpecial(BoxType type) {
  // `_type` starts as Basic, so without this exception a new box would never get its first paint.
  if (type != BoxType::Basic && type == _type) return;
  switch (type) {
    case BoxType::Basic:
      ApplyBasic();
      break;
    case BoxType::Bonus:
      ApplyOutside(specialMat);
      Show(sellText, true);
      Show(platText, false);
      Show(paper, true);
      break;
    case BoxType::Plat:
      ApplyOutside(platiniumMat);
      Show(sellText, false);
      Show(platText, true);
      Show(paper, false);
      break;
  }
  _type = type;
}

int Box::MapEntry() const {
  const GameController* controller = GameController::instance.get();
  return GameController::MapLookEntry(controller != nullptr ? controller->mapID : 1, isSecondSpace);
}

void Box::ApplyBasic() {
  int entry = MapEntry();
  if (entry >= 0 && entry < static_cast<int>(boxMats.size())) {
    const BoxMats& looks = boxMats[static_cast<std::size_t>(entry)];
    Paint(objs, looks.originalOutside);
    Paint(objsInside, looks.originalInside);
  }
  Show(sellText, false);
  Show(platText, false);
  Show(paper, true);
}

void Box::ApplyOutside(const std::shared_ptr<engine::Material>& material) {
  // The inner parts keep the material they had.
  Paint(objs, material);
}

}  // namespace game
