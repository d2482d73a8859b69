// The step list on its own: which step is current, how it moves on, what the log says about it.

#include "engine/core/Log.h"
#include "game/cafe/tasks/TasksSequence.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Content::Scripts::Cafe::Tasks;

// The type defaults to WaitCondition, so a test names a type only where the kind has to show, as
// in the log line for step b.
TaskStep Named(const std::string& id, TaskStepType type = TaskStepType::WaitCondition) {
    TaskStep s;
    s.Name = "Do " + id;
    s.Id = id;
    s.StepType = type;
    return s;
}

class TasksSequenceTest : public ::testing::Test {
protected:
    // Built on the first call and then kept, so repeated calls within a test give the same object,
    // and a test that wants no such list never creates it. The steps a, b and c sit at indices 0,
    // 1 and 2.
    TasksSequence& Sequence() {
        if (!sequence)
            sequence = tw.Create("Sequence")->AddComponent<TasksSequence>(
                CutsceneSettings{}, std::vector<TaskStep>{Named("a"), Named("b", TaskStepType::MakeAction), Named("c")});
        return *sequence;
    }
    TestSupport::TestWorld tw;
    TasksSequence* sequence = nullptr;
};

TEST_F(TasksSequenceTest, TheLastStepDoneCompletesTheSequence) {
    Engine::LogCapture log;
    TasksSequence& s = Sequence();
    s.CurrentStepId = "c";
    // Standing on the last step is not yet completion; only moving past it is.
    ASSERT_FALSE(s.IsComplete());
    s.NextTask();
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(s.CurrentStepId, TaskStep::EmptyId);
    EXPECT_EQ(s.CurrentStepIndex(), -1);
    // The line holds the index moved to and the number of steps: leaving c at index 2 gives 3 of
    // 3.
    EXPECT_TRUE(log.Contains("3 | 3"));
    EXPECT_EQ(s.DebugStringSequence(), "[Step: -1]");
}

TEST_F(TasksSequenceTest, NextTaskGoesOnStepByStepAndFromAnUnknownIdToTheFirst) {
    Engine::LogCapture log;
    TasksSequence& s = Sequence();
    s.CurrentStepId = "a";
    s.NextTask();
    EXPECT_EQ(s.CurrentStepId, "b");
    EXPECT_TRUE(log.Contains("1 | 3"));
    s.NextTask();
    EXPECT_EQ(s.CurrentStepId, "c");
    // An id no step has (an older game's step, say) starts the list again.
    s.CurrentStepId = "gone";
    s.NextTask();
    EXPECT_EQ(s.CurrentStepId, "a");
    // An unknown id has index -1, so the same step of one lands on 0, the first.
    EXPECT_TRUE(log.Contains("0 | 3"));
}

TEST_F(TasksSequenceTest, CurrentStepIsTheFirstForAnEmptyOrUnknownIdAndStoresItsId) {
    const std::pair<std::string, std::string> cases[] = {{"", "a"}, {"gone", "a"}, {"c", "c"}, {"b", "b"}};
    for (const auto& [from, expected] : cases) {
        SCOPED_TRACE(from);
        TasksSequence& s = Sequence();
        s.CurrentStepId = from;
        EXPECT_EQ(s.CurrentStep().Id, expected);
        // Reading the current step also writes: the fallback's id replaces the empty or unknown
        // one.
        EXPECT_EQ(s.CurrentStepId, expected);
    }
}

TEST_F(TasksSequenceTest, TheLogLinesNameTheIndexTheKindAndTheName) {
    TasksSequence& s = Sequence();
    s.CurrentStepId = "b";
    EXPECT_EQ(s.DebugStringSequence(), "[Step: 1]");
    EXPECT_EQ(s.DebugStringStep(), "[<color=red>1</color>] [MakeAction] [<i><color=yellow>Do b</color></i>]");
    // An unknown id shows -1 and the step it falls back to.
    s.CurrentStepId = "gone";
    // The index is taken before the fallback is stored, hence -1 beside the name of step a; the
    // next check shows that building this text has moved the id to a.
    EXPECT_EQ(s.DebugStringStep(), "[<color=red>-1</color>] [WaitCondition] [<i><color=yellow>Do a</color></i>]");
    EXPECT_EQ(s.CurrentStepId, "a");
}

// With no steps the empty id is the answer from the start, and moving on must leave it complete.
TEST_F(TasksSequenceTest, AnEmptyListHasNothingToDo) {
    auto* empty = tw.Create("Empty")->AddComponent<TasksSequence>();
    EXPECT_EQ(empty->CurrentStep().Id, TaskStep::EmptyId);
    EXPECT_TRUE(empty->IsComplete());
    empty->NextTask();
    EXPECT_TRUE(empty->IsComplete());
}

}  // namespace
