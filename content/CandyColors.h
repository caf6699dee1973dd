#pragma once

#include <array>

#include "engine/math/Color.h"
#include "game/core/Managers/GameController.h"

namespace content {

inline constexpr int kCandyTypes = 3;

// Candy colours by map (rows) and candy type (columns): the candy on the line and its picture
// in the menus. On the line type 2 is striped and type 3 dotted.
inline constexpr std::array<std::array<engine::Color, kCandyTypes>, game::GameController::kMapCount>
    kCandyColors{{
        {{{1.0f, 0.6f, 0.7f, 1.0f}, {0.95f, 0.35f, 0.5f, 1.0f}, {0.8f, 0.15f, 0.35f, 1.0f}}},
        {{{0.6f, 0.7f, 1.0f, 1.0f}, {0.4f, 0.5f, 0.95f, 1.0f}, {0.3f, 0.3f, 0.8f, 1.0f}}},
        {{{0.6f, 0.95f, 0.8f, 1.0f}, {0.3f, 0.85f, 0.6f, 1.0f}, {0.1f, 0.65f, 0.45f, 1.0f}}},
        {{{1.0f, 0.5f, 0.45f, 1.0f}, {0.85f, 0.25f, 0.25f, 1.0f}, {0.6f, 0.1f, 0.15f, 1.0f}}},
        {{{0.75f, 0.6f, 1.0f, 1.0f}, {0.6f, 0.4f, 0.95f, 1.0f}, {0.45f, 0.25f, 0.8f, 1.0f}}},
        {{{1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 0.85f, 0.25f, 1.0f}, {0.95f, 0.7f, 0.1f, 1.0f}}},
        {{{0.6f, 0.9f, 0.95f, 1.0f}, {0.35f, 0.75f, 0.85f, 1.0f}, {0.2f, 0.55f, 0.7f, 1.0f}}},
        {{{0.95f, 0.75f, 0.5f, 1.0f}, {0.85f, 0.55f, 0.3f, 1.0f}, {0.65f, 0.38f, 0.2f, 1.0f}}},
        {{{0.85f, 0.6f, 0.9f, 1.0f}, {0.7f, 0.4f, 0.8f, 1.0f}, {0.55f, 0.2f, 0.65f, 1.0f}}},
        {{{0.55f, 0.85f, 1.0f, 1.0f}, {0.3f, 0.7f, 0.98f, 1.0f}, {0.15f, 0.5f, 0.9f, 1.0f}}},
        {{{1.0f, 0.85f, 0.75f, 1.0f}, {0.95f, 0.7f, 0.6f, 1.0f}, {0.85f, 0.5f, 0.45f, 1.0f}}},
        {{{0.8f, 0.95f, 0.6f, 1.0f}, {0.6f, 0.85f, 0.4f, 1.0f}, {0.4f, 0.7f, 0.25f, 1.0f}}},
    }};

}  // namespace content
