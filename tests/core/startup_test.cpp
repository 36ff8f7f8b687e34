/*
 * Runs the start-up sequence with probe modules, a probe game and probe actions that write their
 * names into one journal. An AppInitializer built from XML starts the modules one per frame, then
 * the game, then the closing actions. Tests put a bar after each frame, so the text shows both the
 * order and the frame of each step. Settings and resources have to be provided before Start is
 * called.
 */
#include "core/startup/app_initializer.h"
#include "core/startup/game_initializer.h"
#include "core/startup/initialization_scene_loader.h"
#include "core/startup/module_initializer.h"
#include "core/startup/platform_specific.h"
#include "core/startup/scriptable_action.h"
#include "core/timing/delay_call.h"
#include "support/engine_test.h"

#include <fmt/core.h>

namespace {

struct Journal {
    std::string text;
};

// The probes are created from XML and cannot be handed a reference to the test, so they and the
// test meet through this shared journal.
std::string& Notes() {
    return PerApp<Journal>::Get().text;
}

class ProbeSettings : public ModuleSettings {};

class ProbeModule : public ModuleInitializerOf<ProbeSettings> {
public:
    void Describe(Fields& fields) override {
        // The base call keeps the inherited fields, such as the halting flag and the dependencies,
        // available to the XML.
        ModuleInitializerOf::Describe(fields);
        fields.Add("fails", m_Fails);
        fields.Add("delay", m_Delay);
    }

protected:
    // Answering true is not enough to count as up: in the dependency test this module still counts
    // as uninitialized until it has been started.
    bool IsModuleInitialized() const override { return true; }

    void InitializeModule() override {
        // The name is noted before a possible throw, so a failed start also leaves its trace.
        Notes() += Name();
        if (m_Fails) {
            throw std::runtime_error("out of flour");
        }
        if (m_Delay > 0.0f) {
            // The report of success comes later, while the start itself is already over; this lets
            // a test separate starting from reporting.
            DelayCall::BySeconds(m_Delay, {this, &ProbeModule::OnSuccess});
        } else {
            OnSuccess();
        }
    }

private:
    bool m_Fails = false;
    float m_Delay = 0.0f;
};

class ProbeGame : public GameInitializer {
protected:
    void InitializeGame() override {
        Notes() += "game";
        // A document that names the object "Broken" selects the failure, after "game" has been
        // noted.
        if (Name() == "Broken") {
            throw std::runtime_error("no cake");
        }
    }
};

class ProbeAction : public ScriptableAction {
public:
    void Invoke() override { Notes() += Name(); }
};

class StartUp : public EngineTest {
protected:
    StartUp() {
        // The XML below refers to these types by name, so they must be registered before it is
        // read.
        TypeRegistry::Current().Add<ProbeSettings, ProbeModule, ProbeGame, ProbeAction>();
        Provide("Initialization/GameInitializer.xml", "<ProbeGame/>");
        Provide("Screen.xml", R"(<object name="Screen"><InitializationScreen m_Root="Art"/>
                                   <object name="Art" active="false"/></object>)");
        UseSettings("");
    }

    // Replaces the whole settings document. The screen entry is repeated each time, and extra
    // settings go after it.
    void UseSettings(std::string_view settings) {
        Provide("Initialization/FrameworkSettings.xml", fmt::format(R"(<FrameworkSettings><m_Settings>
            <InitializationSettings m_InitializationScreen="@Screen"/>{}</m_Settings></FrameworkSettings>)",
                                                                    settings));
    }

    // The two actions are named 1 and 2, so "12" in an expected text means that both ran, in
    // order.
    void Start(std::string_view modules) {
        Spawn(fmt::format(R"(<object name="Start"><AppInitializer><m_ModuleInitializers>{}</m_ModuleInitializers>
            <m_PostInitializationActions><ProbeAction name="1"/><ProbeAction name="2"/></m_PostInitializationActions>
            </AppInitializer></object>)",
                          modules));
    }

    /// What happened, with "|" after each frame.
    std::string Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            Notes() += "|";
        }
        // The journal is not emptied, so a second call also returns the text of the first.
        // Frames(3) followed by Frames(2) shows five bars.
        return Notes();
    }

    static bool IsScreenUp() { return Scenes::FindObject("Screen(Clone)/Art") != nullptr; }
};

TEST_F(StartUp, StartsOneModuleAFrameThenTheGameThenTheActions) {
    // The screen's initializer takes the first frame and notes nothing, then come A and B. A would
    // report after nine seconds, but the report of B, the last one started, is enough to go on.
    Start(R"(<InitializationInitializer/><ProbeModule name="A" delay="9"/><ProbeModule name="B"/>)");
    EXPECT_EQ(Frames(3), "|A|B|");
    EXPECT_TRUE(IsScreenUp());
    EXPECT_EQ(Frames(2), "|A|B|game12||");
    // Passing true widens the search to inactive objects, so the screen is really gone and not
    // just hidden.
    EXPECT_EQ(Scenes::FindObject("Screen(Clone)", true), nullptr);
}

