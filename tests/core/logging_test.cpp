/*
 * Sends messages, warnings and exceptions through the logger and compares what a listener hears
 * with what reaches the engine log. The last test covers the preference that hides the debug
 * buttons.
 */
#include "core/logging/deorvik.h"
#include "core/logging/display_debug_buttons.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace {

using Logging = EngineTest;

TEST_F(Logging, WritesToTheEngineLogAndOffersTheTags) {
    Referable console;
    std::string heard;
    Deorvik::DeorvikLogger().Add(&console, [&](const auto& tags, std::string_view message, std::string_view stack) {
        heard += fmt::format("[{}]{} ", fmt::join(tags, "+"), message);
        EXPECT_FALSE(stack.empty());
    });

    Deorvik::Log("{plain}");
    // Commas, semicolons and spaces all split the tag text and empty parts drop out, which gives
    // a+b+c+d.
    Deorvik::LogWarningFormat("a, b;c  d", "{1} {0}", 1, "two");
    // Separators alone leave an empty tag list, whereas the call without tags gets DEFAULT.
    Deorvik::LogException(" ;,", std::runtime_error("burnt"));
    EXPECT_EQ(heard, "[DEFAULT]{plain} [a+b+c+d]two 1 []burnt ");
    EXPECT_TRUE(WasLogged("two 1"));
    EXPECT_TRUE(TakeError("burnt"));
}

TEST_F(Logging, DebugButtonsShowUntilSwitchedOff) {
    EXPECT_TRUE(DisplayDebugButtons::DisplayDebugButton());
    Preferences::SetInt("ShowDebug", 0);
    EXPECT_FALSE(DisplayDebugButtons::DisplayDebugButton());
}

} // namespace
