#include "engine/render/OctopusModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/OctopusPose.h"
#include "engine/render/TentaclePose.h"

#include <cmath>
#include <string>

namespace Engine::Models {

namespace {

const Color kBlack{0.08f, 0.08f, 0.1f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The figures below are for the 3 m boss; everything scales with size / 3.
constexpr float kBaseSize = 3.0f;
constexpr float kBodyHeight = 1.5f;     // centre of the head above the lowest arm
constexpr float kArmRootHeight = 1.25f; // where the arms leave the head
constexpr float kArmRootOut = 0.4f;    // how far out from the middle the first joint sits
constexpr int kArms = 8;
constexpr int kJoints = 4;
// Per joint, root to tip: segment length and thickness, and the bend from the previous joint
// (down is positive): out and down, then curling back up at the tip.
constexpr float kSegmentLength[kJoints] = {0.55f, 0.5f, 0.42f, 0.36f};
constexpr float kSegmentRadius[kJoints] = {0.2f, 0.155f, 0.115f, 0.08f};
constexpr float kRestBend[kJoints] = {50.0f, 20.0f, -15.0f, -35.0f};
// Each arm's place in its wave, in cycles: every arm an eighth or more from every other,
// neighbours three eighths apart, and opposite arms (which the fight often gives the same
// wave) half a cycle apart.
constexpr float kArmPhase[kArms] = {0.0f / 8, 5.0f / 8, 2.0f / 8, 7.0f / 8, 4.0f / 8, 1.0f / 8, 6.0f / 8, 3.0f / 8};
// Eye and lid: the lid is a slightly larger ball that slides down over the eye to close it.
constexpr float kEyeRadius = 0.2f;
constexpr float kLidRadius = 0.222f;
constexpr float kLidOpen = 0.3f;  // lid centre above the eye centre when wide awake

GameObject& Group(GameObject& parent, const std::string& name, const Vector3& position, const Vector3& euler = Math::Zero) {
    GameObject* g = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    g->GetTransform().SetLocalPosition(position);
    g->GetTransform().SetLocalEulerAngles(euler);
    return *g;
}

}  // namespace

void Octopus(GameObject& root, const Color& color, float size) {
    if (!std::isfinite(size) || size <= 0.0f) {
        Log::Warning("Octopus '{}': size {} is not a positive number, building the {} m boss", root.Name(), size, kBaseSize);
        size = kBaseSize;
    }
    const float u = size / kBaseSize;
    const Color light = Math::Lerp(color, kWhite, 0.4f);
    const Color dark = Math::Lerp(color, kBlack, 0.2f);
    const Color brow = Math::Lerp(color, kBlack, 0.6f);
    root.AddComponent<BlobShadow>(0.45f * size);

    GameObject& body = Group(root, "Body", {0.0f, kBodyHeight * u, 0.0f});
    const auto ball = MeshBuilder::Sphere(1.0f, 14, 10);
    // The mantle leans back over the face, like a sack blown up behind the eyes.
    AddPart(body, "Mantle", ball, color, Vector3{0.0f, 0.35f, -0.15f} * u, {-15.0f, 0.0f, 0.0f}, Vector3{0.75f, 0.84f, 0.75f} * u);
    AddPart(body, "Face", ball, color, Vector3{0.0f, -0.05f, 0.05f} * u, Math::Zero, Vector3{0.68f, 0.53f, 0.65f} * u);
    const auto spot = MeshBuilder::Sphere(1.0f, 8, 6);
    AddPart(body, "Spot", spot, light, Vector3{0.32f, 0.85f, -0.3f} * u, Math::Zero, Vector3{0.16f} * u);
    AddPart(body, "Spot2", spot, light, Vector3{-0.4f, 0.62f, -0.52f} * u, Math::Zero, Vector3{0.12f} * u);
    const auto eye = MeshBuilder::Sphere(kEyeRadius, 10, 8);
    const auto lid = MeshBuilder::Sphere(kLidRadius, 10, 8);
    const auto pupil = MeshBuilder::Box({0.16f, 0.06f, 0.03f});
    const auto browBar = MeshBuilder::Capsule(0.055f, 0.4f, 6, 2);
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        const Vector3 at = Vector3{side * 0.33f, 0.08f, 0.52f} * u;
        AddPart(body, left ? "EyeL" : "EyeR", eye, kWhite, at, Math::Zero, Vector3(u));
        // A goat's slit: the look that tells the diver this one is not a fish to pet.
        AddPart(body, left ? "PupilL" : "PupilR", pupil, kBlack, at + Vector3{side * 0.01f, 0.0f, 0.185f} * u, Math::Zero, Vector3(u));
        MeshRenderer* lidPart = AddPart(body, left ? "LidL" : "LidR", lid, dark, at + Vector3{0.0f, kLidOpen, 0.0f} * u, Math::Zero, Vector3(u));
        // The brows slant down to the middle: a scowl. They ride on the lids (which carry the size).
        AddPart(lidPart->GetGameObject(), left ? "BrowL" : "BrowR", browBar, brow, {side * -0.02f, 0.1f, 0.19f},
                {0.0f, 0.0f, 90.0f + side * 20.0f});
    }

    // Meshes at the 3 m size, scaled per part, so bosses of every size share them. Each segment
    // reaches well into the next, so a bent joint shows no gap.
    std::shared_ptr<Mesh> segments[kJoints];
    for (int j = 0; j < kJoints; ++j)
        segments[j] = MeshBuilder::Capsule(kSegmentRadius[j], kSegmentLength[j] + 1.6f * kSegmentRadius[j], 8, 2);
    for (int i = 0; i < kArms; ++i) {
        // Half a step off the front, so two arms frame the face instead of one hiding it.
        GameObject& arm = Group(root, "Arm" + std::to_string(i), {0.0f, kArmRootHeight * u, 0.0f}, {0.0f, 22.5f + 45.0f * i, 0.0f});
        GameObject* parent = &arm;
        float along = kArmRootOut;
        for (int j = 0; j < kJoints; ++j) {
            GameObject& joint = Group(*parent, "Joint" + std::to_string(j), {0.0f, 0.0f, along * u}, {kRestBend[j], 0.0f, 0.0f});
            // Paler toward the tip.
            AddPart(joint, "Segment", segments[j], Math::Lerp(color, light, 0.12f * j), Vector3{0.0f, 0.0f, 0.5f * kSegmentLength[j]} * u,
                    {90.0f, 0.0f, 0.0f}, Vector3(u));
            along = kSegmentLength[j];
            parent = &joint;
        }
        arm.AddComponent<TentaclePose>()->SetPhase(kArmPhase[i]);
    }
    OctopusPose* pose = root.GetComponent<OctopusPose>();
    if (!pose) pose = root.AddComponent<OctopusPose>();
    pose->SetSize(size);
}

}  // namespace Engine::Models
