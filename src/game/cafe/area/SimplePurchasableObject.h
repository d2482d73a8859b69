#pragma once

#include "game/cafe/area/BaseArea.h"

namespace Content::Scripts::Cafe::Area {

// A purchasable decoration: shown once bought, nothing more.
class SimplePurchasableObject : public BaseArea {};

}  // namespace Content::Scripts::Cafe::Area
