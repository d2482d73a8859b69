#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Content::Scripts::SO {
class TemplateLibrary;
}

namespace Content::Scripts::Cafe::Items {

class ItemTemplateLibrary;

namespace ItemPrefabs {

// Template names of the items both scenes show.
inline constexpr const char* RawFishItem = "RawFishItem";
inline constexpr const char* CookedFishItem = "CookedFishItem";
inline constexpr const char* MoneyItem = "MoneyItem";
// The bare coin of a coin stream, as the game data names it.
inline constexpr const char* Coin = "Coin";

// A low-poly item template (a fish on a small plate).
Engine::Prefab FishItemPrefab(const Engine::Color& color);
// A gold coin lying flat.
Engine::Prefab CoinPrefab();

// The shipped item looks under their names, and the coin among the setup's templates.
void Register(ItemTemplateLibrary& items, SO::TemplateLibrary& templates);

}  // namespace ItemPrefabs
}  // namespace Content::Scripts::Cafe::Items
