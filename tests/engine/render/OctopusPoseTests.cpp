// The boss's body: asleep, waking, hovering, the swing of an attack on its beats, a held death,
// a model of every size facing the diver, and a pose that leaves the rig's turn alone.

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OctopusPose.h"
#include "engine/render/TentaclePose.h"
#include "OctopusFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace Engine;
using OctopusTest::Boss;
using OctopusTest::MakeBoss;
using Pose = OctopusPose::Pose;

// The body's place in the model's space: the rig turns the model, so forward is +Z here.
Vector3 BodyAt(const Boss& b) { return b.Part("Body").LocalPosition(); }
// How far the lid has come down over the eye: 0 wide open as built, 1 shut.
float LidShut(const Boss& b) {
    // The gap between lid and eye as built grows with the size: 0.3 at size 3, 0.4 at size 4. At
    // size 4 a lid 0.1 above the eye gives 1 - 0.1 / 0.4 = 0.75. Nothing is clamped, so a lid
    // raised past its built place reads below 0.
    const float open = 0.3f * b.model->GetComponent<OctopusPose>()->Size() / 3.0f;
    return 1.0f - (b.Part("Body/LidL").LocalPosition().y - b.Part("Body/EyeL").LocalPosition().y) / open;
}

// Kept relative to the parent, so a part that is merely carried along reads as unmoved and a
// failing path names the part that was itself changed.
struct Local {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// Every object under the model, by path, as it is now.
void Snapshot(const Transform& t, const std::string& path, std::map<std::string, Local>& out) {
    for (const Transform* c : t.Children()) {
        // The sibling index keeps parts of the same name apart; without it they would share a key
        // and the later one would overwrite the earlier.
        const std::string p = path + "/" + c->GetGameObject().Name() + "#" + std::to_string(c->GetSiblingIndex());
        out[p] = {c->LocalPosition(), c->LocalRotation(), c->LocalScale()};
        Snapshot(*c, p, out);
    }
}
// The model's own transform is left out and paths start below it, so snapshots of two bosses built
// alike can be compared with each other.
std::map<std::string, Local> Snapshot(const Boss& b) {
    std::map<std::string, Local> out;
    Snapshot(b.model->GetTransform(), "", out);
    return out;
}

// Both graphs are null, so the measurements are of the built shape with no state posing it.
TEST(OctopusModel, EverySizeReachesAboutItsSizeAcrossAndFacesForward) {
    for (float size : {3.0f, 4.0f, 5.0f}) {
        TestSupport::TestWorld tw;
        Boss b = MakeBoss(tw, size, nullptr, nullptr);
        tw.Step();
        float across = 0.0f, lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 8; ++i) {
            lowest = std::min(lowest, b.Tip(i).Position().y);
            for (int j = 0; j < 8; ++j) {
                // Measured to a point 0.36 per 3 m of size out along each tip's own +Z, so the
                // reach goes past the tip's origin. Only x and z enter the distance below, so an
                // arm end that sits higher does not count as reaching further.
                const Vector3 d = b.Tip(i).TransformPoint({0.0f, 0.0f, 0.36f * size / 3.0f}) -
                                  b.Tip(j).TransformPoint({0.0f, 0.0f, 0.36f * size / 3.0f});
                across = std::max(across, std::sqrt(d.x * d.x + d.z * d.z));
            }
        }
        for (const MeshRenderer* r : b.model->GetComponentsInChildren<MeshRenderer>())
            highest = std::max(highest, r->GetTransform().Position().y);
        EXPECT_NEAR(across, size, 0.1f * size) << "size " << size;
        EXPECT_NEAR(lowest, 0.0f, 0.1f * size) << "size " << size << ": the arms rest on the root";
        EXPECT_GT(highest, 0.55f * size) << "size " << size;
        // The eyes sit on the front, one each side.
        const Vector3 body = b.Part("Body").Position();
        const Vector3 eyeL = b.Part("Body/EyeL").Position(), eyeR = b.Part("Body/EyeR").Position();
        EXPECT_GT(eyeL.z, body.z + 0.12f * size) << "size " << size;
        EXPECT_NEAR(eyeL.z, eyeR.z, 1e-4f);
        // Mirrored about x = 0 in world space, which holds only while the model stands unturned at
        // that x. The next check then puts EyeL on the -X side.
        EXPECT_NEAR(eyeL.x, -eyeR.x, 1e-4f);
        EXPECT_GT(eyeR.x - eyeL.x, 0.15f * size);
    }
}

