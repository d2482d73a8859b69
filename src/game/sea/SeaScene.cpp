/*
 * Turns the sea's scene file into a running scene and registers the sea's content with the game.
 * AddSeaScene queues the content builders, StartDive stores a level index and asks for the scene,
 * and Build loads the files, sets up water, camera and depth bar, and hands the level templates to
 * the level service. Order matters throughout: files are read before objects are made, and the
 * pool service joins the scene root before later builders look for it there.
 */
#include "game/sea/SeaScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sway.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AnalyticsManager.h"
#include "game/config/AssetDatabase.h"
#include "game/config/ConfigReader.h"
#include "game/config/Registries.h"
#include "game/config/UiLayoutAsset.h"
#include "game/config/VectorFields.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/GameContent.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/frame/scopes/ProjectContext.h"
#include "game/sea/level/SeaKinds.h"
#include "game/sea/level/SeaLevelLayout.h"
#include "game/sea/level/SeaLevelPrefab.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/weapon/WeaponPrefab.h"
#include "game/sea/level/UiDepthProgressView.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/ui/SeaScreens.h"

#include "game/sea/bonus/SeaBonusContent.h"
#include "game/sea/boss/OctoBossPrefab.h"
#include "game/sea/boss/OctoBossTemplateSO.h"
#include "game/sea/fish/kinds/SeaFishContent.h"
#include "game/sea/player/DiverSceneContent.h"

#include <memory>
#include <set>

namespace Content::Scripts::Sea::Scene {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// assets/scenes/Sea.json: the water and the view every level shares, and the list of levels.
struct SeaSceneLayout {
    // A name's position here is its level index, so reordering the file changes which level an
    // index opens.
    std::vector<std::string> Levels;
    float FogStart = 6.0f;
    float FogEnd = 42.0f;
    Engine::Color AmbientColor{0.35f, 0.55f, 0.65f, 1.0f};
    Engine::Color LightColor{0.8f, 0.95f, 1.0f, 1.0f};
    float LightIntensity = 0.7f;
    Engine::Color SurfaceColor{0.65f, 0.9f, 0.95f, 0.55f};
    Engine::Vector2 CanvasSize{540.0f, 960.0f};

    // LightIntensity and CanvasSize may be left out of the file and then stay at 0.7 and 540 by
    // 960.
    void Read(Config::ConfigReader& r) {
        r.Read("Levels", Levels);
        if (Levels.empty()) r.Fail("Levels", "expected at least one level");
        std::set<std::string> seen;
        for (size_t i = 0; i < Levels.size(); ++i) {
            // Each name becomes part of a file path, so separators and dots are refused: Reef
            // passes, while Reef.json and a/Reef fail.
            if (Levels[i].empty() || Levels[i].find_first_of("/\\.") != std::string::npos)
                r.Fail("Levels", "expected file names under scenes/, item " + std::to_string(i) + " is \"" + Levels[i] + "\"");
            // insert reports false in second when the name is already in the set, so in the list
            // A, B, A the third item fails.
            if (!seen.insert(Levels[i]).second) r.Fail("Levels", "expected each level once, \"" + Levels[i] + "\" is listed twice");
        }
        r.Read("FogStart", FogStart, Config::Range<float>{0.0f, 500.0f});
        r.Read("FogEnd", FogEnd, Config::Range<float>{0.1f, 1000.0f});
        // The two ranges alone would accept FogStart 50 with FogEnd 10. Equal distances are
        // refused too, which keeps the fog band wider than zero.
        if (FogEnd <= FogStart) r.Fail("FogEnd", "expected a distance beyond FogStart");
        Config::ReadColor(r, "AmbientColor", AmbientColor);
        Config::ReadColor(r, "LightColor", LightColor);
        r.ReadOr("LightIntensity", LightIntensity, 0.7f, Config::Range<float>{0.0f, 4.0f});
        Config::ReadColor(r, "SurfaceColor", SurfaceColor);
        if (r.Has("CanvasSize")) Config::ReadVector(r, "CanvasSize", CanvasSize, Config::Range<float>{100.0f, 8000.0f});
    }
};

// Build and LevelNames both load through here, so the list of levels passes the same checks
// whichever of them asks.
SeaSceneLayout LoadSceneLayout(Config::AssetDatabase& assets) {
    const std::filesystem::path file = assets.Root() / "scenes" / "Sea.json";
    const nlohmann::json doc = Config::AssetDatabase::ReadJsonFile(file);
    SeaSceneLayout layout;
    Config::ConfigReader reader(doc, file.string(), "", &assets);
    layout.Read(reader);
    reader.Finish();
    return layout;
}

void BuildWater(Engine::World& world, const SeaSceneLayout& layout) {
    Engine::RenderSettings& look = world.GetSystem<Engine::RenderSettings>();
    look.fog = true;
    look.fogStart = layout.FogStart;
    look.fogEnd = layout.FogEnd;
    look.ambientColor = layout.AmbientColor;
    look.lightColor = layout.LightColor;
    look.lightIntensity = layout.LightIntensity;
    // Points mostly downward, as light from the surface does. The raw vector is about 1.08 long,
    // so it is scaled to length 1.
    look.lightDirection = Engine::Math::Normalized(Vector3{0.2f, -1.0f, -0.35f});
    // No ground to shadow: the soft shadows stay out of the water.
    look.shadowGroundHeight = -10000.0f;
    // The surface overhead, the bright ceiling of every dive, rising and falling slowly.
    GameObject* surface = world.CreateGameObject("Surface");
    auto material = std::make_shared<Engine::Material>(layout.SurfaceColor, true);
    material->glossiness = 0.9f;
    surface->AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::WavyPlane({200.0f, 80.0f}, 24, 0.25f, 7), material);
    surface->GetTransform().SetPosition({0.0f, 4.5f, -10.0f});
    surface->AddComponent<Engine::Sway>()->SetMotion({0.0f, 0.0f, 1.0f}, {0.0f, 0.15f, 0.0f}, 5.0f);
}

}  // namespace

