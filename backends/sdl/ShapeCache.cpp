/*
 * Keeps per-shape drawing data under a key made of the raw bits of everything the shape depends
 * on. Find stamps each entry it returns with the current frame number, and EndFrame, due once
 * after a frame's last Find, removes the entries without that stamp. Removed map nodes go to a
 * spare list, from which Find takes its next new entry.
 */
#include "backends/sdl/ShapeCache.h"

#include <cstring>
#include <utility>

namespace backends {
namespace {

// A field added to the command must join the key too.
static_assert(sizeof(engine::ShapeCommand) == 144, "ShapeCache::KeyOf misses a field");

// Entries kept for their storage once their shapes are gone.
constexpr std::size_t kSpareEntries = 256;

// Fills the key word by word.
struct KeyWriter {
  std::uint32_t* at;

  void Put(float value) {
    // Copies the bits unchanged, so equality is exact: 0.0 and -0.0 make different keys.
    std::memcpy(at, &value, sizeof value);
    ++at;
  }
  void Put(std::uint32_t value) { *at++ = value; }
  void Put(engine::Vec2 value) {
    Put(value.x);
    Put(value.y);
  }
  void Put(engine::Color value) {
    Put(value.r);
    Put(value.g);
    Put(value.b);
    Put(value.a);
  }
  template <class Enum>
  void PutEnum(Enum value) {
    Put(static_cast<std::uint32_t>(value));
  }
};

}  // namespace

ShapeCache::Key ShapeCache::KeyOf(const engine::ShapeCommand& shape, engine::Vec2 screen,
                                  bool shaded) {
  Key key{};
  KeyWriter out{key.data()};
  out.PutEnum(shape.shape);
  out.Put(shape.center);
  out.Put(shape.size);
  out.Put(shape.rotationDegrees);
  out.Put(shape.cornerRadius);
  out.Put(shape.color);
  out.PutEnum(shape.pattern);
  out.Put(shape.patternColor);
  out.Put(shape.patternScale);
  out.Put(shape.textureOffset);
  out.PutEnum(shape.fill.method);
  out.PutEnum(shape.fill.origin);
  out.Put(shape.fill.amount);
  out.Put(static_cast<std::uint32_t>(shape.fill.clockwise));
  const engine::Shading& shading = shape.shading;
  out.Put(shading.gradient);
  out.Put(shading.outlineWidth);
  out.Put(shading.outlineColor);
  out.Put(shading.shadowOffset);
  out.Put(shading.shadowSoftness);
  out.Put(shading.shadowColor);
  out.Put(screen);
  out.Put(static_cast<std::uint32_t>(shaded));
  return key;
}

std::uint64_t ShapeCache::Identity(const Key& key) {
  // 64-bit FNV-1a over the words.
  std::uint64_t sum = 0xcbf29ce484222325ull;
  for (std::uint32_t word : key) sum = (sum ^ word) * 0x100000001b3ull;
  return sum;
}

ShapeCache::Entry& ShapeCache::Find(const engine::ShapeCommand& shape, engine::Vec2 screen,
                                    bool shaded, bool& isNew) {
  Key key = KeyOf(shape, screen, shaded);
  auto found = entries_.find(key);
  isNew = found == entries_.end();
  if (isNew) {
    if (spare_.empty()) {
      found = entries_.emplace(key, Entry{}).first;
    } else {
      Entries::node_type node = std::move(spare_.back());
      spare_.pop_back();
      // A node's key may be changed only while it is outside the map. The reused entry still holds
      // the old shape's triangles, covers and counts, so the caller must overwrite them whenever
      // `isNew` is set.
      node.key() = key;
      found = entries_.insert(std::move(node)).position;
    }
    found->second.identity = Identity(key);
  }
  found->second.lastUsed = frame_;
  return found->second;
}

void ShapeCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken before the extraction, which invalidates `it` but no other iterator.
    auto next = std::next(it);
    // An entry last found in frame 7 survives the end of frame 7 and goes at the end of frame 8
    // unless it was found again. References from Find must not be kept beyond this.
    if (it->second.lastUsed != frame_) {
      Entries::node_type node = entries_.extract(it);
      if (spare_.size() < kSpareEntries) spare_.push_back(std::move(node));
    }
    it = next;
  }
  ++frame_;
}

}  // namespace backends