TEST(OctopusModel, ASizeThatIsNoNumberBuildsTheSmallBoss) {
    // A test for size <= 0 alone would not catch these: NaN makes every ordered comparison false,
    // and infinity is greater than zero.
    for (float bad : {0.0f, -2.0f, std::nanf(""), INFINITY}) {
        TestSupport::TestWorld tw;
        Boss b = MakeBoss(tw, bad);
        tw.Step(60);
        EXPECT_FLOAT_EQ(b.model->GetComponent<OctopusPose>()->Size(), 3.0f);
        EXPECT_TRUE(std::isfinite(BodyAt(b).y)) << bad;
        // At size 3 the body hovers at 1.5 and sleeps 0.55 lower, so about 0.95 is expected.
        EXPECT_NEAR(BodyAt(b).y, 1.5f - 0.55f, 0.05f) << bad << ": asleep like a 3 m boss";
    }
}

TEST(OctopusPose, WithoutItsStatesTheModelRestsAsBuiltAndNothingIsLogged) {
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "octopus_rest_test.log";
    // A file left by an earlier run would make the final check for an empty log fail.
    std::filesystem::remove(log);
    // Set before the bosses are built, so a message logged while building fails the test as well
    // as one logged by a frame.
    ASSERT_TRUE(Log::SetFile(log.string()));
    {
        // The inner scope destroys this world before the log is read, so anything logged during
        // teardown counts too.
        TestSupport::TestWorld tw;
        // A graph of another creature, and no animator at all.
        Boss foreign = MakeBoss(tw, 4.0f, OctopusTest::ForeignGraph(), OctopusTest::ForeignGraph());
        Boss bare = MakeBoss(tw, 4.0f, nullptr, nullptr);
        // Taken before the first step, so no pose has run yet. One snapshot serves both bosses
        // because they are built at the same size.
        const auto built = Snapshot(foreign);
        tw.Step(90);
        for (const Boss* b : {&foreign, &bare}) {
            const auto now = Snapshot(*b);
            // Equal counts, together with at() throwing on a path that is not there, mean that no
            // part was added, lost or renamed.
            ASSERT_EQ(now.size(), built.size());
            for (const auto& [path, was] : built) {
                const Local& is = now.at(path);
                EXPECT_LT(Math::Distance(is.position, was.position), 1e-5f) << path;
                EXPECT_LT(Math::Angle(is.rotation, was.rotation), 1e-3f) << path;
                EXPECT_LT(Math::Distance(is.scale, was.scale), 1e-5f) << path;
            }
            for (const MeshRenderer* r : b->model->GetComponentsInChildren<MeshRenderer>())
                EXPECT_EQ(r->tint, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
        }
    }
    Log::SetFile("");
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "");
    std::filesystem::remove(log);
}

