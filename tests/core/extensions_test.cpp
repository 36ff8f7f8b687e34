/*
 * Pins down the edge results of the helpers for numbers, names, text, lists, dates, XML, vectors
 * and scene objects. The first tests call functions on plain values and need no engine. Those
 * built on EngineTest spawn objects from XML or look into the log, where a failed vector parse
 * leaves its message.
 */
#include "core/extensions/collection_extensions.h"
#include "core/extensions/date_time_extensions.h"
#include "core/extensions/path_helper.h"
#include "core/extensions/scene_object_extensions.h"
#include "core/extensions/string_extensions.h"
#include "core/extensions/transform_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "core/extensions/xml_element_extensions.h"
#include "core/observer/subject.h"
#include "core/values/conversion_errors.h"
#include "support/engine_test.h"

namespace {

TEST(NumberText, EachStyleAllowsItsOwnForms) {
    using Invariant::NumberStyle;
    // Brackets mean a negative number, the comma separates thousands and a fraction of zeros is
    // accepted, hence -1200. In 1.5 the fraction is not zero, so there is no integer to return.
    EXPECT_EQ(Invariant::TryParseInt(" (1,200.0) "), -1200);
    EXPECT_EQ(Invariant::TryParseInt("1.5"), std::nullopt);
    EXPECT_EQ(Invariant::TryParseInt("1,200", NumberStyle::INTEGER), std::nullopt);
    EXPECT_EQ(Invariant::TryParseFloat("5-", NumberStyle::FLOAT), std::nullopt);
    for (const char* text : {"", ".", "nan", "inf", "0x10", "+-1", "1e99"}) {
        EXPECT_EQ(Invariant::TryParseFloat(text), std::nullopt) << text;
    }
}

TEST(TextExtensions, AssetNamesAndEnumeratorsConvertBothWays) {
    const std::pair<const char*, const char*> names[] = {
        {"HAIR_SALON", "HairSalon"}, {"STEP_2", "Step2"}, {"A_B", "AB"}};
    for (const auto& [enumerator, asset] : names) {
        EXPECT_EQ(EnumExtensions::EnumToAssetName(enumerator), asset);
        EXPECT_EQ(EnumExtensions::AssetNameToEnum(asset), enumerator);
    }
    EXPECT_EQ(EnumExtensions::EnumToAssetName("_CAKE__POP_"), "CakePop");
    // A digit or a capital after a letter starts a word; after anything else it does not.
    for (const auto& [asset, enumerator] :
         {std::pair{"2D", "2D"}, {"Item1Name", "ITEM_1NAME"}, {"viewOpened", "VIEW_OPENED"}}) {
        EXPECT_EQ(EnumExtensions::AssetNameToEnum(asset), enumerator);
    }
}

TEST(TextExtensions, CaseAndComparisonFollowUnicode) {
    using namespace StringExtensions;
    EXPECT_EQ(ToTitleCaseInvariant("éCLAIR wORLD"), "Éclair World");
    // Naming a separator replaces the default one: the space no longer starts a word, and smith
    // stays in small letters.
    EXPECT_EQ(ToTitleCaseInvariant("mary-jane smith", U'-'), "Mary-Jane smith");
    // The text spells é as e plus a combining accent. The default comparison treats both spellings
    // as equal, while an ordinal one compares the stored code values.
    EXPECT_TRUE(Contains("Cafe\u0301", "é"));
    EXPECT_FALSE(Contains("Cafe\u0301", "é", StringComparison::ORDINAL));
    const std::string ends[] = {"x", "É"};
    EXPECT_FALSE(EndsWithAnyOf("café", ends));
    EXPECT_TRUE(EndsWithAnyOf("café", ends, StringComparison::ORDINAL_IGNORE_CASE));
    EXPECT_EQ(PathHelper::Combine("a/", "", "b", "c.json"), "a/b/c.json");
    EXPECT_EQ(PathHelper::Combine("a", "/b"), "/b");
}

TEST(ListExtensions, SearchesAndShuffles) {
    std::vector list{0};
    ListExtensions::AddRangeReverse(list, {1, 2, 3});
    EXPECT_TRUE(ListExtensions::ContainsWithin(list, 2, 1, 2));
    EXPECT_FALSE(ListExtensions::ContainsWithin(list, 2, 2, 2));
    EXPECT_FALSE(ListExtensions::ContainsWithin(list, 2, 1, 4));
    // From {0, 3, 2, 1}, swapping the last, third and second item in turn with the first gives {1,
    // 3, 2, 0}, {2, 3, 1, 0} and {3, 2, 1, 0}.
    ListExtensions::Shuffle(list, [](size_t) { return 0; });
    EXPECT_EQ(list, (std::vector{3, 2, 1, 0}));
}

TEST(DateExtensions, TruncateTowardZero) {
    using namespace DateTimeExtensions;
    EXPECT_EQ(ToUnixTime(FromUnixTimeMilli(1900)), 1);
    // Half a second before the epoch is cut toward zero; rounding down would give -1.
    EXPECT_EQ(ToUnixTime(FromUnixTimeMilli(-500)), 0);
    EXPECT_EQ(FromUnixTimeMilli(1500).Millisecond(), 500);
    EXPECT_THROW(FromUnixTime(1'000'000'000'000), std::out_of_range);
    EXPECT_EQ(TimeSpanExtensions::GetTotalMonths(std::chrono::days(60)), 1);
    EXPECT_EQ(TimeSpanExtensions::GetTotalYears(std::chrono::days(366)), 1);
}

TEST(XmlExtensions, ReadTypedParametersAndAttributes) {
    using namespace XmlElementExtensions;
    const XmlElement view = XmlElement::Parse(R"(<view offset="1.5" track="">
        <parameter type="int"> 42 </parameter><other/><parameter type="colour">red</parameter></view>)");
    EXPECT_EQ(TryParseNumberAttribute(view, "offset", Invariant::ParseFloat, 0.0f), 1.5f);
    // An empty attribute gives the default just as a missing one would, while text of the wrong
    // kind throws.
    EXPECT_TRUE(TryParseAttribute(view, "track", Invariant::ParseBool, true));
    EXPECT_THROW(TryParseAttribute(view, "offset", Invariant::ParseBool, true), FormatError);
    EXPECT_FALSE(HasAttributes(view, {"offset", "name"}));

    // position is the child index where the last search stopped, so -1 starts before the first
    // child. The calls stop at 0, at 2 beyond the other element, and at 3, the child count, when
    // nothing is left.
    int position = -1;
    EXPECT_TRUE(ParameterValue(*GetNextElementWithTag(view, "parameter", position)) == 42);
    EXPECT_TRUE(ParameterValue(*GetNextElementWithTag(view, "parameter", position)).IsNull());
    EXPECT_EQ(GetNextElementWithTag(view, "parameter", position), nullptr);
    EXPECT_EQ(position, 3);
}

using SceneExtensions = EngineTest;

TEST_F(SceneExtensions, VectorsSurviveTheirTextForm) {
    EXPECT_EQ(VectorExtensions::ToInvariantString(Vector3(1, 0.1f, -2e10f)), "(1, 0.1, -2E+10)");
    EXPECT_EQ(VectorExtensions::Parse("(1, 0.1, -2E+10, 4)"), Vector3(1, 0.1f, -2e10f));
    EXPECT_EQ(VectorExtensions::Parse<Vector2Int>("(3, -4)"), Vector2Int(3, -4));
    EXPECT_EQ(VectorExtensions::Parse("(1, 2)"), Vector3(0));
    EXPECT_TRUE(WasLogged("Cannot parse vectorString: (1, 2)"));
}

TEST_F(SceneExtensions, SearchUpAndDownTheTree) {
    SceneObject& root = Spawn(R"(<object name="Root" scale="2,2,0"><Subject/>
        <object name="STAR_1"><Subject/><object name="star_2"><Subject/></object></object></object>)");
    SceneObject& middle = root.Child(0);
    SceneObject& leaf = middle.Child(0);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParent<Subject>(leaf), middle.GetComponent<Subject>());
    // With the components of both ancestors disabled, the search passes over the nearer one and
    // still returns the root's, not null.
    middle.GetComponent<Subject>()->SetEnabled(false);
    root.GetComponent<Subject>()->SetEnabled(false);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParent<Subject>(leaf), root.GetComponent<Subject>());

    std::vector<Transform*> stars;
    TransformExtensions::FindChildrenByName(root.GetTransform(), stars, "Star", true);
    EXPECT_EQ(stars, (std::vector{&middle.GetTransform(), &leaf.GetTransform()}));

    // The local scale is the wanted scale divided by the parent's: 1 / 2 and 6 / 2. On z the
    // parent's scale is 0, which allows no division, and the axis stays at 1.
    TransformExtensions::SetLossyScale(leaf.GetTransform(), {1, 6, 1});
    EXPECT_EQ(leaf.GetTransform().LocalScale(), Vector3(0.5f, 3, 1));
}

} // namespace
