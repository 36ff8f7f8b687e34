#include "engine/render/decode_budget.h"

#include "support/engine_test.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr size_t MEGABYTE = size_t{1} << 20U;

TEST(DecodeBudgetTest, AQueuedDecodingStartsOnlyOnceThoseBeforeItAreTaken) {
    const auto budget = std::make_shared<DecodeBudget>(10 * MEGABYTE);
    std::atomic<int> started = 0;
    const auto decode = [&] {
        ++started;
        return 1;
    };
    BudgetedDecoding<int> first(budget, 6 * MEGABYTE, decode);
    BudgetedDecoding<int> second(budget, 6 * MEGABYTE, decode);
    ASSERT_TRUE(WaitUntil([&] { return (first.IsDone() || second.IsDone()) && budget->WaitingCount() == 1; }));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(budget->HeldBytes(), 6 * MEGABYTE);
    EXPECT_FALSE(first.IsDone() && second.IsDone());

    // Taking the decoded picture, as its sending does, makes room for the next.
    BudgetedDecoding<int>& done = first.IsDone() ? first : second;
    BudgetedDecoding<int>& waiting = first.IsDone() ? second : first;
    EXPECT_EQ(done.get(), 1);
    ASSERT_TRUE(WaitUntil([&] { return waiting.IsDone(); }));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(waiting.get(), 1);
    EXPECT_EQ(budget->HeldBytes(), 0U);
}

// Taken to be sent a part at a time, a result keeps its room until its parts are sent: those decoded after it start as
// its parts leave room, and all of it is given back once its share is dropped.
TEST(DecodeBudgetTest, ATakenResultGivesBackItsRoomAsItsPartsAreLetGo) {
    const auto budget = std::make_shared<DecodeBudget>(10 * MEGABYTE);
    BudgetedDecoding<int> first(budget, 8 * MEGABYTE, [] { return 1; });
    ASSERT_TRUE(WaitUntil([&] { return first.IsDone(); }));
    BudgetedDecoding<int> second(budget, 6 * MEGABYTE, [] { return 2; });
    DecodeBudgetShare share;
    EXPECT_EQ(first.Take(share), 1);
    ASSERT_TRUE(WaitUntil([&] { return budget->WaitingCount() == 1; }));
    EXPECT_EQ(budget->HeldBytes(), 8 * MEGABYTE);

    share.GiveBack(3 * MEGABYTE);
    EXPECT_EQ(budget->HeldBytes(), 5 * MEGABYTE);
    EXPECT_FALSE(second.IsDone());
    share.GiveBack(2 * MEGABYTE);
    ASSERT_TRUE(WaitUntil([&] { return second.IsDone(); }));
    EXPECT_EQ(budget->HeldBytes(), 9 * MEGABYTE);
    // More than is left gives back what is left, and dropping it gives back nothing twice.
    share.GiveBack(40 * MEGABYTE);
    EXPECT_EQ(budget->HeldBytes(), 6 * MEGABYTE);
    share = DecodeBudgetShare();
    EXPECT_EQ(budget->HeldBytes(), 6 * MEGABYTE);
    EXPECT_EQ(second.get(), 2);
    EXPECT_EQ(budget->HeldBytes(), 0U);
}

TEST(DecodeBudgetTest, APictureLargerThanTheBudgetIsDecodedAlone) {
    const auto budget = std::make_shared<DecodeBudget>(MEGABYTE);
    BudgetedDecoding<int> large(budget, 40 * MEGABYTE, [] { return 7; });
    EXPECT_EQ(large.get(), 7);
    EXPECT_EQ(budget->HeldBytes(), 0U);
}

TEST(DecodeBudgetTest, OneWantedNowOrDroppedWaitsForNoRoom) {
    const auto budget = std::make_shared<DecodeBudget>(MEGABYTE);
    BudgetedDecoding<int> holding(budget, MEGABYTE, [] { return 1; });
    ASSERT_TRUE(WaitUntil([&] { return holding.IsDone(); }));
    BudgetedDecoding<int> wanted(budget, MEGABYTE, [] { return 2; });
    std::atomic<bool> hasRun = false;
    {
        // Dropped while it waits, it neither decodes nor keeps its owner waiting.
        BudgetedDecoding<int> dropped(budget, MEGABYTE, [&] {
            hasRun = true;
            return 3;
        });
        ASSERT_TRUE(WaitUntil([&] { return budget->WaitingCount() == 2; }));
    }
    EXPECT_FALSE(hasRun);
    // Wanted at once, it goes past the full budget rather than wait for the frame that would empty it.
    EXPECT_EQ(wanted.get(), 2);
    EXPECT_EQ(budget->HeldBytes(), MEGABYTE);
    holding = {};
    EXPECT_EQ(budget->HeldBytes(), 0U);
}

