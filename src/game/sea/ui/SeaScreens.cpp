/*
 * Turns a layout asset into live screens by looking up nodes by name, adding view components to
 * them and passing each its parts. The HUD object and its canvas come first, because the layout is
 * built under that object's transform. The component pointers are then gathered into one Parts
 * value for MainScreenSeaView, which SeaUiService later receives together with the fade. The
 * helpers here return null for a node the layout lacks. Views are only wired here;
 * SeaUiService::InitScreens does their first setup.
 */
#include "game/sea/ui/SeaScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/UiParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/cafe/ui/UIResourceView.h"
#include "game/config/AssetDatabase.h"
#include "game/frame/scopes/SceneContext.h"
#include "game/frame/ui/CustomFill.h"
#include "game/frame/ui/FillScreenView.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/ui/MainScreenSeaView.h"
#include "game/sea/ui/SeaScreensConfig.h"
#include "game/sea/ui/SeaUiService.h"
#include "game/sea/ui/UiBossBarView.h"
#include "game/sea/ui/UiEndBannerView.h"
#include "game/sea/ui/UiOxygenTimer.h"
#include "game/sea/ui/UiParticleDrop.h"

namespace Content::Scripts::UI {

namespace {

using Engine::GameObject;
using Engine::UiView;

// Over the depth bar and the stick (0); the fade in the HUD's last node covers them too.
constexpr int HudSortOrder = 5;

// Turns one layout node into a resource counter, finding its children by path: "RawFish" leads to
// "RawFish/Amount" and "RawFish/Icon". The icon is optional, so Has is asked before Get and null
// is passed on when it is absent. The last part is the image on the node itself. Returns null when
// the layout has no such node.
UIResourceView* Counter(const UiView& view, const std::string& name, SO::EResourceType type) {
    GameObject* go = view.Object(name);
    if (!go) return nullptr;
    auto* counter = go->AddComponent<UIResourceView>();
    counter->SetData({type, view.Get<Engine::Text>(name + "/Amount"),
                      view.Has(name + "/Icon") ? view.Get<Engine::Image>(name + "/Icon") : nullptr,
                      go->GetComponent<Engine::Image>()});
    return counter;
}

// The fill works on the RectTransform of the very node it is added to. A missing node gives null,
// which UiBossBarView checks for before each use.
CustomFill* Fill(const UiView& view, const std::string& path) {
    GameObject* go = view.Object(path);
    if (!go) return nullptr;
    auto* fill = go->AddComponent<CustomFill>();
    fill->SetData(go->GetComponent<Engine::RectTransform>());
    return fill;
}

// The component goes on the banner's root while the pop scales only its "Panel" child, so anything
// else under the root keeps its size.
UiEndBannerView* Banner(const UiView& view, const std::string& name, const SeaScreensConfig& config) {
    GameObject* go = view.Object(name);
    if (!go) return nullptr;
    auto* banner = go->AddComponent<UiEndBannerView>();
    banner->SetData({view.Get<Engine::RectTransform>(name + "/Panel"), config.BannerPopDuration,
                     config.BannerHoldDuration});
    // Hidden until UiEndBannerView::Play activates the object again.
    go->SetActive(false);
    return banner;
}

// A burst of catch particles in the counter's colour, flying for the configured time.
Engine::Prefab BurstPrefab(const char* name, Engine::Color color, float flightTime) {
    Engine::UiParticleEmitterSettings settings;
    settings.color = color;
    // The bounds lie 15% either side of the configured time, so a flight of 0.7 s gives 0.595 to
    // 0.805 s.
    settings.flightTimeMin = flightTime * 0.85f;
    settings.flightTimeMax = flightTime * 1.15f;
    settings.startSize = 22.0f;
    // The lambda copies settings because the returned prefab outlives this function's local
    // variable.
    return Engine::Prefab{name,
                          [settings](GameObject& root) {
                              root.AddComponent<Engine::RectTransform>();
                              root.AddComponent<Engine::UiParticleEmitter>(settings);
                              // Added after the emitter, which UiParticleDrop::Awake looks up on
                              // this same object.
                              root.AddComponent<UiParticleDrop>();
                          },
                          false};
}

}  // namespace

void SeaScreens::Build(Scopes::SceneContext& scene) {
    Engine::World& world = scene.World;
    const SeaScreensConfig& config = scene.Assets.Load<SeaScreensConfig>("ui/SeaScreens");

    GameObject* hud = world.CreateGameObject("MainScreenSea");
    auto* canvas = hud->AddComponent<Engine::Canvas>();
    canvas->sortOrder = HudSortOrder;
    // The sea's own canvas look: the depth bar's.
    if (auto* depthCanvas = world.FindObjectOfType<Engine::Canvas>()) {
        canvas->referenceResolution = depthCanvas->referenceResolution;
        canvas->matchWidthOrHeight = depthCanvas->matchWidthOrHeight;
        canvas->matchShorterSide = depthCanvas->matchShorterSide;
    }
    hud->AddComponent<Engine::RectTransform>();
    // Node paths used below, such as "Oxygen/Gauge/Arrow", are resolved through this view, so it
    // has to exist before any part is collected.
    UiView view = Engine::UiBuilder::Build(config.Hud->Layout, hud->GetTransform());

    MainScreenSeaView::Parts parts;
    parts.fishCounter = Counter(view, "RawFish", SO::EResourceType::RawFish);
    parts.pearlCounter = Counter(view, "Pearl", SO::EResourceType::Pearl);
    // Without an "Oxygen" node no timer is made and its entry in parts is left unset; the boss bar
    // below works the same way.
    if (GameObject* oxygen = view.Object("Oxygen")) {
        auto* timer = oxygen->AddComponent<UiOxygenTimer>();
        timer->SetData({view.Get<Engine::RectTransform>("Oxygen/Gauge/Arrow"),
                        view.Get<Engine::RectTransform>("Oxygen/Gauge"), view.Get<Engine::Image>("Oxygen/Gauge/Fill"),
                        view.Get<Engine::Text>("Oxygen/Gauge/Time"), config.ArrowSpeed});
        parts.uiOxygenTimer = timer;
    }
    if (GameObject* boss = view.Object("BossBar")) {
        auto* bar = boss->AddComponent<UiBossBarView>();
        // Order matters: the first fill drops at once on a hit, the second is the one that trails
        // behind it.
        bar->SetData({Fill(view, "BossBar/Hp"), Fill(view, "BossBar/White")});
        parts.uiBossBarView = bar;
    }
    // Comes from the world and not from the HUD layout.
    parts.uiDepthProgressView = world.FindObjectOfType<Sea::Level::UiDepthProgressView>();
    parts.uiWinView = Banner(view, "Win", config);
    parts.uiDeadView = Banner(view, "Dead", config);
    parts.uiNoOxygenView = Banner(view, "NoOxygen", config);
    parts.particleParent = &hud->GetTransform();
    // The catch's bursts come from the sea's pools.
    if (auto* pools = scene.Root.GetComponent<Services::Sea::SeaPoolService>()) {
        // A reference, so the two assignments below change the pool service's own templates. A
        // scene root without that service skips this step and the HUD is still built.
        Services::Sea::SeaPoolService::Templates& templates = pools->EditTemplates();
        templates.uiParticleFish = BurstPrefab("UiParticleFish", Engine::Color{1.0f, 0.62f, 0.25f, 1.0f}, config.BurstFlightTime);
        templates.uiParticlePearl = BurstPrefab("UiParticlePearl", Engine::Color{0.95f, 0.95f, 1.0f, 1.0f}, config.BurstFlightTime);
    }
    auto* main = hud->AddComponent<MainScreenSeaView>();
    // The parts are moved out here, so nothing may read them afterwards.
    main->SetData(std::move(parts));

    // Stays null when the layout has no "Fade" node; SeaUiService::InitScreens then simply skips
    // the fade.
    FillScreenView* fill = nullptr;
    if (GameObject* fade = view.Object("Fade")) {
        fill = fade->AddComponent<FillScreenView>();
        fill->SetData(fade->GetComponent<Engine::Image>());
    }

    Engine::Transform& root = scene.Root.GetTransform();
    // Both services are created as children of the scene's root object, not of the HUD.
    world.CreateGameObject("SeaUiService", &root)->AddComponent<Services::Sea::SeaUiService>()->SetData({main, fill});
    world.CreateGameObject("SeaTransitionService", &root)
        ->AddComponent<Sea::Transition::SeaTransitionService>()
        ->SetData(config.TransitionDuration);
}

}  // namespace Content::Scripts::UI
