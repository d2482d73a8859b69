/*
 * Fills the cafe scene's tuning from a config reader, key by key, with the accepted range beside
 * most numeric values. The top-level Read hands the nested HUD, joystick and money pile blocks to
 * their own Read methods and resolves the references to other assets. Once the player asset is
 * read, its animator graph is checked against the parameters the player's animations drive, so a
 * mismatch stops the load with a configuration error instead of showing up as a missing move in
 * play.
 */
#include "game/cafe/scene/CafeSceneTuning.h"

#include "game/config/AssetDatabase.h"
#include "game/config/VectorFields.h"

namespace Content::Scripts::Cafe::Scene {

namespace {

using Config::Range;

// The parameters the player's animations set every frame or on a hand-over, dive or skin change;
// a graph without one would leave that move unseen.
constexpr Config::DrivenParameter PlayerParameters[] = {
    {"Velocity", Engine::AnimatorParameterType::Float}, {"Holding", Engine::AnimatorParameterType::Bool},
    {"Dive", Engine::AnimatorParameterType::Trigger},   {"Cooking", Engine::AnimatorParameterType::Bool},
    {"IdleCooking", Engine::AnimatorParameterType::Bool}, {"ChangeSkin", Engine::AnimatorParameterType::Trigger},
};

void CheckPlayerAnimator(const Config::ConfigReader& r, const Config::AssetRef<Config::CharacterPrefabAsset>& player) {
    // An empty string means the graph has everything in PlayerParameters; otherwise the text
    // becomes the error's message. The reference is dereferenced here, so the player must already
    // be read.
    const std::string problem =
        Config::MissingDrivenParameter(*player->Animator.Controller, PlayerParameters, "the player's animations set it");
    if (problem.empty()) return;
    // The error names the player asset's file, not the tuning file being read, because the graph
    // belongs to that asset. Without an asset database the bare asset name stands in for the path.
    const std::string file = r.Assets() ? r.Assets()->DisplayPath(player.name) : player.name;
    throw Config::ConfigError(file, "Animator.parameters", problem);
}

}  // namespace

void CafeSceneTuning::HudSettings::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "ReferenceResolution", ReferenceResolution, Range<float>{100.0f, 10000.0f});
    r.Read("MatchWidthOrHeight", MatchWidthOrHeight, Range<float>{0.0f, 1.0f});
    // Optional: a file without this key gets false.
    r.ReadOr("MatchShorterSide", MatchShorterSide, false);
}

void CafeSceneTuning::JoystickSettings::Read(Config::ConfigReader& r) {
    r.Read("Radius", Radius, Range<float>{10.0f, 1000.0f});
    Config::ReadVector(r, "RestPosition", RestPosition, Range<float>{0.0f, 1.0f});
}

void CafeSceneTuning::MoneyPileSettings::Read(Config::ConfigReader& r) {
    Config::ReadVector(r, "ZoneSize", ZoneSize, Range<float>{0.1f, 10.0f});
    r.Read("Height", Height, Range<int>{1, 50});
    r.Read("Width", Width, Range<int>{1, 50});
    r.Read("Length", Length, Range<int>{1, 50});
}

void CafeSceneTuning::Read(Config::ConfigReader& r) {
    // Added to the player's start: a start of (0, 0, 2) and an offset of (0, 10, -8) put the
    // camera at (0, 10, -6).
    SO::ReadVector3(r, "CameraOffset", CameraOffset);
    SO::ReadVector3(r, "CameraAngles", CameraAngles);
    // The three look-ahead keys may be left out; time and distance then become 0 and damping 0.5.
    r.ReadOr("CameraLookAheadTime", CameraLookAheadTime, 0.0f, Range<float>{0.0f, 2.0f});
    r.ReadOr("CameraLookAheadDistance", CameraLookAheadDistance, 0.0f, Range<float>{0.0f, 10.0f});
    r.ReadOr("CameraLookAheadDamping", CameraLookAheadDamping, 0.5f, Range<float>{0.0f, 5.0f});
    Config::ReadVector(r, "RampCameraOffset", RampCameraOffset, Range<float>{-100.0f, 100.0f});
    r.Read("FieldOfView", FieldOfView, Config::Range<float>{10.0f, 120.0f});
    r.ReadOr("BlendTime", BlendTime, 1.0f, Config::Range<float>{0.0f, 10.0f});
    r.Read("PlayerSpeed", PlayerSpeed, Config::Range<float>{0.1f, 50.0f});
    r.Read("PlayerRotationSpeed", PlayerRotationSpeed, Config::Range<float>{0.1f, 100.0f});
    r.Read("PlayerCapacity", PlayerCapacity, Config::Range<int>{1, 50});
    r.ReadOr("CarriedStackGap", CarriedStackGap, 0.0f, Config::Range<float>{0.0f, 0.5f});
    r.Read("MarkerZoneSize", MarkerZoneSize, Range<float>{0.5f, 10.0f});
    r.Read("Hud", Hud);
    r.Read("Joystick", Joystick);
    r.Read("MoneyPile", MoneyPile);
    r.Read("CarriedItem", CarriedItem);
    r.Read("MoneyItem", MoneyItem);
    r.Read("MoneyPileConfig", MoneyPileConfig);
    r.Read("ReceiveAnimation", ReceiveAnimation);
    r.Read("DispenseAnimation", DispenseAnimation);
    r.Read("PurchaseAnimation", PurchaseAnimation);
    r.Read("MarkerPanel", MarkerPanel);
    r.Read("Player", Player);
    // Must stay after the Player read above, since the check follows that reference.
    CheckPlayerAnimator(r, Player);
    r.Read("Kitchen", Kitchen);
}

}  // namespace Content::Scripts::Cafe::Scene
