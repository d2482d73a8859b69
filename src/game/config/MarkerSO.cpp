/*
 * Reads one marker's save key, price, pictures and unlock conditions. Fields read with ReadOr have
 * a fallback, and two strings get a further check because a range cannot describe them.
 */
#include "game/config/MarkerSO.h"

#include "engine/ui/UiSprites.h"
#include "game/config/AssetDatabase.h"

namespace Content::Scripts::SO {

void MarkerSO::Read(Config::ConfigReader& r) {
    r.Read("Name", Name);
    r.Read("SaveID", SaveID);
    if (SaveID.empty()) r.Fail("SaveID", "expected a save key, found an empty string");
    r.Read("Cost", Cost, Config::Range<int>{0, 1000000000});
    r.ReadOr("Icon", Icon, std::string());
    // Left out, this becomes an empty string, which still goes through the check below.
    r.ReadOr("UIIcon", UIIcon, std::string());
    // The level-up panel shows this picture: a typo would show up as a blank square.
    if (!Engine::UiSprites::IsKnown(UIIcon))
        r.Fail("UIIcon", "expected one of " + Engine::UiSprites::KnownList() + ", found \"" + UIIcon + "\"");
    r.Read("BaseCompleteTime", BaseCompleteTime, Config::Range<float>{0.0f, 600.0f});
    r.ReadOr("RequiredLevel", RequiredLevel, 0, Config::Range<int>{0, 1000});
    r.ReadOr("RequiredMarkers", RequiredMarkers, std::vector<Config::AssetRef<MarkerSO>>{});
    // This fallback and the next repeat the header's initialisers; change both places together, or
    // markers made in code and markers from files will differ.
    r.ReadOr("HapticsAmount", HapticsAmount, 5, Config::Range<int>{0, 100});
    r.ReadOr("HapticDelay", HapticDelay, 0.15f, Config::Range<float>{0.0f, 10.0f});
}

}  // namespace Content::Scripts::SO