// Loads the whole scene file just for the names, so a bad fog distance or colour stops this call
// as well.
std::vector<std::string> SeaScene::LevelNames(Config::AssetDatabase& assets) { return LoadSceneLayout(assets).Levels; }

void SeaScene::Build(Scopes::SceneContext& scene) {
    Engine::World& world = scene.World;
    const SeaSceneLayout layout = LoadSceneLayout(scene.Assets);
    const Level::SeaKinds& kinds = scene.Registries.Get<Level::SeaKinds>();
    // Every level is read (and checked) before the dive starts, so a broken one never waits for its pier.
    auto bossLook =
        std::make_shared<const Boss::OctoBossTemplateSO>(scene.Assets.Load<Boss::OctoBossTemplateSO>(Boss::OctoBossPrefab::AssetName));
    // Templates are pushed in the order of Levels, which keeps a template's position equal to its
    // level index. Each one holds its own layout, while the boss look is a single object shared by
    // all of them.
    std::vector<Engine::Prefab> levels;
    for (const std::string& name : layout.Levels)
        levels.push_back(Level::SeaLevelPrefab::Make(
            name, std::make_shared<const Level::SeaLevelLayout>(Level::SeaLevelLayout::Load(scene.Assets, name)), kinds,
            bossLook));

    // Comes after the level files have loaded, so a broken file stops the build before this
    // function has put an object into the world.
    BuildWater(world, layout);

    // The rendering camera; the diver's follow camera drives it.
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The empty background takes the fog colour, so distant shapes fade into it without a visible
    // edge. BuildWater leaves that colour as it is, since the scene file has no key for it.
    camera->backgroundColor = world.GetSystem<Engine::RenderSettings>().fogColor;

    // The depth bar at the screen's edge (the stick is the diver's).
    GameObject* hud = world.CreateGameObject("Hud");
    auto* canvas = hud->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = layout.CanvasSize;
    canvas->matchWidthOrHeight = 0.0f;
    canvas->matchShorterSide = true;
    hud->AddComponent<Engine::RectTransform>();
    GameObject* depth = world.CreateGameObject("DepthProgress", &hud->GetTransform());
    depth->AddComponent<Engine::RectTransform>()->StretchToParent();
    auto* depthView =
        depth->AddComponent<Level::UiDepthProgressView>(scene.Assets.Load<Config::UiLayoutAsset>("ui/SeaDepthBar").Layout);

    // The dive reports to analytics.
    world.CreateGameObject("AnalyticsManager")->AddComponent<Analytics::AnalyticsManager>();

    // The sea's service objects, where the installer's component bindings find them. The pools come
    // first: every content after this one adds the templates of what it repeats.
    scene.Root.AddComponent<Services::Sea::SeaPoolService>();
    Engine::Transform& root = scene.Root.GetTransform();
    // Gathers what the level service needs, so both the templates and the depth view have to exist
    // by now. The templates are moved out, and levels must not be read after that.
    Level::SeaLevelService::Parts levelParts;
    levelParts.seaLevels = std::move(levels);
    levelParts.depthView = depthView;
    world.CreateGameObject("SeaLevelService", &root)->AddComponent<Level::SeaLevelService>()->SetData(std::move(levelParts));
}

// Gives false when there is no project context, and otherwise whatever LoadScene reports.
bool SeaScene::StartDive(Engine::World& world, int levelIndex) {
    auto* project = world.FindObjectOfType<Scopes::ProjectContext>(true);
    if (!project) {
        Engine::Log::Error("No dive: the game's application services are not there");
        return false;
    }
    Engine::Container& app = project->GetContainer();
    // The index is stored before the scene is requested, so it is already in place when the sea
    // gets built.
    app.Resolve<Services::LevelSelectorService>().SetLevelIndex(levelIndex);
    return app.Resolve<Services::SceneService>().LoadScene(
        app.Resolve<Services::AssetProviderService>().GameData().SeaSceneName());
}

void AddSeaScene(GameContent& game) {
    // Build looks up piece kinds in this same registry while making the levels, so they have to be
    // registered before it runs.
    Level::RegisterSeaPieces(game.Registries().Get<Level::SeaKinds>().pieces);
    // The water and its camera first: the diver's content puts its follow camera on that camera.
    game.AddSeaContent(&SeaScene::Build);
    // The HUD, its banners and the end of the dive, over the water's depth bar.
    game.AddSeaContent(&UI::SeaScreens::Build);
    // These builders rely on what the first one made. The bonus content, for example, looks for
    // the pool service on the scene root and leaves out its oxygen drop template when it finds
    // none.
    Content::Scripts::Sea::Player::AddDiverContent(game);
    Fish::AddSeaFish(game);
    Weapons::AddWeaponContent(game);
    Bonus::AddSeaBonuses(game);
    Boss::AddOctoBossContent(game);
}

}  // namespace Content::Scripts::Sea::Scene
