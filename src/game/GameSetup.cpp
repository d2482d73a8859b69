/*
 * Loads and checks the configuration, registers a builder for each of the boot, cafe and sea
 * scenes, and loads the boot scene. Whichever builder runs first creates the application object
 * with its services and container; later ones find it and reuse it. A scene is then built in a
 * fixed order: root object, added content, container and bindings, injection, and finally the work
 * left for after wiring. Everything the builders need sits in one State that they share with
 * GameSetup, so it outlives the GameSetup object.
 */
#include "game/GameSetup.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerError.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioService.h"
#include "game/audio/HapticService.h"
#include "game/audio/SoundDataSO.h"
#include "game/config/AssetDatabase.h"
#include "game/config/Registries.h"
#include "game/economy/ExperienceStorageSO.h"
#include "game/config/ConfigError.h"
#include "game/config/ConfigReader.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/BootLoader.h"
#include "game/frame/boot/GameDataSO.h"
#include "game/frame/boot/SceneService.h"
#include "game/cafe/passive/PassiveCafeConfig.h"
#include "game/cafe/scene/CaffeInstaller.h"
#include "game/ProjectInstaller.h"
#include "game/frame/installers/ScriptablesInstaller.h"
#include "game/sea/SeaInstaller.h"
#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDataObjectJson.h"
#include "game/frame/save/SaveDataObjectPrefs.h"
#include "game/cafe/scene/GameplayScope.h"
#include "game/sea/GameplaySeaScope.h"
#include "game/frame/scopes/ProjectContext.h"
#include "game/frame/storage/StorageService.h"
#include "game/items/ItemPrefabs.h"
#include "game/items/ItemTemplateLibrary.h"
#include "game/config/TemplateLibrary.h"
#include "game/config/LevelUpRewardsConfig.h"
#include "game/config/SeaItemSO.h"
#include "game/upgrades/PlayerSeaUpgradeSO.h"
#include "game/sea/player/DiverSceneContent.h"
#include "game/sea/player/DiverTemplateSO.h"
#include "game/sea/weapon/WeaponSO.h"
#include "game/sea/weapon/WeaponTemplateSO.h"


namespace Content::Scripts {

// Chooses the class that holds the saves: Prefs gives a SaveDataObjectPrefs, File a
// SaveDataObjectJson.
enum class SaveBackend { File, Prefs };

namespace Config {
template <>
struct EnumNames<SaveBackend> {
    // The spellings used in configuration. A new backend needs a row here and a branch in
    // ApplicationContainer, where everything but Prefs ends up as the JSON one.
    static constexpr std::pair<const char*, SaveBackend> values[] = {{"File", SaveBackend::File},
                                                                     {"Prefs", SaveBackend::Prefs}};
};
}  // namespace Config

namespace {

// assets/scenes/Boot.json: how the boot scene sets up the application services.
struct BootLayout {
    SaveBackend saveBackend = SaveBackend::File;
    void Read(Config::ConfigReader& reader) { reader.ReadOr("saveBackend", saveBackend, SaveBackend::File); }
};

// Called within Start's try block, so a ConfigError raised while reading becomes a failed result
// there.
BootLayout ReadBootLayout(const std::filesystem::path& assetsRoot) {
    BootLayout layout;
    const std::filesystem::path file = assetsRoot / "scenes" / "Boot.json";
    const nlohmann::json doc = Config::AssetDatabase::ReadJsonFile(file);
    Config::ConfigReader reader(doc, file.string(), "", nullptr);
    layout.Read(reader);
    reader.Finish();
    return layout;
}

}  // namespace

// Shared between GameSetup and the scene builders registered with the world.
struct GameSetup::State {
    // Not owned; the world must outlive each use of this State.
    Engine::World* world = nullptr;
    std::filesystem::path assetsRoot;
    Config::Registries registries;
    std::shared_ptr<Config::AssetDatabase> assets;
    // Points at the asset inside the database while sharing ownership of the database itself, so
    // whoever holds it keeps the configuration loaded.
    std::shared_ptr<SO::GameDataSO> gameData;
    // Points into assets and stays valid because State holds the database too.
    const Sounds::SoundDataSO* soundData = nullptr;
    Installers::ScriptablesInstaller scriptables;
    std::shared_ptr<Save::InitialSaveData> initialSaveData;
    BootLayout boot;
    // Each list runs in the order of adding, every time its scene is built.
    std::vector<ContentBuilder> bootContent;
    std::vector<ContentBuilder> cafeContent;
    std::vector<ContentBuilder> seaContent;
    bool started = false;

