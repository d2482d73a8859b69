#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/sea/drops/FishDropSettings.h"

#include <vector>

namespace Content::Scripts::Services::Sea {
class SeaDropService;
}
namespace Content::Scripts::Sea::Fish {
class FishBar;
}

namespace Content::Scripts::Sea::Drops {

// A creature's loot: rolled once at its set-up and shown on its bar, handed to the drop service at
// its death, so the diver receives exactly what the bar showed.
class FishDrop : public Engine::Component {
public:
    FishDrop() { dropSettingsList.reserve(3); }
    explicit FishDrop(std::vector<FishDropSettings> list) : dropSettingsList(std::move(list)) {}

    void Init(Engine::Transform& root, Services::Sea::SeaDropService& service, Fish::FishBar* bar);
    // Rolls every entry's amount.
    void Init();
    void Drop();

    const std::vector<FishDropSettings>& DropSettingsList() const { return dropSettingsList; }
    std::vector<FishDropSettings>& EditDropSettingsList() { return dropSettingsList; }

private:
    std::vector<FishDropSettings> dropSettingsList;
    Engine::Transform* transform = nullptr;
    Fish::FishBar* fishBar = nullptr;
    Services::Sea::SeaDropService* seaDropService = nullptr;
};

}  // namespace Content::Scripts::Sea::Drops
