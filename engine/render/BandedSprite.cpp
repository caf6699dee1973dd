/*
 * Keeps one process-wide table of banded sprites, built on first use; CanvasDrawer asks it for an
 * image's sprite name before it picks a plain outline.
 */
#include "engine/render/BandedSprite.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, BandedSprite, std::less<>>& Registry() {
  static std::map<std::string, BandedSprite, std::less<>> registry;
  return registry;
}

}  // namespace

void BandedSprite::Register(std::string name, BandedSprite sprite) {
  Registry()[std::move(name)] = std::move(sprite);
}

const BandedSprite* BandedSprite::Find(std::string_view name) {
  auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace engine
