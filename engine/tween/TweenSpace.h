#pragma once

namespace engine {

// Which of a transform's values a tween drives: the world one or the one relative to the parent.
enum class Space { World, Local };

// One axis of a vector.
enum class Axis { X, Y, Z };

}  // namespace engine
