/*
 * Reads a level's octopus layout and the look all octopuses share, and checks the two animation
 * graphs while doing so. Each graph must have the parameters the code sets, and the body graph
 * must also raise both swing events. A gap is reported through the reader under the field's name,
 * so it shows up when the asset is read and not as a fight that hangs.
 */
#include "game/sea/boss/OctoBossTemplateSO.h"

#include "game/config/UiLayoutAsset.h"
#include "game/config/VectorFields.h"

#include <array>

namespace Content::Scripts::Sea::Boss {

namespace {

using Engine::AnimatorParameterType;

// What the octopus's code sets on its body and on each arm.
constexpr std::array BodyParameters{
    Config::DrivenParameter{"WakeUpTrigger", AnimatorParameterType::Trigger},
    Config::DrivenParameter{"AttackTrigger", AnimatorParameterType::Trigger},
    Config::DrivenParameter{"DeadTrigger", AnimatorParameterType::Trigger},
    Config::DrivenParameter{"AttackAnimScaler", AnimatorParameterType::Float},
};
// These names are written out again and not taken from Tentacle's constants. Rename one there and
// it has to change here too, or the check goes on asking for the old name.
constexpr std::array TentacleParameters{
    Config::DrivenParameter{"TentacleAnim", AnimatorParameterType::Int},
    Config::DrivenParameter{"ChangeTentacle", AnimatorParameterType::Trigger},
    Config::DrivenParameter{"TentacleSpeed", AnimatorParameterType::Float},
    Config::DrivenParameter{"DeadTentacle", AnimatorParameterType::Trigger},
};

// The fight waits on the swing's two events: a graph without them would never shoot.
bool HasEvent(const Engine::AnimatorController& graph, const char* function) {
    // A match in any state of any layer is enough; it isn't checked that AttackTrigger leads to
    // that state.
    for (const auto& layer : graph.layers)
        for (const auto& state : layer.states)
            for (const auto& e : state.events)
                if (e.function == function) return true;
    return false;
}

}  // namespace

void OctoBossLayout::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "Position", Position, Config::Range<float>{-500.0f, 500.0f});
    // Zero is kept out because the prefab scales its parts by Size / 3: the limits give a unit of
    // about 0.17 to 10.
    r.Read("Size", Size, Config::Range<float>{0.5f, 30.0f});
    Config::ReadColor(r, "Color", Color);
    r.Read("Settings", Settings);
    r.Read("HitPointRadius", HitPointRadius, Config::Range<float>{0.0f, 20.0f});
    r.Read("HitPointSpeed", HitPointSpeed, Config::Range<float>{0.0f, 50.0f});
    // Loot may be left out, which gives an empty list.
    r.ReadOr("Loot", Loot, std::vector<Drops::FishDropSettings>{});
}

void OctoBossTemplateSO::ProjectileLook::Read(Config::ConfigReader& r) {
    // One number sets the ball, its core, the trail's puffs and the touch radius, so this range
    // bounds them all.
    r.Read("Radius", Radius, Config::Range<float>{0.05f, 3.0f});
    Config::ReadColor(r, "Color", Color);
    Config::ReadColor(r, "Glow", Glow);
    Config::ReadColor(r, "TrailColor", TrailColor);
}

void OctoBossTemplateSO::Read(Config::ConfigReader& r) {
    r.Read("BodyAnimator", BodyAnimator);
    // The graph has to be read first, as the check looks into its controller. An empty answer
    // means that no parameter is missing.
    if (const std::string missing =
            Config::MissingDrivenParameter(*BodyAnimator.Controller, BodyParameters, "the octopus's fight sets it");
        !missing.empty())
        r.Fail("BodyAnimator", missing);
    for (const char* e : {"Attack", "AttackComplete"})
        if (!HasEvent(*BodyAnimator.Controller, e))
            r.Fail("BodyAnimator", std::string("expected a swing with the event \"") + e + "\"");
    r.Read("TentacleAnimator", TentacleAnimator);
    if (const std::string missing =
            Config::MissingDrivenParameter(*TentacleAnimator.Controller, TentacleParameters, "the octopus's arms set it");
        !missing.empty())
        r.Fail("TentacleAnimator", missing);
    Effects::ReadFlashSettings(r, "Flash", Flash);
    // The fallback of 30 repeats the field's default in the header; keep the two equal.
    r.ReadOr("AimMaxAngle", AimMaxAngle, 30.0f, Config::Range<float>{0.0f, 180.0f});
    r.Read("Projectile", Projectile);
    r.Read("ChaseProjectile", ChaseProjectile);
    Config::ReadColor(r, "BloodColor", BloodColor);
}

}  // namespace Content::Scripts::Sea::Boss
