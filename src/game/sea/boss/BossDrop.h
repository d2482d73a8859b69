#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sea/drops/FishDropSettings.h"

#include <vector>

namespace Content::Scripts::Services::Sea {
class SeaDropService;
}

namespace Content::Scripts::Sea::Boss {

// The boss's loot: every entry's amount rolled at the moment of its death and handed, in list
// order, to the drop service at the boss's position.
class BossDrop : public Engine::Component {
public:
    BossDrop() { dropSettingsList.reserve(3); }
    explicit BossDrop(std::vector<Drops::FishDropSettings> list) : dropSettingsList(std::move(list)) {}

    void Init(Engine::Transform& root, Services::Sea::SeaDropService* service);
    void Drop();

    const std::vector<Drops::FishDropSettings>& DropSettingsList() const { return dropSettingsList; }

private:
    std::vector<Drops::FishDropSettings> dropSettingsList;
    Engine::Ref<Engine::GameObject> transform;
    Services::Sea::SeaDropService* seaDropService = nullptr;
};

}  // namespace Content::Scripts::Sea::Boss
