#pragma once

namespace engine {

// Out-quad is the default wherever no easing is named.
enum class Ease { Linear, OutQuad, OutBounce, InOutSine, InOutQuint };

// Maps linear progress 0..1 to eased progress.
float Evaluate(Ease ease, float t);

}  // namespace engine
