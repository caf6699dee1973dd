/*
 * Declares the builder that fills a given scene for loading.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace content
