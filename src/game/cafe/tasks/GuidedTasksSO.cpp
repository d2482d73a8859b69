/*
 * Reads the guided tasks' settings from configuration, giving numbers an allowed range and
 * checking related values against each other once both are known. GuidedTasksSO reads its nested
 * ArrowLook and refers to a TasksSequenceSO, which holds the steps themselves.
 */
#include "game/cafe/tasks/GuidedTasksSO.h"

#include "game/cafe/tasks/TasksSequence.h"
#include "game/config/AssetDatabase.h"
#include "game/config/UiLayoutAsset.h"

namespace Content::Scripts::SO {

void TasksSequenceSO::Read(Config::ConfigReader& r) {
    r.Read("CutsceneConfig", CutsceneConfig);
    r.Read("Tasks", Tasks);
    // Runs last because it checks the list that was just filled.
    Cafe::Tasks::ValidateTasks(r, Tasks, "Tasks");
}

void GuidedTasksSO::ArrowLook::Read(Config::ConfigReader& r) {
    r.Read("MinDistance", MinDistance, Config::Range<float>{0.0f, 100.0f});
    r.Read("MaxDistance", MaxDistance, Config::Range<float>{0.0f, 200.0f});
    // Equal distances fail too, which keeps the span in TasksArrow::ScaleAt above zero: with 2 and
    // 10, a player 6 away gives (6 - 2) / 8 = 0.5.
    if (MaxDistance <= MinDistance) r.Fail("MaxDistance", "expected more than MinDistance " + std::to_string(MinDistance));
    r.Read("MinScale", MinScale, Config::Range<float>{0.01f, 20.0f});
    r.Read("MaxScale", MaxScale, Config::Range<float>{0.01f, 20.0f});
    r.Read("Height", Height, Config::Range<float>{0.0f, 20.0f});
    // The lower limits on Length and HeadWidth must stay above zero, since ArrowMesh divides by
    // half of each.
    r.Read("Length", Length, Config::Range<float>{0.1f, 10.0f});
    r.Read("HeadWidth", HeadWidth, Config::Range<float>{0.05f, 10.0f});
    r.Read("ShaftWidth", ShaftWidth, Config::Range<float>{0.02f, 10.0f});
    if (ShaftWidth >= HeadWidth) r.Fail("ShaftWidth", "expected less than HeadWidth " + std::to_string(HeadWidth));
    r.Read("Thickness", Thickness, Config::Range<float>{0.01f, 2.0f});
    r.Read("Tilt", Tilt, Config::Range<float>{-90.0f, 90.0f});
    r.Read("BobHeight", BobHeight, Config::Range<float>{0.0f, 5.0f});
    r.Read("BobPeriod", BobPeriod, Config::Range<float>{0.1f, 30.0f});
    Config::ReadColor(r, "Color", Color);
    Config::ReadColor(r, "OutlineColor", OutlineColor);
}

void GuidedTasksSO::Read(Config::ConfigReader& r) {
    r.Read("StartDelay", StartDelay, Config::Range<float>{0.0f, 60.0f});
    r.Read("FirstPrioritySeaIndex", FirstPrioritySeaIndex, Config::Range<int>{0, 100});
    r.Read("Sequence", Sequence);
    r.Read("Arrow", Arrow);
}

}  // namespace Content::Scripts::SO
