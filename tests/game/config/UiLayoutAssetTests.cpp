/*
 * Writes small JSON files into a temporary folder, loads them through an AssetDatabase rooted
 * there, and compares the result with what the text said. Good files are checked field by field,
 * broken ones by the exact text of the ConfigError they throw, and files with unknown keys by the
 * warnings caught in a LogCapture. The fixture owns the folder: it must exist before a test writes
 * into it, and it goes away after each test. Files have to be written before the load that reads
 * them, and a log capture has to be alive before the load whose lines it counts.
 */
#include "engine/ui/UiSprites.h"
#include "engine/core/Log.h"
#include "game/config/AssetDatabase.h"
#include "game/config/UiLayoutAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Content::Scripts::Config;

namespace {

// A config asset that names a layout, as the cafe tuning names its price panel.
struct PanelUser {
    // Filled from a name in the file. A name that does not resolve fails the owner's load with the
    // key path "panel", which the folder test relies on.
    AssetRef<UiLayoutAsset> panel;
    void Read(ConfigReader& r) { r.Read("panel", panel); }
};

// Gives each test its own asset root with the two subfolders the database looks in, "config" and
// "ui".
class UiLayoutFileTest : public ::testing::Test {
protected:
    // The test's name is part of the folder's name, so two tests of this fixture never write into
    // the same root. Both subfolders are made here because an ofstream does not create missing
    // folders: without them the writes would fail silently and the loads would find no file.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("reef-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "config");
        std::filesystem::create_directories(root / "ui");
    }
    // Runs after a failed ASSERT too, so a test that stops early still leaves no folder behind.
    void TearDown() override { std::filesystem::remove_all(root); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line can load it. Writing a name again replaces the earlier file.
    void WriteUi(const std::string& name, const std::string& text) { std::ofstream(root / "ui" / (name + ".json")) << text; }
    // Built in the same way as WriteUi's path, and expected to match DisplayPath character for
    // character, since the error and warning lines are compared as text.
    std::string UiFile(const std::string& name) const { return (root / "ui" / (name + ".json")).string(); }
    std::filesystem::path root;
};

}  // namespace

