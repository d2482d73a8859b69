/*
 * Builds the looks of the reception desk, its assistant and the dining area from simple meshes,
 * and registers each builder under a model name. A builder receives the holder transform, hangs
 * child objects under it and returns nothing, so no state is kept between calls. Positions are
 * local to the holder, with y = 0 taken as the floor. The three dining looks share one builder and
 * differ in rug colour.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/cafe/kinds/CafeParts.h"

namespace Content::Scripts::Cafe {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

// A wooden desk with a till and a menu board, facing the line (-z).
void ReceptionModel(Engine::Transform& holder) {
    GameObject* desk = CafeParts::Child(holder, "DeskLook", Vector3{0.0f});
    Models::ShadowRow(*desk, 3.2f, 1.0f);
    // Parts are placed by their centre: a body 1.0 high at y = 0.5 stands on the floor, and the
    // 0.08 thick top at y = 1.04 covers 1.00 to 1.08. The till rests on that: 1.23 - 0.15 = 1.08.
    Models::AddPart(*desk, "Body", Engine::MeshBuilder::RoundedBox({3.0f, 1.0f, 0.8f}, 0.06f, 2), {0.86f, 0.5f, 0.36f, 1.0f},
                    {0.0f, 0.5f, 0.0f});
    Models::AddPart(*desk, "Top", Engine::MeshBuilder::RoundedBox({3.2f, 0.08f, 1.0f}, 0.03f, 1), {0.95f, 0.9f, 0.8f, 1.0f},
                    {0.0f, 1.04f, 0.0f});
    // The body's front face is at z = -0.4 and the stripe spans -0.42 to -0.40, so it lies on the
    // face instead of vanishing inside the body.
    Models::AddPart(*desk, "Stripe", Engine::MeshBuilder::Box({3.02f, 0.18f, 0.02f}), {0.97f, 0.96f, 0.92f, 1.0f},
                    {0.0f, 0.7f, -0.41f});
    Models::AddPart(*desk, "Till", Engine::MeshBuilder::Box({0.45f, 0.3f, 0.35f}), {0.3f, 0.32f, 0.36f, 1.0f},
                    {0.8f, 1.23f, 0.1f});
    Models::AddPart(*desk, "Bell", Engine::MeshBuilder::Sphere(0.1f, 8, 5), {0.95f, 0.8f, 0.3f, 1.0f}, {-0.8f, 1.12f, -0.1f});
    for (float x : {-1.4f, 1.4f})
        Models::AddPart(*desk, "Post", Engine::MeshBuilder::Cylinder(0.05f, 1.6f, 6), {0.55f, 0.4f, 0.3f, 1.0f},
                        {x, 1.9f, 0.3f});
    Models::AddPart(*desk, "Menu", Engine::MeshBuilder::Box({3.0f, 0.5f, 0.06f}), {0.2f, 0.45f, 0.55f, 1.0f},
                    {0.0f, 2.5f, 0.3f});
}

// A waiter in a cafe apron behind the desk.
void ReceptionAssistantModel(Engine::Transform& holder) {
    GameObject* person = CafeParts::Child(holder, "Assistant", Vector3{0.0f});
    person->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    Models::Person(*person, {0.3f, 0.65f, 0.6f, 1.0f});
}

// A rug under the tables and two potted palms at its ends. The rugs are chosen lit, like the deck:
// a redder red burns out to one flat orange in the sun.
void DiningModel(Engine::Transform& holder, const Engine::Color& rug) {
    Models::AddPart(*CafeParts::Child(holder, "Rug", Vector3{0.0f}), "Rug", Engine::MeshBuilder::Box({6.4f, 0.02f, 3.0f}),
                    rug, {0.0f, 0.02f, 0.0f});
    // The rug ends at x = 3.2, and a pot of radius 0.3 centred at 3.5 reaches in to 3.2, so the
    // two just touch. A wider rug needs these moved out as well.
    for (float x : {-3.5f, 3.5f}) {
        GameObject* pot = CafeParts::Child(holder, "Planter", {x, 0.0f, 0.8f});
        Models::ShadowRow(*pot, 0.8f, 0.8f);
        Models::AddPart(*pot, "Pot", Engine::MeshBuilder::Cylinder(0.3f, 0.5f, 10), {0.75f, 0.42f, 0.28f, 1.0f},
                        {0.0f, 0.25f, 0.0f});
        Models::AddPart(*pot, "Leaves", Engine::MeshBuilder::Sphere(0.45f, 10, 6), {0.25f, 0.62f, 0.3f, 1.0f},
                        {0.0f, 0.85f, 0.0f});
    }
}

}  // namespace

void RegisterServiceAreaModels(Utils::KindRegistry<AreaModel>& models) {
    models.Register("Reception", &ReceptionModel);
    models.Register("ReceptionAssistant", &ReceptionAssistantModel);
    // A registered model takes just the holder, so each lambda fixes the rug colour that
    // DiningModel needs as its second argument.
    models.Register("DiningArea", [](Engine::Transform& h) { DiningModel(h, {0.64f, 0.3f, 0.27f, 1.0f}); });
    models.Register("DiningAreaBlue", [](Engine::Transform& h) { DiningModel(h, {0.3f, 0.55f, 0.75f, 1.0f}); });
    models.Register("DiningAreaGreen", [](Engine::Transform& h) { DiningModel(h, {0.4f, 0.65f, 0.45f, 1.0f}); });
}

}  // namespace Content::Scripts::Cafe
