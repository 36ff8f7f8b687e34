/*
 * Takes copies of a template object from a pool and returns them, checking which copies are
 * reused, counted and destroyed. The fixture builds the pool from XML for each test. The last test
 * drives a bench component through messages sent by name.
 */
#include "core/pools/scene_object_pool_test.h"
#include "support/engine_test.h"

namespace {

class Pools : public EngineTest {
protected:
    SceneObjectPool& MakePool() {
        Provide("Star.xml", R"(<object name="Star"/>)");
        return Spawn<SceneObjectPool>(R"(<object name="Pool"><SceneObjectPool m_Template="@Star"/></object>)");
    }

    // Initialized through MakePool, which can already use the engine because the EngineTest base
    // is constructed before this member.
    SceneObjectPool& pool = MakePool();
};

TEST_F(Pools, ACopyIsReusedAfterItsRelease) {
    const Ref<SceneObject> star = pool.Get();
    EXPECT_EQ(star->Path(), "Star");
    EXPECT_TRUE(star->IsActiveInHierarchy());

    // The copy finds its way back through its own tag. It is then parked, inactive, under the
    // pool's object, while a copy in use sits at the root.
    star->GetComponent<SceneObjectPoolTag>()->Release();
    EXPECT_EQ(star->Path(), "Pool/SceneObjectPool/Star");
    EXPECT_FALSE(star->IsActiveSelf());
    // A copy that is already free must not be released twice, or the pool could hand it out to two
    // users.
    EXPECT_THROW(pool.Release(star), std::logic_error);
    EXPECT_EQ(pool.Get().Get(), star.Get());
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(Pools, FillingMakesOnlyWhatIsMissingAndClearingDestroysTheFree) {
    pool.Fill(5);
    // Fill aims at a total, so asking for 3 when 5 exist adds nothing.
    pool.Fill(3);
    EXPECT_EQ(pool.CountAll(), 5);

    const Ref<SceneObject> taken = pool.Get();
    // Four copies are free and are destroyed; the one still taken keeps its tag and is found
    // below.
    pool.Clear();
    RunFrames();
    EXPECT_EQ(Scenes::FindComponents<SceneObjectPoolTag>(true).size(), 1U);
    EXPECT_EQ(pool.CountActive(), 5);
}

TEST_F(Pools, ACopyDestroyedWhileFreeIsNotHandedOut) {
    pool.Fill(1);
    // Destroyed behind the pool's back; Get must notice this and supply a live copy instead.
    DestroyNow(pool.Owner().FindDescendant("Star"));
    EXPECT_TRUE(pool.Get());
}

TEST_F(Pools, AGradualFillMakesOneCopyAnInterval) {
    pool.TemporalFill(3, 0.5f);
    // The first copy comes after one interval and not at once, so 1.2 s yields those of 0.5 s and
    // 1.0 s.
    RunSeconds(1.2f);
    EXPECT_EQ(pool.CountAll(), 2);
    RunSeconds(3.0f);
    EXPECT_EQ(pool.CountAll(), 3);
}

TEST_F(Pools, TheBenchTakesAndReturnsOnCommand) {
    SceneObject& bench = SpawnWith<SceneObjectPoolTest>().Owner();
    bench.SendMessage("GetFive");
    bench.SendMessage("Release");
    // Release gives back one of the five taken copies.
    EXPECT_EQ(bench.GetComponent<SceneObjectPool>()->CountActive(), 4);
    bench.SendMessage("ReturnFive");
    EXPECT_EQ(bench.FindChild("TestPool")->ChildCount(), 5);
}

} // namespace
