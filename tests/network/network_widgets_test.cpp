/*
 * Spawns small network widgets from XML text and checks what they do to images, rectangles,
 * materials and telemetry. Each test builds its scene, advances simulated time where a widget
 * works over frames, and reads the result back from the components the widget drives. Paths in the
 * XML attributes tie a widget to its child objects, so the object names in a scene and the lookups
 * after it must agree. Taps go through a fixture whose callbacks append to one list, which shows
 * whether a tap reached the listener or was diverted to the poll.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_text.h"
#include "network/network_configurations_fixture.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/user_activity.h"
#include "network/ui/ui_banner.h"
#include "network/ui/ui_content_container.h"
#include "network/ui/ui_icon.h"
#include "network/ui/ui_image_alpha.h"
#include "network/ui/ui_localized_ad_text.h"
#include "network/ui/ui_resize_scroll_rect.h"
#include "network/ui/ui_shine_effect.h"
#include "support/engine_test.h"

// Suite for the widgets that need nothing but the engine. Those that look up app records use
// IconWidgetsTest, which stands on the network configurations.
class NetworkWidgetsTest : public EngineTest {};

TEST_F(NetworkWidgetsTest, TheCloseButtonFadesInBySmallSharesOfTheGapAndGetsItsColourBackWhenDisabled) {
    SceneObject& root = Spawn(R"(<object name="Close">
        <object name="Image"><RectTransform size="96,96"/><UIImage color="0.4,0.8,0.9,1"/></object>
        <UIImageAlpha m_TargetImage="Image"/></object>)");
    UIImageAlpha& fader = *root.GetComponent<UIImageAlpha>();
    UIImage& image = *root.FindChild("Image")->GetComponent<UIImage>();
    RunFrames();
    fader.StartFadeIn();
    // Read before another frame runs, so StartFadeIn itself must already have taken the first
    // step. The value equals one share of the whole gap from 0 to 1, which means that the fade
    // starts from a fully transparent image.
    const float first = image.GetColor().a;
    EXPECT_NEAR(first, std::sin(FRAME_SECONDS / 3.0f), 0.001f);
    RunFrames();
    // The same share is now taken of what is left. With a share of 0.1, for example, alpha would
    // go 0.1, then 0.1 + 0.9 * 0.1 = 0.19. A fade by equal steps would fail here.
    EXPECT_NEAR(image.GetColor().a - first, (1.0f - first) * std::sin(FRAME_SECONDS / 3.0f), 0.001f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.4f);
    RunSeconds(5.0f);
    EXPECT_GT(image.GetColor().a, 0.5f);
    // Steps that shrink with the gap approach 1 without arriving, so even after five seconds alpha
    // is still short of full. Disabling the fader is what brings it back to exactly 1.
    EXPECT_LT(image.GetColor().a, 1.0f);
    fader.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
}

TEST_F(NetworkWidgetsTest, TheContentContainerChangesOnlyTheHeightsOfItsPanelAndBlurb) {
    SceneObject& root = Spawn(R"(<object name="Popup"><RectTransform size="600,400"/>
        <object name="Panel"><RectTransform size="500,300"/></object>
        <object name="Blurb"><RectTransform size="400,80"/></object>
        <UIContentContainer m_PanelTransform="Panel" m_BlurbTransform="Blurb"/></object>)");
    UIContentContainer& container = *root.GetComponent<UIContentContainer>();
    // The argument is a difference, not a new height: 300 - 60 = 240 for the panel. The blurb
    // below likewise goes from 80 to 80 + 25 = 105, despite the word position in its method's
    // name.
    container.AdjustPanelHeight(-60.0f);
    container.AdjustBlurbPosition(25.0f);
    EXPECT_EQ(root.FindChild("Panel")->GetComponent<RectTransform>()->SizeDelta(), Vector2(500, 240));
    EXPECT_EQ(root.FindChild("Blurb")->GetComponent<RectTransform>()->SizeDelta(), Vector2(400, 105));
}

TEST_F(NetworkWidgetsTest, AShineSweepsAcrossItsOwnMaterialAfterEachPause) {
    SceneObject& root = Spawn(R"(<object name="Logo"><RectTransform size="200,100"/>
        <UIImage><material><Material/></material></UIImage>
        <UIShineEffect m_Renderer="." m_ShineWidth="0.3"/></object>)");
    // The path "." makes the effect drive the image on its own object. The material is fetched
    // anew for each check, so the test does not depend on the effect keeping the same instance.
    const auto& image = *root.GetComponent<UIImage>();
    const UIShineEffect& shine = *root.GetComponent<UIShineEffect>();
    RunFrames();
    EXPECT_FLOAT_EQ(image.SharedMaterial()->GetFloat("_ShineWidth"), 0.3f);
    // Where the shine rests until its first pause is over. The lower bound of 0.4 in the checks
    // after the pause therefore proves that the sweep has really moved on.
    EXPECT_FLOAT_EQ(image.SharedMaterial()->GetFloat("_ShineLocation"), 0.2f);
    // A quarter of a second past the pause falls in the middle of a sweep. Wide bounds are used
    // for the position because it depends on how the frames divide the time.
    RunSeconds(UIShineEffect::PAUSE_SECONDS + 0.25f);
    EXPECT_TRUE(shine.IsShining());
    EXPECT_GT(shine.ShineLerp(), 0.4f);
    EXPECT_LT(shine.ShineLerp(), 1.2f);
    EXPECT_FLOAT_EQ(image.SharedMaterial()->GetFloat("_ShineLocation"), shine.ShineLerp());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(shine.ShineLerp(), UIShineEffect::SWEEP_END);
    // The effect still counts as shining at the end position, 0.75 seconds after the pause.
    // IsShining therefore does not tell whether the band is still moving.
    EXPECT_TRUE(shine.IsShining());
    // The next sweep waits its pause, then starts again from the left.
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(shine.ShineLerp(), UIShineEffect::SWEEP_END);
    RunSeconds(1.0f);
    EXPECT_GT(shine.ShineLerp(), 0.4f);
    EXPECT_LT(shine.ShineLerp(), 1.2f);
}

namespace {

using OrvikStudios::OrvikUI::OUIText;

// Makes a texture of one flat colour. Tests compare the pointer, not the pixels, to see that a
// widget shows the picture it was given.
std::shared_ptr<Texture> Picture(int width, int height) {
    return std::make_shared<Texture>(Image(width, height, {255, 181, 46, 255}));
}

class IconWidgetsTest : public NetworkConfigurationsFixture {
protected:
    // Builds an icon with both title layouts present: two line labels and a single label. The
    // fields are pasted as raw attributes into the UIIcon tag, so they must be well-formed XML,
    // such as SplitTitle="false". An empty string leaves the widget's defaults, which are a split
    // title and support for the interest poll.
    UIIcon& SpawnIcon(const std::string& fields) {
        return Spawn<UIIcon>(fmt::format(R"(<object name="Icon"><RectTransform size="200,240"/>
            <object name="Frame"><RectTransform size="200,200"/>
              <object name="Image"><RectTransform size="180,180"/><OUIImage/></object></object>
            <object name="Line1"><RectTransform size="200,30"/><OUIText/></object>
            <object name="Line2"><RectTransform size="200,30"/><OUIText/></object>
            <object name="Single"><RectTransform size="200,30"/><OUIText/></object>
            <UIIcon m_IconImage="Frame/Image" m_AppNameLine1="Line1" m_AppNameLine2="Line2"
                    m_SingleLineAppName="Single" m_AssetType="Ico" {}/></object>)",
                                         fields));
    }

    // Looks the label up below the icon's own object, so several icons in one test do not get
    // mixed up. The child must exist and carry an OUIText, because neither lookup is checked.
    static std::string TextOf(const UIIcon& icon, std::string_view child) {
        return icon.Owner().FindChild(child)->GetComponent<OUIText>()->Text();
    }

    // What the listeners have received, in order of arrival. GoogleTest builds a new fixture
    // object for each test, so the list starts empty every time.
    std::vector<std::string> m_Tapped;
};

} // namespace

TEST_F(IconWidgetsTest, AnIconShowsItsTitleOnTwoLinesOrJoinedOnOne) {
    const auto texture = Picture(4, 4);
    UIIcon& split = SpawnIcon("");
    split.SetupIcon(texture, "lumagala.aaa", "Apple", "Alley", "AAA", "AAA/icon_a.png", 3);
    EXPECT_EQ(TextOf(split, "Line1"), "Apple");
    EXPECT_EQ(TextOf(split, "Line2"), "Alley");
    EXPECT_EQ(TextOf(split, "Single"), "");
    // The child carries an OUIImage but is found as a UIImage, so the component lookup has to
    // accept a derived type.
    EXPECT_EQ(split.Owner().FindChild("Frame/Image")->GetComponent<UIImage>()->GetSprite().texture, texture);
    EXPECT_EQ(split.Metadata()->AppPosition, 3);

    UIIcon& single = SpawnIcon(R"(SplitTitle="false")");
    single.SetupIcon(texture, "lumagala.aaa", "Apple", "Alley", "AAA", "AAA/icon_a.png", 1);
    EXPECT_EQ(TextOf(single, "Single"), "Apple Alley");
    // The layout that is not in use is left blank, otherwise the title would appear twice. The
    // split icon above is checked the same way through its Single label.
    EXPECT_EQ(TextOf(single, "Line1"), "");
}

TEST_F(IconWidgetsTest, ATapReportsTheAppOnlyWhenItHasSomewhereToGo) {
    UIIcon& icon = SpawnIcon("");
    icon.ButtonTapped = Callback<const UIIcon::IconMetadata&>::Unowned(
        [this](const UIIcon::IconMetadata& tapped) { m_Tapped.push_back(tapped.AppAcronym); });
    // Tapping before SetupIcon must be harmless, although a listener is already attached.
    icon.OnIconClicked();
    EXPECT_TRUE(m_Tapped.empty()) << "nothing set up yet";

    // No store key and no record in the catalogue: no telemetry, no listener.
    icon.SetupIcon(Picture(4, 4), "", "Gone", "", "XYZ", "XYZ/icon.png", 1);
    icon.OnIconClicked();
    EXPECT_TRUE(m_Tapped.empty());
    EXPECT_EQ(UserActivity::GetValueForKey("app_name"), "");

    icon.SetupIcon(Picture(4, 4), "lumagala.aaa", "Apple", "Alley", "AAA", "AAA/icon_a.png", 1);
    icon.OnIconClicked();
    // Comparing the whole list shows that of the three taps in this test exactly one came through,
    // and that it carried the acronym from the last setup.
    EXPECT_EQ(m_Tapped, std::vector<std::string>{"AAA"});
    // The promotion type comes from m_AssetType in the icon's XML, while the app name and the
    // creative name come from the arguments of SetupIcon.
    EXPECT_EQ(UserActivity::GetValueForKey("cross_promo_type"), "Ico");
    EXPECT_EQ(UserActivity::GetValueForKey("app_name"), "AAA");
    EXPECT_EQ(AgeGateTelemetry::Property("creative_name"), "AAA/icon_a.png");
}

TEST_F(IconWidgetsTest, AnAppThatAsksForInterestGoesToThePollUnlessTheIconDoesNotSupportIt) {
    UIIcon& polled = SpawnIcon("");
    polled.ButtonTapped = Callback<const UIIcon::IconMetadata&>::Unowned(
        [this](const UIIcon::IconMetadata& tapped) { m_Tapped.push_back("polled"); });
    polled.SetupIcon(Picture(4, 4), "lumagala.bbb", "Berry", "Bay", "BBB", "BBB/icon_b.png", 1);
    polled.OnIconClicked();
    // The listener stays silent because the poll takes the tap in its place. The next icon shows
    // the same app with m_UserInterestSupported off, and there the tap arrives.
    EXPECT_TRUE(m_Tapped.empty());

    UIIcon& plain = SpawnIcon(R"(m_UserInterestSupported="false")");
    plain.ButtonTapped = Callback<const UIIcon::IconMetadata&>::Unowned(
        [this](const UIIcon::IconMetadata& tapped) { m_Tapped.push_back("plain"); });
    plain.SetupIcon(Picture(4, 4), "lumagala.bbb", "Berry", "Bay", "BBB", "BBB/icon_b.png", 1);
    plain.OnIconClicked();
    EXPECT_EQ(m_Tapped, std::vector<std::string>{"plain"});

    // A banner uses the metadata type, the ButtonTapped callback and the OnIconClicked entry of an
    // icon, so the choice between poll and listener has to hold for it too.
    UIBanner& banner = Spawn<UIBanner>(R"(<object name="Banner"><RectTransform size="600,200"/>
        <object name="Icon"><RectTransform size="150,150"/><OUIImage/></object>
        <object name="Picture"><RectTransform size="400,180"/><OUIImage/></object>
        <UIBanner m_IconImage="Icon" m_BannerImage="Picture" m_AssetType="Ban"/></object>)");
    banner.ButtonTapped = Callback<const UIIcon::IconMetadata&>::Unowned(
        [this](const UIIcon::IconMetadata& tapped) { m_Tapped.push_back("banner"); });
    banner.SetupBanner(Picture(4, 4), Picture(8, 4), "lumagala.bbb", "BBB", "BBB/banner.png");
    banner.OnIconClicked();
    EXPECT_EQ(m_Tapped, std::vector<std::string>{"plain"}) << "a banner of that app opens the poll";
    // The same banner is set up a second time with another app. The tap must follow the new
    // record, not the one that led to the poll.
    banner.SetupBanner(Picture(4, 4), Picture(8, 4), "lumagala.ccc", "CCC", "CCC/banner.png");
    banner.OnIconClicked();
    EXPECT_EQ(m_Tapped, (std::vector<std::string>{"plain", "banner"}));
    EXPECT_EQ(UserActivity::GetValueForKey("cross_promo_type"), "Ban");
}

TEST_F(NetworkWidgetsTest, TheAdLabelsFillGrowsLeftwardsWithItsText) {
    // A fill 20 wider than its label starts 10 left of it.
    UILocalizedAdText& label = Spawn<UILocalizedAdText>(R"(<object name="Label"><RectTransform size="200,40"/>
        <object name="Fill"><RectTransform anchorMin="0,0" anchorMax="1,1" size="20,0"/><OUIImage/></object>
        <object name="Text"><RectTransform size="200,40"/><OUIText text="AD"/></object>
        <UILocalizedAdText m_AdText="Text" m_AdTextColorFill="Fill"/></object>)");
    auto& fill = *label.Owner().FindChild("Fill")->GetComponent<RectTransform>();
    auto& text = *label.Owner().FindChild("Text")->GetComponent<OUIText>();
    // The top right corner before any update, kept to show that growth moves the left edge alone.
    // Here x is -10 + 220 = 210, and after four letters it is -34 + 244 = 210 again.
    const Vector2 topRight = fill.OffsetMin() + fill.Size();
    EXPECT_FLOAT_EQ(fill.LeftOffset(), -10.0f);
    text.SetValue("WERB");
    label.UpdateAdText();
    // Each character adds 6 to the left of the starting offset: -10 - 4 * 6 = -34.
    EXPECT_FLOAT_EQ(fill.LeftOffset(), -34.0f);
    EXPECT_FLOAT_EQ(fill.BottomOffset(), -0.0f);
    EXPECT_EQ(fill.OffsetMin() + fill.Size(), topRight) << "the right edge stays";
    // Counted in characters, not in bytes.
    text.SetValue("PUBLICITÉ");
    label.UpdateAdText();
    // The count starts from the original -10 and not from the -34 of the previous word, so updates
    // do not add up. The accented letter takes two bytes in UTF-8. Counting bytes would give -70
    // where nine characters give -64.
    EXPECT_FLOAT_EQ(fill.LeftOffset(), -10.0f - 9 * 6.0f);
}

TEST_F(NetworkWidgetsTest, AScrollAreaMakesRoomBelowOnlyWhenItSharesItsParent) {
    SceneObject& alone = Spawn(R"(<object name="Alone"><RectTransform size="600,600"/>
        <object name="Scroll"><RectTransform anchorMin="0,0" anchorMax="1,1" size="0,0"/>
          <UIResizeScrollRect m_ScrollRect="."/></object></object>)");
    // Differs from the first scene only by a sibling next to the scroll area. That sibling is what
    // triggers the offset.
    SceneObject& shared = Spawn(R"(<object name="Shared"><RectTransform size="600,600"/>
        <object name="Scroll"><RectTransform anchorMin="0,0" anchorMax="1,1" size="0,0"/>
          <UIResizeScrollRect m_ScrollRect="."/></object>
        <object name="Banner"><RectTransform size="600,200"/></object></object>)");
    RunFrames();
    const auto& aloneRect = *alone.FindChild("Scroll")->GetComponent<RectTransform>();
    const auto& sharedRect = *shared.FindChild("Scroll")->GetComponent<RectTransform>();
    EXPECT_EQ(aloneRect.OffsetMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(sharedRect.OffsetMin(), Vector2(0.0f, UIResizeScrollRect::SHARED_BOTTOM_OFFSET));
    // The bottom edge drops by 275 while the top stays at 600, so the height becomes 875. This
    // also fixes SHARED_BOTTOM_OFFSET at -275.
    EXPECT_EQ(sharedRect.Size(), Vector2(600.0f, 600.0f + 275.0f));
}

TEST_F(NetworkWidgetsTest, TheHubsAdvertisementWordStaysInsideItsFillInEveryLanguage) {
    for (const char* layout : {"Landscape/_4x3", "Portrait/_3x4"}) {
        SceneObject& hub =
            Spawn(fmt::format(R"(<object template="Prefabs/Hub/{}/OrvikNetworkHubMoreOrvik"/>)", layout));
        SceneObject* labelObject = hub.FindChild("Canvas/Board/AdLabel");
        ASSERT_NE(labelObject, nullptr) << layout;
        auto& label = *labelObject->GetComponent<UILocalizedAdText>();
        const auto& fill = *labelObject->FindChild("Fill")->GetComponent<RectTransform>();
        SceneObject* textObject = labelObject->FindChild("Fill/Text");
        // A failed ASSERT leaves the test at once, which keeps the dereference below from being
        // reached with a null pointer.
        ASSERT_NE(textObject, nullptr) << layout << ": the word lies on its fill";
        auto& text = *textObject->GetComponent<OUIText>();
        // The words of the languages the game ships.
        for (const char* word : {"AD", "PUB", "ANUNCIO"}) {
            text.SetValue(word);
            label.UpdateAdText();
            // Both rectangles are taken after UpdateAdText, since the text lies under the fill and
            // may change with it. One is the room the text has, the other the box its layout
            // really takes.
            const Rect area = text.Rectangle()->LocalRect();
            const Rect box = text.Layout().box;
            EXPECT_LE(box.width, fill.Size().x) << layout << " " << word;
            EXPECT_LE(box.width, area.width) << layout << " " << word;
            // A word must not be made to fit by shrinking it below the smallest size the label
            // allows.
            EXPECT_GE(text.ShownSize(), text.MinSize()) << layout << " " << word;
            // Averages two opposite corners to get the horizontal middle. World corners are used
            // because the text and the fill have different parents, so their local coordinates
            // cannot be compared.
            const auto middle = [](const RectTransform& rect) {
                const auto corners = rect.WorldCorners();
                return (corners[0].x + corners[2].x) / 2.0f;
            };
            EXPECT_NEAR(middle(*text.Rectangle()), middle(fill), 0.5f)
                << layout << " " << word << " stands in the middle of its fill";
        }
        // Removes this layout before the next one is spawned, so that two hubs do not stand in the
        // scene together.
        DestroyNow(&hub);
    }
}