// Every field of a node reaches the description; colours read as hex or as lists.
TEST_F(UiLayoutFileTest, ReadsEveryFieldOfANodeAndItsChildren) {
    // The three top nodes place themselves in three ways: by stretch and padding, by separate
    // anchors, and with no anchor at all. Between them they carry an image, a nested text and a
    // button.
    WriteUi("Panel", R"({"size": [200, 120], "nodes": [
        {"name": "Back", "stretch": true, "padding": 6,
         "image": {"sprite": "roundedpanel", "color": "#FF800040", "fillMethod": "Radial360", "fillAmount": 0.5,
                   "fillOrigin": 2, "fillClockwise": false, "raycastTarget": true}},
        {"name": "Bar", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 8],
         "size": [0, 20], "active": false,
         "children": [{"name": "Label", "anchor": [0, 0.5], "size": [80, 20],
                       "text": {"text": "Lv <color=#FFE04A>3</color>", "fontSize": 20, "color": [0.5, 0.25, 1],
                                "alignment": "LowerRight", "richText": false, "lineSpacing": 1.5}}]},
        {"name": "Ok", "size": [60, 30], "text": {"text": "OK"}, "button": {"interactable": false}}]})");
    Engine::LogCapture log;
    AssetDatabase db(root);
    const Engine::UiLayout& l = db.Load<UiLayoutAsset>("ui/Panel").Layout;
    // An unknown key would be warned, so zero warnings shows that each key used above is one the
    // reader knows.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(l.size, (Engine::Vector2{200, 120}));
    ASSERT_EQ(l.nodes.size(), 3u);

    const Engine::UiLayoutNode& back = l.nodes[0];
    // "stretch" is stored as plain anchors over the whole parent, from (0, 0) to (1, 1); the node
    // keeps no separate flag that this test reads.
    EXPECT_EQ(back.anchorMin, (Engine::Vector2{0, 0}));
    EXPECT_EQ(back.anchorMax, (Engine::Vector2{1, 1}));
    // On a stretched node the size is added to the parent's, so a padding of 6 on both sides gives
    // 0 - 2 * 6 = -12 on each axis.
    EXPECT_EQ(back.size, (Engine::Vector2{-12, -12})) << "6 in from each edge";
    ASSERT_TRUE(back.image);
    EXPECT_FALSE(back.text);
    EXPECT_EQ(back.image->sprite, "roundedpanel");
    // "#FF800040" is read in pairs of hex digits, each divided by 255: FF gives 1, 80 gives
    // 128/255, 00 gives 0, and the last pair, 40, gives an alpha of 64/255.
    EXPECT_FLOAT_EQ(back.image->color.r, 1.0f);
    EXPECT_FLOAT_EQ(back.image->color.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(back.image->color.b, 0.0f);
    EXPECT_FLOAT_EQ(back.image->color.a, 64.0f / 255.0f);
    EXPECT_EQ(back.image->fillMethod, Engine::UiFillMethod::Radial360);
    EXPECT_FLOAT_EQ(back.image->fillAmount, 0.5f);
    EXPECT_EQ(back.image->fillOrigin, 2);
    EXPECT_FALSE(back.image->fillClockwise);
    EXPECT_TRUE(back.image->raycastTarget);

    const Engine::UiLayoutNode& bar = l.nodes[1];
    EXPECT_EQ(bar.anchorMax, (Engine::Vector2{1, 0}));
    EXPECT_EQ(bar.pivot, (Engine::Vector2{0.5f, 0}));
    EXPECT_EQ(bar.position, (Engine::Vector2{0, 8}));
    EXPECT_FALSE(bar.active);
    ASSERT_EQ(bar.children.size(), 1u);
    const Engine::UiLayoutNode& label = bar.children[0];
    // A single "anchor" sets both corners to the same point, so the label keeps its own 80 by 20
    // size whatever the parent measures.
    EXPECT_EQ(label.anchorMin, (Engine::Vector2{0, 0.5f}));
    EXPECT_EQ(label.anchorMax, (Engine::Vector2{0, 0.5f}));
    ASSERT_TRUE(label.text);
    EXPECT_EQ(label.text->text, "Lv <color=#FFE04A>3</color>");
    EXPECT_FLOAT_EQ(label.text->fontSize, 20.0f);
    EXPECT_EQ(label.text->color, (Engine::Color{0.5f, 0.25f, 1.0f, 1.0f})) << "three parts: opaque";
    EXPECT_EQ(label.text->alignment, Engine::TextAlignment::LowerRight);
    EXPECT_FALSE(label.text->richText);
    EXPECT_FLOAT_EQ(label.text->lineSpacing, 1.5f);

    const Engine::UiLayoutNode& ok = l.nodes[2];
    EXPECT_EQ(ok.anchorMin, (Engine::Vector2{0.5f, 0.5f})) << "centred unless told";
    ASSERT_TRUE(ok.button);
    EXPECT_FALSE(ok.button->interactable);
    // A button brings no image of its own into the description; a part the file leaves out stays
    // empty.
    EXPECT_FALSE(ok.image);
}

// "ui/<Name>" is a file of assets/ui; every other name stays in assets/config, and neither climbs out.
TEST_F(UiLayoutFileTest, UiNamesResolveInTheUiFolderAndConfigNamesStayInConfig) {
    WriteUi("Panel", R"({"nodes": []})");
    std::ofstream(root / "config" / "User.json") << R"({"panel": "ui/Panel"})";
    // "Panel" without its folder is looked up in config, where no such file exists, although
    // ui/Panel.json does.
    std::ofstream(root / "config" / "Lost.json") << R"({"panel": "Panel"})";
    // This path leads to a file that really exists, so the load must be refused for the ".." in
    // the name and not for a missing file.
    std::ofstream(root / "config" / "Climb.json") << R"({"panel": "ui/../config/User"})";
    AssetDatabase db(root);
    EXPECT_EQ(db.DisplayPath("ui/Panel"), UiFile("Panel"));
    EXPECT_EQ(db.DisplayPath("User"), (root / "config" / "User.json").string());
    EXPECT_TRUE(db.Exists("ui/Panel"));
    EXPECT_FALSE(db.Exists("Panel"));
    const PanelUser& user = db.Load<PanelUser>("User");
    ASSERT_TRUE(user.panel);
    // Equal addresses mean that the reference and the direct load share one object: the database
    // loads a name once and hands out the same asset again.
    EXPECT_EQ(user.panel.asset, &db.Load<UiLayoutAsset>("ui/Panel"));
    for (const char* broken : {"Lost", "Climb"}) {
        SCOPED_TRACE(broken);
        try {
            db.Load<PanelUser>(broken);
            // Records the failure without leaving the loop, so the second name is still tried.
            ADD_FAILURE() << "resolved a layout outside assets/ui";
        } catch (const ConfigError& e) {
            // The error is placed at the key holding the bad name, in the file that refers to the
            // layout.
            EXPECT_EQ(e.KeyPath(), "panel");
        }
    }
}

