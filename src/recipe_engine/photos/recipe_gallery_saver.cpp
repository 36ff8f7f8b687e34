/*
 * Makes the card of the recipe just finished, along with its photo. SaveToGallery checks that a
 * step is running, keeps the callback and starts a routine on the step's component; the routine
 * waits for the end of the frame, takes the photo, builds the card and then calls back. The card's
 * texts come from localized sections whose numbered placeholders are filled in by the recipe's
 * steps. The finished card stays in m_CompletedRecipeData, and the save manager is then asked to
 * save.
 */
#include "recipe_engine/photos/recipe_gallery_saver.h"

#include "core/singletons/core_services.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "goals/special_orders/special_order_manager.h"
#include "localization/i_localization_service.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"

namespace {

const ILocalizationService* Localization() {
    return CoreServices::Get<ILocalizationService>();
}

// Empty when there is no localization service.
std::string Localized(const std::string& key) {
    const ILocalizationService* localization = Localization();
    return localization != nullptr ? localization->GetText(key, key) : std::string();
}

} // namespace

void RecipeGallerySaver::SaveToGallery(Component& stepView, const OnRecipeSavedDelegate& callback) {
    if (!CanStartGallerySavingProcess()) {
        callback();
        return;
    }
    if (callback) {
        // Kept in the singleton because the routine is static and takes no arguments; there is
        // room for one waiting callback.
        m_OnRecipeSaved = callback;
    } else {
        Log::Error("SaveCompletedRecipeData cannot be called without a callback assigned. Data may be corrupted if "
                   "saving occurs in between two scenes.");
    }
    stepView.StartRoutine(TakePictureAndSaveRecipe());
}

Routine RecipeGallerySaver::TakePictureAndSaveRecipe() {
    // The frame must be fully drawn first.
    co_await EndOfFrame();
    // The photo comes before the card, as SaveRecipeToGallery gives up when there is no recipe
    // photo.
    BakingPhotoManager::Instance().TakeRecipePhoto();
    RecipeGallerySaver& saver = Instance();
    saver.SaveRecipeToGallery();
    // The member is emptied before the call, so a callback that starts another saving can store
    // its own without losing it afterwards.
    std::exchange(saver.m_OnRecipeSaved, {})();
}

bool RecipeGallerySaver::CanStartGallerySavingProcess() const {
    // Asked before Instance is used, so that the check itself doesn't bring a RecipeManager into
    // being.
    if (RecipeManager::IsInstanceNull()) {
        Log::Warning("Trying to Save completed recipe data, but RecipeManager is not instantiated yet. Skipping.");
        return false;
    }
    if (RecipeManager::Instance().GetCurrentRecipeStep() != nullptr) {
        return true;
    }
    Log::Warning("Trying to Save completed recipe data, but there is curently no step instantiated. Skipping.");
    return false;
}

void RecipeGallerySaver::SaveRecipeToGallery() {
    // An early return leaves the previous card in place and saves nothing; the routine still runs
    // its callback.
    if (BakingPhotoManager::IsInstanceNull() || !BakingPhotoManager::Instance().RecipePhoto()) {
        return;
    }
    RecipeManager& manager = RecipeManager::Instance();
    const Recipe* recipe = manager.GetRecipe();
    if (recipe == nullptr) {
        return;
    }
    const ILocalizationService* localization = Localization();
    std::optional<std::string> specialOrderFriend;
    // The manager gives the order's name and the friend is looked up by it. If no order has that
    // name, the optional stays empty and the card is an ordinary one.
    if (!manager.NewlyCompletedSpecialOrder().empty()) {
        for (const SpecialOrder* order : SpecialOrderManager::Instance().SpecialOrders()) {
            if (order->OrderName() == manager.NewlyCompletedSpecialOrder()) {
                specialOrderFriend = order->Friend();
            }
        }
    }
    CompletedRecipeData card(Localized(BakingEnums::AssetNameToEnum(recipe->RecipeName())),
                             Localized(LOCALIZED_KEY_INGREDIENTS_TITLE), GetIngredients(),
                             Localized(LOCALIZED_KEY_INSTRUCTIONS_TITLE), GetInstructions(), specialOrderFriend,
                             recipe->RecipeName());
    const bool hasLocale = localization != nullptr && localization->GetLocale().has_value();
    // A locale written "en" is stored as "EN". Without a locale the language is empty, which
    // CompletedRecipeData::Load later reads as "FR".
    card.SetRecipeLang(hasLocale ? Strings::ToUpper(localization->GetLocale()->ToString()) : std::string());
    // Stored before Save is called, so that whoever asks for the card during the save gets the new
    // one.
    m_CompletedRecipeData = std::move(card);
    SaveManager::Instance().Save();
}

std::vector<std::string> RecipeGallerySaver::SectionLines(std::string text) {
    text = Strings::Replace(text, "\r\n", "\n");
    text = Strings::Replace(text, "\r", "\n");
    std::vector<std::string> lines;
    for (std::string& line : Strings::Split(text, '\n')) {
        // Trim serves only the test: a kept line keeps its own spaces. "Flour\r\n\r\n Milk" gives
        // "Flour" and " Milk".
        if (!Strings::Trim(line).empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// The two member pointers choose which index and text are read from a step, so that ingredients
// and instructions share one walk. There must be a current recipe: both callers return early
// without one.
std::string RecipeGallerySaver::SectionText(const std::string& key, int (RecipeStep::*sectionIndex)() const,
                                            std::string (RecipeStep::*sectionText)() const) const {
    const ILocalizationService* localization = Localization();
    if (key.empty() || localization == nullptr) {
        return {};
    }
    std::string text = localization->GetText(key, "");
    for (const std::shared_ptr<RecipeStep>& step : RecipeManager::Instance().GetRecipe()->Steps()) {
        const int index = (*step.*sectionIndex)();
        // A negative index means that the step has no place in this section.
        if (index >= 0) {
            // The doubled braces are fmt's escape for a literal one, so index 0 looks for "{0}":
            // "Add {0}" with a step text of "2 eggs" becomes "Add 2 eggs". A placeholder that no
            // step claims stays in the text.
            text = Strings::Replace(text, fmt::format("{{{}}}", index), (*step.*sectionText)());
        }
    }
    return text;
}

std::string RecipeGallerySaver::GetIngredients() const {
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    if (recipe == nullptr) {
        return {};
    }
    std::string result;
    for (const std::string& line : SectionLines(SectionText(
             recipe->IngredientKey(), &RecipeStep::IngredientSectionIndex, &RecipeStep::GetIngredientText))) {
        // A line holding only a slash follows every ingredient, the last one too: "Flour" and
        // "Milk" give "Flour\n/\nMilk\n/\n".
        result += line + "\n/\n";
    }
    return result;
}

std::string RecipeGallerySaver::GetInstructions() const {
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    if (recipe == nullptr) {
        return {};
    }
    std::string result;
    int number = 0;
    for (const std::string& line : SectionLines(SectionText(
             recipe->InstructionKey(), &RecipeStep::InstructionSectionIndex, &RecipeStep::GetInstruction))) {
        // Counts the lines left after the blank ones are dropped, so the numbers have no gaps:
        // "Mix" and "Bake" give "1. Mix\n/\n2. Bake\n/\n".
        result += fmt::format("{}. {}\n/\n", ++number, line);
    }
    return result;
}
