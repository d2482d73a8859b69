#pragma once

#include "game/config/ConfigReader.h"

namespace Content::Scripts::SO {

// How much the automated cafe produces in the one batch credited at every cafe start: kitchen
// output per cook, waiter output per waiter (both growing with the player level), and what a
// dish served that way earns at the table and at the reception.
// File: assets/config/PassiveCafeConfig.json, bound through the scriptables list.
class PassiveCafeConfig {
public:
    int CookCapacity = 3;                  // kitchen output per cook, factor
    float PassiveCookSpeed = 3.0f;         // kitchen output per cook, factor
    float PassiveScale = 1.5f;             // growth of kitchen output per player level
    float PassiveWaiterScale = 1.5f;       // growth of waiter output per player level
    float WaiterScale = 1.5f;              // waiter output per waiter, factor
    float PassiveWaiterSpeedScale = 1.5f;  // waiter output per waiter, factor
    float DishPassivePriceMod = 0.5f;      // money per served dish, as a share of a visitor's payment
    float ReceptionPassiveMod = 0.5f;      // reception reward per served dish, as a share of the normal one

    void Read(Config::ConfigReader& r);
};

}  // namespace Content::Scripts::SO