// A broken layout file stops the load with the one line naming the file, the key path and what
// was expected.
TEST_F(UiLayoutFileTest, BrokenLayoutsGiveTheOneExpectedLine) {
    // One broken file and the message it must give; `what` only labels a failing case in the test
    // output.
    struct Case {
        const char* what;
        const char* nodes;  // the "nodes" list of the file
        // A std::string because the sprite cases join in UiSprites::KnownList() at run time, so a
        // change to the known sprites needs no edit here.
        std::string line;  // after "Config error in <file>"
    };
    // Each entry holds one fault, as the load stops with a single line. Indices in the key paths
    // count from zero: the sprite fault deep in the tree sits in the second child of the first
    // node, hence nodes[0].children[1]. Numeric limits are tried just outside or well beyond the
    // range, such as a font size of 0 or 500 against 1 to 200. The last entry replaces the whole
    // list with an object, so its path has no index.
    const Case cases[] = {
        {"unknown sprite name", R"([{"name": "Coin", "size": [10, 10], "image": {"sprite": "Starfish"}}])",
         " at nodes[0].image.sprite: expected a sprite the renderer draws (" + Engine::UiSprites::KnownList() + ") or \"\" "
         "for a plain quad, found \"Starfish\""},
        {"sprite deep in the tree",
         R"([{"name": "A", "size": [1, 1], "children": [{"name": "B", "size": [1, 1]},
             {"name": "C", "size": [1, 1], "image": {"sprite": "Rounded"}}]}])",
         " at nodes[0].children[1].image.sprite: expected a sprite the renderer draws (" + Engine::UiSprites::KnownList() + ") "
         "or \"\" for a plain quad, found \"Rounded\""},
        {"anchor out of range", R"([{"name": "A", "anchor": [0.5, 1.2], "size": [1, 1]}])",
         " at nodes[0].anchor: expected numbers from 0 to 1, found 1.2"},
        {"pivot below zero", R"([{"name": "A", "pivot": [-0.1, 0], "size": [1, 1]}])",
         " at nodes[0].pivot: expected numbers from 0 to 1, found -0.1"},
        {"anchor of three numbers", R"([{"name": "A", "anchor": [0, 0, 1], "size": [1, 1]}])",
         " at nodes[0].anchor: expected two numbers [x, y], found 3"},
        {"anchors crossed", R"([{"name": "A", "anchorMin": [0.6, 0], "anchorMax": [0.4, 1], "size": [1, 1]}])",
         " at nodes[0].anchorMax: expected anchors no lower than anchorMin"},
        {"anchor and anchors", R"([{"name": "A", "anchor": [0, 0], "anchorMin": [0, 0], "size": [1, 1]}])",
         " at nodes[0].anchor: expected one of \"anchor\", \"anchorMin\"/\"anchorMax\" or \"stretch\""},
        {"negative size", R"([{"name": "A", "size": [10, -1]}])",
         " at nodes[0].size: expected numbers from 0 to 10000, found -1"},
        {"size missing", R"([{"name": "A"}])", " at nodes[0].size: missing required key"},
        {"sized stretch", R"([{"name": "A", "stretch": true, "size": [5, 5]}])",
         " at nodes[0].size: expected no size on a stretched node (it takes its parent's)"},
        {"font too small", R"([{"name": "A", "size": [1, 1], "text": {"fontSize": 0}}])",
         " at nodes[0].text.fontSize: expected a value from 1 to 200, found 0"},
        {"font too large", R"([{"name": "A", "size": [1, 1], "text": {"fontSize": 500}}])",
         " at nodes[0].text.fontSize: expected a value from 1 to 200, found 500"},
        {"colour by name", R"([{"name": "A", "size": [1, 1], "image": {"color": "red"}}])",
         " at nodes[0].image.color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, "
         "found \"red\""},
        {"colour of five digits", R"([{"name": "A", "size": [1, 1], "image": {"color": "#FFE04"}}])",
         " at nodes[0].image.color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, "
         "found \"#FFE04\""},
        {"colour not hex", R"([{"name": "A", "size": [1, 1], "text": {"color": "#FFE04G"}}])",
         " at nodes[0].text.color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, "
         "found \"#FFE04G\""},
        {"colour of two parts", R"([{"name": "A", "size": [1, 1], "image": {"color": [1, 0]}}])",
         " at nodes[0].image.color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, "
         "found a list of 2 numbers"},
        {"colour in bytes", R"([{"name": "A", "size": [1, 1], "image": {"color": [255, 0, 0, 255]}}])",
         " at nodes[0].image.color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, "
         "found a part of 255"},
        {"colour as a number", R"([{"name": "A", "size": [1, 1], "image": {"color": 16777215}}])",
         " at nodes[0].image.color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1, "
         "found 16777215"},
        {"missing name", R"([{"size": [1, 1]}])", " at nodes[0].name: missing required key"},
        {"empty name", R"([{"name": "", "size": [1, 1]}])", " at nodes[0].name: expected a node name, found an empty string"},
        {"name with a slash", R"([{"name": "Money/Amount", "size": [1, 1]}])",
         " at nodes[0].name: expected a name without \"/\", found \"Money/Amount\""},
        {"two siblings of one name",
         R"([{"name": "P", "size": [1, 1], "children": [{"name": "X", "size": [1, 1]}, {"name": "X", "size": [1, 1]}]}])",
         " at nodes[0].children[1].name: expected a name no sibling has, found a second \"X\""},
        {"alignment that is none", R"([{"name": "A", "size": [1, 1], "text": {"alignment": "Middle"}}])",
         " at nodes[0].text.alignment: expected one of UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, "
         "MiddleRight, LowerLeft, LowerCenter, LowerRight, found \"Middle\""},
        {"fill past full", R"([{"name": "A", "size": [1, 1], "image": {"fillAmount": 1.5}}])",
         " at nodes[0].image.fillAmount: expected a value from 0 to 1, found 1.5"},
        {"nodes not a list", R"({"name": "A"})", " at nodes: expected a list, found an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteUi("Broken", std::string(R"({"nodes": )") + c.nodes + "}");
        // A new database for each case, because the same name is rewritten each time and a shared
        // one could answer from what it had loaded before.
        AssetDatabase db(root);
        try {
            db.Load<UiLayoutAsset>("ui/Broken");
            ADD_FAILURE() << "loaded a broken layout";
        } catch (const ConfigError& e) {
            // Compares the whole message, not a part of it, so any change to the loader's wording
            // or punctuation has to be repeated in the table. For the missing size it reads
            // "Config error in", the file's path, then " at nodes[0].size: missing required key".
            EXPECT_EQ(std::string(e.what()), "Config error in " + UiFile("Broken") + c.line);
        }
    }
}

// Keys the layout does not know are warned, one line each, with their path.
TEST_F(UiLayoutFileTest, UnknownKeysAreWarnedWithTheirPath) {
    // The unknown keys sit at three depths: "fill" inside the image, "colour" on the node and
    // "title" beside the list. None of them may stop the load.
    WriteUi("Panel", R"({"nodes": [{"name": "A", "size": [1, 1], "colour": "#FFFFFF",
                                     "image": {"sprite": "Circle", "fill": 0.5}}], "title": "x"})");
    Engine::LogCapture log;
    AssetDatabase db(root);
    db.Load<UiLayoutAsset>("ui/Panel");
    // The exact count also shows that the known keys next to them, such as "sprite" and "size",
    // raise no warning.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 3);
    // Checks that each line is there, but not the order in which the lines were logged. A key at
    // the top of the file has no prefix in its path.
    for (const char* key : {"nodes[0].image.fill", "nodes[0].colour", "title"})
        EXPECT_TRUE(log.Contains("Config warning in " + UiFile("Panel") + ": unknown key " + key + " (ignored)")) << key;
}
