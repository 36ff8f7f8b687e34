/*
 * Checks that a keyed list and a sprite record survive being read from XML and being copied with
 * their component. Both are fields of a small test component, which is spawned from XML,
 * inspected, and then instantiated to see that the copy holds the same data in its own storage.
 * Malformed lists must fail the spawn and leave an error behind.
 */
#include "engine/render/mesh.h"
#include "flow/presentation/sprites/orvik_sprite_dictionary.h"
#include "flow/presentation/sprites/sprite_data.h"
#include "support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

// Carries the two types under test, since they can be read from XML and copied only as fields of a
// component.
class Sheet : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("sizes", sizes);
        fields.Add("star", star);
    }

    OrvikSpriteDictionary<std::string, int> sizes;
    SpriteData star;
};

class SpriteDictionaryTest : public EngineTest {
protected:
    // The type has to be registered before the first spawn, as the XML refers to it by name.
    SpriteDictionaryTest() { TypeRegistry::Current().Add<Sheet>(); }
};

TEST_F(SpriteDictionaryTest, FindsEachValueInItsStoredListAndCopiesWithIt) {
    auto& sheet = Spawn<Sheet>(R"(<object><Sheet><sizes m_Keys="Star,Moon" m_Values="3,5"/></Sheet></object>)");
    EXPECT_EQ(sheet.sizes.Item("Moon"), 5);
    // The pointer leads into the value list itself, so lookup and list cannot disagree about a
    // value.
    EXPECT_EQ(sheet.sizes.Find("Moon"), &sheet.sizes.Values()[1]);
    EXPECT_EQ(sheet.sizes.Find("Sun"), nullptr);
    EXPECT_THROW((void)sheet.sizes.Item("Sun"), std::out_of_range);

    // Setting a known key replaces its value in place, while a new key goes to the end of both
    // lists. Add, in contrast, refuses a key that is there.
    sheet.sizes.SetItem("Star", 4);
    sheet.sizes.SetItem("Sun", 9);
    EXPECT_EQ(sheet.sizes.Keys(), (Names{"Star", "Moon", "Sun"}));
    EXPECT_EQ(sheet.sizes.Values(), (std::vector{4, 5, 9}));
    EXPECT_THROW(sheet.sizes.Add("Sun", 1), std::invalid_argument);

    const Sheet& copy = Instantiate(sheet);
    EXPECT_EQ(copy.sizes.Item("Sun"), 9);
    // The lookup of the copy must lead into its own list and not into that of the original.
    EXPECT_EQ(copy.sizes.Find("Star"), &copy.sizes.Values()[0]);
}

TEST_F(SpriteDictionaryTest, ARecordReadHandsItsTrianglesToItsMeshAndACopyHasThemToo) {
    auto& sheet = Spawn<Sheet>(R"(<object><Sheet>
      <star name="Star" vertices="0,0,0; 4,0,0; 4,2,0; 0,2,0" uvs="0,0; 1,0; 1,1; 0,1" indices="0,1,2"
            opaqueIndices="0,2,3" bounds="-1,-1,6,4"/></Sheet></object>)");
    const std::vector<Vector3> corners{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    const Mesh& mesh = sheet.star.SharedMesh();
    EXPECT_EQ(mesh.Vertices(), corners);
    EXPECT_EQ(mesh.OpaqueIndices(), (std::vector{0, 2, 3}));
    // The corners alone would give a minimum of 0,0, so this shows that the stored bounds are
    // used.
    EXPECT_EQ(Vector2(mesh.LocalBounds().Min()), Vector2(-1, -1));
    // The vertices have moved to the mesh, so a copy of the record has to get them from there.
    EXPECT_TRUE(sheet.star.vertices.empty());

    const Sheet& copy = Instantiate(sheet);
    EXPECT_EQ(copy.star.Vertices(), corners);
    EXPECT_EQ(copy.star.Uvs(), mesh.Uvs());
    EXPECT_EQ(copy.star.Indices(), (std::vector{0, 1, 2}));
    EXPECT_EQ(copy.star.OpaqueIndices(), (std::vector{0, 2, 3}));
    EXPECT_EQ(copy.star.SharedMesh().LocalBounds().Max(), mesh.LocalBounds().Max());
}

TEST_F(SpriteDictionaryTest, UnevenListsAndARepeatedKeyAreErrors) {
    EXPECT_ANY_THROW(Spawn(R"(<object><Sheet><sizes m_Keys="Star,Moon" m_Values="3"/></Sheet></object>)"));
    EXPECT_TRUE(TakeError("There are 2 keys and 1 values"));
    EXPECT_ANY_THROW(Spawn(R"(<object><Sheet><sizes m_Keys="Star,Star" m_Values="3,5"/></Sheet></object>)"));
    EXPECT_TRUE(TakeError("The key Star is already in the dictionary"));
}

} // namespace
