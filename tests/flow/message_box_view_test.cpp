/*
 * Checks that a message box shows the text its table holds and keeps it when the next table holds
 * a number.
 */
#include "flow/views/message_box_view.h"

#include "engine/text/text_renderer.h"
#include "support/engine_test.h"

using MessageBoxViewTest = EngineTest;

TEST_F(MessageBoxViewTest, ShowsOnlyAMessageThatIsText) {
    auto& view = Spawn<MessageBoxView>(R"(<object name="MessageBox">
        <TextRenderer/><BoxCollider size="600,200,1"/><BoundedText/><MessageBoxView m_MessageText="."/>
    </object>)");
    RunFrames();
    view.OnViewLoaded(MakeTable({{"MessageBoxText", "Saved"}}));
    // The 7 sits under the same key, yet "Saved" must stay.
    view.OnViewLoaded(MakeTable({{"MessageBoxText", 7}}));
    RunFrames();
    EXPECT_EQ(view.GetComponent<TextRenderer>()->Text(), "Saved");
}
