/*
 * Puts shipped ingredient prefabs through simulated drags and taps, then checks the events they
 * send, the amounts that reach the recipe step and what they draw. The first fixture spawns the
 * receiving bowl and hands it to each container together with a recipe step, from which poured
 * quantities are read back. Tests that count events start listening after set-up and before the
 * gesture, then let frames run so the animation can play out. Containers are destroyed between
 * cases because the cases share one spot on the screen. The second fixture rebuilds tray, jug and
 * step for every case.
 */
#include "cooking/bowls/bowl.h"
#include "cooking/desserts/dessert.h"
#include "cooking/ingredients/food_coloring_ingredient_object.h"
#include "cooking/ingredients/ingredient_egg.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"

namespace {

using enum IngredientObject::eIngredientObjectEvent;
using State = IngredientObject::eIngredientObjectState;
using Unit = BakingEnums::eIngredientUnit;

/// The shipped containers, poured into the cake's mixing bowl at (250, -150).
class IngredientTemplateTest : public TouchTest {
protected:
    IngredientTemplateTest() {
        m_Bowl =
            Spawn<Bowl>(R"(<object template="Prefabs/GameScene/Bowl/MixingBowl" name="Bowl" position="250,-150,10"/>)");
        RunFrames();
    }

    // Sets a container up in stages: the recipe learns of the ingredient, the prefab is copied and
    // positioned, and the component gets its quantity, bowl and step before it is activated. T
    // must be a component on the prefab's root, since the lookup is dereferenced unchecked. The
    // returned reference lasts until the caller destroys the owner.
    template <class T = IngredientObject>
    T& Place(const std::string& id, float quantity, Unit unit) {
        RecipeManager::Instance().AddIngredientToRecipe(id, quantity, unit);
        const SceneObject* original = Assets::LoadTemplate("Prefabs/GameScene/IngredientObject/" + id);
        SceneObject& copy = Instantiate(*original);
        copy.GetTransform().SetPosition({-300, -100, 0});
        auto& container = *copy.GetComponent<T>();
        container.InitIngredient({id, quantity, unit});
        container.SetIngredientParameters(m_Bowl.Get(), &m_Step, false);
        RunFrames();
        container.SetIsActive(true);
        RunFrames();
        return container;
    }

    // An ingredient that was never added reads as 0, so a pour that did not happen fails the
    // comparison instead of throwing from at().
    [[nodiscard]] float Added(const std::string& id) const {
        const RecipeIngredientTable& added = m_Step.AddedIngredientsForInstruction();
        return added.contains(id) ? added.at(id).Quantity() : 0.0f;
    }

    Ref<Bowl> m_Bowl;
    // Containers hold this step by address, and its totals carry over from one loop pass to the
    // next. That is why each case in a loop uses a different ingredient id.
    AddIngredientsRecipeStep m_Step;
};

TEST_F(IngredientTemplateTest, EveryPouredIngredientOfTheCakeEmptiesItsContainerIntoTheBowl) {
    struct Case {
        std::string id;
        float quantity;
        Unit unit;
    };
    for (const Case& ingredient :
         {Case{"Flour", 2, Unit::CUP}, Case{"Sugar", 1, Unit::CUP}, Case{"Cocoa", 2, Unit::TEASPOON},
          Case{"Milk", 1, Unit::CUP}, Case{"Caramel", 2, Unit::TEASPOON}, Case{"Vanilla", 1, Unit::TEASPOON},
          Case{"ChocolateChips", 1, Unit::CUP}, Case{"Raisins", 1, Unit::CUP}, Case{"Nuts", 1, Unit::CUP}}) {
        IngredientObject& container = Place(ingredient.id, ingredient.quantity, ingredient.unit);
        const NotificationLog& heard = Listen(container);
        // The drag starts where Place puts the container and ends 90 above the bowl's centre: -60
        // against -150.
        m_Finger.Drag(AtWorld(-300, -100), AtWorld(250, -60), 0.4f);
        EXPECT_EQ(heard.Count(DRAG_SUCCESSFUL), 1) << ingredient.id;
        RunSeconds(4.0f);
        // The comparison is exact: two cups of flour must be recorded as 2, with no rounding left
        // over from a gradual pour.
        EXPECT_EQ(Added(ingredient.id), ingredient.quantity) << ingredient.id;
        EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1) << ingredient.id;
        EXPECT_EQ(container.CurrentState(), State::NONE) << ingredient.id;
        // The next container is placed at the same point, so this one has to be gone before the
        // next drag starts there.
        Destroy(&container.Owner());
        RunFrames(2);
    }
}

