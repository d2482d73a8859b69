/*
 * Adds the fish's services to the sea scene's root object and prepares the data the spawner needs.
 * Build first puts the blood effect into the pool templates, then adds the drop service and the
 * fish registry, and then loads and cross-checks the two config assets. The spawner is added last,
 * so it is never handed a placement that names an unknown kind.
 */
#include "game/sea/fish/kinds/SeaFishContent.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/FishLayers.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/fish/kinds/SeaFishKinds.h"
#include "game/sea/fish/kinds/SeaFishPlacement.h"
#include "game/sea/fish/kinds/SeaFishSpawner.h"
#include "game/sea/pools/SeaPoolService.h"

namespace Content::Scripts::Sea::Fish {

Engine::Prefab SeaFishContent::BloodEffect() {
    Engine::Prefab prefab;
    prefab.name = "ParticleFishBlood";
    prefab.build = [](Engine::GameObject& root) {
        Engine::ParticleSystemSettings s;
        s.duration = 0.5f;
        s.looping = false;
        s.playOnAwake = false;
        s.startLifetime = {0.4f, 0.8f};
        s.startSpeed = {0.4f, 1.2f};
        s.startSize = {0.12f, 0.25f};
        s.startColorA = {0.85f, 0.05f, 0.08f, 0.9f};
        s.startColorB = {0.55f, 0.0f, 0.05f, 0.8f};
        // With no continuous emission, the burst of 14 particles at time 0 is the whole effect.
        // The longest-lived particle is gone after 0.8 seconds, later than the 0.5 second
        // duration.
        s.rateOverTime = 0.0f;
        s.bursts.push_back({0.0f, 14});
        s.coneAngle = 180.0f;
        s.endSizeScale = 2.2f;
        s.fadeOut = true;
        s.simulationSpace = Engine::ParticleSimulationSpace::World;
        auto* system = root.AddComponent<Engine::ParticleSystem>(s);
        root.AddComponent<Pools::ParticleEffect>()->SetSystems({system});
    };
    return prefab;
}

void SeaFishContent::Build(Scopes::SceneContext& scene) {
    Engine::GameObject& services = scene.Root;
    // Without a pool service the blood template is skipped and the rest of the set-up goes on.
    if (auto* pools = services.GetComponent<Services::Sea::SeaPoolService>())
        pools->EditTemplates().particleFishBlood = BloodEffect();
    services.AddComponent<Services::Sea::SeaDropService>();
    services.AddComponent<Services::Sea::SeaFishService>()->SetObstacleMask(Engine::LayerMask::Of(FishLayers::Obstacles));

    const auto& kinds = scene.Assets.Load<SeaFishKinds>("SeaFishKinds");
    const auto& placement = scene.Assets.Load<SeaFishPlacement>("SeaFishPlacement");
    SeaFishPlacement::CheckKinds(kinds, placement, scene.Assets.DisplayPath("SeaFishPlacement"));
    // The spawner keeps these addresses and reads them in Start, so the loaded assets have to stay
    // alive until then.
    services.AddComponent<SeaFishSpawner>()->SetData(&kinds, &placement);
}

void AddSeaFish(GameContent& game) { game.AddSeaContent(&SeaFishContent::Build); }

}  // namespace Content::Scripts::Sea::Fish