TEST(OctopusPose, SleepsLowWithHalfShutEyesAndWakesIntoAHoverWithoutASnap) {
    TestSupport::TestWorld tw;
    Boss b = MakeBoss(tw, 3.0f);
    b.Waves(0, 0.2f);
    tw.Step(120);
    const OctopusPose& pose = *b.model->GetComponent<OctopusPose>();
    EXPECT_NEAR(pose.Weight(Pose::Sleep), 1.0f, 1e-3f);
    const float asleep = BodyAt(b).y;
    // Size 3 makes the scale factor 1, so the heights in this test are written without one.
    EXPECT_LT(asleep, 1.5f - 0.4f) << "down on the floor";
    EXPECT_GT(LidShut(b), 0.5f);
    EXPECT_LT(LidShut(b), 0.9f) << "half shut, not shut";
    // It breathes: the body swells and shrinks over a pass of the sleep.
    float smallest = 1e9f, largest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        tw.Step();
        smallest = std::min(smallest, b.Part("Body").LocalScale().x);
        largest = std::max(largest, b.Part("Body").LocalScale().x);
    }
    EXPECT_GT(largest - smallest, 0.03f);

    b.body->SetTrigger("WakeUpTrigger");
    b.Waves(1, 1.0f);
    // Read before the trigger's first frame, so a snap on that very frame is measured as well.
    Vector3 last = BodyAt(b);
    float largestStep = 0.0f, widest = 0.0f, highest = -1e9f;
    for (int frame = 0; frame < 150; ++frame) {  // the 1.5 s wake-up and into the hover
        tw.Step();
        // A step is a sixtieth of a second, so the 0.05 limit below allows 3 m/s. Going from the
        // sleeping height to the hover in one frame would be about 0.55, eleven times too much.
        largestStep = std::max(largestStep, Math::Distance(BodyAt(b), last));
        last = BodyAt(b);
        widest = std::max(widest, b.Part("Body").LocalScale().x);
        highest = std::max(highest, BodyAt(b).y);
    }
    EXPECT_TRUE(b.body->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_GT(highest, 1.5f + 0.1f) << "it rises above its hover on the way up";
    EXPECT_GT(widest, 1.1f) << "and swells";
    EXPECT_LT(largestStep, 0.05f) << "the body jumped";
    EXPECT_LT(LidShut(b), 0.05f) << "eyes open";
    // Hovering: a bob about the built height.
    float low = 1e9f, high = -1e9f;
    // Two seconds of hovering. The midpoint of the extremes stands for the centre of the bob,
    // which works only if the window holds both its top and its bottom.
    for (int frame = 0; frame < 120; ++frame) {
        tw.Step();
        low = std::min(low, BodyAt(b).y);
        high = std::max(high, BodyAt(b).y);
    }
    EXPECT_GT(high - low, 0.1f);
    EXPECT_NEAR((high + low) * 0.5f, 1.5f, 0.05f);
}

// The extremes are recorded with the state's normalized time, not with frames. A beat then falls
// on the same fraction of the pass at half and at double speed, and one set of bounds fits all
// three runs.
TEST(OctopusPose, AnAttackRearsBackThenLashesOutAfterTheReleaseAndIsHomeByTheEnd) {
    // The swing keeps its beats at any speed the volley asks for.
    for (float speed : {0.5f, 1.0f, 2.0f}) {
        TestSupport::TestWorld tw;
        Boss b = MakeBoss(tw, 4.0f);
        tw.Step();
        b.body->Play("Idle");
        b.body->SetFloat("AttackAnimScaler", speed);
        tw.Step(60);
        // From the top of the bob's pass, so the hover itself stands still at the start.
        b.body->Play("Idle", 0, 0.0f);
        b.body->SetTrigger("AttackTrigger");
        const float home = 0.0f;
        // atEnd starts far out of range, so a swing that was never seen fails the check for being
        // home instead of passing it.
        float back = 0.0f, backAt = 0.0f, peak = 0.0f, peakAt = 0.0f, atEnd = 1e9f;
        bool ended = false;
        // The cap turns an attack that never finishes into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 400 && !ended; ++frame) {
            tw.Step();
            const AnimatorStateInfo state = b.body->GetCurrentStateInfo(0);
            if (!state.IsName("Attack")) {
                // The first frame may still be outside Attack without ending the loop. If the
                // attack never starts, the loop stops on the next frame, and the checks fail
                // because back and peak are still 0.
                ended = frame > 0;
                continue;
            }
            const float z = BodyAt(b).z;
            if (z < back) back = z, backAt = state.normalizedTime;
            if (z > peak) peak = z, peakAt = state.normalizedTime;
            // Overwritten on each frame of the attack, so it keeps the place of the body on the
            // last one.
            atEnd = z;
        }
        ASSERT_TRUE(ended) << "speed " << speed;
        // The bounds are for a 3 m boss and are scaled up. At size 4 the body must go behind -0.33
        // and beyond 0.67, and end within 0.07 of home.
        const float u = 4.0f / 3.0f;
        EXPECT_LT(back, home - 0.25f * u) << "speed " << speed << ": it rears back";
        EXPECT_LT(backAt, 0.5f) << "speed " << speed;
        EXPECT_GT(peak, home + 0.5f * u) << "speed " << speed << ": it lunges";
        EXPECT_GT(peakAt, 0.45f) << "speed " << speed << ": not before the release";
        EXPECT_LT(peakAt, 0.8f) << "speed " << speed;
        EXPECT_NEAR(atEnd, home, 0.05f * u) << "speed " << speed << ": home by the end";
    }
}

