// The cafe's prefab assets and tuning, broken one value at a time from the shipped files: each is
// refused at load with the one line naming the file, the key and what was expected.

#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/cafe/kinds/KitchenPrefab.h"
#include "game/cafe/scene/CafeScene.h"
#include "game/cafe/scene/CafeSceneTuning.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CharacterPrefabAsset.h"
#include "game/config/MarkerSO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace Content::Scripts;

namespace {

// Gives every asset type the same function signature, so that a BrokenValue can carry its loader
// as a pointer.
template <class T>
void LoadAs(Config::AssetDatabase& db, const std::string& name) {
    db.Load<T>(name);
}

// One row describes a single change to a shipped file and the error it must cause. The last two
// members have defaults, so rows about the player's prefab can leave them out.
struct BrokenValue {
    const char* what;
    const char* file;      // the shipped file that is broken
    // Array elements are addressed by index here, as in /Animator/layers/0, while the error writes
    // the same place as Animator.layers[0].
    const char* pointer;   // where in it (a JSON pointer)
    // This is JSON text and not a bare value, so a string needs its own quotes: "Run" with quotes
    // is a name, and 0.5 without them a number.
    const char* value;     // what is written there; nullptr: the key is removed
    const char* keyPath;   // what the error names
    const char* problem;   // and says
    void (*load)(Config::AssetDatabase&, const std::string&) = &LoadAs<Config::CharacterPrefabAsset>;
    // Used where a file is fine by itself and only fails when another asset checks it. The error
    // must still name the broken file.
    const char* loaded = nullptr;  // the asset loaded, when not the broken file itself
};

// GoogleTest finds this by the argument's type and prints the row with it. Without it a failure
// would show the raw bytes of the struct.
void PrintTo(const BrokenValue& c, std::ostream* os) { *os << c.what; }

// Each row works on its own copy of all the shipped assets, so the source folder is never written
// to and the references between files still lead somewhere.
class BrokenPrefabTest : public ::testing::TestWithParam<BrokenValue> {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test holds a slash before the row's part, as in Name/Case0.
        // Left in, it would make a nested folder.
        for (char& ch : test)
            if (ch == '/') ch = '-';
        root = std::filesystem::temp_directory_path() /
               ("reef-prefabs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + test);
        // A run that was cut short may have left this folder behind. The copy below does not
        // overwrite, so it would throw on the first file already there.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // Everything is copied and not just the broken file, because one asset loads others by
        // name.
        std::filesystem::copy(REEF_SOURCE_ASSETS, root, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The name may hold a subfolder: markers/Plants becomes config/markers/Plants.json.
    std::filesystem::path FileOf(const std::string& name) const { return root / "config" / (name + ".json"); }
    std::filesystem::path root;
};

TEST_P(BrokenPrefabTest, IsRefusedWithOneLineNamingTheFileAndTheKey) {
    const BrokenValue& c = GetParam();
    // The change is made to the parsed document and not to its text, so the rest of the file keeps
    // its values.
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(FileOf(c.file)));
    // The check below guards the table itself. If a shipped file changes shape, the row fails
    // there with its pointer, instead of passing or failing for some other reason.
    const nlohmann::json::json_pointer at(c.pointer);
    // A value may be added where the shipped file leaves a key to its default; a removed one was there.
    ASSERT_TRUE(doc.contains(c.value ? at.parent_pointer() : at)) << "the shipped file has " << c.pointer;
    // Writing through the pointer replaces a value or adds the key. Removing needs the parent: an
    // array drops the element by index, so taking out /Animator/parameters/1 moves the later
    // parameters up by one, and an object drops the key by name.
    if (c.value)
        doc[at] = nlohmann::json::parse(c.value);
    else if (nlohmann::json& parent = doc[at.parent_pointer()]; parent.is_array())
        parent.erase(std::stoul(at.back()));
    else
        parent.erase(at.back());
    // The temporary stream closes at the end of the statement, so the whole broken file is on disk
    // before the setup is made.
    std::ofstream(FileOf(c.file)) << doc.dump(2);

    // Declared before the setup that refers to it, so it is destroyed after it.
    Engine::World world;
    GameSetup setup{world, root};
    // This stands outside the try, so an exception thrown here fails the test. The refusal has to
    // come from the load below.
    Cafe::Scene::AddCafeScene(setup);
    try {
        // Usually the broken file is loaded directly. For the row that names CafeScene, the
        // player's prefab is reached through the scene's tuning.
        c.load(setup.Assets(), c.loaded ? c.loaded : c.file);
        // Reached only when the load returned, which means that the broken value got through.
        ADD_FAILURE() << c.what << ": accepted";
    } catch (const Config::ConfigError& e) {
        // The changed file is expected even when the load began at another one, so whoever reads
        // the error opens the right file.
        EXPECT_EQ(e.File(), FileOf(c.file).string());
        // An exact match, down to the indices of nested arrays. The problem below is only searched
        // for the row's words, so a row may quote just the part that matters.
        EXPECT_EQ(e.KeyPath(), c.keyPath);
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
    }
}

using Cafe::KitchenPrefab;
using Cafe::Scene::CafeSceneTuning;

// The expected texts depend on the shipped values around the broken one. A height of 0.5 is
// refused because the shipped radius makes twice the radius 0.7, and an unknown state is answered
// with the list of the layer's states. Changing those files can therefore mean changing rows here.
// The tests are named by index, Case0, Case1 and so on, because GoogleTest allows no spaces in a
// name and the descriptions have them. PrintTo still shows the description.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPrefabTest,
    ::testing::Values(
        // The player's animator graph.
        BrokenValue{"a condition on no parameter", "CafePlayer", "/Animator/layers/0/states/0/transitions/0/conditions/0/parameter",
                    R"("Speed")", "Animator.layers[0].states[0].transitions[0].conditions[0].parameter",
                    "expected one of the parameters (Velocity, Holding, Dive, Cooking, IdleCooking, ChangeSkin), "
                    "found \"Speed\""},
        BrokenValue{"a transition to no state", "CafePlayer", "/Animator/layers/0/states/0/transitions/0/to", R"("Run")",
                    "Animator.layers[0].states[0].transitions[0].to",
                    "expected one of the layer's states (Idle, Walk, Dive, ChangeSkin), found \"Run\""},
        BrokenValue{"a default state that is none", "CafePlayer", "/Animator/layers/0/defaultState", R"("Sleep")",
                    "Animator.layers[0].defaultState", "found \"Sleep\""},
        BrokenValue{"an any-state transition to no state", "CafePlayer", "/Animator/layers/0/anyStateTransitions/1/to",
                    R"("Swim")", "Animator.layers[0].anyStateTransitions[1].to", "found \"Swim\""},
        BrokenValue{"a trigger compared as a number", "CafePlayer",
                    "/Animator/layers/0/anyStateTransitions/0/conditions/0/mode", R"("Greater")",
                    "Animator.layers[0].anyStateTransitions[0].conditions[0].mode",
                    "expected a mode for the Trigger parameter \"Dive\" (If)"},
        BrokenValue{"a mode that is none", "CafePlayer", "/Animator/layers/0/states/1/transitions/0/conditions/0/mode",
                    R"("Smaller")", "Animator.layers[0].states[1].transitions[0].conditions[0].mode",
                    "expected one of If, IfNot, Greater, Less, Equals, NotEqual, found \"Smaller\""},
        BrokenValue{"an event past the clip's end", "CafePlayer", "/Animator/layers/0/states/3/events/0/time", "1.5",
                    "Animator.layers[0].states[3].events[0].time", "expected a value from 0 to 1, found 1.5"},
        BrokenValue{"an event without its handler", "CafePlayer", "/Animator/layers/0/states/3/events/0/function",
                    nullptr, "Animator.layers[0].states[3].events[0].function", "missing required key"},
        BrokenValue{"a parameter declared twice", "CafePlayer", "/Animator/parameters/1/name", R"("Velocity")",
                    "Animator.parameters[1].name", "parameter \"Velocity\" is declared twice"},
        BrokenValue{"a state declared twice", "CafePlayer", "/Animator/layers/0/states/2/name", R"("Walk")",
                    "Animator.layers[0].states[2].name", "state \"Walk\" is declared twice"},
        BrokenValue{"a graph without layers", "CafePlayer", "/Animator/layers", "[]", "Animator.layers",
                    "expected at least one layer"},
        BrokenValue{"a clip played backwards", "CafePlayer", "/Animator/layers/0/states/0/speed", "-1",
                    "Animator.layers[0].states[0].speed", "expected a value from 0 to 100, found -1"},
        BrokenValue{"a speed scaled by a trigger", "CafePlayer", "/Animator/layers/0/states/1/speedParameter",
                    R"("Dive")", "Animator.layers[0].states[1].speedParameter",
                    "expected the name of a Float parameter, found \"Dive\""},
        // The player's capsule.
        BrokenValue{"no capsule", "CafePlayer", "/Controller", nullptr, "Controller", "missing required key"},
        BrokenValue{"a capsule shorter than its caps", "CafePlayer", "/Controller/height", "0.5", "Controller.height",
                    "expected at least twice the radius (0.7), found 0.5"},
        BrokenValue{"a capsule without width", "CafePlayer", "/Controller/radius", "0", "Controller.radius",
                    "expected a value from 0.05 to 5, found 0"},
        BrokenValue{"a centre of two numbers", "CafePlayer", "/Controller/center", "[0, 0.85]", "Controller.center",
                    "expected 3 numbers [x, y, z], found 2"},
        // A graph without a parameter the player's animations set, found when the cafe reads it.
        BrokenValue{"a player graph without Holding", "CafePlayer", "/Animator/parameters/1", nullptr,
                    "Animator.parameters", "expected a Bool parameter \"Holding\" (the player's animations set it)",
                    &LoadAs<CafeSceneTuning>, "CafeScene"},
        // The kitchen prefab.
        BrokenValue{"a cooking spot of no size", "KitchenPrefab", "/CookingSpot/Size", "0", "CookingSpot.Size",
                    "expected a value from 0.2 to 10, found 0", &LoadAs<KitchenPrefab>},
        BrokenValue{"a counter out of the kitchen", "KitchenPrefab", "/OutputStorage", "[12, 1, 0]", "OutputStorage",
                    "expected numbers from -10 to 10, found 12", &LoadAs<KitchenPrefab>},
        BrokenValue{"no place for the timer", "KitchenPrefab", "/ProgressPopup", nullptr, "ProgressPopup",
                    "missing required key", &LoadAs<KitchenPrefab>},
        // The cafe's tuning.
        BrokenValue{"a marker zone too small to stand on", "CafeScene", "/MarkerZoneSize", "0.2", "MarkerZoneSize",
                    "expected a value from 0.5 to 10, found 0.2", &LoadAs<CafeSceneTuning>},
        BrokenValue{"a stick resting off the screen", "CafeScene", "/Joystick/RestPosition", "[0.5, 1.6]",
                    "Joystick.RestPosition", "expected numbers from 0 to 1, found 1.6", &LoadAs<CafeSceneTuning>},
        BrokenValue{"a canvas that does not say how it scales", "CafeScene", "/Hud/MatchWidthOrHeight", nullptr,
                    "Hud.MatchWidthOrHeight", "missing required key", &LoadAs<CafeSceneTuning>},
        BrokenValue{"a money pile no coin fits in", "CafeScene", "/MoneyPile/Width", "0", "MoneyPile.Width",
                    "expected a value from 1 to 50, found 0", &LoadAs<CafeSceneTuning>},
        BrokenValue{"no ramp camera", "CafeScene", "/RampCameraOffset", nullptr, "RampCameraOffset",
                    "missing required key", &LoadAs<CafeSceneTuning>},
        BrokenValue{"a kitchen prefab that is none", "CafeScene", "/Kitchen", R"("Kitchen")", "Kitchen",
                    "unknown asset \"Kitchen\"", &LoadAs<CafeSceneTuning>},
        // A marker's buzz.
        BrokenValue{"fewer than no pulses", "markers/Plants", "/HapticsAmount", "-1", "HapticsAmount",
                    "expected a value from 0 to 100, found -1", &LoadAs<SO::MarkerSO>},
        BrokenValue{"a pause written as text", "markers/Plants", "/HapticDelay", R"("0.1")", "HapticDelay",
                    "expected a number, found \"0.1\"", &LoadAs<SO::MarkerSO>},
        BrokenValue{"a pause of a minute", "markers/Plants", "/HapticDelay", "60", "HapticDelay",
                    "expected a value from 0 to 10, found 60", &LoadAs<SO::MarkerSO>},
        // What the level-up panel shows for it.
        BrokenValue{"a picture that is not drawn", "markers/Plants", "/UIIcon", R"("ui_palm")", "UIIcon",
                    "found \"ui_palm\"", &LoadAs<SO::MarkerSO>}),
    [](const ::testing::TestParamInfo<BrokenValue>& p) { return "Case" + std::to_string(p.index); });

}  // namespace
