// The flow of visitors: batches into the line at the reception, the line stepping forward, the
// arrival count, seating only where a seat is free, and the pool they all come from.

#include "VisitorTestSupport.h"

#include <algorithm>
#include <set>

namespace VisitorTest {
namespace {

// Every test steps the game world itself and checks the visitors between steps. The helpers below
// turn waiting into a number or a yes, so a test can assert that the line really filled or settled
// in time.
class VisitorsServiceTest : public ::testing::Test, public VisitorFixture {
protected:
    // Steps until the line holds `count` visitors; the time it got there, or -1.
    double StepUntilInLine(int count, double seconds = 20.0) {
        // StepUntil counts in frames, 60 to the second, so the default 20 seconds allow 1200
        // frames. A negative result means the line never got that long.
        const int frames = tw.StepUntil([&] { return Queue().QueueSize() >= count; }, static_cast<int>(seconds * 60.0));
        return frames < 0 ? -1.0 : Engine::Time::TimeSinceStart();
    }
    // Every visitor of the line stands at its spot.
    bool LineSettled() {
        const auto& line = Queue().Line();
        // Visitor i belongs at spot i, so one visitor still walking makes the whole line
        // unsettled. An empty line counts as settled, which is why the tests wait for the size
        // first.
        for (size_t i = 0; i < line.size(); ++i)
            if (Flat(Pos(line[i].Get()), Queue().GetNextPosition(static_cast<int>(i))) > 0.1f) return false;
        return true;
    }
};

TEST_F(VisitorsServiceTest, TheFirstBatchComesOneSecondAfterTheStartOneVisitorASecondUpToTheMaximum) {
    // The minimum is 2 and the maximum 5.
    MakeService(2, 5);
    const double start = Engine::Time::TimeSinceStart();
    service->StartVisitorsQueue();
    std::vector<double> arrivals;
    int seen = 0;
    tw.StepUntil([&] {
        // The size is compared once a frame and each growth gives one time. Two visitors added in
        // the same frame would leave a single entry, and the count of five below would then fail.
        if (Queue().QueueSize() > seen) {
            seen = Queue().QueueSize();
            arrivals.push_back(Engine::Time::TimeSinceStart() - start);
        }
        // The fifth visitor is due at 5 seconds, so watching past 8 leaves room for a sixth to
        // show itself.
        return Engine::Time::TimeSinceStart() - start > 8.0;
    });
    tw.StepSeconds(6.0);  // the last ones walk the longest way round the line
    ASSERT_EQ(arrivals.size(), 5u) << "the line stops at the maximum";
    // Visitor 0 is due at 1 second and visitor 4 at 5 seconds. The tolerance is one and a half
    // frames, 0.025 seconds, because a time is only seen at the frame that follows it.
    for (size_t i = 0; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i], 1.0 + static_cast<double>(i), 1.5 / 60.0) << "visitor " << i;
    EXPECT_FALSE(service->IsGenerating()) << "the batch is over once its last wait has passed";
    // Each visitor stands at its own spot, one offset apart along the queue point's forward.
    EXPECT_TRUE(LineSettled());
    // Neighbouring spots are one unit apart along x, so spot 3 lies at x = 3.
    EXPECT_NEAR(Queue().GetNextPosition(3).x, 3.0f, 1e-4f);
    EXPECT_EQ(Queue().ArrivedVisitors(), 5);
}

TEST(VisitorsServiceCases, ABatchStartsWhenTheLineHoldsAtMostTheMinimum) {
    struct Case {
        int seated;        // visitors sent to seats from a full line of 5
        int expectedLine;  // after the next checks
    };
    // Minimum 2: a line of 3 waits, a line of exactly 2 is refilled to 5.
    for (Case c : {Case{2, 3}, Case{3, 5}}) {
        SCOPED_TRACE(c.seated);
        // A fresh fixture for each case keeps the line and the seats of one from reaching the
        // next.
        VisitorFixture f;
        f.AddDining(5);
        f.MakeService(2, 5);
        f.service->StartVisitorsQueue();
        // The fifth visitor is due at 5 seconds, so the line is full here with some time to spare.
        f.tw.StepSeconds(6.5);
        ASSERT_EQ(f.Queue().QueueSize(), 5);
        // Seating 2 of 5 leaves 3, above the minimum, and nobody comes. Seating 3 leaves exactly
        // 2, and a batch of three brings the line back to 5.
        for (int i = 0; i < c.seated; ++i) ASSERT_TRUE(f.SeatFront());
        // Five seconds cover the three arrivals a refill needs at one a second.
        f.tw.StepSeconds(5.0);
        EXPECT_EQ(f.Queue().QueueSize(), c.expectedLine);
    }
}

TEST_F(VisitorsServiceTest, ABatchSpawnsWhatItCountedAtItsStartEvenWhenVisitorsLeaveMeanwhile) {
    AddDining(4);
    MakeService(2, 5);
    service->StartVisitorsQueue();
    // With two in line the batch still has three to send, so the seating below falls in the middle
    // of it.
    ASSERT_GT(StepUntilInLine(2), 0.0);
    // Two leave while the batch of five is under way.
    ASSERT_TRUE(SeatFront());
    ASSERT_TRUE(SeatFront());
    // The longest line seen on the way, to show that the maximum is not passed even for a frame.
    int most = 0;
    tw.StepUntil([&] {
        most = std::max(most, Queue().QueueSize());
        return !service->IsGenerating();
    });
    // The three left are above the minimum of 2, so no second batch starts and blurs the count.
    EXPECT_EQ(Queue().QueueSize(), 3) << "five spawned, two seated";
    EXPECT_LE(most, 5);
    // The pool begins with 20, and the two seated visitors are still out of it, which leaves 20 -
    // 5 = 15.
    EXPECT_EQ(factory->IdleCount(), 15u) << "exactly five came out of the pool";
}

TEST_F(VisitorsServiceTest, AfterTheFrontLeavesEveryoneStepsForwardAndANewcomerQueuesBehindTheLast) {
    AddDining(1);
    // With a minimum of 0 the two who remain after the seating call no new batch, so the only
    // newcomer is the one added by hand further down.
    MakeService(0, 3);
    service->StartVisitorsQueue();
    ASSERT_GT(StepUntilInLine(3), 0.0);
    ASSERT_GE(tw.StepUntil([&] { return LineSettled(); }, 600), 0);
    // Both are remembered before the front leaves, because the indices of the line shift by one
    // afterwards.
    Visitor* second = Queue().Line()[1].Get();
    Visitor* third = Queue().Line()[2].Get();

    ASSERT_TRUE(SeatFront());
    // Two remain, at spots 0 and 1, so the next free spot is 2, the one the newcomer is checked
    // against at the end.
    EXPECT_EQ(Queue().CurrentPositionInQueue(), 2);
    ASSERT_GE(tw.StepUntil([&] { return LineSettled(); }, 600), 0);
    EXPECT_LT(Flat(Pos(second), queuePoint->Position()), 0.1f) << "the next visitor walks to spot 0";
    EXPECT_LT(Flat(Pos(third), Queue().GetNextPosition(1)), 0.1f);
    // Facing back toward the front of the line.
    tw.StepSeconds(1.0);
    // The line runs along +x from the queue point, so a visitor looking at its front faces -x. The
    // second stepped before this gives the turn time to finish.
    EXPECT_LT(third->GetTransform().Forward().x, -0.95f);

    Visitor* newcomer = factory->SpawnVisitor();
    Queue().Add(*newcomer);
    ASSERT_GE(tw.StepUntil([&] { return LineSettled(); }, 1200), 0);
    EXPECT_LT(Flat(Pos(newcomer), Queue().GetNextPosition(2)), 0.1f);
}

TEST_F(VisitorsServiceTest, SeatingVisitorsWhoHadNotArrivedTakesTheCountToZeroOrBelow) {
    AddDining(3);
    // The service is never started here, so nobody joins but the visitors the test adds.
    MakeService(0, 3);
    Visitor* first = factory->SpawnVisitor();
    Queue().Add(*first);
    // Joining the line is not arriving: the count rises only once the visitor has walked there.
    ASSERT_GE(tw.StepUntil([&] { return Queue().ArrivedVisitors() == 1; }, 1200), 0);
    // Two more, seated before they reach the line.
    Queue().Add(*factory->SpawnVisitor());
    // No frame is stepped between adding these two and seating them, so neither can have arrived.
    Queue().Add(*factory->SpawnVisitor());
    ASSERT_TRUE(SeatFront());
    EXPECT_EQ(Queue().ArrivedVisitors(), 0) << "one arrived, one left";
    ASSERT_TRUE(SeatFront());
    ASSERT_TRUE(SeatFront());
    // Each visitor who leaves takes one off, arrived or not: 1 - 3 = -2. Code reading this count
    // must expect values below zero.
    EXPECT_EQ(Queue().ArrivedVisitors(), -2);
    EXPECT_EQ(Queue().QueueSize(), 0);
    // Walking on to their seats and sitting down never counts as arriving in line.
    tw.StepSeconds(8.0);
    EXPECT_EQ(Queue().ArrivedVisitors(), -2);
    EXPECT_EQ(service->ArrivedVisitors(), -2);
    EXPECT_FALSE(SeatFront()) << "an empty line seats nobody";
}

TEST(VisitorsServiceCases, WithoutAFreeSeatTheLineStaysAsItIs) {
    struct Case {
        const char* name;
        bool purchased;
        bool seatTaken;
    };
    for (Case c : {Case{"no purchased area", false, false}, Case{"every seat reserved", true, true}}) {
        SCOPED_TRACE(c.name);
        VisitorFixture f;
        // The area has a single seat, so either an unpurchased area or one reservation leaves
        // nothing free.
        StandInDining* area = f.AddDining(1, {-4.0f, 0.0f, 6.0f}, c.purchased);
        if (c.seatTaken) area->seats[0]->SetBusy(true);
        f.MakeService(0, 3);
        f.service->StartVisitorsQueue();
        // The third visitor comes at 3 seconds, and the rest of the time lets all three walk to
        // their spots and be counted.
        f.tw.StepSeconds(12.0);
        ASSERT_EQ(f.Queue().QueueSize(), 3);
        // A copy and not a reference, since the line is compared with it after the refused
        // attempts.
        const auto line = f.Queue().Line();
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(f.SeatFront());
        EXPECT_EQ(f.Queue().QueueSize(), 3);
        EXPECT_EQ(f.Queue().ArrivedVisitors(), 3);
        EXPECT_TRUE(f.Queue().Line() == line);
        EXPECT_EQ(area->seats[0]->inits.size(), 0u);
    }
}

TEST_F(VisitorsServiceTest, TheFrontVisitorWalksToTheFreeSeatReservedAtOnceAndSitsHalfASecondAfterArriving) {
    StandInDining* area = AddDining(2);
    MakeService(0, 1);
    Visitor* v = factory->SpawnVisitor();
    Queue().Add(*v);
    // The visitor is called to the seat without having reached the line first.
    ASSERT_TRUE(SeatFront());
    StandInSeat* seat = area->seats[0];
    EXPECT_TRUE(seat->busy) << "reserved before the walk";
    // The next free place is already the second seat, so another visitor could not be sent to the
    // first while this one walks.
    EXPECT_EQ(area->EmptyPlace(), area->seats[1]);
    ASSERT_GE(tw.StepUntil([&] { return seat->moveIns == 1; }, 1200), 0);
    // The moment of moving in, from which the half second until Init is measured.
    const double arrived = Engine::Time::TimeSinceStart();
    EXPECT_LE(Flat(Pos(v), seat->arrive->Position()), 0.1f);
    EXPECT_FALSE(AgentOn(v));
    EXPECT_TRUE(Sitting(v));
    ASSERT_GE(tw.StepUntil([&] { return !seat->inits.empty(); }, 120), 0);
    EXPECT_NEAR(seat->inits[0].time - arrived, 0.5, 1.5 / 60.0);
    EXPECT_EQ(seat->inits[0].visitor, v);
    // A dot product above 0.999 keeps the two directions within about 2.6 degrees of each other.
    EXPECT_GT(glm::dot(v->GetTransform().Forward(), seat->sitting->Forward()), 0.999f);
    // Further time shows that sitting down calls Init once and not again on later frames.
    tw.StepSeconds(2.0);
    EXPECT_EQ(seat->inits.size(), 1u);
}

TEST_F(VisitorsServiceTest, AFinishedVisitorStandsUpLeavesAfterOneAndAHalfSecondsAndGoesBackToThePool) {
    StandInDining* area = AddDining(1);
    MakeService(0, 1);
    Visitor* v = factory->SpawnVisitor();
    Queue().Add(*v);
    ASSERT_TRUE(SeatFront());
    StandInSeat* seat = area->seats[0];
    ASSERT_GE(tw.StepUntil([&] { return !seat->inits.empty(); }, 1200), 0);
    // The test frees the seat itself before handing it over to the service.
    seat->SetBusy(false);

    service->ProcessFinishedVisitor(*seat);
    EXPECT_EQ(seat->visitor, nullptr);
    EXPECT_EQ(seat->moveOuts, 1);
    EXPECT_TRUE(AgentOn(v));
    EXPECT_FALSE(Sitting(v));
    const Vector3 seated = Pos(v);
    // Just short of the one and a half seconds, so the visitor must still be where it sat.
    tw.StepSeconds(1.4);
    EXPECT_LT(Flat(Pos(v), seated), 0.01f) << "waits before walking out";
    // Read before the walk out, so that the pool's growth by one can be put down to this visitor.
    const size_t idle = factory->IdleCount();
    ASSERT_GE(tw.StepUntil([&] { return !v->GetGameObject().ActiveSelf(); }, 1200), 0);
    EXPECT_EQ(factory->IdleCount(), idle + 1);
    EXPECT_EQ(&v->GetTransform().Parent()->GetGameObject(), &factory->PoolRoot()->GetGameObject());
}

TEST_F(VisitorsServiceTest, AVisitorPutStraightOntoASeatSitsStillThenLeavesLikeAnyOther) {
    StandInDining* area = AddDining(1);
    MakeService(0, 1);
    StandInSeat* seat = area->seats[0];
    Visitor* v = factory->SpawnVisitor();
    // There is no walk here, so the test does by hand what an arrival would bring about: it marks
    // the seat busy and calls Init.
    v->SitAt(*seat->sitting);
    seat->SetBusy(true);
    seat->Init(*v);
    tw.StepSeconds(1.0);
    // The full distance is measured, height included, so sinking off the seat would fail too.
    EXPECT_LT(glm::length(Pos(v) - seat->sitting->Position()), 1e-3f) << "the agent does not pull it off the seat";
    EXPECT_TRUE(Sitting(v));
    EXPECT_GT(glm::dot(v->GetTransform().Forward(), seat->sitting->Forward()), 0.999f);

    seat->SetBusy(false);
    service->ProcessFinishedVisitor(*seat);
    ASSERT_GE(tw.StepUntil([&] { return !v->GetGameObject().ActiveSelf(); }, 1800), 0) << "walked out and pooled";
}

TEST_F(VisitorsServiceTest, ThePoolHoldsTwentyGrowsOnDemandAndHandsOutFirstInFirstOut) {
    MakeService();
    ASSERT_NE(factory->PoolRoot(), nullptr);
    EXPECT_EQ(factory->PoolRoot()->GetGameObject().Name(), "Visitor Pool");
    EXPECT_EQ(factory->IdleCount(), 20u);
    EXPECT_EQ(factory->PoolRoot()->ChildCount(), 20u);

    std::vector<Visitor*> out;
    // Twenty empty the pool and the 21st makes it grow. The set shows that no visitor is handed
    // out twice.
    for (int i = 0; i < 21; ++i) out.push_back(factory->SpawnVisitor());
    EXPECT_EQ(std::set<Visitor*>(out.begin(), out.end()).size(), 21u) << "the 21st is a new one";
    EXPECT_EQ(factory->IdleCount(), 0u);
    for (Visitor* v : out) {
        EXPECT_TRUE(v->GetGameObject().ActiveSelf());
        EXPECT_LT(Flat(Pos(v), spawn->Position()), 1e-4f);
    }
    // Given back c, a, b: handed out again as c, a, b.
    const std::vector<Visitor*> back = {out[7], out[2], out[20]};
    for (Visitor* v : back) factory->Despawn(*v);
    for (Visitor* v : back) EXPECT_FALSE(v->GetGameObject().ActiveSelf());
    factory->Despawn(*out[7]);  // given back twice: waits in the pool once
    // Three, not four: the second return of the same visitor added nothing.
    EXPECT_EQ(factory->IdleCount(), 3u);
    for (Visitor* expected : back) EXPECT_EQ(factory->SpawnVisitor(), expected);
    // The three returned ones are out again and the pool is empty, so this has to be a new
    // visitor. A double entry would hand out the same one twice.
    EXPECT_NE(factory->SpawnVisitor(), out[7]);
}

TEST_F(VisitorsServiceTest, WithoutATemplateNoVisitorComesAndNothingBreaks) {
    auto gameData = std::make_shared<Content::Scripts::SO::GameDataSO>("ReefCafe", "ReefSea");
    auto* bare = tw.Create("Bare")->AddComponent<Content::Scripts::Services::AssetProviderService>(gameData);
    // The factory is replaced before MakeService, with a provider that was given nothing but the
    // game data.
    factory = std::make_unique<VisitorFactory>(*bare, Experience(), *assetFactory);
    MakeService();
    service->StartVisitorsQueue();
    // The first visitor would be due after 1 second, so three seconds run past the point where a
    // spawn is tried.
    tw.StepSeconds(3.0);
    EXPECT_EQ(Queue().QueueSize(), 0);
    EXPECT_EQ(factory->SpawnVisitor(), nullptr);
}

}  // namespace
}  // namespace VisitorTest
