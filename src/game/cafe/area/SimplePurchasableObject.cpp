#include "game/cafe/area/SimplePurchasableObject.h"
