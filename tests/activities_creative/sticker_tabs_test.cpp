/*
 * Checks how a strip of sticker tabs takes over its buttons, hands the chosen tab's list to the
 * scroller and reorders itself. The fixture spawns the lists, tabs, scroller and strip as one tree
 * and runs frames, after which the tabs are children of the strip. Tests fire tabs by hand and
 * compare the order, depth and selection with the list the scroller shows.
 */
#include "activities_creative/stickers/sticker_tab.h"
#include "activities_creative/stickers/sticker_tab_controller.h"
#include "support/engine_test.h"
#include "trays/scroller/scroll_data.h"
#include "trays/scroller/scroll_item_controller.h"

namespace {

class StickerTabsTest : public EngineTest {
protected:
    StickerTabsTest() {
        // The components refer to one another by relative paths, so moving or renaming an object
        // here means changing the paths that lead to it.
        Spawn(R"(<object name="Stage">
                   <object name="Lists">
                     <object name="Animals"><ScrollData/></object>
                     <object name="Flowers"><ScrollData/></object>
                     <object name="Stars"><ScrollData/></object>
                   </object>
                   <object name="TabButtons">
                     <object name="AnimalsTab" position="-200,0,0"><StickerTab m_ScrollData="../../Lists/Animals"/></object>
                     <object name="FlowersTab" position="0,0,0"><StickerTab m_ScrollData="../../Lists/Flowers"/></object>
                     <object name="StarsTab" position="200,0,0"><StickerTab m_ScrollData="../../Lists/Stars"/></object>
                     <object name="Close"><UIButton/></object>
                   </object>
                   <object name="Scroller">
                     <ScrollItemController m_BeginClippingPoint="Begin" m_EndClippingPoint="End"/>
                     <object name="Begin" position="-300,0,0"/><object name="End" position="300,0,0"/>
                   </object>
                   <object name="Strip">
                     <StickerTabController m_ScrollItemController="../Scroller" m_DepthBetweenTabs="2"
                       m_HiddenPositionDiff="0,-200,0" m_AnimationDuration="0.1"
                       m_Buttons="../TabButtons/AnimalsTab, ../TabButtons/FlowersTab, ../TabButtons/StarsTab,
                                  ../TabButtons/Close"/>
                   </object>
                 </object>)");
        m_Scroller = Scenes::FindObject("Stage/Scroller")->GetComponent<ScrollItemController>();
        m_Strip = Scenes::FindObject("Stage/Strip")->GetComponent<StickerTabController>();
        RunFrames();
    }

    // Searches under Strip and not under TabButtons, so it works only once the controller has
    // taken the tabs over.
    StickerTab& Tab(const std::string& name) {
        return *Ref<StickerTab>(Scenes::FindObject("Stage/Strip/" + name)->GetComponent<StickerTab>());
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (StickerTab* tab : m_Strip->Tabs()) {
            names.push_back(tab->Owner().Name());
        }
        return names;
    }

    static void Fire(StickerTab& tab) { tab.OnButtonFire(); }

    Ref<ScrollItemController> m_Scroller;
    Ref<StickerTabController> m_Strip;
};

TEST_F(StickerTabsTest, TheFirstTabFillsTheTrayAndTheTabsJoinTheStrip) {
    // Close is listed in m_Buttons too, but it has no StickerTab and so does not count as a tab.
    EXPECT_EQ(Order(), (std::vector<std::string>{"AnimalsTab", "FlowersTab", "StarsTab"}));
    EXPECT_EQ(m_Strip->SelectedTab(), &Tab("AnimalsTab"));
    EXPECT_EQ(m_Scroller->GetScrollData(), Tab("AnimalsTab").GetScrollData());
    // Depth is the place in the order times m_DepthBetweenTabs: the third tab has index 2, and 2
    // times 2 is 4. Joining the strip leaves x at 200.
    EXPECT_FLOAT_EQ(Tab("StarsTab").GetTransform().LocalPosition().z, 4.0f);
    EXPECT_FLOAT_EQ(Tab("StarsTab").GetTransform().LocalPosition().x, 200.0f);
}

TEST_F(StickerTabsTest, FiringAnotherTabSelectsItAndBringsItToTheFront) {
    m_Strip->Hide();
    // Longer than the animation's 0.1 seconds, so the strip is fully hidden before the tab is
    // fired.
    RunSeconds(0.2f);
    Fire(Tab("StarsTab"));
    EXPECT_EQ(m_Strip->SelectedTab(), &Tab("StarsTab"));
    // The fired tab moves to the front and the others keep their order behind it. FlowersTab goes
    // from index 1 to 2, hence its depth of 4.
    EXPECT_EQ(Order(), (std::vector<std::string>{"StarsTab", "AnimalsTab", "FlowersTab"}));
    EXPECT_FLOAT_EQ(Tab("StarsTab").GetTransform().LocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(Tab("FlowersTab").GetTransform().LocalPosition().z, 4.0f);
    EXPECT_EQ(m_Scroller->GetScrollData(), Tab("StarsTab").GetScrollData());
    EXPECT_FALSE(m_Strip->IsHidden());
}

TEST_F(StickerTabsTest, FiringTheSelectedTabTogglesTheStrip) {
    Fire(Tab("AnimalsTab"));
    // No frame has run since the firing, so the flag changes at once and does not wait for the
    // animation.
    EXPECT_TRUE(m_Strip->IsHidden());
    Fire(Tab("AnimalsTab"));
    EXPECT_FALSE(m_Strip->IsHidden());
    EXPECT_EQ(m_Strip->SelectedTab(), &Tab("AnimalsTab"));
}

} // namespace
