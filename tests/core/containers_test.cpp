/*
 * Checks that the serialisable containers are read from markup, survive copying and cope with
 * duplicate or uneven entries. Shop is a component made for these tests that holds one container
 * of each kind, and Describe ties its fields to the names used in the markup.
 */
#include "core/containers/min_max.h"
#include "core/containers/serializable_dictionary.h"
#include "core/containers/string_scene_object_dictionary.h"
#include "support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

class Shop : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("prices", prices);
        fields.Add("stock", stock);
        fields.Add("doors", doors);
        fields.Add("queue", queue);
    }

    SerializableDictionary<std::string, int> prices;
    EditableSerializableDictionary<std::string, int> stock;
    StringSceneObjectDictionary doors;
    MinMaxInt queue;
};

class Containers : public EngineTest {
protected:
    // The type must be registered before a test spawns markup that names it.
    Containers() { TypeRegistry::Current().Add<Shop>(); }
};

TEST_F(Containers, AreReadFromContentAndCopiedWithTheirLiveEntries) {
    auto& shop = Spawn<Shop>(R"(<object name="Shop"><object name="In"/><Shop queue="2,5">
        <prices keys="b,a" values="1,2"/>
        <stock><entry Key="x" Value="1"/><entry Key="x" Value="2"/></stock>
        <doors><entry Key="Door" Value="."/><entry Key="Door" Value="In"/><entry Value="In"/></doors>
        </Shop></object>)");
    // Added at run time and absent from the markup, so finding "c" in the copy shows that live
    // entries are copied.
    shop.prices.Add("c", 3);
    EXPECT_THROW(shop.prices.Add("c", 4), std::invalid_argument);

    const Shop& copy = Instantiate(shop);
    EXPECT_EQ(copy.prices.Keys(), (Names{"b", "a", "c"}));
    // The second "x" is dropped and the first value stays.
    EXPECT_EQ(copy.stock.Values(), std::vector{1});
    // Here a repeated key is renamed instead, from "Door" to "Door1", and the entry without a key
    // becomes "2".
    EXPECT_EQ(copy.doors.Keys(), (Names{"Door", "Door1", "2"}));
    // The reference leads to the copy's own child, not to that of the shop it was copied from.
    EXPECT_EQ(copy.doors["Door1"].Get(), &copy.Owner().Child(0));
    // The range is 2 to 5, and 1.5 is clamped to its end; unclamped it would give 6.5.
    EXPECT_EQ(copy.queue.Lerp(1.5f), 5.0f);
}

TEST_F(Containers, UnevenListsAreAnError) {
    auto& shop = Spawn<Shop>(R"(<object name="Shop"><Shop><prices keys="a,b" values="1"/></Shop></object>)");
    // Uneven lists are refused as a whole: not even the pair that matches is kept.
    EXPECT_EQ(shop.prices.Count(), 0);
    EXPECT_TRUE(TakeError("There are 2 keys and 1 values"));
}

} // namespace
