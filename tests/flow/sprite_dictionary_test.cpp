#include "flow/presentation/sprites/orvik_sprite_dictionary.h"
#include "support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

class Sheet : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("sizes", sizes); }

    OrvikSpriteDictionary<std::string, int> sizes;
};

class SpriteDictionaryTest : public EngineTest {
protected:
    SpriteDictionaryTest() { TypeRegistry::Current().Add<Sheet>(); }
};

TEST_F(SpriteDictionaryTest, FindsEachValueInItsStoredListAndCopiesWithIt) {
    auto& sheet = Spawn<Sheet>(R"(<object><Sheet><sizes m_Keys="Star,Moon" m_Values="3,5"/></Sheet></object>)");
    EXPECT_EQ(sheet.sizes.Item("Moon"), 5);
    EXPECT_EQ(sheet.sizes.Find("Moon"), &sheet.sizes.Values()[1]);
    EXPECT_EQ(sheet.sizes.Find("Sun"), nullptr);
    EXPECT_THROW((void)sheet.sizes.Item("Sun"), std::out_of_range);

    sheet.sizes.SetItem("Star", 4);
    sheet.sizes.SetItem("Sun", 9);
    EXPECT_EQ(sheet.sizes.Keys(), (Names{"Star", "Moon", "Sun"}));
    EXPECT_EQ(sheet.sizes.Values(), (std::vector{4, 5, 9}));
    EXPECT_THROW(sheet.sizes.Add("Sun", 1), std::invalid_argument);

    const Sheet& copy = Instantiate(sheet);
    EXPECT_EQ(copy.sizes.Item("Sun"), 9);
    EXPECT_EQ(copy.sizes.Find("Star"), &copy.sizes.Values()[0]);
}

TEST_F(SpriteDictionaryTest, UnevenListsAndARepeatedKeyAreErrors) {
    EXPECT_ANY_THROW(Spawn(R"(<object><Sheet><sizes m_Keys="Star,Moon" m_Values="3"/></Sheet></object>)"));
    EXPECT_TRUE(TakeError("There are 2 keys and 1 values"));
    EXPECT_ANY_THROW(Spawn(R"(<object><Sheet><sizes m_Keys="Star,Star" m_Values="3,5"/></Sheet></object>)"));
    EXPECT_TRUE(TakeError("The key Star is already in the dictionary"));
}

} // namespace
