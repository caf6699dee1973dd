#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game {

// A candy picture: the outline of its sprite and its own colour. The image's colour tints it,
// so white shows the candy as it is and black its silhouette.
struct CandyIcon {
  std::string sprite;
  engine::Color color;
};

inline void ShowCandyIcon(engine::Image& image, const CandyIcon& icon) {
  image.SetSprite(icon.sprite);
  image.SetTint(icon.color);
}

}  // namespace game
