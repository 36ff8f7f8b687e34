/*
 * Reads and writes the index that says which place the next cake, slush or bouquet takes. Each
 * kind of data saves its index to a table and loads it back, and the answer may also depend on the
 * memory of the device.
 */
#include "worldmap/entities/slot_counter.h"

#include "core/values/loose_table.h"
#include "engine/platform/device_facts.h"
#include "support/engine_test.h"
#include "worldmap/entities/drinkable_slush_entities_data.h"
#include "worldmap/entities/eatable_cake_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"

namespace {

class SlotCounterTest : public EngineTest {};

// Saved files of older versions hold the index as text.
TEST_F(SlotCounterTest, AnIndexIsReadAsANumberOrAsTextAndIsTheFirstPlaceWhenMissingOrDamaged) {
    // Numbers and numeric text are both read, "four" falls back to 0, and the null value stands
    // for a key that is absent.
    for (const auto& [value, expected] :
         {std::pair{Boxed(3.0), 3}, std::pair{Boxed("4"), 4}, std::pair{Boxed("four"), 0}, std::pair{Boxed(), 0}}) {
        SCOPED_TRACE(value.ToString());
        LooseTable attributes;
        if (!value.IsNull()) {
            attributes.Set("Next", value);
        }
        EXPECT_EQ(SlotCounter::Read(attributes, "Next"), expected);
    }
}

TEST_F(SlotCounterTest, EachCounterKeepsItsIndexUnderItsOwnKeyAndOnlyCakesAndSlushesShareOnASmallDevice) {
    EatableCakeEntitiesData cake;
    cake.SetNextEatableCakeIndex(2);
    DrinkableSlushEntitiesData slush;
    slush.SetNextDrinkableSlushIndex(5);
    BalloonBouquetEntitiesData balloons;
    balloons.SetNextBalloonBouquetIndex(3);
    // All three save into one table, so two counters with the same key would overwrite each other
    // and the loads below would show it.
    LooseTable saved;
    cake.SaveAttributes(saved);
    slush.SaveAttributes(saved);
    balloons.SaveAttributes(saved);
    EXPECT_EQ(saved.Get("NextEatableCakeIndex").Number(), 2);
    EXPECT_EQ(saved.Get("NextDrinkableSlushIndex").Number(), 5);

    DrinkableSlushEntitiesData loadedSlush;
    loadedSlush.LoadAttributes(saved);
    BalloonBouquetEntitiesData loadedBalloons;
    loadedBalloons.LoadAttributes(saved);
    EXPECT_EQ(loadedSlush.NextDrinkableSlushIndex(), 5);
    EXPECT_EQ(loadedBalloons.NextBalloonBouquetIndex(), 3);

    Restart();
    // A device with exactly this much memory already counts as small. The objects are the same
    // ones that answered 5 and 2 or were given them, yet both now answer 0.
    DeviceFacts::Current().memoryMegabytes = SlotCounter::LOW_MEMORY_MEGABYTES;
    EXPECT_EQ(loadedSlush.NextDrinkableSlushIndex(), 0);
    EXPECT_EQ(cake.NextEatableCakeIndex(), 0);
    EXPECT_EQ(loadedBalloons.NextBalloonBouquetIndex(), 3) << "a bouquet's place is the same on every device";
}

} // namespace