TEST(OctopusPose, TheDeadBossDeflatesSinksKeelsOverDimsAndStaysDown) {
    TestSupport::TestWorld tw;
    Boss b = MakeBoss(tw, 5.0f);
    tw.Step();
    b.body->Play("Idle");
    tw.Step(60);
    b.body->SetTrigger("DeadTrigger");
    // The arms have animators and a trigger of their own, so the body's trigger alone would not
    // put them into their death.
    for (Animator* a : b.arms) a->SetTrigger("DeadTentacle");
    // 150 frames are 2.5 s, which leaves half a second after the dying before the pose is judged.
    tw.Step(150);  // the 2 s of the dying
    const float u = 5.0f / 3.0f;
    Transform& body = b.Part("Body");
    // At size 5 the hover is at 2.5, and the body must be below 2.0.
    EXPECT_LT(body.LocalPosition().y, 1.5f * u - 0.3f * u) << "sunk";
    EXPECT_LT(body.LocalScale().y, 0.8f) << "deflated";
    EXPECT_GT(Math::Angle(body.LocalRotation(), Math::Identity), 15.0f) << "keeled over";
    EXPECT_GT(LidShut(b), 0.95f) << "eyes shut";
    const Color tint = b.Part("Body/Mantle").GetGameObject().GetComponent<MeshRenderer>()->tint;
    EXPECT_LT(tint.r, 0.7f) << "dimmed";
    EXPECT_EQ(b.Tip(5).GetChild(0)->GetGameObject().GetComponent<MeshRenderer>()->tint, tint) << "the arms dim too";
    const auto down = Snapshot(b);
    // Four more seconds, so a death that looped, drifted or went on breathing would show against
    // the snapshot.
    tw.Step(240);
    for (const auto& [path, was] : Snapshot(b)) {
        const Local& is = down.at(path);
        EXPECT_LT(Math::Distance(is.position, was.position), 1e-4f) << path << " moved after death";
        EXPECT_LT(Math::Angle(is.rotation, was.rotation), 0.01f) << path << " turned after death";
    }
}

TEST(OctopusPose, NeverTouchesTheModelItSitsOnWhateverItPlays) {
    TestSupport::TestWorld tw;
    Boss b = MakeBoss(tw, 4.0f);
    Transform& model = b.model->GetTransform();
    // Where the look-at rig and the template put it.
    const Quaternion turned = Math::Euler(12.0f, -140.0f, 5.0f);
    // No value here is a default: the turn is about all three axes, and the offset and scale are
    // uneven or not 1. A pose that reset any of the three would be seen.
    model.SetLocalPositionAndRotation({1.0f, 2.0f, 3.0f}, turned);
    model.SetLocalScale({1.2f, 1.2f, 1.2f});
    float bodyMoved = 0.0f;
    const Vector3 bodyStart = b.Part("Body").LocalPosition();
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            // Compared exactly, since a value that nobody writes does not change at all. A failed
            // ASSERT leaves only this lambda, so the later runs still go ahead.
            ASSERT_EQ(model.LocalRotation(), turned) << "frame " << i;
            ASSERT_EQ(model.LocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
            ASSERT_EQ(model.LocalScale(), (Vector3{1.2f, 1.2f, 1.2f}));
            bodyMoved = std::max(bodyMoved, Math::Distance(b.Part("Body").LocalPosition(), bodyStart));
        }
    };
    run(60);
    b.body->SetTrigger("WakeUpTrigger");
    run(120);
    for (int swing = 0; swing < 2; ++swing) {
        b.body->SetTrigger("AttackTrigger");
        run(70);
    }
    b.body->SetTrigger("DeadTrigger");
    run(150);
    // Without this the test would also pass for a pose that does nothing.
    EXPECT_GT(bodyMoved, 0.5f) << "the body itself was posed all along";
}

}  // namespace
