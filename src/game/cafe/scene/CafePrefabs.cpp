/*
 * Describes the cafe player as a prefab: a build function that fills an empty root with body,
 * skins, props, signs and components. Child objects are made first, because the components further
 * down take pointers to them. Storage, movement, animations and effects are then joined in
 * PlayerCaffe, while the components for handing over food and picking up money each look at a
 * physics layer of their own. Services are not passed in here; CafeContext::Inject supplies them
 * to the built tree.
 */
#include "game/cafe/scene/CafePrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/cafe/items/FoodInventory.h"
#include "game/economy/currency/CurrencyReceiver.h"
#include "game/cafe/player/CharacterAnimations.h"
#include "game/cafe/player/CharacterEffects.h"
#include "game/cafe/player/CharacterMovement.h"
#include "game/cafe/player/PlayerCaffe.h"
#include "game/cafe/player/TrailEffect.h"
#include "game/cafe/scene/CafeLayers.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/cafe/storage/StorageMaxView.h"
#include "game/cafe/view/StackTint.h"
#include "game/cafe/view/Popup.h"
#include "game/config/CharacterPrefabAsset.h"
#include "game/config/ResourceItemSO.h"

namespace Content::Scripts::Cafe::CafePrefabs {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
namespace Models = Engine::Models;

namespace {

// The position is relative to the parent, so a child moves and turns with it.
GameObject* Child(GameObject& parent, const char* name, const Vector3& localPosition) {
    GameObject* go = parent.GetWorld().CreateGameObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(localPosition);
    return go;
}

}  // namespace

// Creates no object itself: the work happens when build is called with a root, and again for each
// further root.
Engine::Prefab PlayerPrefab(const CafePlayerTuning& tuning, const Config::CharacterPrefabAsset& body,
                            const SO::ResourceItemSO* carriedKind) {
    Engine::Prefab p;
    p.name = "PlayerCaffe";
    // Tuning, controller shape and animator graph are captured by value, so the references passed
    // in may end before the prefab is used. carriedKind is copied as a bare pointer, so its asset
    // must live as long as the prefab and the players built from it.
    p.build = [tuning, shape = body.Controller, graph = body.Animator.Controller, carriedKind](GameObject& root) {
        // The layer the areas' zones notice; on another one the player would step on markers
        // without effect.
        root.SetLayer(CafeLayers::Player);
        auto* controller = root.AddComponent<Engine::CharacterController>();
        controller->SetRadius(shape.radius);
        controller->SetHeight(shape.height);
        controller->SetCenter(shape.center);
        // Receivers and Currency are left out, so the player is not blocked by hand-over spots or
        // money piles and can walk up to them.
        controller->SetCollisionMask(Engine::LayerMask::Of({CafeLayers::Default, CafeLayers::Obstacles}));

        // Holds what belongs to the body. Movement gets this transform besides the controller, so
        // skins, hands and knife follow any turn it gives the model.
        GameObject* model = Child(root, "Model", Vector3{0.0f});
        GameObject* cafeSkin = Child(*model, "CafeSkin", Vector3{0.0f});
        Engine::Models::PersonLook cafeLook;
        cafeLook.shirt = {0.98f, 0.97f, 0.93f, 1.0f};
        cafeLook.trousers = {0.2f, 0.35f, 0.55f, 1.0f};
        cafeLook.apron = true;
        Models::Person(*cafeSkin, cafeLook);
        // A second complete body in the same place as the cafe skin. It is switched off below so
        // that only one of the two shows at the start.
        GameObject* diveSkin = Child(*model, "DiveSkin", Vector3{0.0f});
        Engine::Models::PersonLook diveLook;
        diveLook.shirt = {0.1f, 0.15f, 0.25f, 1.0f};
        diveLook.trousers = {0.1f, 0.15f, 0.25f, 1.0f};
        Models::Person(*diveSkin, diveLook);
        // The mask lies at +Z and the tank at -Z, so the model faces +Z.
        Models::AddPart(*diveSkin, "Mask", Engine::MeshBuilder::Box({0.26f, 0.1f, 0.06f}), {0.3f, 0.8f, 0.95f, 1.0f},
                        {0.0f, 1.58f, 0.13f});
        Models::AddPart(*diveSkin, "Tank", Engine::MeshBuilder::Box({0.22f, 0.45f, 0.16f}), {0.95f, 0.75f, 0.1f, 1.0f},
                        {0.0f, 1.15f, -0.2f});
        diveSkin->SetActive(false);

        // In front of the chest at height 1; the carried stack starts from this point.
        GameObject* hands = Child(*model, "Hands", {0.0f, 1.0f, 0.42f});
        GameObject* knife = Child(*model, "Knife", {0.3f, 0.95f, 0.3f});
        Models::AddPart(*knife, "Blade", Engine::MeshBuilder::Box({0.03f, 0.02f, 0.25f}), {0.85f, 0.87f, 0.9f, 1.0f},
                        Vector3{0.0f});
        // Starts hidden; CharacterAnimations receives the object below.
        knife->SetActive(false);
        GameObject* trailObject = Child(root, "Trail", {0.0f, 0.05f, -0.35f});
        // Each puff is smaller and further back: sizes 0.12, 0.09 and 0.06 at z 0, -0.18 and
        // -0.36. A fifth puff would have size 0, so a longer trail needs a smaller step.
        for (int i = 0; i < 3; ++i)
            Models::AddPart(*trailObject, "Puff", Engine::MeshBuilder::Box(Vector3{0.12f - 0.03f * i}),
                            {0.95f, 0.92f, 0.85f, 1.0f}, {0.0f, 0.0f, -0.18f * i});
        trailObject->SetActive(false);
        // Hangs on the root and not on the model, so turning the model leaves it alone.
        GameObject* indicator = Child(root, "Indicator", {0.0f, 0.05f, 0.0f});
        GameObject* arrow = Child(*indicator, "Arrow", Vector3{0.0f});
        // The shaft reaches from z 0.65 to 1.15, away from the arrow's origin, so turning the
        // arrow swings it round the player like a compass needle.
        Models::AddPart(*arrow, "Shaft", Engine::MeshBuilder::Box({0.12f, 0.03f, 0.5f}), {1.0f, 0.85f, 0.2f, 1.0f},
                        {0.0f, 0.0f, 0.9f});
        // A flat box turned 45 degrees about Y, so one corner points forward as the tip.
        Models::AddPart(*arrow, "Head", Engine::MeshBuilder::Box({0.3f, 0.03f, 0.2f}), {1.0f, 0.85f, 0.2f, 1.0f},
                        {0.0f, 0.0f, 1.2f}, {0.0f, 45.0f, 0.0f});

        // From here on the order matters: each component is made before those that take its
        // pointer, such as storage before the tint and the sign, and the trail before the effects.
        auto* animator = root.AddComponent<Engine::Animator>(graph);
        auto* storage = root.AddComponent<Storage::FoodStackStorage>();
        storage->useHaptic = true;
        storage->layerGap = tuning.stackGap;
        // Must be the hands' transform, not the root's, or the plates would pile up at the
        // player's feet.
        storage->SetSpawnpoint(&hands->GetTransform());
        // Every other plate tinted: the count reads at a glance.
        root.AddComponent<View::StackTint>(storage);
        // The sign over the head while the arms are full: no more pick-ups until something is handed over.
        GameObject* fullSign = Child(root, "FullSign", {0.0f, 2.7f, 0.0f});
        Engine::Color signColor{0.9f, 0.3f, 0.28f, 1.0f};
        View::Popup::Settings signSettings;
        signSettings.tweenDuration = 0.2f;
        auto* fullPopup = fullSign->AddComponent<View::Popup>(signSettings);
        // The board and its bars share the same 50-degree tilt about X; change both together or
        // the bars no longer lie parallel to the board.
        Models::AddPart(*fullSign, "Board", Engine::MeshBuilder::RoundedBox({0.7f, 0.36f, 0.06f}, 0.04f, 1), signColor,
                        Vector3{0.0f}, {50.0f, 0.0f, 0.0f});
        // Three white bars: a full stack.
        for (int i = 0; i < 3; ++i)
            Models::AddPart(*fullSign, "Bar", Engine::MeshBuilder::Box({0.44f, 0.05f, 0.02f}), {1.0f, 1.0f, 1.0f, 1.0f},
                            {0.0f, -0.09f + 0.09f * static_cast<float>(i), -0.03f}, {50.0f, 0.0f, 0.0f});
        // Links the storage to the popup, so the sign can follow how full the stack is.
        fullSign->AddComponent<Storage::StorageMaxView>(storage, fullPopup);
        auto* movement = root.AddComponent<Player::Caffe::CharacterMovement>(controller, &model->GetTransform(),
                                                                            tuning.speed, tuning.rotationSpeed);
        auto* animations = root.AddComponent<Player::Caffe::CharacterAnimations>(animator, knife);
        auto* trail = root.AddComponent<Player::Caffe::TrailEffect>(trailObject);
        auto* effects = root.AddComponent<Player::Caffe::CharacterEffects>(trail);
        auto* player = root.AddComponent<Player::Caffe::PlayerCaffe>(
            Player::Caffe::PlayerCaffe::Parts{storage, movement, animations, effects});
        // Capacity and item kind are set on the player after construction; the storage is not
        // given them here.
        player->capacity = tuning.capacity;
        player->storageItem = carriedKind;
        // The indicator gets handles to objects of this same tree, so each built player points
        // with its own arrow.
        player->targetIndicator.carrier = root.Self();
        player->targetIndicator.indicatorHolder = indicator->Self();
        player->targetIndicator.arrow = arrow->Self();
        // Each skin lists one object, the parent of all its parts, so switching that object
        // switches the whole outfit.
        player->cafeSkin.skinMeshes = {cafeSkin->Self()};
        player->diveSkin.skinMeshes = {diveSkin->Self()};
        // Shares the storage with the player, so food handed over leaves the same stack that is
        // carried. The mask limits its search to hand-over spots.
        root.AddComponent<Items::FoodInventory>(storage, true, Engine::LayerMask::Of(CafeLayers::Receivers));
        // Gives the pickup its animation and layer at build time. CafeContext::Inject calls
        // SetData again with its own animation when it has a wallet, so keep the layer the same in
        // both places.
        root.AddComponent<Player::Caffe::CurrencyReceiver>()->SetData(tuning.receiveAnimation,
                                                                      Engine::LayerMask::Of(CafeLayers::Currency));
    };
    return p;
}

}  // namespace Content::Scripts::Cafe::CafePrefabs
