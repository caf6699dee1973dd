#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/store/Store.h"

namespace bench {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Past the start-up, the drop-ins and the first cuts.
constexpr int kWarmUpFrames = 180;

// A first start: nothing stored.
std::unique_ptr<engine::Store> FreshSave();
// A later start on map 1: nine level-10 spinners, the box capacity at 50, the cut period at its
// 0.08 s floor and three candy slots.
std::unique_ptr<engine::Store> LateGameSave();

// An engine on a virtual clock with the game's locales and the given save.
std::unique_ptr<engine::Engine> MakeEngine(std::unique_ptr<engine::Store> store);
// The game scene loaded and played past its start-up.
std::unique_ptr<engine::Engine> StartGame(std::unique_ptr<engine::Store> store);
// Seconds per step of an engine with a camera and nothing else.
double EmptyStepSeconds();
// Seconds per step of `frames` steps.
double SecondsPerStep(engine::Engine& engine, int frames);

}  // namespace bench
