/*
 * Checks the engine's sources of chance, time and device facts, which have to be repeatable for a
 * test or a replayed run to come out the same. Random draws come from one state that can be saved
 * and restored, or from a named stream while a UsingStream object lives. The clock moves on with
 * the frames once it has been set.
 */
#include <set>

#include "engine/platform/device_facts.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "support/engine_test.h"

using TimeAndChanceTest = EngineTest;

TEST_F(TimeAndChanceTest, ChanceRepeatsAfterARestartAndFromASavedState) {
    const float first = Random::Value();
    const Random::State state = Random::SaveState();
    const float second = Random::Value();
    EXPECT_NE(first, second);

    Random::RestoreState(state);
    EXPECT_EQ(Random::Value(), second);
    Restart();
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(TimeAndChanceTest, ASeededStreamIsNotShiftedByTheGamesDraws) {
    // The stream is in use until the lambda returns; the value is drawn before the guard ends.
    const auto drawnFrom = [](std::string_view name) {
        const Random::UsingStream stream(name);
        return Random::Value();
    };
    // Unseeded, a stream is the game's own.
    const Random::State start = Random::SaveState();
    const float unseeded = drawnFrom("Wishes");
    Random::RestoreState(start);
    EXPECT_EQ(Random::Value(), unseeded);

    Random::SeedStream("Wishes", 13);
    Random::RestoreState(start);
    const float first = drawnFrom("Wishes");
    const float outside = Random::Value();
    const float second = drawnFrom("Wishes");
    // The draw in the seeded stream came first, yet the game's own draw is still the first one
    // from the start state.
    EXPECT_EQ(outside, unseeded);

    Random::RestoreState(start);
    Random::Value();
    Random::SeedStream("Wishes", 13);
    EXPECT_EQ(drawnFrom("Wishes"), first);
    {
        const Random::UsingStream wishes("Wishes");
        // A second guard on the same stream goes on where it stands and does not begin it again.
        const Random::UsingStream again("Wishes");
        EXPECT_EQ(Random::Value(), second);
    }
    Random::SeedStream("Rides", 13);
    Random::SeedStream("Wishes", 13);
    // The same seed under two names gives two sequences: the name counts as well.
    EXPECT_NE(drawnFrom("Rides"), drawnFrom("Wishes"));
}

TEST_F(TimeAndChanceTest, WholeRangesLeaveOutTheirSecondBound) {
    const auto drawn = [](int min, int max) {
        std::set<int> values;
        for (int draw = 0; draw < 200; ++draw) {
            values.insert(Random::Range(min, max));
        }
        return values;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    // With the bounds the wrong way round it is still the second that is left out: -1 is missing
    // and 2 is drawn.
    EXPECT_EQ(drawn(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(drawn(4, 4), std::set{4});
    // The width of this range does not fit an int. 200 different values show that the draws still
    // spread over it.
    EXPECT_EQ(drawn(INT_MIN, INT_MAX).size(), 200);
}

TEST_F(TimeAndChanceTest, TheWallClockCanBeSetAndThenFollowsTheFrames) {
    WallClock::SetUtcNow(DateTime(2030, 12, 31, 23, 59, 59));
    WallClock::SetZoneOffset(3600);
    // 2.5 seconds after 23:59:59 it is 00:00:01.5 of the next year; the offset of 3600 seconds
    // makes the local hour 1.
    RunSeconds(2.5f);
    EXPECT_EQ(WallClock::UtcNow().ToString(), "01/01/2031 00:00:01");
    EXPECT_EQ(WallClock::LocalNow().Hour(), 1);
}

TEST_F(TimeAndChanceTest, TheDeviceKeepsItsIdentifierAndKnowsItsLanguage) {
    const std::string identifier = DeviceFacts::Current().identifier;
    Restart();
    DeviceFacts& facts = DeviceFacts::Current();
    EXPECT_EQ(facts.identifier, identifier);

    using enum eSystemLanguage;
    // A script named in the locale outweighs the region: zh_HK with Hans is simplified.
    const std::pair<const char*, eSystemLanguage> cases[] = {
        {"pt_BR", PORTUGUESE},          {"zh", CHINESE},
        {"zh_CN", CHINESE_SIMPLIFIED},  {"zh_HK_#Hans", CHINESE_SIMPLIFIED},
        {"zh_TW", CHINESE_TRADITIONAL}, {"xx_YY", UNKNOWN}};
    for (const auto& [locale, language] : cases) {
        facts.locale = locale;
        EXPECT_EQ(facts.Language(), language) << locale;
    }
}