TEST_F(StartUp, TheGameWaitsForAReportAfterTheLastStart) {
    Start(R"(<ProbeModule name="A" delay="1"/>)");
    // The module starts in the first frame and reports one second later, between 0.9 s and 1.1 s.
    RunSeconds(0.9f);
    EXPECT_EQ(Notes(), "A");
    RunSeconds(0.2f);
    EXPECT_EQ(Notes(), "Agame12");
}

TEST_F(StartUp, TheGameIsAnnouncedOnceEveryModuleHasReportedAndBeforeItStarts) {
    // Added before Start so that the announcement cannot be missed. The captureless callback needs
    // no owner.
    AppInitializer::GameStarting().Add(Callback<>::Unowned([] { Notes() += "ready"; }));
    Start(R"(<ProbeModule name="A" delay="1"/>)");
    RunSeconds(0.9f);
    EXPECT_EQ(Notes(), "A");
    RunSeconds(0.2f);
    EXPECT_EQ(Notes(), "Areadygame12");
}

TEST_F(StartUp, ADisabledLastModuleDoesNotHoldItUp) {
    // Overrides the default settings from the constructor and so must come before Start. A
    // disabled module sends no report of its own, yet the sequence may not wait for one.
    UseSettings(R"(<ProbeSettings m_IsEnabled="false"/>)");
    Start(R"(<ProbeModule name="A"/>)");
    EXPECT_EQ(Frames(2), "|game12|");
    EXPECT_TRUE(WasLogged("Module is disabled."));
}

TEST_F(StartUp, TheScreenAloneDoesNotHoldItUp) {
    Start("<InitializationInitializer/>");
    EXPECT_EQ(Frames(2), "|game12|");
}

TEST_F(StartUp, AModuleFailsUntilItsDependenciesAreUp) {
    Provide("A.xml", R"(<ProbeModule m_Dependencies="B"/>)");
    Provide("B.xml", "<ProbeModule/>");
    // The first A fails because B is not up, then B starts, then the second A succeeds. The second
    // B has nothing left to do and uses up an empty frame, which gives "|B|A||game12|".
    Start("<item>A</item><item>B</item><item>A</item><item>B</item>");
    EXPECT_EQ(Frames(5), "|B|A||game12|");
    EXPECT_TRUE(WasLogged("ProbeModule: Uninitialized dependencies (ProbeModule)."));
}

TEST_F(StartUp, OnlyAHaltingFailureOfTheLastModuleStopsIt) {
    // A may halt but is not last, and B is last but may not halt, so the game still starts. C
    // below is both, and nothing follows it.
    Start(R"(<ProbeModule name="A" fails="true" m_HaltOnFailure="true"/><ProbeModule name="B" fails="true"/>)");
    EXPECT_EQ(Frames(3), "A|B|game12|");

    // Without this the text of the first run would stand in front of the second.
    Notes().clear();
    Start(R"(<ProbeModule name="C" fails="true" m_HaltOnFailure="true"/>)");
    EXPECT_EQ(Frames(3), "C|||");
    EXPECT_TRUE(TakeError("ProbeModule: out of flour"));
}

TEST_F(StartUp, AFailedGameLeavesTheScreenUp) {
    Provide("Initialization/GameInitializer.xml", R"(<ProbeGame name="Broken"/>)");
    Start("<InitializationInitializer/>");
    // The game notes its name and throws; the actions 1 and 2 do not run afterwards.
    EXPECT_EQ(Frames(3), "|game||");
    EXPECT_TRUE(IsScreenUp());
    EXPECT_TRUE(TakeError("no cake"));
}

TEST_F(StartUp, GoesOnWithoutAGameInitializer) {
    // The resource exists but is of another type, which counts as missing. With no modules either,
    // the actions run in the first frame.
    Provide("Initialization/GameInitializer.xml", "<ModuleSettings/>");
    Start("");
    EXPECT_EQ(Frames(1), "12|");
    EXPECT_TRUE(WasLogged("Missing GameInitializer (\"Resources/Initialization/GameInitializer\")."));
}

TEST_F(StartUp, TheStartSceneIsLoadedOnlyWhereItIsMissing) {
    Provide("Scenes/First.xml", "<scene/>");
    Provide("Scenes/Other.xml", "<scene/>");
    const auto scenesAfterOpening = [this](std::string_view scene) {
        // Single mode drops the scenes of the previous round, so each count starts from one. A
        // second scene can only come from EnsureLoaded.
        Scenes::LoadNow(scene, eSceneLoadMode::Single);
        InitializationSceneLoader::EnsureLoaded("Scenes/First");
        // Gives the loading some frames to finish before the scenes are counted.
        RunFrames(3);
        return Scenes::Loaded().size();
    };
    EXPECT_EQ(scenesAfterOpening("First"), 1U);
    EXPECT_EQ(scenesAfterOpening("Other"), 2U);
    InitializationSceneLoader::SetIsEnabled(false);
    // With the loader switched off, First stays unloaded and Other remains alone.
    EXPECT_EQ(scenesAfterOpening("Other"), 1U);
}

TEST(PlatformSpecificValue, OneTextServesEveryStore) {
    // One plain text, with no value per store, also answers for a particular store.
    const auto key = Parsed<PlatformSpecificString>("SPLASH");
    EXPECT_EQ(key.Value(), "SPLASH");
    EXPECT_EQ(key.Amazon(), "SPLASH");
}

} // namespace
