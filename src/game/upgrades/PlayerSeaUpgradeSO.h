#pragma once

#include "game/frame/save/SavesDataObject.h"
#include "game/upgrades/PlayerLevel.h"

#include <array>
#include <optional>
#include <vector>

namespace Content::Scripts::SO::Upgrades {

// The diver's upgrade tables: evolution levels bought with pearls, each with its own ladder of
// money-bought steps for the five stats. The player's place on them is the save's upgrade record;
// every lookup here reads that record.
//
//     float speed = upgrades.GetValue(EUpgradeType::MoveSpeed, save.PlayerUpgradeData());
//
// A saved index outside its table (an old save from longer tables, or an edited one) is read as
// the nearest valid step, 0 or the last, and said once in a warning line; nothing reads past a table.
// File: assets/config/PlayerSeaUpgrade.json.
class PlayerSeaUpgradeSO {
public:
    using SaveData = Save::SavesDataObject::PlayerUpgradeSaveData;

    // The saved indexes as the tables can use them.
    struct Position {
        int PlayerIndex = 0;
        std::array<int, 5> StepIndex{};  // by EUpgradeType
        int Step(EUpgradeType type) const { return StepIndex[static_cast<int>(type)]; }
    };

    // What the upgrade panel shows for one stat within the current evolution level.
    struct StepState {
        float CurrentValue = 0.0f;
        bool IsMax = false;
        float NextValue = 0.0f;  // the current value again at max
        int Price = 0;           // money for the next step; 0 at max
        int CurLevelEvolution = 0;
        int MaxLevelEvolution = 0;
    };

    // A stat's step counted across the evolution levels, as shown to the player (from 1).
    struct OverallStep {
        int Level = 0;
        int Max = 0;
    };

    std::vector<PlayerLevel> PlayerLevels;  // not empty (checked at load)

    Position PositionOf(const SaveData& save) const;
    const PlayerLevel& CurrentLevel(const SaveData& save) const;

    // The stat's value on its saved step of the saved evolution level.
    float GetValue(EUpgradeType type, const SaveData& save) const;
    StepState GetStepState(EUpgradeType type, const SaveData& save) const;
    OverallStep GetOverallStep(EUpgradeType type, const SaveData& save) const;
    // Every stat stands on the last step of the current evolution level.
    bool IsEvolutionComplete(const SaveData& save) const;
    bool IsLastEvolution(const SaveData& save) const;
    // Pearls for the next evolution level; 0 at the last one.
    int EvolutionPrice(const SaveData& save) const;

    // One step up the stat's ladder; false (nothing changed) at the ladder's end.
    bool RaiseStep(EUpgradeType type, SaveData& save) const;
    // The next evolution level with every stat back on step 0; false at the last level.
    bool Evolve(SaveData& save) const;

    void Read(Config::ConfigReader& r);

    static int SavedIndex(EUpgradeType type, const SaveData& save);
    static void SetSavedIndex(EUpgradeType type, SaveData& save, int index);

private:
    // The last bad record that was warned about, so a dive start's five lookups say it once.
    mutable std::optional<std::array<int, 6>> warnedSave;
};

}  // namespace Content::Scripts::SO::Upgrades
