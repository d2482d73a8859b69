/*
 * Starts the whole game in a temporary folder and checks how its parts are wired. A start reads
 * the configuration, puts the application services on a kept object and shows the boot scene; the
 * next step brings the cafe. Content builders added before the start fill the scenes, and a probe
 * placed by them records the services it was given, so they can be compared across switches. The
 * later tests cover the start order of container bindings, configuration that must stop the start,
 * and templates looked up by name.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerError.h"
#include "engine/di/Injectable.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/Paths.h"
#include "game/GameSetup.h"
#include "game/config/Registries.h"
#include "game/cafe/area/CafeService.h"
#include "game/cafe/camera/CameraService.h"
#include "game/frame/input/JoystickService.h"
#include "game/cafe/player/PlayerService.h"
#include "game/cafe/tasks/TasksService.h"
#include "game/cafe/ui/CaffeUIService.h"
#include "game/cafe/visitors/VisitorsService.h"
#include "game/economy/currency/CurrencyDispenseService.h"
#include "game/economy/ExperienceService.h"
#include "game/economy/Wallet.h"
#include "game/frame/boot/AssetFactoryService.h"
#include "game/frame/boot/AssetProviderService.h"
#include "game/frame/boot/LevelSelectorService.h"
#include "game/frame/boot/SceneService.h"
#include "game/config/TemplateLibrary.h"
#include "game/frame/installers/MonoBinder.h"
#include "game/frame/save/SavesDataObject.h"
#include "game/cafe/scene/GameplayScope.h"
#include "game/sea/GameplaySeaScope.h"
#include "game/sea/drops/SeaDropService.h"
#include "game/sea/fish/SeaFishService.h"
#include "game/sea/pools/SeaPoolService.h"
#include "game/sea/camera/CameraService.h"
#include "game/sea/level/SeaLevelService.h"
#include "game/sea/oxygen/SeaOxygenService.h"
#include "game/sea/transition/SeaTransitionService.h"
#include "game/sea/ui/SeaUiService.h"
#include "game/sea/player/PlayerService.h"
#include "game/frame/scopes/ProjectContext.h"
#include "game/frame/storage/StorageSaver.h"
#include "game/frame/storage/StorageService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Content::Scripts;
namespace fs = std::filesystem;

namespace {

// The folders are created first because a file stream does not create them. The unnamed stream
// closes at the end of its statement, so the text is on disk when the function returns.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A fresh assets folder and data folder per test, so no test sees another's save.
class TempFolders {
public:
    TempFolders() {
        // The random number keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("reef-compose-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "assets" / "config");
        fs::create_directories(root / "data");
        // The game's own files the start reads and checks as they are: sound and level tables,
        // rewards (with the markers they list), sea drops, the new player's save and the boot scene.
        fs::copy(fs::path(REEF_SOURCE_ASSETS) / "config" / "markers", root / "assets" / "config" / "markers");
        // These are copied under their own names; GameDataSO and ScriptablesInstaller are not
        // among them, so each test has to write those two.
        for (const char* name : {"SoundDataSO", "ExperienceStorageConfig", "LevelUpRewardsConfig", "SeaRawFish", "SeaPearl",
                                 "SeaOxygen", "SeaExperience", "InitialSaveData", "PlayerSeaUpgrade", "PassiveCafeConfig"}) {
            fs::copy_file(fs::path(REEF_SOURCE_ASSETS) / "config" / (std::string(name) + ".json"),
                          root / "assets" / "config" / (std::string(name) + ".json"));
        }
        fs::create_directories(root / "assets" / "scenes");
        fs::copy_file(fs::path(REEF_SOURCE_ASSETS) / "scenes" / "Boot.json", root / "assets" / "scenes" / "Boot.json");
        // The override is static and so holds for the whole process. It has to be in place before
        // a GameSetup starts, or the start would look for a save in the usual data folder.
        Engine::Platform::Paths::SetDataFolderOverride(root / "data");
    }
    ~TempFolders() {
        // Taken back first, so that the override never names a folder that has already been
        // deleted.
        Engine::Platform::Paths::SetDataFolderOverride({});
        std::error_code ec;
        // The overload with an error code reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the test run.
        fs::remove_all(root, ec);
    }
    fs::path Assets() const { return root / "assets"; }
    fs::path SaveFile() const { return root / "data" / "Save.json"; }
    // A second call with the same name replaces the whole text, which is how a test swaps a good
    // file for a broken one.
    void Config(const std::string& name, const std::string& text) const {
        WriteFile(Assets() / "config" / (name + ".json"), text);
    }

private:
    fs::path root;
};

constexpr const char* GoodGameData = R"({"CaffeSceneName": "TestCafe", "SeaSceneName": "TestSea"})";
// Each entry pairs a kind with a file name without its ending. GameDataSO is written by the test,
// while the other three are among the files copied from the game.
constexpr const char* GoodScriptables = R"({"scriptables": [{"kind": "GameDataSO", "asset": "GameDataSO"},
    {"kind": "ExperienceStorageSO", "asset": "ExperienceStorageConfig"},
    {"kind": "PlayerSeaUpgradeSO", "asset": "PlayerSeaUpgrade"},
    {"kind": "PassiveCafeConfig", "asset": "PassiveCafeConfig"}]})";

// Placed in a scene by a content builder: records the scene services it was wired with.
class ServiceProbe : public Engine::Injectable<ServiceProbe> {
public:
    // The parameter list is the request itself: the container fills it in by type. If one of these
    // services were not bound in the scene, the probe could not be wired.
    void Construct(Services::SceneService& scenes, Storage::StorageService& storage,
                   Services::LevelSelectorService& levels, Services::AssetFactoryService& factory,
                   Storage::StorageSaver& saver, Player::Caffe::Wallet& sceneWallet,
                   Services::ExperienceService& experience) {
        wallet = &sceneWallet;
        experienceService = &experience;
        sceneService = &scenes;
        storageService = &storage;
        levelSelector = &levels;
        assetFactory = &factory;
        storageSaver = &saver;
    }
    Services::SceneService* sceneService = nullptr;
    Storage::StorageService* storageService = nullptr;
    Services::LevelSelectorService* levelSelector = nullptr;
    Services::AssetFactoryService* assetFactory = nullptr;
    Storage::StorageSaver* storageSaver = nullptr;
    Player::Caffe::Wallet* wallet = nullptr;
    Services::ExperienceService* experienceService = nullptr;
};

// The components the cafe installer binds, bare: the composition is under test here, not the cafe.
void CafeServiceObjects(Scopes::SceneContext& scene) {
    // The services hang below the scene's root, whereas the probe is created without a parent.
    Engine::Transform& root = scene.Root.GetTransform();
    scene.World.CreateGameObject("CafeService", &root)->AddComponent<Cafe::Area::CafeService>();
    scene.World.CreateGameObject("Dispense", &root)->AddComponent<Player::Caffe::CurrencyDispenseService>();
    scene.World.CreateGameObject("Joystick", &root)->AddComponent<Services::JoystickService>();
    // The nulls take the place of collaborators that these tests do not exercise; the component
    // only has to exist to be bound.
    scene.World.CreateGameObject("Cameras", &root)->AddComponent<Services::Caffe::CameraService>(nullptr, nullptr, nullptr);
    scene.World.CreateGameObject("Players", &root)->AddComponent<Services::Caffe::PlayerService>(nullptr, nullptr);
    scene.World.CreateGameObject("Visitors", &root)->AddComponent<Cafe::Visitors::VisitorsService>();
    scene.World.CreateGameObject("Screens", &root)->AddComponent<Services::Caffe::CaffeUIService>();
    scene.World.CreateGameObject("Tasks", &root)->AddComponent<Services::Caffe::TasksService>();
}

// The components the sea installer binds, bare.
void SeaServiceObjects(Scopes::SceneContext& scene) {
    // The camera and player services here are the Sea types. The cafe has types of the same names
    // in another namespace, so the qualifiers must be kept.
    Engine::Transform& root = scene.Root.GetTransform();
    scene.World.CreateGameObject("Joystick", &root)->AddComponent<Services::JoystickService>();
    scene.World.CreateGameObject("Cameras", &root)
        ->AddComponent<Services::Sea::CameraService>(Services::Sea::CameraService::CameraVirtualControl{}, nullptr);
    scene.World.CreateGameObject("Players", &root)->AddComponent<Services::Sea::PlayerService>(nullptr);
    scene.World.CreateGameObject("Pools", &root)->AddComponent<Services::Sea::SeaPoolService>();
    scene.World.CreateGameObject("Drops", &root)->AddComponent<Services::Sea::SeaDropService>();
    scene.World.CreateGameObject("Fish", &root)->AddComponent<Services::Sea::SeaFishService>();
    scene.World.CreateGameObject("Screens", &root)->AddComponent<Services::Sea::SeaUiService>();
    scene.World.CreateGameObject("Ending", &root)->AddComponent<Sea::Transition::SeaTransitionService>();
    scene.World.CreateGameObject("Levels", &root)->AddComponent<Sea::Level::SeaLevelService>();
    scene.World.CreateGameObject("Oxygen", &root)->AddComponent<Sea::Oxygen::SeaOxygenService>();
}

class CompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before a GameSetup exists, because the start reads both files.
        folders.Config("GameDataSO", GoodGameData);
        folders.Config("ScriptablesInstaller", GoodScriptables);
    }

    // Starts the game with a probe in the cafe and in the sea, and steps into the cafe.
    void StartIntoCafe() {
        setup = std::make_unique<GameSetup>(tw.World(), folders.Assets());
        // One builder serves both scenes, so scenesBuilt counts cafe and sea builds together.
        auto probe = [this](Scopes::SceneContext& scene) {
            scene.World.CreateGameObject("Probe")->AddComponent<ServiceProbe>();
            ++scenesBuilt;
        };
        // The services are added ahead of the probe that is to be wired with some of what the
        // scene binds, and all content is added before the start.
        setup->AddCafeContent(CafeServiceObjects);
        setup->AddCafeContent(probe);
        setup->AddSeaContent(SeaServiceObjects);
        setup->AddSeaContent(probe);
        // Start returns with the boot scene still active; the step below carries out the load of
        // the cafe.
        GameSetup::Result result = setup->Start();
        ASSERT_TRUE(result.Ok()) << result.Error();
        tw.Step();
        ASSERT_EQ(tw.World().ActiveSceneName(), "TestCafe");
    }
    // Looks the probe up afresh on each call, because it belongs to the scene and dies with it. A
    // reference taken before a switch must not be used after it, and the active scene must contain
    // a probe.
    ServiceProbe& Probe() { return *tw.World().FindObjectOfType<ServiceProbe>(); }
    // Goes through the scene service the current probe was given, so a switch also shows that the
    // wired service works in that scene.
    void SwitchTo(const std::string& scene) {
        Probe().sceneService->LoadScene(scene);
        tw.Step();
        ASSERT_EQ(tw.World().ActiveSceneName(), scene);
    }

    // Destruction runs from the bottom up: the setup goes before the world it was built on, and
    // the temporary folders go last, when nothing is left that could read or write there.
    TempFolders folders;
    TestSupport::TestWorld tw;
    std::unique_ptr<GameSetup> setup;
    int scenesBuilt = 0;
};

TEST_F(CompositionTest, BootWiresApplicationServicesThenLoadsTheCafeNamedInGameData) {
    // A value other than 60, so that the later check proves the start changed it.
    Engine::Time::SetTargetFrameRate(30);
    // Built by hand and not through StartIntoCafe, because the state between Start and the first
    // step is checked too.
    setup = std::make_unique<GameSetup>(tw.World(), folders.Assets());
    // A fresh install: the save is complete before the first cafe service exists.
    int moneySeenByCafe = -1;
    setup->AddCafeContent(CafeServiceObjects);
    setup->AddCafeContent([&](Scopes::SceneContext& scene) {
        auto* storage = scene.World.FindObjectOfType<Storage::StorageService>(true);
        ASSERT_NE(storage, nullptr);
        // Read while the scene is being built, which is the earliest moment at which cafe content
        // could see the save.
        moneySeenByCafe = storage->SavesDataObject().Resources().GetAmount(SO::EResourceType::Money);
    });
    ASSERT_TRUE(setup->Start().Ok());
    EXPECT_EQ(tw.World().ActiveSceneName(), GameSetup::BootSceneName);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_NE(tw.World().Find("ProjectContext"), nullptr);
    tw.Step();
    EXPECT_EQ(tw.World().ActiveSceneName(), "TestCafe");
    EXPECT_EQ(tw.World().Find("BootLoader"), nullptr);
    // The amount stays at -1 if the builder never ran or found no storage, so this check covers
    // both as well.
    EXPECT_GE(moneySeenByCafe, 0);
    auto* cafeScope = tw.World().FindObjectOfType<Scopes::GameplayScope>();
    ASSERT_NE(cafeScope, nullptr);
    EXPECT_TRUE(cafeScope->IsInjected());
    tw.Step();
    EXPECT_TRUE(cafeScope->HasStarted());
}

TEST_F(CompositionTest, SceneSwitchesRenewSceneServicesAndKeepApplicationOnes) {
    StartIntoCafe();
    // A Ref reads as null after its object is destroyed, where a plain pointer would dangle. The
    // two services must still be there after both switches, while the cafe's probe must be gone
    // after the first.
    Engine::Ref<Services::SceneService> sceneService(Probe().sceneService);
    Engine::Ref<Storage::StorageService> storage(Probe().storageService);
    Save::SavesDataObject* save = &storage->SavesDataObject();
    Services::LevelSelectorService* levels = Probe().levelSelector;
    Engine::Ref<ServiceProbe> cafeProbe(&Probe());
    // Two values planted in different places, one in a service and one in the save, to be read
    // back after the trip to the sea.
    levels->SetLevelIndex(2);
    save->General().SetExperience(123);
    // A new player's save may already hold pearls, so the start amount is noted and only the gain
    // of 7 is checked.
    const int pearlsBefore = Probe().wallet->GetAmount(SO::EResourceType::Pearl);

    SwitchTo("TestSea");
    EXPECT_EQ(cafeProbe, nullptr);
    ServiceProbe& sea = Probe();
    EXPECT_TRUE(tw.World().FindObjectOfType<Scopes::GameplaySeaScope>()->HasStarted());
    EXPECT_EQ(tw.World().FindObjectOfType<Scopes::GameplayScope>(true), nullptr);
    // Addresses are compared, not contents: an equal but newly created service would lose its
    // state and must fail here.
    EXPECT_EQ(sea.sceneService, sceneService.Get());
    EXPECT_EQ(sea.storageService, storage.Get());
    EXPECT_EQ(sea.levelSelector, levels);
    EXPECT_EQ(&sea.storageService->SavesDataObject(), save);
    // This wallet goes with the sea scene, so the 7 pearls can reach the cafe only through the
    // save.
    sea.wallet->Add(SO::EResourceType::Pearl, 7);

    SwitchTo("TestCafe");
    ServiceProbe& cafe = Probe();
    EXPECT_NE(sceneService, nullptr);
    EXPECT_NE(storage, nullptr);
    EXPECT_EQ(cafe.levelSelector->LevelSelectIndex(), 2);
    EXPECT_EQ(&cafe.storageService->SavesDataObject(), save);
    EXPECT_EQ(save->General().CurExperience(), 123);
    EXPECT_EQ(save->Resources().GetAmount(SO::EResourceType::Pearl), pearlsBefore + 7);
    EXPECT_EQ(cafe.wallet->GetAmount(SO::EResourceType::Pearl), pearlsBefore + 7);
    // Cafe, sea and cafe again make three builds: going back builds the cafe anew instead of
    // bringing the old one back.
    EXPECT_EQ(scenesBuilt, 3);
}

TEST_F(CompositionTest, SceneLifetimeObjectsGoWithTheirScene) {
    std::vector<std::weak_ptr<int>> lives;
    setup = std::make_unique<GameSetup>(tw.World(), folders.Assets());
    auto track = [&](Scopes::SceneContext& scene) {
        auto life = std::make_shared<int>(0);
        lives.push_back(life);
        // The list keeps only a weak pointer and the local one ends with the builder, so from then
        // on the scene's share alone keeps the object alive. Whether it has expired thus tells
        // whether the scene let go of it.
        scene.Scene.Own(life);
        scene.World.CreateGameObject("Probe")->AddComponent<ServiceProbe>();
    };
    setup->AddCafeContent(CafeServiceObjects);
    setup->AddCafeContent(track);
    setup->AddSeaContent(SeaServiceObjects);
    setup->AddSeaContent(track);
    ASSERT_TRUE(setup->Start().Ok());
    tw.Step();
    // This reference may be used across both switches because the service lives as long as the
    // application, unlike the probe it is read from.
    Services::SceneService& scenes = *Probe().sceneService;
    scenes.LoadScene("TestSea");
    tw.Step();
    scenes.LoadScene("TestCafe");
    tw.Step();
    ASSERT_EQ(lives.size(), 3u);
    // The entries follow the order of the builds: the first cafe, the sea, and the cafe now on
    // screen, which is the only one still allowed to be alive.
    EXPECT_TRUE(lives[0].expired());
    EXPECT_TRUE(lives[1].expired());
    EXPECT_FALSE(lives[2].expired());
}

TEST_F(CompositionTest, SceneSwitchesWriteNoSaveButBackgroundingDoes) {
    StartIntoCafe();
    // Changed in memory only. The value also serves as the mark to look for in the file later.
    Probe().storageService->SavesDataObject().General().SetExperience(55);
    SwitchTo("TestSea");
    SwitchTo("TestCafe");
    EXPECT_FALSE(fs::exists(folders.SaveFile()));
    // The file is checked right after this call without a step, so the save has to be written
    // while the event is being handled and not be left for a later frame.
    Engine::Platform::AppEvents::Instance().RaisePause(true);
    ASSERT_TRUE(fs::exists(folders.SaveFile()));
    std::ifstream in(folders.SaveFile());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("55"), std::string::npos);
}

// A template part whose Awake notes whether its Construct had already run.
class WiredPart : public Engine::Injectable<WiredPart> {
public:
    void Construct(Services::LevelSelectorService& levels, Storage::StorageSaver& saver) {
        levelSelector = &levels;
        storageSaver = &saver;
    }
    // Stores the state as it was at this moment. Wiring that came later would fill the pointer but
    // could not turn the flag to true.
    void Awake() override { wiredBeforeAwake = levelSelector != nullptr; }
    Services::LevelSelectorService* levelSelector = nullptr;
    Storage::StorageSaver* storageSaver = nullptr;
    bool wiredBeforeAwake = false;
};
// Has no behaviour and no dependencies; it only gives the tests a type by which to ask for the
// root of a copy.
class TemplateRoot : public Engine::Component {};

TEST_F(CompositionTest, AssetFactoryWiresEveryComponentOfTheCopyBeforeItWakes) {
    StartIntoCafe();
    // One part sits on the root and one on a child, so the test fails if injection stops at the
    // root object.
    Engine::Prefab prefab{"Crate", [](Engine::GameObject& root) {
                              root.AddComponent<TemplateRoot>();
                              root.AddComponent<WiredPart>();
                              root.GetWorld().CreateGameObject("Lid", &root.GetTransform())->AddComponent<WiredPart>();
                          }};
    Services::AssetFactoryService& factory = *Probe().assetFactory;
    Engine::GameObject* parent = tw.World().CreateGameObject("Shelf");
    // The position and the parent are passed along with the template; the parent stays at the
    // origin, so the world position of the copy equals the one given.
    TemplateRoot* copy = factory.InstantiateAndInject<TemplateRoot>(prefab, Engine::Vector3(1, 2, 3),
                                                                   Engine::Quaternion(1, 0, 0, 0), &parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject().GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetGameObject().GetTransform().Position(), Engine::Vector3(1, 2, 3));
    std::vector<WiredPart*> parts = copy->GetGameObject().GetComponentsInChildren<WiredPart>(true);
    ASSERT_EQ(parts.size(), 2u);
    for (WiredPart* part : parts) {
        EXPECT_TRUE(part->wiredBeforeAwake);
        EXPECT_EQ(part->levelSelector, Probe().levelSelector);
        EXPECT_EQ(part->storageSaver, Probe().storageSaver);
    }

    Engine::LogCapture log;
    // The template builds properly but holds no ServiceProbe, so the requested component is
    // missing and the result is null.
    EXPECT_EQ(factory.InstantiateAndInject<ServiceProbe>(prefab), nullptr);
    // Counted only now, so that whatever the failed call above did to the world does not enter the
    // comparison. The next call has a template without a builder and must be turned down before it
    // creates an object.
    const size_t before = tw.World().ObjectCount();
    EXPECT_EQ(factory.InstantiateAndInject<TemplateRoot>(Engine::Prefab{"Unset", {}}), nullptr);
    EXPECT_EQ(tw.World().ObjectCount(), before);
    // One error for each of the two refused calls.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 2);
}

// An installer shaped like the game's tables: components and classes, eager and lazy, in one order.
std::vector<std::string> journal;

// Components note their turn in Construct and not in a constructor, because they exist from the
// moment they are added to an object and the container only wires them. The plain classes below
// are created by the container, so their constructors can do it.
class FirstComponent : public Engine::Injectable<FirstComponent> {
public:
    void Construct() { journal.push_back("FirstComponent"); }
};
class LastComponent : public Engine::Injectable<LastComponent> {
public:
    void Construct() { journal.push_back("LastComponent"); }
};
struct EagerClass {
    EagerClass() { journal.push_back("EagerClass"); }
};
struct LazyClass {
    LazyClass() { journal.push_back("LazyClass"); }
};
struct LazyNeededByEager {
    LazyNeededByEager() { journal.push_back("LazyNeededByEager"); }
};
// The constructor needs the lazy class, so that one is built just before this one and its entry
// comes first, although nobody asked for it by hand.
struct EagerNeedingLazy {
    explicit EagerNeedingLazy(LazyNeededByEager&) { journal.push_back("EagerNeedingLazy"); }
};

class TableInstaller : public Installers::MonoBinder {
public:
    void InstallBindings(Engine::Container& container) override {
        // Placed at the top on purpose: if a lazy binding were built in table order, its entry
        // would lead the journal.
        container.Bind<LazyClass>().Lazy();
        // BindService picks up a component that already sits on the installer's object or below
        // it, while Bind leaves the creation of the object to the container.
        BindService<FirstComponent>(container);
        container.Bind<EagerClass>();
        container.Bind<LazyNeededByEager>().Lazy();
        BindService<LastComponent>(container);
        container.Bind<EagerNeedingLazy>();
    }
};

TEST(MonoBinderTable, EagerBindingsStartInTableOrderAndLazyOnesOnFirstRequest) {
    // The journal is shared by the whole file, so entries from an earlier run must be cleared
    // first.
    journal.clear();
    TestSupport::TestWorld tw;
    Engine::GameObject* root = tw.World().CreateGameObject("Installer");
    root->AddComponent<TableInstaller>();
    // One component is on the installer's own object and the other on a child, so both places are
    // covered by the search.
    root->AddComponent<FirstComponent>();
    Engine::GameObject* child = tw.World().CreateGameObject("Child", &root->GetTransform());
    child->AddComponent<LastComponent>();
    Engine::Container container;
    root->GetComponent<TableInstaller>()->InstallBindings(container);
    // Installing only records the bindings; nothing may be constructed or wired before Start.
    EXPECT_TRUE(journal.empty());
    container.Start();
    // Of the six rows LazyClass is passed over. LazyNeededByEager is passed over too at its own
    // row, then gets built when EagerNeedingLazy asks for it, which puts it after LastComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"FirstComponent", "EagerClass", "LastComponent", "LazyNeededByEager",
                                                 "EagerNeedingLazy"}));
    // The first request builds the object and the second returns the same one, so its constructor
    // has run exactly once.
    LazyClass& lazy = container.Resolve<LazyClass>();
    EXPECT_EQ(journal.back(), "LazyClass");
    EXPECT_EQ(&container.Resolve<LazyClass>(), &lazy);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LazyClass"), 1);
}

TEST(MonoBinderTable, ServiceOnlyOnAnInactiveChildIsACompositionError) {
    TestSupport::TestWorld tw;
    Engine::GameObject* root = tw.World().CreateGameObject("Installer");
    root->AddComponent<TableInstaller>();
    root->AddComponent<FirstComponent>();
    Engine::GameObject* child = tw.World().CreateGameObject("Child", &root->GetTransform());
    child->AddComponent<LastComponent>();
    // The component is present but its object is switched off before the bindings are installed,
    // and the search must pass over it.
    child->SetActive(false);
    Engine::Container container;
    // Written out instead of using a throw assertion, because the message has to be examined: it
    // must name the missing component. The error is due while the bindings are installed, before
    // the container is started.
    try {
        root->GetComponent<TableInstaller>()->InstallBindings(container);
        FAIL() << "bound a component of an inactive child";
    } catch (const Engine::ContainerError& error) {
        EXPECT_NE(std::string(error.what()).find("LastComponent"), std::string::npos) << error.what();
    }
}

// Broken start-time configuration: the start stops with one line naming the file and the key.
struct BrokenCase {
    // Becomes part of the test's name, so it has to be unique among the cases and made of letters
    // and digits.
    const char* name;
    // Given without the ending, as the config writer adds it; fileInError has the full file name,
    // as the message should show it.
    const char* file;
    const char* text;
    const char* fileInError;
    // Keys inside lists or objects are given as a path, such as scriptables[0].kind for the first
    // entry.
    const char* keyInError;
};

class BrokenConfigTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenConfigTest, StopsTheStartWithOneLineNamingFileAndKey) {
    const BrokenCase& c = GetParam();
    TempFolders folders;
    folders.Config("GameDataSO", GoodGameData);
    folders.Config("ScriptablesInstaller", GoodScriptables);
    // Written last, over one of the two good files, so each case has a single broken file and the
    // error can have only one cause.
    folders.Config(c.file, c.text);
    TestSupport::TestWorld tw;
    GameSetup setup(tw.World(), folders.Assets());
    // In place before the start, so that everything logged during it is counted.
    Engine::LogCapture log;
    GameSetup::Result result = setup.Start();
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.ExitCode(), GameSetup::ConfigErrorExitCode);
    EXPECT_NE(result.Error().find(c.fileInError), std::string::npos) << result.Error();
    EXPECT_NE(result.Error().find(c.keyInError), std::string::npos) << result.Error();
    EXPECT_EQ(result.Error().find('\n'), std::string::npos);
    // The caller prints the result: logging it too would show the one error twice.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);
    // A start that fails on its configuration must leave the world untouched: neither the boot
    // scene nor the object with the application services may exist.
    EXPECT_FALSE(tw.World().HasScene(GameSetup::BootSceneName));
    EXPECT_EQ(tw.World().Find("ProjectContext"), nullptr);
}

// Which key gets the blame is part of what is checked. When both scenes are called A the error
// names SeaSceneName, the second of the two, while a cafe named like the boot scene is reported
// under CaffeSceneName. Text that is not JSON has no key to point to, so that case looks for the
// asset's name, which the file name already contains.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenConfigTest,
    ::testing::Values(
        BrokenCase{"MissingSeaScene", "GameDataSO", R"({"CaffeSceneName": "TestCafe"})", "GameDataSO.json", "SeaSceneName"},
        BrokenCase{"SceneNameNotAString", "GameDataSO", R"({"CaffeSceneName": 4, "SeaSceneName": "S"})", "GameDataSO.json",
                   "CaffeSceneName"},
        BrokenCase{"SameSceneTwice", "GameDataSO", R"({"CaffeSceneName": "A", "SeaSceneName": "A"})", "GameDataSO.json",
                   "SeaSceneName"},
        BrokenCase{"CafeIsTheBootScene", "GameDataSO", R"({"CaffeSceneName": "Boot", "SeaSceneName": "S"})",
                   "GameDataSO.json", "CaffeSceneName"},
        BrokenCase{"UnknownTemplate", "GameDataSO",
                   R"({"AssetLibrary": {"VisitorTemplate": "NoSuchTemplate"}, "CaffeSceneName": "A", "SeaSceneName": "S"})",
                   "GameDataSO.json", "AssetLibrary.VisitorTemplate"},
        BrokenCase{"NotJson", "GameDataSO", R"({"CaffeSceneName": )", "GameDataSO.json", "GameDataSO"},
        BrokenCase{"UnknownKind", "ScriptablesInstaller", R"({"scriptables": [{"kind": "Nope", "asset": "GameDataSO"}]})",
                   "ScriptablesInstaller.json", "scriptables[0].kind"},
        BrokenCase{"UnknownAsset", "ScriptablesInstaller",
                   R"({"scriptables": [{"kind": "GameDataSO", "asset": "Missing"}]})", "ScriptablesInstaller.json",
                   "scriptables[0].asset"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

TEST(GameDataTemplates, NamesResolveToRegisteredTemplates) {
    TempFolders folders;
    folders.Config("GameDataSO", R"({"AssetLibrary": {"PlayerCaffeTemplate": "TestCook"},
                                     "CaffeSceneName": "A", "SeaSceneName": "B"})");
    folders.Config("ScriptablesInstaller", GoodScriptables);
    TestSupport::TestWorld tw;
    GameSetup setup(tw.World(), folders.Assets());
    // Registered before the start, because template names are looked up while the configuration is
    // read and an unknown name stops the start. The prefab's own name is left empty here.
    setup.Registries().Get<SO::TemplateLibrary>().Register(
        "TestCook", Engine::Prefab{"", [](Engine::GameObject& root) { root.AddComponent<TemplateRoot>(); }});
    ASSERT_TRUE(setup.Start().Ok());
    const SO::AssetLibrary& library = setup.GameData().GetAssetLibrary();
    EXPECT_TRUE(static_cast<bool>(library.PlayerCaffeTemplate));
    // The prefab came in without a name, so this one can only be the name it was registered under.
    EXPECT_EQ(library.PlayerCaffeTemplate.name, "TestCook");
    // The file does not mention this template. An absent name leaves an empty prefab and the start
    // goes on, whereas a name that is given but unknown is an error.
    EXPECT_FALSE(static_cast<bool>(library.VisitorTemplate));
    // The provider and the listed configuration asset are the one loaded object.
    auto& provider = *tw.World().FindObjectOfType<Services::AssetProviderService>(true);
    EXPECT_EQ(&provider.GameData(), &setup.GameData());
    // The third way to the same object: a service that asks the container for the game data must
    // get this instance, not a second copy of the file's contents.
    EXPECT_EQ(&tw.World().FindObjectOfType<Scopes::ProjectContext>(true)->GetContainer().Resolve<SO::GameDataSO>(),
              &setup.GameData());
}

}  // namespace
