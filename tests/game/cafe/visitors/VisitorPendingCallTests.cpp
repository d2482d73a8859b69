// A visitor given back to the pool while one of its delayed steps is still to come (settling on
// the seat, walking out after standing up) and handed out again at once: the old step never
// reaches its new life.

#include "VisitorTestSupport.h"

namespace VisitorTest {
namespace {

struct PendingCase {
    const char* name;
    // Leaves the visitor with its delayed step pending; returns the seat involved.
    StandInSeat* (*pending)(VisitorFixture& f, Visitor& v);
    size_t seatInitsBefore;  // settlings the seat saw before the release
};

StandInSeat* ArrivedAtTheSeat(VisitorFixture& f, Visitor& v) {
    StandInSeat* seat = f.dining[0]->seats[0];
    f.Queue().Add(v);
    EXPECT_TRUE(f.SeatFront());
    EXPECT_GE(f.tw.StepUntil([&] { return seat->moveIns == 1; }, 1200), 0);
    f.tw.StepSeconds(0.25);  // half of the half second
    return seat;
}

StandInSeat* StoodUp(VisitorFixture& f, Visitor& v) {
    StandInSeat* seat = ArrivedAtTheSeat(f, v);
    EXPECT_GE(f.tw.StepUntil([&] { return !seat->inits.empty(); }, 120), 0);
    seat->SetBusy(false);
    f.service->ProcessFinishedVisitor(*seat);
    f.tw.StepSeconds(0.75);  // half of the second and a half
    return seat;
}

TEST(VisitorPendingCalls, AVisitorReleasedWhileAStepIsPendingAndReusedAtOnceNeverTakesTheOldStep) {
    const PendingCase cases[] = {
        {"sitting down (0.5 s)", &ArrivedAtTheSeat, 0},
        {"standing up (1.5 s)", &StoodUp, 1},
    };
    for (const PendingCase& c : cases) {
        SCOPED_TRACE(c.name);
        VisitorFixture f;
        f.AddDining(1);
        f.MakeService(0, 3);
        // The pool is emptied so the visitor given back is the very next one handed out.
        std::vector<Visitor*> all;
        for (int i = 0; i < VisitorFactory::InitialPoolSize; ++i) all.push_back(f.factory->SpawnVisitor());
        Visitor* v = all[0];
        StandInSeat* seat = c.pending(f, *v);
        ASSERT_TRUE(v->HasPendingCall());
        const size_t idleBefore = f.factory->IdleCount();

        f.factory->Despawn(*v);
        ASSERT_EQ(f.factory->SpawnVisitor(), v);
        EXPECT_FALSE(v->HasPendingCall());
        EXPECT_TRUE(f.AgentOn(v)) << "on its feet and free to walk";
        EXPECT_FALSE(f.Sitting(v));
        const int arrivedBefore = f.Queue().ArrivedVisitors();
        f.Queue().Add(*v);

        f.tw.StepSeconds(7.0);  // back from the spawn point to the front of the line
        EXPECT_EQ(seat->inits.size(), c.seatInitsBefore) << "not seated at the old seat";
        EXPECT_TRUE(v->GetGameObject().ActiveSelf()) << "not sent out to the finish and back into the pool";
        EXPECT_EQ(f.factory->IdleCount(), idleBefore);
        EXPECT_LT(f.Flat(f.Pos(v), f.Queue().GetNextPosition(0)), 0.1f) << "waits in the line it was added to";
        EXPECT_EQ(f.Queue().ArrivedVisitors(), arrivedBefore + 1);
        EXPECT_FALSE(f.Sitting(v));
    }
}

}  // namespace
}  // namespace VisitorTest
