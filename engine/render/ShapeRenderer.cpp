/*
 * Lets a renderer switch between a shared material and its own; ownsMaterial_ makes material()
 * copy once, until SetSharedMaterial clears it and the next call copies again.
 */
#include "engine/render/ShapeRenderer.h"

namespace engine {

void ShapeRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& ShapeRenderer::material() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

const Material& ShapeRenderer::drawnMaterial() const {
  static const Material kPlain;
  return material_ ? *material_ : kPlain;
}

}  // namespace engine
