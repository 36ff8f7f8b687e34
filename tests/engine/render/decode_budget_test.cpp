#include "engine/render/decode_budget.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <atomic>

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

TEST(DecodeBudgetTest, AFailedDecodingGivesBackItsRoom) {
    const auto budget = std::make_shared<DecodeBudget>(MEGABYTE);
    BudgetedDecoding<int> failing(budget, MEGABYTE, []() -> int { throw std::runtime_error("damaged"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(budget->HeldBytes(), 0U);
}

} // namespace
