// The visitor's shipped tuning and the line settings load clean and make a visitor; broken values
// are refused with the file and the key named.

#include "VisitorTestSupport.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PersonPose.h"
#include "game/config/AssetDatabase.h"
#include "game/config/CafeConfig.h"
#include "game/config/ConfigError.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace VisitorTest {
namespace {

using Content::Scripts::Cafe::Visitors::VisitorTemplateSO;
namespace Config = Content::Scripts::Config;

// The tuning is followed from the file into a live copy: both assets load, the prefab is built
// from the tuning, and the instantiated visitor is asked for its emojis, skins and agent speed.
// One that loads cleanly but fails to reach the copy is caught in the second half.
TEST(VisitorAssets, TheShippedTuningLoadsCleanAndMakesAWalkingVisitorWithItsBubbleAndEmojis) {
    Engine::LogCapture log;
    Config::AssetDatabase db(REEF_SOURCE_ASSETS);
    const auto& tuning = db.Load<VisitorTemplateSO>("VisitorTemplate");
    const auto& cafe = db.Load<Content::Scripts::SO::CafeConfig>("CafeConfig");
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0);
    EXPECT_LT(cafe.VisitorsQueueConfig.minVisitorsInQueue, cafe.VisitorsQueueConfig.maxVisitorsInQueue);
    // Two agents standing one offset apart overlap when the offset is below the sum of their
    // radii. With a radius of 0.3, for example, the offset has to be more than 0.6.
    EXPECT_GT(cafe.VisitorsQueueConfig.queueOffset, 2.0f * tuning.Agent.Radius) << "neighbours in line do not push";
    ASSERT_TRUE(tuning.WishLayout);

    TestSupport::TestWorld tw;
    Engine::GameObject* copy = tw.World().Instantiate(Content::Scripts::Cafe::Visitors::VisitorPrefab::Build(tuning));
    ASSERT_NE(copy, nullptr);
    auto* visitor = copy->GetComponent<Visitor>();
    ASSERT_NE(visitor, nullptr);
    // Counted after Instantiate, so errors logged while the prefab is built or copied are included
    // as well as those from loading.
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << "the bubble finds its number";
    EXPECT_EQ(visitor->Emojies().Emojies().size(), tuning.Emojis.size());
    EXPECT_EQ(visitor->Skins().FemaleSkins().size(), 4u);
    EXPECT_EQ(visitor->Skins().MaleSkins().size(), 4u);
    EXPECT_FLOAT_EQ(visitor->Movement().Agent()->Speed(), tuning.Agent.Speed);
    visitor->WishView().UpdateVisuals(3);
    visitor->SetNewSkin();
    visitor->PlayEmoji();
    tw.StepSeconds(0.5);
    Engine::ParticleSystem* effect = visitor->Emojies().EmojiEffect();
    // Stops the test when nothing was emitted, since the loop below would pass over an empty list
    // without checking a height.
    ASSERT_GT(effect->ParticleCount(), 0u);
    for (const Engine::Particle& p : effect->Particles())
        EXPECT_GT(effect->WorldPosition(p).y, tuning.EmojiHeight) << "rising over the head";
}

