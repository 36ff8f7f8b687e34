/*
 * Pins down how a Boxed value keeps its type and how two families of table lookups convert it.
 * Each lookup test parses a scrap of JSON, stores it under the key "n" and reads it back as a
 * wanted type. Strict goes through HashtableExtensions, which throws on values that make no sense
 * for the type; Forgiving goes through IDictionaryExtensions, which falls back instead. Their
 * differences are deliberate test subjects, so a change to one family should not be copied to the
 * other unchecked.
 */
#include "core/extensions/dictionary_extensions.h"
#include "core/extensions/hashtable_extensions.h"
#include "core/json/json_reader.h"

#include <gtest/gtest.h>

namespace {

// The values 1, 2 and 8 differ from the positions 0, 1 and 2, so a test can tell a lookup by value
// from one by position.
enum class eFlavour { LEMON = 1, BERRY = 2, MINT = 8 };
enum class eTopping { SPRINKLES = 1 };

struct IEdible {
    virtual ~IEdible() = default;
    int calories = 7;
};
struct Dessert : Referable {};
// IEdible is a second base unrelated to Dessert, so reaching it from a Dessert pointer takes a
// real cast across the object and not a reinterpreted address.
struct Cake : Dessert, IEdible {};
struct Slush : Dessert {};

TablePtr Holding(std::string_view json) {
    return MakeTable({{"n", *JsonReader(json).parseValue()}});
}

template <class T>
T Strict(std::string_view json, T fallback = T()) {
    return HashtableExtensions::GetValue<T>(Holding(json), "n", fallback);
}

template <class T>
T Forgiving(std::string_view json, T fallback = T()) {
    return IDictionaryExtensions::GetValue<T>(Holding(json), "n", fallback);
}

TEST(Boxed, KeepsItsType) {
    const Boxed lemon = eFlavour::LEMON;
    EXPECT_TRUE(lemon == eFlavour::LEMON);
    // Both enumerators have the value 1, yet they differ, as the enumeration's type is part of the
    // comparison.
    EXPECT_FALSE(lemon == eTopping::SPRINKLES);
    EXPECT_FALSE(lemon == 1);
    EXPECT_FALSE(Boxed(1) == 1.0);
    EXPECT_TRUE(Boxed("jam") == std::string("jam"));
    EXPECT_TRUE(Boxed(TablePtr()).IsNull());
    EXPECT_THROW(lemon.As<int>(), InvalidCastError);
}

TEST(Boxed, LeadsToAnObjectThroughAnyOfItsClassesWhileItLives) {
    auto cake = std::make_shared<Cake>();
    const Boxed reference = static_cast<Dessert*>(cake.get());
    EXPECT_EQ(reference.Object<Cake>(), cake.get());
    // Reading 7 shows that the pointer was adjusted to the IEdible part of the cake.
    EXPECT_EQ(reference.Object<IEdible>()->calories, 7);
    EXPECT_EQ(reference.Object<Slush>(), nullptr);
    EXPECT_TRUE(reference == cake.get());
    EXPECT_EQ(Boxed(std::shared_ptr<IEdible>(cake)).Shared<Dessert>(), cake);

    // The cake had one owner left, so this destroys it. The boxed raw pointer did not keep it
    // alive and now yields null instead of a dangling address.
    cake = nullptr;
    EXPECT_EQ(reference.Object<Dessert>(), nullptr);
}

TEST(StrictLookup, ConvertsOrGivesTheDefault) {
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Null gives
    // the fallback 9, and spaces around a number in text are ignored.
    const std::pair<const char*, int> integers[] = {{"2.5", 2},  {"3.5", 4},   {"-2.5", -2},     {"true", 1},
                                                    {"null", 9}, {R"("")", 9}, {R"(" 12 ")", 12}};
    for (const auto& [json, expected] : integers) {
        EXPECT_EQ(Strict<int>(json, 9), expected) << json;
    }
    EXPECT_EQ(Strict<float>(R"("1,250.5")"), 1250.5f);
    EXPECT_TRUE(Strict<bool>(R"(" tRue")"));
    EXPECT_EQ(Strict<std::string>(R"("")", "default"), "");
    EXPECT_EQ(HashtableExtensions::GetValue<int>(TablePtr(), "n", 4), 4);
}

TEST(StrictLookup, RefusesWhatMakesNoSense) {
    // Text must already look like the wanted type: "12.0" is no integer, although the JSON number
    // 2.5 is rounded to one. 1e10 is a number but exceeds the range of int.
    EXPECT_THROW(Strict<int>(R"("12.0")"), FormatError);
    EXPECT_THROW(Strict<bool>(R"("1")"), FormatError);
    EXPECT_THROW(Strict<int>("1e10"), std::overflow_error);
    EXPECT_THROW(Strict<std::string>("3"), InvalidCastError);
    EXPECT_THROW(Strict<float>("[1]"), InvalidCastError);
    EXPECT_THROW(Strict<TablePtr>("[1]"), InvalidCastError);
}

TEST(StrictLookup, ReadsEnumerationsByNameOrPosition) {
    EXPECT_EQ(Strict<eFlavour>(R"(" BERRY ")"), eFlavour::BERRY);
    // A bare number is a position, so 2 picks the third name, MINT. The same digit in quotes is a
    // value, so it picks BERRY.
    EXPECT_EQ(Strict<eFlavour>("2"), eFlavour::MINT);
    EXPECT_EQ(Strict<eFlavour>(R"("2")"), eFlavour::BERRY);
    // Names joined by a comma are combined as bits: 1 | 8 = 9. Case matters, so "berry" below
    // gives the fallback.
    EXPECT_EQ(static_cast<int>(Strict<eFlavour>(R"("LEMON, MINT")")), 9);
    EXPECT_EQ(Strict<eFlavour>(R"("berry")", eFlavour::MINT), eFlavour::MINT);
    EXPECT_THROW(Strict<eFlavour>("7"), std::out_of_range);
}

TEST(ForgivingLookup, ConvertsBothWaysAndNeverThrows) {
    EXPECT_EQ(Forgiving<std::string>("3.5"), "3.5");
    EXPECT_EQ(Forgiving<int>(R"("12.0")", 9), 9);
    EXPECT_EQ(Forgiving<int>("null", 9), 9);
    // Null read as a string gives an empty one and not the fallback, unlike null read as an int
    // just above.
    EXPECT_EQ(Forgiving<std::string>("null", "default"), "");
    EXPECT_EQ(Forgiving<ListPtr>("{}"), nullptr);
    EXPECT_EQ(DictionaryExtensions::TryGetValue<int>(Holding("[]"), "n"), std::nullopt);
    EXPECT_FALSE(DictionaryExtensions::ValueEquals(Holding("1"), "n", 1));
    EXPECT_EQ(IDictionaryExtensions::GetArray<std::string>(Holding(R"(["a", null])"), "n"),
              (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(ArrayListExtensions::ToCSV({1.0, "x", true}), "1,x,True");

    const auto cake = std::make_shared<Cake>();
    // One entry shares ownership of the cake and the other holds a raw pointer; a lookup can hand
    // them back as shared_ptr and Ref.
    const LooseTable parameters{{"owned", cake}, {"borrowed", cake.get()}};
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::shared_ptr<Dessert>>(parameters, "owned"), cake);
    EXPECT_EQ(IDictionaryExtensions::GetValue<Ref<Dessert>>(parameters, "borrowed").Get(), cake.get());
    EXPECT_EQ(DictionaryExtensions::GetOrNull<Slush>(parameters, "owned"), nullptr);
}

TEST(ForgivingLookup, ReadsASavedFlagFromABooleanANumberOrItsText) {
    // The records of the map's creations keep their flags in any of these forms.
    const std::pair<const char*, bool> flags[] = {{"true", true},        {"0", false},     {"2.5", true},
                                                  {R"(" TRUE ")", true}, {R"("1")", true}, {R"("yes")", true},
                                                  {"null", true},        {"{}", true},     {R"("false")", false}};
    for (const auto& [json, expected] : flags) {
        EXPECT_EQ(Forgiving<bool>(json, true), expected) << json;
    }
    // With the fallback turned to false the text "1" gives false, so its true in the table above
    // came from the fallback and not from the text.
    EXPECT_FALSE(Forgiving<bool>(R"("1")", false));
}

TEST(ForgivingLookup, MergingStopsAtTheFirstDuplicate) {
    LooseTable target{{"b", 0}};
    const LooseTable source{{"a", 1}, {"b", 2}, {"c", 3}};
    // Entries go in one by one without being rolled back: "a" is added, "b" throws, and "c" is not
    // reached.
    EXPECT_THROW(IDictionaryExtensions::AddRange(target, source), std::invalid_argument);
    EXPECT_EQ(target.Keys(), (std::vector<std::string>{"b", "a"}));

    // The last argument allows overwriting, so "a" and "b" no longer stop the merge.
    IDictionaryExtensions::AddRange(target, source, true);
    EXPECT_TRUE(target.Get("b") == 2);
}

} // namespace
