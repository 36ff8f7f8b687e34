/*
 * Builds small event trees as XML text, has the shared ScriptManager walk them and compares the
 * letters they append to said. Load registers the fixture as the listener Narrator and then parses
 * the script, without running an event yet. The moves that follow reach OnSay through the method
 * table, so said holds the order in which the nodes ran.
 */
#include "core/scripts/script_manager.h"
#include "support/engine_test.h"

#include <fmt/core.h>

namespace {

// The double 9 lies between the two arguments OnSay takes. Should it reach times instead of the
// INT 1, a question mark would be added in place of the word.
std::string Say(std::string_view word, std::string_view blocking = "no", std::string_view children = {},
                std::string_view listener = "Narrator") {
    return fmt::format(R"(<Event><Component>{}</Component><Function>Say</Function><Blocking>{}</Blocking>
        <Parameters><string>{}</string><double>9</double><INT>1</INT></Parameters><ChildNodes>{}</ChildNodes></Event>)",
                       listener, blocking, word, children);
}

class EventScripts : public EngineTest, public Referable, public INamedMethods {
protected:
    void DescribeMethods(MethodTable& methods) override { methods.Add("Say", this, &EventScripts::OnSay); }
    void OnSay(const std::string& word, int times) { said += times == 1 ? word : "?"; }

    void Load(const std::string& event) {
        Provide("Script.xml", "<Script>" + event + "</Script>");
        scripts.RegisterListener("Narrator", this);
        scripts.m_EventScript = "Script";
        scripts.LoadEventScript();
    }

    ScriptManager& scripts = ScriptManager::Instance();
    std::string said;
};

TEST_F(EventScripts, RunDepthFirstAndWaitAtBlockingEvents) {
    // One run goes from A through B to C, which blocks. The next passes x, whose blocking flag has
    // no effect without a listener, then runs D and finishes back at depth 0.
    Load(Say("A", "no", Say("B", "1", Say("C", "YES")) + Say("x", "yes", "", "Nobody") + Say("D")));
    scripts.MoveToRoot();
    EXPECT_EQ(said, "ABC");
    EXPECT_EQ(scripts.getCurrentEventNode()->ToString(), "[Narrator.Say] Depth=2, Children=0");
    scripts.LoadNextEvent();
    EXPECT_EQ(said, "ABCD");
    EXPECT_EQ(scripts.getCurrentEventNode()->Depth(), 0);
}

TEST_F(EventScripts, MoveAboutTheTree) {
    Load(Say("A", "yes", Say("B", "yes", Say("C", "yes")) + Say("D", "yes")));
    EXPECT_TRUE(scripts.MoveDown() && scripts.MoveDownAtRandomInChildren());
    EXPECT_FALSE(scripts.MoveDownAtRandomInChildren() || scripts.MoveToNext() || scripts.HasNextLateral());
    EXPECT_TRUE(scripts.MoveToNextLateral() && scripts.MoveToPrevious() && scripts.MoveUp());
    EXPECT_FALSE(scripts.MoveToNextLateral());
    EXPECT_EQ(said, "BCDBA");
}

TEST_F(EventScripts, FaultsAreReported) {
    Load("<Event><Component>Narrator</Component><Function>Say</Function><ChildNodes><Other/></ChildNodes></Event>");
    EXPECT_TRUE(TakeError("Node is not an Event!"));
    EXPECT_THROW(scripts.MoveToRoot(), std::invalid_argument);

    EventTreeNode& root = *scripts.getCurrentEventNode();
    root.Disposing.Add(this, [this](EventTreeNode&) { said += "root"; });
    // The refused Other node still has its place as a child here, and disposal works from the
    // leaves upward.
    root.Children().At(0)->Disposing.Add(this, [this](EventTreeNode&) { said += "child "; });
    root.Dispose();
    EXPECT_EQ(said, "child root");
    EXPECT_THROW(root.Dispose(), std::logic_error);
}

} // namespace