TEST_F(IngredientTemplateTest, TheEggCracksOnTheRimAndATapOpensItIntoTheBowl) {
    auto& egg = Place<IngredientEgg>("Egg", 1, Unit::UNIT);
    const NotificationLog& heard = Listen(egg);
    m_Finger.Drag(AtWorld(-300, -100), AtWorld(250, -60), 0.4f);
    RunSeconds(1.5f);
    // A tap means nothing before the egg has reached the rim, so the test stops here if tapping is
    // not yet enabled.
    ASSERT_TRUE(egg.TapEnabled());
    EXPECT_EQ(egg.Owner().FindDescendant("Whole")->GetComponent<OrvikSprite>()->CurrentSprite(), "EggCracked");
    // The egg has left the place where it was set down, so the tap is aimed at its present
    // position.
    m_Finger.Tap(At(egg.Owner()));
    RunSeconds(2.0f);
    EXPECT_EQ(heard.Count(IngredientEgg::eEggState::CRACKED), 1);
    EXPECT_EQ(Added("Egg"), 1.0f);
    EXPECT_EQ(heard.Count(SEQUENCE_FINISHED), 1);
}

TEST_F(IngredientTemplateTest, EachColouringBottleDropsItsOwnColour) {
    // The loop variable is a std::string and not a char pointer, so that the prefix below can be
    // joined to it with +.
    for (const std::string colour : {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"}) {
        const std::string id = "FoodColoring" + colour;
        // The bottles live in another prefab folder than the one Place reads, so the same set-up
        // is done by hand, ending with an explicit OnItemDisplayed call.
        const SceneObject* original = Assets::LoadTemplate("Prefabs/GameScene/FoodColoringIngredientObject/" + id);
        ASSERT_NE(original, nullptr) << id;
        auto& bottle = *Instantiate(*original).GetComponent<FoodColoringIngredientObject>();
        bottle.GetTransform().SetPosition({200, 200, 0});
        bottle.InitIngredient({id, 3, Unit::DROP});
        bottle.SetIngredientParameters(m_Bowl.Get(), &m_Step, false);
        RunFrames();
        bottle.SetIsActive(true);
        bottle.OnItemDisplayed();
        const NotificationLog& heard = Listen(bottle);
        // Three taps match the three drops asked for above. Each must give its own splash, while
        // the event for the whole set comes once.
        for (int tap = 0; tap < 3; ++tap) {
            m_Finger.Tap(AtWorld(200, 200));
        }
        RunSeconds(0.6f);
        EXPECT_EQ(heard.Count(FoodColoringIngredientObject::eEvents::SplashEnded), 3) << id;
        EXPECT_EQ(heard.Count(FoodColoringIngredientObject::eEvents::AllIngredientsTapped), 1) << id;
        // The expected colour comes from the ingredient table, so a changed tint there needs no
        // edit here. The tolerance of 0.02 is about 5 steps out of 255, and alpha is not compared.
        const Color tint = RecipeManager::Instance().Ingredients().Find(id)->Tint();
        const Color drop = bottle.Owner().FindChild("Drop")->GetComponent<OrvikSprite>()->GetColor();
        EXPECT_NEAR(drop.r, tint.r, 0.02f) << id;
        EXPECT_NEAR(drop.g, tint.g, 0.02f) << id;
        EXPECT_NEAR(drop.b, tint.b, 0.02f) << id;
        Destroy(&bottle.Owner());
        RunFrames(2);
    }
}

TEST_F(IngredientTemplateTest, EachLiquidPoursAStreamInItsOwnColour) {
    // The stream is hidden until the pour: it must still take the liquid's colour once it shows.
    struct Case {
        std::string id;
        Color32 tint;
    };
    for (const auto& [id, tint] : {Case{"Caramel", {0xe0, 0x91, 0x3c, 0xff}}, Case{"LemonJuice", {0xff, 0xe2, 0x54, 0xff}}}) {
        SCOPED_TRACE(id);
        IngredientObject& container = Place(id, 2, Unit::TEASPOON);
        m_Finger.Drag(AtWorld(-300, -100), AtWorld(250, -60), 0.4f);
        const SceneObject* flow = nullptr;
        // Polls for at most 120 frames and stops on the first one where the stream is visible. If
        // it never shows, flow stays null and the assertion below ends the test.
        for (int frame = 0; frame < 120 && flow == nullptr; ++frame) {
            RunFrames();
            const SceneObject* stream = container.Owner().FindChild("Stream");
            flow = stream != nullptr && stream->IsActiveInHierarchy() ? stream->FindChild("Flow") : nullptr;
        }
        ASSERT_NE(flow, nullptr);
        RunFrames(3);
        const auto* renderer = flow->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->SharedMaterial(), nullptr);
        // Rounding to bytes allows an exact comparison with the table: 0xe0 is stored as 224/255
        // and comes back as 224. Only red, green and blue are compared.
        const Color32 shown = Color32::From(renderer->SharedMaterial()->MainColor());
        EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(tint.r, tint.g, tint.b));
        Destroy(&container.Owner());
        RunFrames(2);
    }
}

