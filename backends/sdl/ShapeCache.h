#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "backends/sdl/TileCanvas.h"
#include "engine/render/DrawList.h"

namespace backends {

// What the tile canvas needs of each shape, kept while the shape is drawn the same frame after
// frame: most shapes of a frame are, and making their triangles again would cost more than
// painting the few tiles that changed.
class ShapeCache {
 public:
  struct Entry {
    TileCanvas::PreparedShape shape;
    // The rectangles the shape paints opaquely, in window pixels.
    SDL_FRect covers[2] = {};
    int coverCount = 0;
    // The triangles the shape was made of, before the canvas left any out.
    int triangles = 0;
    // A hash of everything the shape is drawn from: the canvas's sum of its triangles.
    std::uint64_t identity = 0;
    long long lastUsed = 0;
  };

  // The entry of `shape` drawn on a window of `screen` pixels, shaded or not; `isNew` is set
  // when it was not drawn the frame before and its entry must be filled in.
  Entry& Find(const engine::ShapeCommand& shape, engine::Vec2 screen, bool shaded, bool& isNew);
  // Forgets the shapes this frame did not draw; their storage serves the next new ones.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  // Every field of the command, the window's size and the shading switch, bit for bit.
  static constexpr std::size_t kKeyWords = 39;
  using Key = std::array<std::uint32_t, kKeyWords>;
  static std::uint64_t Identity(const Key& key);
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      std::uint64_t identity = Identity(key);
      return static_cast<std::size_t>(identity ^ (identity >> 32));
    }
  };
  using Entries = std::unordered_map<Key, Entry, KeyHash>;
  static Key KeyOf(const engine::ShapeCommand& shape, engine::Vec2 screen, bool shaded);

  Entries entries_;
  std::vector<Entries::node_type> spare_;
  long long frame_ = 1;
};

}  // namespace backends
