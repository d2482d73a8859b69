/*
 * CafeFixture builds one test world around a single storage service, and the wallet, haptics,
 * markers and areas it makes all work on that service, so a test can prepare or inspect their
 * state through Save(). A test makes its configs with Config first and then hands them to
 * MakeMarker or MakeArea. The experience service appears on the first call of Experience(), so a
 * test that never asks for levels runs without one.
 */
#pragma once

// A small cafe for the area and marker tests: a memory save, a wallet, a level table, a still or
// dragging stick and haptics that record when they pulse.

#include "CafeTestSupport.h"
#include "support/TestWorld.h"
#include "engine/core/Time.h"
#include "game/audio/HapticService.h"
#include "game/cafe/area/SimplePurchasableObject.h"
#include "game/cafe/input/IInputService.h"
#include "game/cafe/marker/Marker.h"
#include "game/config/MarkerSO.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/ExperienceStorageSO.h"
#include "game/economy/Wallet.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace CafeTest {

// SetEnabled is ignored and IsEnabled stays true, so the only way to change this input is to write
// axis; zero means the stick is at rest.
class StickInput final : public Content::Scripts::Services::IInputService {
public:
    Engine::Vector2 Axis() const override { return axis; }
    bool IsEnabled() const override { return true; }
    void SetEnabled(bool) override {}
    Engine::Vector2 axis{0.0f};
};

struct CafeFixture {
    using MarkerSO = Content::Scripts::SO::MarkerSO;
    using Marker = Content::Scripts::Cafe::Markers::Marker;
    using Area = Content::Scripts::Cafe::Area::SimplePurchasableObject;

    // Plain services outlive the scene objects that subscribed to them.
    Content::Scripts::SO::ExperienceStorageSO levels;
    // Members are destroyed in reverse order: tw goes first with its scene objects, then this
    // service, then the levels it was built on.
    std::unique_ptr<Content::Scripts::Services::ExperienceService> experience;
    TestSupport::TestWorld tw;
    // Needs tw above it, and wallet below it dereferences this pointer, so the three must keep
    // their order.
    Content::Scripts::Storage::StorageService* storage = MakeStorageService(tw.World());
    Content::Scripts::Player::Caffe::Wallet wallet{*storage};
    StickInput input;
    Content::Scripts::Services::HapticService* haptic = nullptr;
    std::vector<double> pulses;
    std::deque<MarkerSO> configs;  // stable addresses for the markers

    CafeFixture() {
        haptic = tw.Create("Haptics")->AddComponent<Content::Scripts::Services::HapticService>();
        haptic->Construct(*storage);
        // The lambda holds this, so the fixture has to stay where it was constructed.
        haptic->SetPulse([this] { pulses.push_back(Engine::Time::TimeSinceStart()); });
        // Levels 1..4 shown, 100 experience each.
        for (int i = 0; i < 4; ++i) levels.data.push_back({100, {}});
    }

    Content::Scripts::Save::SavesDataObject& Save() { return storage->SavesDataObject(); }

    Content::Scripts::Services::ExperienceService& Experience() {
        Save().General().SetFirstLaunch();  // no level-start report without an analytics log
        if (!experience) experience = std::make_unique<Content::Scripts::Services::ExperienceService>(levels, *storage);
        return *experience;
    }

    MarkerSO& Config(const std::string& id, int cost, int requiredLevel = 1, float completeTime = 2.0f,
                     std::vector<const MarkerSO*> required = {}) {
        // emplace_back on a deque leaves references to earlier elements valid, so a test may keep
        // several Config results at once.
        MarkerSO& c = configs.emplace_back();
        c.Name = id;
        c.SaveID = id;
        c.Cost = cost;
        c.BaseCompleteTime = completeTime;
        c.RequiredLevel = requiredLevel;
        // Reads SaveID through the pointer, so a required config must be non-null and made before
        // the one that needs it.
        for (const MarkerSO* r : required) c.RequiredMarkers.push_back({r->SaveID, r});
        return c;
    }

    Marker* MakeMarker(const MarkerSO& config, Engine::Transform* parent = nullptr) {
        auto* m = tw.Create(("Marker " + config.SaveID).c_str(), parent)->AddComponent<Marker>();
        m->SetData(&config, nullptr, nullptr);
        m->Construct(wallet, nullptr, input, *storage, nullptr, haptic);
        return m;
    }

    // An area with its model and its marker.
    template <class T = Area>
    T* MakeArea(const MarkerSO& config) {
        auto* go = tw.Create(("Area " + config.SaveID).c_str());
        // The model is a child of its own, so it can be hidden while the marker beside it stays in
        // view.
        auto* model = tw.Create("Model", &go->GetTransform());
        auto* area = go->AddComponent<T>();
        area->SetData(MakeMarker(config, &go->GetTransform()), &model->GetTransform());
        area->Construct(*storage);
        return area;
    }
};

}  // namespace CafeTest
