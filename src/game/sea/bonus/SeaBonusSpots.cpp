/*
 * Fills the bonus data from configuration, from the level table down to a single weighted kind.
 * Plain numbers are read with an allowed range, and a spot is also checked as a whole once its
 * list of kinds is in.
 */
#include "game/sea/bonus/SeaBonusSpots.h"

#include "game/config/UiLayoutAsset.h"
#include "game/config/VectorFields.h"

namespace Content::Scripts::Sea::Bonus {

void BonusChance::Read(Config::ConfigReader& r) {
    r.Read("Type", Type);
    r.Read("Weight", Weight, Config::Range<float>{0.0f, 1000.0f});
}

void BonusSpot::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "Position", Position, Config::Range<float>{-1000.0f, 1000.0f});
    r.Read("Bonuses", Bonuses);
    if (Bonuses.empty()) r.Fail("Bonuses", "expected at least one kind");
    float total = 0.0f;
    for (const BonusChance& b : Bonuses) total += b.Weight;
    // A zero weight is fine for one kind as long as another is positive: weights 0 and 2 pass, 0
    // and 0 fail. The negated comparison also rejects a total that is not a number.
    if (!(total > 0.0f)) r.Fail("Bonuses", "expected at least one weight above 0");
}

void BonusLevelSpots::Read(Config::ConfigReader& r) { r.Read("Spots", Spots); }

void BonusLook::Read(Config::ConfigReader& r) {
    r.Read("TriggerRadius", TriggerRadius, Config::Range<float>{0.1f, 10.0f});
    r.Read("Size", Size, Config::Range<float>{0.05f, 5.0f});
    Config::ReadColor(r, "OxygenColor", OxygenColor);
    Config::ReadColor(r, "HealthColor", HealthColor);
    Config::ReadColor(r, "MoveSpeedColor", MoveSpeedColor);
    Config::ReadColor(r, "AttackSpeedColor", AttackSpeedColor);
    r.Read("BubbleSize", BubbleSize, Config::Range<float>{0.02f, 2.0f});
    Config::ReadColor(r, "BubbleColor", BubbleColor);
}

void SeaBonusSpots::Read(Config::ConfigReader& r) {
    r.Read("Look", Look);
    r.Read("Levels", Levels);
}

}  // namespace Content::Scripts::Sea::Bonus