TEST_F(IngredientTemplateTest, AContainerTipsOverTheBowlAndBackWithoutAJump) {
    // Sampled as a screen at 30 frames a second shows it: no step of the tip, the pour or the tip back looks like a jump.
    for (const std::string id : {"LemonJuice", "LimeJuice", "Milk"}) {
        IngredientObject& container = Place(id, 1, Unit::CUP);
        // The local rotation of this child leaves out any turn of the container itself.
        const Transform& look = container.Owner().FindChild("Look")->GetTransform();
        m_Finger.Drag(AtWorld(-300, -100), AtWorld(250, -60), 0.4f);
        float largestStep = 0.0f;
        float deepest = 0.0f;
        Quaternion before = look.LocalRotation();
        // 75 samples of two frames each cover 150 frames, which is 2.5 seconds.
        for (int shown = 0; shown < 75; ++shown) {
            RunFrames(2);
            const Quaternion now = look.LocalRotation();
            // Multiplying by the inverse of the last rotation leaves the turn made since that
            // sample. Going from 40 to 52 degrees about one axis, for example, counts as a step of
            // 12.
            largestStep = std::max(largestStep, glm::degrees(glm::angle(now * glm::inverse(before))));
            deepest = std::max(deepest, glm::degrees(glm::angle(now)));
            before = now;
        }
        // Without this check a container that never moved would pass the limit on step size.
        EXPECT_GT(deepest, 90.0f) << id;
        EXPECT_LT(largestStep, 20.0f) << id;
        Destroy(&container.Owner());
        RunFrames(2);
    }
}

/// The slush's jug of water and its ice tray, where the step puts them: the tray at (0, -140) at 0.85 of its size, the
/// jug on the counter to its left. The jug is judged by its foot.
class WaterJugTest : public TouchTest {
protected:
    static constexpr Vector2 JUG_PLACE{-370, -100};
    // Offset from the jug's origin, which stands for its foot, to the point where the finger takes
    // hold.
    static constexpr Vector2 GRIP{19, 115};

