/*
 * Loads the look of the gun, harpoon, puff, bonus and rope, and refuses values outside the ranges
 * the builders work with. WeaponTemplateSO::Read takes the whole file and GunModel::Read one gun
 * model; both read their colours through ReadColor.
 */
#include "game/sea/weapon/WeaponTemplateSO.h"

#include "game/config/ConfigReader.h"
#include "game/sea/weapon/PlayerFinalHarpoon.h"

#include <array>

namespace Content::Scripts::SO::Weapons {

namespace {

Engine::Color ReadColor(Config::ConfigReader& r, const char* key) {
    std::vector<float> c;
    r.Read(key, c);
    // The indexing in the return needs exactly four values, so it relies on Fail not coming back.
    if (c.size() != 4) r.Fail(key, "expected [r, g, b, a] with each from 0 to 1");
    for (float v : c)
        if (v < 0.0f || v > 1.0f) r.Fail(key, "expected [r, g, b, a] with each from 0 to 1");
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

void GunModel::Read(Config::ConfigReader& r) {
    r.Read("BarrelLength", BarrelLength, Config::Range<float>{0.1f, 2.0f});
    r.Read("BarrelRadius", BarrelRadius, Config::Range<float>{0.005f, 0.2f});
    r.Read("StockLength", StockLength, Config::Range<float>{0.02f, 0.5f});
    BodyColor = ReadColor(r, "BodyColor");
    AccentColor = ReadColor(r, "AccentColor");
    // The one optional key: a gun without it gets no rings.
    r.ReadOr("Bands", Bands, 0, Config::Range<int>{0, 6});
}

void WeaponTemplateSO::Read(Config::ConfigReader& r) {
    r.Read("Guns", Guns);
    // Without a model BuildGun would find a longest barrel of 0 and put the muzzle at 0.1, almost
    // in the hand.
    if (Guns.empty()) r.Fail("Guns", "expected one gun model per evolution level, found none");
    r.Read("BonusAttackSpeed", BonusAttackSpeed);
    r.Read("HarpoonLength", HarpoonLength, Config::Range<float>{0.05f, 3.0f});
    r.Read("HarpoonRadius", HarpoonRadius, Config::Range<float>{0.002f, 0.2f});
    HarpoonColor = ReadColor(r, "HarpoonColor");
    MuzzleColor = ReadColor(r, "MuzzleColor");
    r.Read("MuzzleBubbles", MuzzleBubbles, Config::Range<int>{0, 100});
    BonusColor = ReadColor(r, "BonusColor");
    RopeColor = ReadColor(r, "RopeColor");
    r.Read("RopeLength", RopeLength, Config::Range<float>{1.0f, 100.0f});
    r.Read("RopeAnimator", RopeAnimator);
    static constexpr std::array<Config::DrivenParameter, 1> driven{
        {{Content::Scripts::Sea::Weapons::PlayerFinalHarpoon::ShootTrigger, Engine::AnimatorParameterType::Trigger}}};
    // Dereferences the controller, so RopeAnimator has to be read first. An empty result means the
    // trigger was found.
    const std::string missing = Config::MissingDrivenParameter(*RopeAnimator.Controller, driven, "the rope harpoon");
    if (!missing.empty()) r.Fail("RopeAnimator", missing);
}

}  // namespace Content::Scripts::SO::Weapons
