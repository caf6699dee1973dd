#pragma once

namespace engine {

// The filled outlines the renderers and the draw list know. A rounded box has corners of a given
// radius; a capsule is a box whose short sides are half circles; a triangle points up.
enum class ShapeKind { Box, RoundedBox, Circle, Triangle, Capsule };

}  // namespace engine
