/*
 * Checks the helpers around a recipe scene one by one: the checkmark and its callback, the sliding
 * pause button, the placing of ingredients, the photo sizes and the saved recipe card. They are
 * called directly, with no recipe started, and the slower ones are given simulated time before
 * their state is read. Errors that a test provokes are picked up with TakeError.
 */
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "recipe_engine/pause/pause_panel_controller.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/photos/completed_recipe_data.h"
#include "recipe_engine/photos/recipe_gallery_saver.h"
#include "recipe_engine/scene_helpers/baking_common_functions.h"
#include "recipe_engine/scene_helpers/ingredient_positioner.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"

#include <fstream>

namespace {

class SceneHelpersTest : public EngineTest {};

TEST_F(SceneHelpersTest, ASecondCheckmarkReplacesTheFirstWhoseCallbackNeverRuns) {
    int first = 0;
    int second = 0;
    BakingCommonFunctions& common = BakingCommonFunctions::Instance();
    common.ShowCheckmark(Vector3(0.0f), Callback<>::Unowned([&] { ++first; }));
    RunFrames(2);
    // Comes while the first checkmark is still up. The first callback is dropped, neither run
    // early nor later, so a caller cannot count on it if another checkmark may follow.
    common.ShowCheckmark(Vector3(0.0f), Callback<>::Unowned([&] { ++second; }));
    RunSeconds(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(common.CurrentCheckmark(), nullptr);
}

TEST_F(SceneHelpersTest, AMissingCheckmarkRunsItsCallbackAtOnce) {
    int calls = 0;
    // No frame runs before the count is read, so the callback ran inside the call. Whoever waits
    // on a checkmark goes on even when it cannot be loaded.
    BakingCommonFunctions::Instance().ShowCheckmark(Vector3(0.0f), Callback<>::Unowned([&] { ++calls; }), "Missing");
    EXPECT_TRUE(TakeError("CheckmarkMissing"));
    EXPECT_TRUE(TakeError("m_Checkmark is null."));
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpersTest, TheActivityPauseButtonReportsEachSlideAndComesBackAfterItIsUnloaded) {
    StepManager::Instance();
    PausePanelController& panel = PausePanelController::Instance();
    std::vector<bool> reports;
    // The reported value is the state reached: false after a slide in, true after a hide.
    panel.SetPanelAnimationComplete(Callback<bool>::Unowned([&](bool isHidden) { reports.push_back(isHidden); }));
    ASSERT_TRUE(panel.IsHidden());
    ASSERT_TRUE(panel.Show());
    RunSeconds(0.5f);
    EXPECT_EQ(reports, std::vector<bool>{false});

    // A second hide during the first changes nothing; a show during it reports the hide at once.
    panel.Hide();
    panel.Hide();
    RunFrames(3);
    panel.Show();
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    RunSeconds(0.5f);
    EXPECT_FALSE(panel.IsHidden());

    panel.UnloadPausePanel();
    RunFrames();
    EXPECT_EQ(panel.PausePanelContainer(), nullptr);
    ASSERT_TRUE(panel.Show());
    // Show() has succeeded, but the panel counts as hidden until its slide is over.
    EXPECT_TRUE(panel.IsHidden());
    RunSeconds(0.5f);
    EXPECT_FALSE(panel.IsHidden());
}

TEST_F(SceneHelpersTest, IngredientsFillTheBoxFromTheTallestDownAlternatingSides) {
    IngredientPositioner& positioner = Spawn<IngredientPositioner>(R"(<object name="Positioner">
      <BoxCollider size="400,300,1"/>
      <IngredientPositioner m_BoxCollider="."/>
    </object>)");
    std::vector<SceneObject*> objects;
    // Added out of height order on purpose. The objects vector keeps this order, so index 1 is the
    // tallest, 0 the middle and 2 the shortest.
    for (const float height : {60.0f, 120.0f, 40.0f}) {
        SceneObject& object = SceneObject::Create("Ingredient", &positioner.Owner());
        object.AddComponent<BoxCollider>().SetSize(Vector3(50.0f, height, 1.0f));
        positioner.AddIngredient(object);
        objects.push_back(&object);
    }
    // The seed makes the run repeatable; x is still checked by bounds and not by exact values.
    Random::Seed(3);
    positioner.ForceUpdatePosition();
    ASSERT_EQ(positioner.Grid().size(), 3U);
    // The box spans y from -150 to 150. Three ingredients give bands 100 high with floors at 50,
    // -50 and -150, and z drops by 4 a band: 0, -4, -8.
    EXPECT_EQ(positioner.Grid().at(0), Vector3(0.0f, 50.0f, 0.0f));
    EXPECT_EQ(positioner.Grid().at(2), Vector3(0.0f, -150.0f, -8.0f));
    // The tallest stands in the top band, on the left; the next in the middle band, on the right.
    const Vector3 tallest = objects[1]->GetTransform().LocalPosition();
    const Vector3 middle = objects[0]->GetTransform().LocalPosition();
    const Vector3 shortest = objects[2]->GetTransform().LocalPosition();
    // An ingredient stands on its band's floor, so its centre is half its height above it: 50 +
    // 120 / 2 = 110.
    EXPECT_EQ(tallest.y, 50.0f + 60.0f);
    EXPECT_EQ(tallest.z, 0.0f);
    // Half the width of 50 is 25, so at -25 or less the tallest lies wholly left of the middle.
    EXPECT_LE(tallest.x, -25.0f);
    EXPECT_GE(middle.x, 25.0f);
    EXPECT_EQ(middle.z, -4.0f);
    EXPECT_LE(shortest.x, -20.0f);
    EXPECT_EQ(shortest.z, -8.0f);
}

TEST_F(SceneHelpersTest, ThePhotoTargetFollowsTheScreensShape) {
    // The limits include their own value: 1.5 still gets the 1152 target, while 1.49 falls to the
    // plain one.
    const std::vector<std::pair<float, std::string>> cases = {
        {2.0f, "PhotoRenderTexture_1574x768"},   {1.9f, "PhotoRenderTexture_1366x768"},
        {1.775f, "PhotoRenderTexture_1366x768"}, {1.5f, "PhotoRenderTexture_1152x768"},
        {1.49f, "PhotoRenderTexture"},
    };
    for (const auto& [aspect, name] : cases) {
        EXPECT_EQ(BakingPhotoManager::RenderTextureForAspect(aspect), name) << aspect;
    }
}

TEST_F(SceneHelpersTest, ADessertPhotoHasTheSizeAskedForWhateverItsTarget) {
    BakingPhotoManager& photos = BakingPhotoManager::Instance();
    ASSERT_NE(photos.DessertPhotoCamera(), nullptr);
    // The width asked for, 1228, differs from the target's 1152, so the result shows which of the
    // two decides.
    const std::shared_ptr<Texture> photo =
        photos.TakeDessertPhoto(1228, 768, "PhotoRenderTexture_1152x768", LayerMask::Everything());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 1228);
    EXPECT_EQ(photo->Height(), 768);

    const std::shared_ptr<Texture> first = photos.TakeRecipePhoto();
    EXPECT_EQ(first->Width(), 1024);
    // The first photo is still held here, so a new one cannot share its address by chance.
    EXPECT_NE(photos.TakeRecipePhoto(), first);
}

TEST_F(SceneHelpersTest, ASectionKeepsItsNonBlankLinesAsTheyStand) {
    // A carriage return ends a line with or without a line feed. Lines of spaces are dropped, but
    // the space before Sugar stays, so kept lines are not trimmed.
    EXPECT_EQ(RecipeGallerySaver::SectionLines("Flour\r\n\r\n  \r\n Sugar\rMilk"),
              (std::vector<std::string>{"Flour", " Sugar", "Milk"}));
}

TEST_F(SceneHelpersTest, ACardIsWrittenAndReadBack) {
    const std::string path = (DataFolder() / "card.xml").string();
    CompletedRecipeData card("Festival Cake", "Ingredients", "Flour\n/\n", "Instructions", "1. Mix\n/\n", "Pim",
                             "Cake");
    card.SetRecipeLang("EN");
    card.Save(path);
    const CompletedRecipeData read(path);
    EXPECT_EQ(read.RecipeTitle(), "Festival Cake");
    EXPECT_EQ(read.IngredientsTitle(), "Ingredients");
    EXPECT_EQ(read.Instructions(), "1. Mix\n/\n");
    EXPECT_TRUE(read.IsSpecialOrder());
    EXPECT_EQ(read.SpecialOrderFriend(), "Pim");
    EXPECT_EQ(read.Key(), "Cake");
    EXPECT_EQ(read.RecipeLang(), "EN");

    // A card without a friend is no special order, and one without a language reads as FR.
    std::ofstream(path) << "<CompletedRecipe><title>Slush</title></CompletedRecipe>";
    const CompletedRecipeData plain(path);
    EXPECT_FALSE(plain.IsSpecialOrder());
    EXPECT_EQ(plain.RecipeLang(), "FR");

    // Opening the stream empties the file. An empty card is reported like an absent one, and its
    // language is EN, not the FR of a card that was read without one.
    std::ofstream(path).close();
    const CompletedRecipeData empty(path);
    EXPECT_TRUE(TakeError("doesn't exist"));
    EXPECT_EQ(empty.RecipeLang(), "EN");
}

} // namespace
