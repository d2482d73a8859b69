#pragma once

// Small stand-ins shared by the cafe test programs.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/cafe/items/IHandOverFeedback.h"
#include "game/cafe/kinds/CafeKinds.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CharacterPrefabAsset.h"
#include "game/config/Registries.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/items/ResourceItem.h"
#include "game/config/ResourceItemSO.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/frame/storage/StorageService.h"

#include <memory>
#include <vector>

namespace CafeTest {

// A save object that never touches the disk.
class MemorySave final : public Content::Scripts::Save::SavesDataObject {
public:
    bool Save() override { return true; }
    void Load() override {}
    void InitData(std::shared_ptr<Content::Scripts::Save::InitialSaveData>) override {}
};

// Records every pulse and tap.
class RecordingFeedback final : public Content::Scripts::Cafe::Items::IHandOverFeedback {
public:
    void PlayLightPulse() override { ++pulses; }
    void PlayTap(const Engine::Vector3& position) override { taps.push_back(position); }
    int pulses = 0;
    std::vector<Engine::Vector3> taps;
};

// The cafe's shipped kinds, as the game's setup registers them, for reading cafe layouts.
inline Content::Scripts::Config::Registries CafeRegistries() {
    Content::Scripts::Config::Registries registries;
    Content::Scripts::Cafe::RegisterCafeKinds(registries.Get<Content::Scripts::Cafe::CafeKinds>());
    return registries;
}

// The player's capsule and animator graph as the game ships them, read once.
inline const Content::Scripts::Config::CharacterPrefabAsset& ShippedPlayerBody() {
    static Content::Scripts::Config::AssetDatabase assets(REEF_SOURCE_ASSETS);
    return assets.Load<Content::Scripts::Config::CharacterPrefabAsset>("CafePlayer");
}

// A storage service over a memory save.
inline Content::Scripts::Storage::StorageService* MakeStorageService(Engine::World& world, bool hapticEnabled = true) {
    auto* go = world.CreateGameObject("StorageService");
    auto* storage = go->AddComponent<Content::Scripts::Storage::StorageService>();
    auto save = std::make_shared<MemorySave>();
    save->GameSettings().SetHapticEnabled(hapticEnabled);
    storage->SetData(nullptr, save);
    return storage;
}

// An item template: a box mesh of the given size centred on the item's origin.
inline Engine::Prefab ItemPrefab(const Engine::Vector3& size) {
    Engine::Prefab p;
    p.name = "Item";
    p.build = [size](Engine::GameObject& root) {
        auto* renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer->mesh = Engine::MeshBuilder::Box(size);
        root.AddComponent<Content::Scripts::Cafe::Items::ResourceItem>(renderer);
    };
    return p;
}

// Item kinds with their templates, as the scene assembly registers them.
struct Kinds {
    Content::Scripts::Cafe::Items::ItemTemplateLibrary templates;
    Content::Scripts::SO::ResourceItemSO raw{"Raw fish", Content::Scripts::SO::EResourceType::RawFish, "RawItem"};
    Content::Scripts::SO::ResourceItemSO cooked{"Cooked fish", Content::Scripts::SO::EResourceType::CookedFish,
                                                "CookedItem"};
    Content::Scripts::SO::ResourceItemSO money{"Money", Content::Scripts::SO::EResourceType::Money, "MoneyItem"};
    explicit Kinds(const Engine::Vector3& size = {0.3f, 0.2f, 0.4f},
                   const Engine::Vector3& moneySize = {0.2f, 0.05f, 0.2f}) {
        templates.Register("RawItem", ItemPrefab(size));
        templates.Register("CookedItem", ItemPrefab(size));
        templates.Register("MoneyItem", ItemPrefab(moneySize));
    }
};

}  // namespace CafeTest
