/*
 * Turns the saved upgrade indices into values, prices and progress, and moves them on by a step or
 * an evolution. With a loaded table the queries rest on PositionOf, which fits the indices into
 * the table and leaves the save untouched; only RaiseStep and Evolve write to it. Prices are
 * reported here, not charged.
 */
#include "game/upgrades/PlayerSeaUpgradeSO.h"

#include "engine/core/Log.h"
#include "game/config/ConfigReader.h"

#include <algorithm>
#include <string>

namespace Content::Scripts::SO::Upgrades {

int PlayerSeaUpgradeSO::SavedIndex(EUpgradeType type, const SaveData& save) {
    switch (type) {
        case EUpgradeType::Damage: return save.DamageIndex();
        case EUpgradeType::Oxygen: return save.OxygenIndex();
        case EUpgradeType::MoveSpeed: return save.MoveSpeedIndex();
        case EUpgradeType::FireRate: return save.FireRateIndex();
        case EUpgradeType::Health: break;
    }
    return save.HealthIndex();
}

// A value outside the enum writes nothing, whereas SavedIndex answers it with the health index.
void PlayerSeaUpgradeSO::SetSavedIndex(EUpgradeType type, SaveData& save, int index) {
    switch (type) {
        case EUpgradeType::Damage: save.SetDamageIndex(index); return;
        case EUpgradeType::Oxygen: save.SetOxygenIndex(index); return;
        case EUpgradeType::MoveSpeed: save.SetMoveSpeedIndex(index); return;
        case EUpgradeType::FireRate: save.SetFireRateIndex(index); return;
        case EUpgradeType::Health: save.SetHealthIndex(index); return;
    }
}

PlayerSeaUpgradeSO::Position PlayerSeaUpgradeSO::PositionOf(const SaveData& save) const {
    Position p;
    if (PlayerLevels.empty()) return p;  // an unloaded table; the loader refuses an empty one
    std::string clamped;
    auto fit = [&clamped](const char* field, int saved, int count) {
        // With four steps a saved 7 is read as 3 and a saved -2 as 0. The count must be at least
        // 1, or the bounds would cross; the checks at load see to that.
        const int used = std::clamp(saved, 0, count - 1);
        if (used != saved) clamped += fmt::format("{}{} {} read as {}", clamped.empty() ? "" : ", ", field, saved, used);
        return used;
    };
    // Fitted before the steps, because their ladders belong to the level this index picks.
    p.PlayerIndex = fit("PlayerIndex", save.PlayerIndex(), static_cast<int>(PlayerLevels.size()));
    const PlayerLevel& level = PlayerLevels[static_cast<size_t>(p.PlayerIndex)];
    for (EUpgradeType type : AllUpgradeTypes) {
        const std::string field = std::string(UpgradeTypeName(type)) + "Index";
        // The enum's value is the array index, so the values must stay 0 to 4 without gaps.
        p.StepIndex[static_cast<int>(type)] = fit(field.c_str(), SavedIndex(type, save), level.StepCount(type));
    }
    if (!clamped.empty()) {
        // Holds the raw saved values, not the clamped ones. Many queries come through here, so the
        // same bad save is warned about once and again only after the numbers change.
        const std::array<int, 6> record{save.PlayerIndex(), save.DamageIndex(), save.OxygenIndex(),
                                        save.MoveSpeedIndex(), save.FireRateIndex(), save.HealthIndex()};
        if (warnedSave != record) {
            warnedSave = record;
            Engine::Log::Warning("Saved diver upgrades outside the upgrade table: {}", clamped);
        }
    }
    return p;
}

// Needs a loaded table, as there is no level to refer to in an empty one. The reference points
// into PlayerLevels and lasts only as long as that list is unchanged.
const PlayerLevel& PlayerSeaUpgradeSO::CurrentLevel(const SaveData& save) const {
    return PlayerLevels[static_cast<size_t>(PositionOf(save).PlayerIndex)];
}

float PlayerSeaUpgradeSO::GetValue(EUpgradeType type, const SaveData& save) const {
    if (PlayerLevels.empty()) return 0.0f;
    const Position p = PositionOf(save);
    return PlayerLevels[static_cast<size_t>(p.PlayerIndex)].StepValue(type, p.Step(type));
}

PlayerSeaUpgradeSO::StepState PlayerSeaUpgradeSO::GetStepState(EUpgradeType type, const SaveData& save) const {
    StepState s;
    if (PlayerLevels.empty()) return s;
    const Position p = PositionOf(save);
    const PlayerLevel& level = PlayerLevels[static_cast<size_t>(p.PlayerIndex)];
    const int index = p.Step(type);
    const int last = level.StepCount(type) - 1;
    s.CurrentValue = level.StepValue(type, index);
    // For values 10, 15, 20 and index 1, current is 15, next is 20 and the price is that of step
    // 2. At index 2 next repeats 20 and the price is 0.
    s.IsMax = index == last;
    s.NextValue = s.IsMax ? s.CurrentValue : level.StepValue(type, index + 1);
    s.Price = s.IsMax ? 0 : level.StepPrice(type, index + 1);
    s.CurLevelEvolution = index;
    s.MaxLevelEvolution = last;
    return s;
}

PlayerSeaUpgradeSO::OverallStep PlayerSeaUpgradeSO::GetOverallStep(EUpgradeType type, const SaveData& save) const {
    OverallStep s;
    if (PlayerLevels.empty()) return s;
    const Position p = PositionOf(save);
    int earlier = 0;
    // Counts the steps of the levels already left behind. With ladders of 5 and 4 steps, step
    // index 2 on the second level gives Level 8 of Max 9; later levels don't count until they are
    // reached.
    for (int i = 0; i < p.PlayerIndex; ++i) earlier += PlayerLevels[static_cast<size_t>(i)].StepCount(type);
    s.Level = p.Step(type) + 1 + earlier;
    s.Max = earlier + PlayerLevels[static_cast<size_t>(p.PlayerIndex)].StepCount(type);
    return s;
}

bool PlayerSeaUpgradeSO::IsEvolutionComplete(const SaveData& save) const {
    int current = 0, most = 0;
    for (EUpgradeType type : AllUpgradeTypes) {
        const StepState s = GetStepState(type, save);
        current += s.CurLevelEvolution;
        most += s.MaxLevelEvolution;
    }
    // No index can exceed its ladder's last, so the sums match only when every stat is at its top.
    // An empty table would match as 0 and 0, hence the extra test.
    return !PlayerLevels.empty() && current == most;
}

bool PlayerSeaUpgradeSO::IsLastEvolution(const SaveData& save) const {
    // An empty table counts as the last evolution, which stops EvolutionPrice and Evolve before
    // they index into it.
    return PlayerLevels.empty() || PositionOf(save).PlayerIndex >= static_cast<int>(PlayerLevels.size()) - 1;
}

int PlayerSeaUpgradeSO::EvolutionPrice(const SaveData& save) const {
    // A level's own price may also be 0, so ask IsLastEvolution to tell a free evolution from
    // none.
    if (IsLastEvolution(save)) return 0;
    return PlayerLevels[static_cast<size_t>(PositionOf(save).PlayerIndex + 1)].Price;
}

bool PlayerSeaUpgradeSO::RaiseStep(EUpgradeType type, SaveData& save) const {
    if (PlayerLevels.empty()) return false;
    const StepState s = GetStepState(type, save);
    // A saved 9 on a ladder of four is read as 3, the top, so this returns false and the save
    // keeps its 9. A saved -2 is read as 0 and written back as 1.
    if (s.IsMax) return false;
    // From the step the tables used, so a mended index is written back mended.
    SetSavedIndex(type, save, s.CurLevelEvolution + 1);
    return true;
}

bool PlayerSeaUpgradeSO::Evolve(SaveData& save) const {
    if (IsLastEvolution(save)) return false;
    save.SetPlayerIndex(PositionOf(save).PlayerIndex + 1);
    // The new level has its own ladders, so each stat starts again at its first step.
    for (EUpgradeType type : AllUpgradeTypes) SetSavedIndex(type, save, 0);
    return true;
}

void PlayerSeaUpgradeSO::Read(Config::ConfigReader& r) {
    r.Read("PlayerLevels", PlayerLevels);
    if (PlayerLevels.empty()) r.Fail("PlayerLevels", "expected at least one evolution level, found an empty list");
}

}  // namespace Content::Scripts::SO::Upgrades