    void BuildBoot(Engine::World& world, Engine::Scene& scene);
    template <class Installer, class Scope>
    Scope& BuildPlayable(Engine::World& world, Engine::Scene& scene, const char* rootName,
                         const std::vector<ContentBuilder>& content);
    Engine::Container& ApplicationContainer(Engine::World& world);
    void AddAudioService(Engine::World& world, Engine::GameObject& project);
    void WireScene(Engine::World& world, Engine::Scene& scene, Engine::Container& container);
};

Engine::Container& GameSetup::State::ApplicationContainer(Engine::World& w) {
    // The ProjectContext object is itself the mark that the services exist, so no separate flag
    // has to be kept in step.
    if (auto* project = w.FindObjectOfType<Scopes::ProjectContext>(true)) return project->GetContainer();

    // First boot of this run: the application services, kept across every scene change.
    Engine::GameObject* project = w.CreateGameObject("ProjectContext");
    // Without this the services would go away with the scene that happened to create them.
    w.DontDestroyOnLoad(project);
    auto* context = project->AddComponent<Scopes::ProjectContext>(assets);
    project->AddComponent<Services::SceneService>();
    auto* storage = project->AddComponent<Storage::StorageService>();
    std::shared_ptr<Save::SavesDataObject> backend;
    if (boot.saveBackend == SaveBackend::Prefs) backend = std::make_shared<Save::SaveDataObjectPrefs>();
    else backend = std::make_shared<Save::SaveDataObjectJson>();
    // The storage receives its starting save and backend before anything is injected, so services
    // that ask for it find it filled.
    storage->SetData(initialSaveData, std::move(backend));
    project->AddComponent<Services::AssetProviderService>(gameData);
    project->AddComponent<Services::HapticService>();
    AddAudioService(w, *project);
    auto* installer = project->AddComponent<Installers::ProjectInstaller>();

    // The order matters from here on: all bindings go in first, then the container starts, and the
    // object's own components are injected last, when what they ask for is bound.
    Engine::Container& container = context->GetContainer();
    container.BindInstance<Engine::World>(w);
    // Both scenes show the same items; stacks and piles copy them by name.
    container.BindInstance<Cafe::Items::ItemTemplateLibrary>(registries.Get<Cafe::Items::ItemTemplateLibrary>());
    installer->InstallBindings(container);
    scriptables.InstallBindings(container);
    container.Start();
    // The kept object is injected once, in the call that creates it; later scenes return early
    // above.
    container.InjectGameObject(*project);
    return container;
}

// The audio service with its music, ambience and loop sources, as a child of the kept object.
void GameSetup::State::AddAudioService(Engine::World& w, Engine::GameObject& project) {
    // As a child of the project object it is kept across scene changes along with it.
    Engine::GameObject* root = w.CreateGameObject("AudioService", &project.GetTransform());
    auto makeSource = [&](const char* name, const char* group) {
        auto* source = w.CreateGameObject(name, &root->GetTransform())->AddComponent<Engine::AudioSource>();
        source->SetOutputGroup(group);
        source->loop = true;
        return source;
    };
    // Music and ambience share the Music output group, so they are controlled together, while the
    // looped source goes to Fx.
    Engine::AudioSource* music = makeSource("MusicSource", "Music");
    Engine::AudioSource* ambient = makeSource("AmbientSource", "Music");
    Engine::AudioSource* looped = makeSource("LoopedSource", "Fx");
    // Ambient comes before music in this call. All three sources have the same type, so the
    // compiler would not notice a swap.
    root->AddComponent<Services::AudioService>()->SetData(Services::AudioService::DefaultSourceTemplate(), soundData,
                                                          ambient, music, looped);
}

void GameSetup::State::WireScene(Engine::World& w, Engine::Scene& scene, Engine::Container& container) {
    container.Start();
    // Every component placed in the scene gets its Construct, in creation order.
    container.InjectScene(w, scene);
}

void GameSetup::State::BuildBoot(Engine::World& w, Engine::Scene& scene) {
    // Comes first because the scene's container is created from the application's one.
    Engine::Container& application = ApplicationContainer(w);
    Engine::GameObject* root = w.CreateGameObject("BootLoader");
    root->AddComponent<BootLoader>();
    Scopes::SceneContext context{w, scene, *root, *assets, *gameData, registries, {}};
    // Content is built before wiring, so the objects it creates are in the scene when InjectScene
    // goes through it.
    for (auto& build : bootContent) build(context);
    WireScene(w, scene, Engine::Container::CreateForScene(scene, application));
    // Called after injection, so whatever it runs finds the scene's components already
    // constructed.
    context.RunAfterWiring();
}

// The common path of the cafe and sea scenes, which differ in installer, scope, root name and
// content. Unlike the boot scene, they have bindings of their own.
template <class Installer, class Scope>
Scope& GameSetup::State::BuildPlayable(Engine::World& w, Engine::Scene& scene, const char* rootName,
                                       const std::vector<ContentBuilder>& content) {
    Engine::Container& application = ApplicationContainer(w);
    Engine::GameObject* root = w.CreateGameObject(rootName);
    // Installer and scope are components of the scene's root, so they are injected with the rest
    // of the scene.
    auto* installer = root->AddComponent<Installer>();
    Scope* scope = root->AddComponent<Scope>();
    Scopes::SceneContext context{w, scene, *root, *assets, *gameData, registries, {}};
    for (auto& build : content) build(context);
    Engine::Container& container = Engine::Container::CreateForScene(scene, application);
    // Has to come before WireScene, which starts the container and injects from it.
    installer->InstallBindings(container);
    WireScene(w, scene, container);
    context.RunAfterWiring();
    // Returned for steps that must wait until the scene is wired: the sea builder starts its
    // sequence on it, the cafe builder ignores it.
    return *scope;
}

GameSetup::GameSetup(Engine::World& world, std::filesystem::path assetsRoot) : state(std::make_shared<State>()) {
    state->world = &world;
    state->assetsRoot = std::move(assetsRoot);
    // The database keeps the address of the registries, which stays fixed because State lives on
    // the heap and is shared, not copied.
    state->assets = std::make_shared<Config::AssetDatabase>(state->assetsRoot, &state->registries);
    // The configuration assets the application's services take through their constructors.
    auto& kinds = state->registries.Get<Installers::ConfigKinds>();
    kinds.Register<SO::GameDataSO>("GameDataSO");
    kinds.Register<SO::ExperienceStorageSO>("ExperienceStorageSO");
    kinds.Register<SO::PassiveCafeConfig>("PassiveCafeConfig");
    kinds.Register<SO::Upgrades::PlayerSeaUpgradeSO>("PlayerSeaUpgradeSO");
    kinds.Register<SO::Sea::DiverTemplateSO>("DiverTemplateSO");
    kinds.Register<SO::Weapons::WeaponSO>("WeaponSO");
    kinds.Register<SO::Weapons::WeaponTemplateSO>("WeaponTemplateSO");
    Content::Scripts::Sea::Player::RegisterDiverTemplate(state->registries, *state->assets);
    // Fills the same library that ApplicationContainer later binds for both scenes.
    Cafe::Items::ItemPrefabs::Register(state->registries.Get<Cafe::Items::ItemTemplateLibrary>(),
                                       state->registries.Get<SO::TemplateLibrary>());
}

// Gives up only this object's share of State; the registered builders hold their own, so the world
// can still build scenes afterwards.
GameSetup::~GameSetup() = default;

// Start loads the boot scene itself, so boot content must be added before it. Cafe and sea content
// counts from the next time that scene is built.
void GameSetup::AddBootContent(ContentBuilder builder) { state->bootContent.push_back(std::move(builder)); }
void GameSetup::AddCafeContent(ContentBuilder builder) { state->cafeContent.push_back(std::move(builder)); }
void GameSetup::AddSeaContent(ContentBuilder builder) { state->seaContent.push_back(std::move(builder)); }

// Needs a Start that got as far as loading GameDataSO; until then the pointer is null.
const SO::GameDataSO& GameSetup::GameData() const { return *state->gameData; }
Config::Registries& GameSetup::Registries() { return state->registries; }
Config::AssetDatabase& GameSetup::Assets() { return *state->assets; }

GameSetup::Result GameSetup::Start() {
    if (state->started) return Result::Failure(CompositionErrorExitCode, "The game has already been started");
    // Set before any loading, so a start that failed cannot be tried again on the same object.
    state->started = true;
    State& st = *state;
    try {
        // The provider and the bound configuration share the one loaded asset.
        st.gameData = std::shared_ptr<SO::GameDataSO>(
            st.assets, const_cast<SO::GameDataSO*>(&st.assets->Load<SO::GameDataSO>("GameDataSO")));
        // Scenes are registered by name, so a playable scene named like the boot scene would clash
        // with it.
        if (st.gameData->CaffeSceneName() == BootSceneName || st.gameData->SeaSceneName() == BootSceneName) {
            // Picks the field named in the error; if both are wrong, the cafe's is reported first.
            const bool cafe = st.gameData->CaffeSceneName() == BootSceneName;
            throw Config::ConfigError(st.assets->DisplayPath("GameDataSO"), cafe ? "CaffeSceneName" : "SeaSceneName",
                                      std::string("expected a playable scene, found the boot scene \"") +
                                          BootSceneName + "\"");
        }
        st.soundData = &st.assets->Load<Sounds::SoundDataSO>("SoundDataSO");
        // State keeps its own copy, and LoadAssets runs on that copy, which later installs its
        // bindings into the application container.
        st.scriptables = st.assets->Load<Installers::ScriptablesInstaller>("ScriptablesInstaller");
        st.scriptables.LoadAssets(*st.assets);
        // Read now though nothing uses them yet, so a broken one never waits for the player to reach it.
        st.assets->Load<SO::LevelUpRewardsConfig>("LevelUpRewardsConfig");
        // The results are dropped on purpose: loading is the check, and a bad file throws here.
        for (const char* sea : {"SeaRawFish", "SeaPearl", "SeaOxygen", "SeaExperience"}) st.assets->Load<SO::SeaItemSO>(sea);
        // Without it a new player would start with nothing: a missing file is as broken as a bad one.
        std::string initialError;
        const std::filesystem::path initialFile = st.assets->Root() / "config" / "InitialSaveData.json";
        st.initialSaveData = Save::InitialSaveData::LoadFromFile(initialFile, initialError);
        // This loader reports failure by a null result and a text, so it is turned into a
        // ConfigError to leave through the same catch as the others.
        if (!st.initialSaveData)
            throw Config::ConfigError(initialFile.string(), "", "cannot be read as the new player's save (" + initialError + ")");
        st.boot = ReadBootLayout(st.assetsRoot);
    } catch (const Config::ConfigError& error) {
        // The app prints it: one error, one line.
        return Result::Failure(ConfigErrorExitCode, error.what());
    }

    Engine::World& w = *st.world;
    // The scene builders keep the configuration alive for as long as the world can build scenes.
    std::shared_ptr<State> keep = state;
    // Each lambda copies the shared pointer, not the local reference, since it runs long after
    // Start has returned.
    w.RegisterScene(BootSceneName, [keep](Engine::World& world, Engine::Scene& scene) { keep->BuildBoot(world, scene); });
    w.RegisterScene(st.gameData->CaffeSceneName(), [keep](Engine::World& world, Engine::Scene& scene) {
        keep->BuildPlayable<Installers::CaffeInstaller, Scopes::GameplayScope>(world, scene, "CaffeContext",
                                                                                 keep->cafeContent);
    });
    w.RegisterScene(st.gameData->SeaSceneName(), [keep](Engine::World& world, Engine::Scene& scene) {
        // The sequence starts only after BuildPlayable has returned, when the scope has been
        // injected and the after-wiring work is done.
        keep->BuildPlayable<Installers::SeaInstaller, Scopes::GameplaySeaScope>(world, scene, "SeaContext",
                                                                                 keep->seaContent)
            .StartSequence();
    });
    // Only the boot scene and the application services are built here. A binding mistake in the
    // cafe or sea scene shows up when that scene is loaded, outside this try block.
    try {
        if (!w.LoadSceneNow(BootSceneName))
            return Result::Failure(CompositionErrorExitCode, "The boot scene could not be loaded");
    } catch (const Engine::ContainerError& error) {
        return Result::Failure(CompositionErrorExitCode, error.what());
    }
    return Result::Success();
}

}  // namespace Content::Scripts
