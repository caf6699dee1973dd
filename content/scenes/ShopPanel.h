#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The skin shop of the bottom menu: a character tab of nine cards, a blade tab of three, and
// the free-skin banner. Built hidden; its root is "ShopPanel". Script names: the tabs
// "ShopSkinsTab" and "ShopBladesTab", the cards "CharSkinCard 0" .. "CharSkinCard 8" and
// "BladeSkinCard 0" .. "BladeSkinCard 2", the banner "ShopFreeSkinBanner" and its button
// "ShopFreeSkinVideo".
engine::SceneObject& BuildShopPanel(engine::SceneObject& parent);

}  // namespace content
