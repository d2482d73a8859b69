/*
 * Loads the ramp's measures and dive timing from config, giving each number its own range, then
 * checks the values against each other. Each cross-check comes after the reads of the fields it
 * compares, so keep that order when adding fields.
 */
#include "game/cafe/pier/TransitionRampSO.h"

#include <string>

namespace Content::Scripts::SO {

void TransitionRampSO::Read(Config::ConfigReader& r) {
    r.Read("ProgressDuration", ProgressDuration, Config::Range<float>{0.1f, 30.0f});
    r.Read("Delay", Delay, Config::Range<float>{0.0f, 2.0f});
    r.Read("JumpForce", JumpForce, Config::Range<float>{0.0f, 10.0f});
    Config::ReadEase(r, "JumpEase", JumpEase);
    r.Read("Length", Length, Config::Range<float>{4.0f, 60.0f});
    r.Read("Width", Width, Config::Range<float>{1.5f, 10.0f});
    r.Read("PierCount", PierCount, Config::Range<int>{1, 10});
    r.Read("FirstPier", FirstPier, Config::Range<float>{1.0f, 60.0f});
    r.Read("PierSpacing", PierSpacing, Config::Range<float>{1.0f, 20.0f});
    r.Read("PierLength", PierLength, Config::Range<float>{1.5f, 10.0f});
    r.Read("PierWidth", PierWidth, Config::Range<float>{1.2f, 10.0f});
    // Equal values pass: neighbouring piers then touch edge to edge.
    if (PierWidth > PierSpacing)
        r.Fail("PierWidth", "expected at most PierSpacing " + std::to_string(PierSpacing) + ": piers would overlap");
    r.Read("DressUpAt", DressUpAt, Config::Range<float>{0.5f, 60.0f});
    r.Read("DiveDepth", DiveDepth, Config::Range<float>{0.0f, 10.0f});
    r.Read("DiveReach", DiveReach, Config::Range<float>{0.0f, 10.0f});
    r.Read("SeaEdgeFrom", SeaEdgeFrom, Config::Range<float>{-500.0f, 500.0f});
    r.Read("SeaEdgeTo", SeaEdgeTo, Config::Range<float>{-500.0f, 500.0f});
    if (SeaEdgeTo <= SeaEdgeFrom) r.Fail("SeaEdgeTo", "expected more than SeaEdgeFrom");
    // Far edge of the last pier along the walkway. With the defaults, 4.5 + 3.5 * 2 + 1.1 = 12.6,
    // which fits the 13 of Length.
    const float lastPier = FirstPier + PierSpacing * static_cast<float>(PierCount - 1) + PierWidth * 0.5f;
    if (lastPier > Length) r.Fail("Length", "expected room for every pier: the last one ends at " + std::to_string(lastPier));
    // The bound is the first pier's near edge, 4.5 - 1.1 = 3.4 by default, and meeting it exactly
    // fails too.
    if (DressUpAt >= FirstPier - PierWidth * 0.5f)
        r.Fail("DressUpAt", "expected the diving look to go on before the first pier");
}

}  // namespace Content::Scripts::SO
