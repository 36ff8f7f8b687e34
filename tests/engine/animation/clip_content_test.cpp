/*
 * Loads each path listed under "Clips" as a Clip and requires the list not to be empty, since a
 * loop over nothing would pass.
 */
#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace {

using ClipContentTest = EngineTest;

TEST_F(ClipContentTest, EveryClipOfTheGameLoads) {
    const std::vector<std::string> paths = Assets::Library().List("Clips");
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        EXPECT_NE(Assets::Load<Clip>(path), nullptr) << path;
    }
}

} // namespace
