/*
 * Reads a kitchen's part positions, zones and popup settings from config into KitchenPrefab,
 * giving each number its allowed range. Positions share one reach, both for the kitchen's own
 * points and inside its zones.
 */
#include "game/cafe/kinds/KitchenPrefab.h"

#include "game/config/AssetDatabase.h"
#include "game/config/VectorFields.h"

namespace Content::Scripts::Cafe {

namespace {

// A kitchen's parts stay within a few metres of it.
constexpr Config::Range<float> Reach{-10.0f, 10.0f};

}  // namespace

void KitchenPrefab::Zone::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "Position", Position, Reach);
    r.Read("Size", Size, Config::Range<float>{0.2f, 10.0f});
}

void KitchenPrefab::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "InputStorage", InputStorage, Reach);
    Config::ReadVector(r, "OutputStorage", OutputStorage, Reach);
    r.Read("CookingSpot", CookingSpot);
    r.Read("PickUpZone", PickUpZone);
    r.Read("InputZone", InputZone);
    Config::ReadVector(r, "ProgressPopup", ProgressPopup, Reach);
    r.Read("PopupTweenDuration", PopupTweenDuration, Config::Range<float>{0.0f, 5.0f});
    // The layout is optional: without the key the reference keeps the value it had.
    if (r.Has("ProgressLayout")) r.Read("ProgressLayout", ProgressLayout);
    // A missing width falls back to 1.2, the same number as the field's initial value, so change
    // both together.
    r.ReadOr("ProgressWidth", ProgressWidth, 1.2f, Config::Range<float>{0.1f, 5.0f});
    Config::ReadVector(r, "PreparingFoodPoint", PreparingFoodPoint, Reach);
    Config::ReadVector(r, "ProcessingFoodPoint", ProcessingFoodPoint, Reach);
}

}  // namespace Content::Scripts::Cafe