// Each case writes the shipped tuning with one value broken into a temporary asset root, then
// expects the load to throw a ConfigError whose text holds both the key and the file name.
TEST(VisitorAssets, BrokenTuningIsRefusedNamingTheKey) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "visitor-assets";
    // Clears what a run that ended before the last line may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "config");
    std::filesystem::create_directories(root / "ui");
    // The bubble layout goes in unbroken, so a missing layout cannot be the reason a case is
    // refused.
    std::filesystem::copy_file(std::filesystem::path(REEF_SOURCE_ASSETS) / "ui" / "VisitorWish.json", root / "ui" / "VisitorWish.json");
    std::ifstream shipped(std::filesystem::path(REEF_SOURCE_ASSETS) / "config" / "VisitorTemplate.json");
    const nlohmann::json good = nlohmann::json::parse(shipped);

    struct Case {
        const char* key;  // as named in the error
        std::function<void(nlohmann::json&)> breakIt;
    };
    // On a JSON value that is not const, an index past the end grows the array with nulls instead
    // of failing. The shipped file must therefore already hold the entries edited here, or a case
    // breaks more than the value it names.
    const Case cases[] = {
        {"Emojis", [](nlohmann::json& j) { j["Emojis"] = nlohmann::json::array(); }},
        {"Emojis[0].Sprite", [](nlohmann::json& j) { j["Emojis"][0]["Sprite"] = "Skull"; }},
        {"Emojis[1].Chance", [](nlohmann::json& j) { j["Emojis"][1]["Chance"] = 1.5; }},
        {"StoppingDistance", [](nlohmann::json& j) { j["StoppingDistance"] = 0.5; }},
        {"Animator", [](nlohmann::json& j) { j["Animator"]["parameters"][1]["type"] = "Float"; }},
        {"Animator.layers[0].states[1].transitions[0].to", [](nlohmann::json& j) {
             j["Animator"]["layers"][0]["states"][1]["transitions"][0]["to"] = "Run";
         }},
        {"Male.HatColors", [](nlohmann::json& j) { j["Male"]["HatColors"] = nlohmann::json::array(); }},
        {"Female.HairColors[1]", [](nlohmann::json& j) { j["Female"]["HairColors"][1] = "brown"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh copy for each case, so an earlier break is not carried into the next one.
        nlohmann::json broken = good;
        c.breakIt(broken);
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the database reads it.
        std::ofstream(root / "config" / "VisitorTemplate.json") << broken.dump();
        // A new database for each case, so nothing loaded for an earlier one can answer this load.
        Config::AssetDatabase db(root);
        try {
            db.Load<VisitorTemplateSO>("VisitorTemplate");
            ADD_FAILURE() << "accepted";
        } catch (const Config::ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("VisitorTemplate.json"), std::string::npos) << e.what();
        }
    }

    // The line must refill to more than the level that starts a batch.
    for (const char* line : {R"({"queueOffset": 1, "minVisitorsInQueue": 3, "maxVisitorsInQueue": 3})",
                             R"({"queueOffset": 1, "minVisitorsInQueue": 4, "maxVisitorsInQueue": 2})"}) {
        std::ofstream(root / "config" / "CafeConfig.json") << R"({"VisitorsQueueConfig": )" << line << "}";
        Config::AssetDatabase db(root);
        // Equal limits (3 and 3) and reversed ones (4 and 2) must both throw. Only the type of the
        // error is checked here, not its text.
        EXPECT_THROW(db.Load<Content::Scripts::SO::CafeConfig>("CafeConfig"), Config::ConfigError) << line;
    }
    std::filesystem::remove_all(root);
}

class VisitorPoseTest : public ::testing::Test, public VisitorFixture {};

TEST_F(VisitorPoseTest, SittingDropsTheBodyAndSwingsTheLegsForwardEatingRaisesTheHand) {
    factory->Init(spawn);
    Visitor* v = factory->SpawnVisitor();
    tw.Step(2);
    auto* pose = v->GetGameObject().GetComponentInChildren<Engine::PersonPose>();
    ASSERT_NE(pose, nullptr);
    Engine::Transform* model = &pose->GetTransform();
    Engine::Transform* leg = model->Find("LegL");
    Engine::Transform* arm = model->Find("ArmR");
    // Both standing positions are read before the pose changes, because the later checks measure
    // against them.
    const float hipStanding = leg->LocalPosition().y;
    const Vector3 handStanding = arm->Find("Hand")->Position();

    v->Animations().SetSitting(true);
    tw.StepSeconds(1.0);
    EXPECT_NEAR(pose->SitWeight(), 1.0f, 0.01f);
    EXPECT_NEAR(leg->LocalPosition().y, hipStanding - 0.35f, 0.01f) << "down onto the seat";
    // The vector from the hip to the lower part, projected on the way the visitor faces: close to
    // 0 for a leg hanging straight down, and over 0.3 once it swings forward.
    EXPECT_GT(glm::dot(leg->Find("Leg")->Position() - leg->Position(), v->GetTransform().Forward()), 0.3f)
        << "the legs point forward";

    v->Animations().SetEating(true);
    tw.StepSeconds(1.0);
    EXPECT_NEAR(pose->EatWeight(), 1.0f, 0.01f);
    const Vector3 hand = arm->Find("Hand")->Position();
    // Sitting alone lowers the hand by 0.35, so that drop is taken off the standing height first.
    // A hand at 0.8 standing would be at 0.45 seated, and eating must bring it above 0.65.
    EXPECT_GT(hand.y - (handStanding.y - 0.35f), 0.2f) << "the hand comes up toward the mouth";

    v->Animations().SetSitting(false);
    v->Animations().SetEating(false);
    tw.StepSeconds(1.0);
    EXPECT_NEAR(leg->LocalPosition().y, hipStanding, 0.02f);
}

}  // namespace
}  // namespace VisitorTest