// A decoding that gives its parts as it goes is stopped, when dropped, before it is waited for, which would otherwise
// wait for room that only its owner gives; taken, it lets go of what its stop holds.
TEST(DecodeBudgetTest, ADroppedDecodingIsStoppedFirstAndATakenOneLetsGoOfItsStop) {
    const auto budget = std::make_shared<DecodeBudget>(8 * MEGABYTE);
    const auto stopped = std::make_shared<std::atomic<bool>>(false);
    {
        BudgetedDecoding<int> dropped(budget, MEGABYTE, [stopped] {
            while (!*stopped) {
                std::this_thread::yield();
            }
            return 1;
        });
        dropped.SetStop([stopped] { *stopped = true; });
    }
    EXPECT_TRUE(*stopped);

    const auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> heldByStop = held;
    BudgetedDecoding<int> taken(budget, MEGABYTE, [] { return 2; });
    taken.SetStop([held] { (void)held; });
    DecodeBudgetShare share;
    EXPECT_EQ(taken.Take(share), 2);
    EXPECT_EQ(heldByStop.use_count(), 1);
}

TEST(DecodeBudgetTest, AFailedDecodingGivesBackItsRoom) {
    const auto budget = std::make_shared<DecodeBudget>(MEGABYTE);
    BudgetedDecoding<int> failing(budget, MEGABYTE, []() -> int { throw std::runtime_error("damaged"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(budget->HeldBytes(), 0U);
}

class DecodeBudgetHeadlessTest : public EngineTest {
protected:
    /// The frames run until each decoding is taken, counted from now.
    static std::vector<int> FramesUntilTaken(std::vector<BudgetedDecoding<int>>& decodings, EngineTest& test) {
        std::vector<int> frames(decodings.size(), -1);
        for (int frame = 0; frame < MOST_FRAMES && std::ranges::count(frames, -1) > 0; ++frame) {
            for (size_t index = 0; index < decodings.size(); ++index) {
                if (frames[index] < 0 && decodings[index].IsDone()) {
                    frames[index] = frame;
                }
            }
            test.RunFrames();
        }
        return frames;
    }

    static constexpr int MOST_FRAMES = 64;
    static constexpr size_t A_FRAME = DecodeBudget::BYTES_DECODED_A_FRAME;
    std::shared_ptr<DecodeBudget> m_Budget = std::make_shared<DecodeBudget>(64 * MEGABYTE);
};

// A screen asks for all its pictures at once: due together, the one frame would wait for every decoding in turn.
TEST_F(DecodeBudgetHeadlessTest, DecodingsAskedTogetherFallDueOneAfterAnother) {
    std::vector<BudgetedDecoding<int>> decodings;
    for (const size_t bytes : {A_FRAME, 2 * A_FRAME, A_FRAME / 2, A_FRAME / 2}) {
        decodings.emplace_back(m_Budget, bytes, [] { return 1; });
    }
    EXPECT_EQ(FramesUntilTaken(decodings, *this), (std::vector<int>{2, 4, 4, 5}));

    // What was ahead has had its frames since; one asked for afterwards waits for nothing before it.
    RunFrames(8);
    std::vector<BudgetedDecoding<int>> later;
    later.emplace_back(m_Budget, A_FRAME, [] { return 2; });
    EXPECT_EQ(FramesUntilTaken(later, *this), (std::vector<int>{2}));
}

TEST_F(DecodeBudgetHeadlessTest, ADecodingDroppedBeforeItsFrameIsNoLongerAhead) {
    std::vector<BudgetedDecoding<int>> decodings;
    decodings.emplace_back(m_Budget, A_FRAME, [] { return 1; });
    {
        const BudgetedDecoding<int> dropped(m_Budget, 8 * A_FRAME, [] { return 2; });
    }
    decodings.emplace_back(m_Budget, A_FRAME, [] { return 3; });
    EXPECT_EQ(FramesUntilTaken(decodings, *this), (std::vector<int>{2, 3}));
    EXPECT_EQ(decodings[1].get(), 3);
}

} // namespace
