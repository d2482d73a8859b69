/*
 * Reads the diver's template and its scene tuning from a config reader, checking numbers against
 * ranges where they are given. The template goes through its settings, flash, bonuses, colours and
 * animator key by key, and DiverSceneTuning::Read sets the limits for the spawn point, camera and
 * stick. Two keys are optional: BonusHealth and LandscapeFieldOfView.
 */
#include "game/sea/player/DiverTemplateSO.h"

#include "game/config/AssetDatabase.h"
#include "game/config/ConfigReader.h"
#include "game/config/VectorFields.h"

#include <nlohmann/json.hpp>

namespace Content::Scripts::SO::Sea {

namespace {

Engine::Color ReadColor(Config::ConfigReader& r, const char* key) {
    std::vector<float> c;
    r.Read(key, c);
    // The length is checked before the values because the return indexes four entries. Both ends
    // of the range count: 0 and 1 pass, 1.2 is reported under the same key.
    if (c.size() != 4) r.Fail(key, "expected [r, g, b, a] with each from 0 to 1");
    for (float v : c)
        if (v < 0.0f || v > 1.0f) r.Fail(key, "expected [r, g, b, a] with each from 0 to 1");
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

void DiverTemplateSO::Read(Config::ConfigReader& r) {
    r.Read("Settings", Settings);
    Content::Scripts::Sea::Effects::ReadFlashSettings(r, "Flash", Flash);
    r.Read("BonusMoveSpeed", BonusMoveSpeed);
    // Asked for first, so a config without the key leaves the reference as it was.
    if (r.Has("BonusHealth")) r.Read("BonusHealth", BonusHealth);
    r.Read("BodyRadius", BodyRadius, Config::Range<float>{0.1f, 2.0f});
    SuitColor = ReadColor(r, "SuitColor");
    TankColor = ReadColor(r, "TankColor");
    r.Read("Animator", Animator);
    r.Read("Scene", Scene);
}

void DiverSceneTuning::Read(Config::ConfigReader& r) {
    constexpr Config::Range<float> Place{-1000.0f, 1000.0f};
    Config::ReadVector(r, "SpawnPoint", SpawnPoint, Place);
    Config::ReadVector(r, "CameraOffset", CameraOffset, Config::Range<float>{-100.0f, 100.0f});
    Config::ReadVector(r, "CameraAngles", CameraAngles, Config::Range<float>{-360.0f, 360.0f});
    r.Read("FieldOfView", FieldOfView, Config::Range<float>{10.0f, 120.0f});
    r.ReadOr("LandscapeFieldOfView", LandscapeFieldOfView, 0.0f, Config::Range<float>{0.0f, 120.0f});
    // The range above would let 5 through, because it has to start at 0 for the "as FieldOfView"
    // case. This closes the gap: 0 and 10 pass, 5 fails.
    if (LandscapeFieldOfView > 0.0f && LandscapeFieldOfView < 10.0f)
        r.Fail("LandscapeFieldOfView", "expected 0 (as FieldOfView) or 10 to 120 degrees");
    Config::ReadVector(r, "ReferenceResolution", ReferenceResolution, Config::Range<float>{100.0f, 8000.0f});
    r.Read("JoystickRadius", JoystickRadius, Config::Range<float>{10.0f, 1000.0f});
    Config::ReadVector(r, "JoystickRestPosition", JoystickRestPosition, Config::Range<float>{0.0f, 1.0f});
}

}  // namespace Content::Scripts::SO::Sea