    /// A new tray and a full jug beside it, in place of those of the last case.
    void SetOut() {
        // Both references are empty on the first call, so there is nothing to clear away then.
        if (m_Jug) {
            Destroy(&m_Jug->Owner());
            Destroy(&m_Tray->Owner());
            RunFrames(2);
        }
        // The old jug was given a raw pointer to the old step, so it is destroyed before this
        // assignment frees that step. A new step also starts the poured amount at zero.
        m_Step = std::make_unique<AddIngredientsRecipeStep>();
        m_Tray = Spawn<Bowl>(
            R"(<object template="Prefabs/GameScene/Bowl/IceTray" name="Tray" position="0,-140,10" scale="0.85,0.85,1"/>)");
        RunFrames();
        RecipeManager::Instance().AddIngredientToRecipe("Water", 1, Unit::CUP);
        SceneObject& copy = Instantiate(*Assets::LoadTemplate("Prefabs/GameScene/IngredientObject/Water"));
        copy.GetTransform().SetPosition({JUG_PLACE.x, JUG_PLACE.y, -2});
        m_Jug = copy.GetComponent<IngredientObject>();
        m_Jug->InitIngredient({"Water", 1, Unit::CUP});
        m_Jug->SetIngredientParameters(m_Tray.Get(), m_Step.get(), false);
        RunFrames();
        m_Jug->SetIsActive(true);
        RunFrames();
    }

    /// The finger takes the jug by its grip, lifts or lowers it to the height of the point and carries it across until
    /// its foot is there, and rests.
    void CarryFootTo(Vector2 foot, float holdSeconds) {
        // For a foot target of (0, -40) the finger goes down at (-351, 15), moves to (-351, 75)
        // and then across to (19, 75).
        m_Finger.Down(AtWorld(JUG_PLACE.x + GRIP.x, JUG_PLACE.y + GRIP.y));
        m_Finger.MoveTo(AtWorld(JUG_PLACE.x + GRIP.x, foot.y + GRIP.y), 0.8f);
        m_Finger.MoveTo(AtWorld(foot.x + GRIP.x, foot.y + GRIP.y), 1.5f);
        m_Finger.Rest(holdSeconds);
        // The touch may already have ended during the rest, so the finger is lifted only if it is
        // still down.
        if (m_Finger.IsDown()) {
            m_Finger.Up();
        }
    }

    [[nodiscard]] float Poured() const {
        const RecipeIngredientTable& added = m_Step->AddedIngredientsForInstruction();
        return added.contains("Water") ? added.at("Water").Quantity() : 0.0f;
    }

    Ref<Bowl> m_Tray;
    Ref<IngredientObject> m_Jug;
    std::unique_ptr<AddIngredientsRecipeStep> m_Step;
};

TEST_F(WaterJugTest, TheJugPoursWhenHeldOrLetGoAnywhereOverTheTray) {
    // The tray's picture is 300 across and its rim 87 above its middle. A jug held or let go with its foot over the
    // picture or a little above the rim pours; one let go beside the tray or high above it goes back to the counter.
    struct Case {
        Vector2 foot;
        float holdSeconds;
        bool pours;
    };
    // With the tray's middle at y -140 the rim lies at -53. A foot at y 40 is 93 above it and
    // pours, while one at 200 is 253 above and does not. To the side, x 140 is inside the half
    // width of 150 and -300 is well outside.
    for (const Case& drop : {Case{{0, -40}, 3.0f, true}, Case{{0, 40}, 0.0f, true}, Case{{-130, -60}, 0.0f, true},
                             Case{{140, 20}, 0.0f, true}, Case{{0, -150}, 0.0f, true}, Case{{-300, -60}, 0.0f, false},
                             Case{{0, 200}, 0.0f, false}}) {
        SetOut();
        const NotificationLog& heard = Listen(*m_Jug);
        CarryFootTo(drop.foot, drop.holdSeconds);
        const std::string where = std::to_string(drop.foot.x) + "," + std::to_string(drop.foot.y);
        EXPECT_EQ(heard.Count(DRAG_SUCCESSFUL), drop.pours ? 1 : 0) << where;
        RunSeconds(3.0f);
        EXPECT_EQ(Poured(), drop.pours ? 1.0f : 0.0f) << where;
        // A jug that has poured ends in NONE, while a refused one returns to IDLE.
        EXPECT_EQ(m_Jug->CurrentState(), drop.pours ? State::NONE : State::IDLE) << where;
    }
}

} // namespace
