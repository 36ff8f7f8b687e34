/*
 * Supplies lookups by activity id: the module that plays an activity, the activities that can be
 * wished for, and the music handed to a module. The wishable list is worked out at the time of the
 * call, as it depends on the signing window.
 */
#include "flow/minigames/game_tables.h"

#include "audio/narrators/sign_language_window.h"

using enum WorldMap::eMiniGameId;

MinigameManager::ModuleTable GameEnums::MinigameData() {
    using enum MinigameManager::eGameModuleType;
    return {
        {BALLOON, STEP_ACTIVITIES},  {FLOWER, STEP_ACTIVITIES},     {CAKE, BAKING},
        {DRESS_UP, STEP_ACTIVITIES}, {HAIR_SALON, STEP_ACTIVITIES}, {MUSIC_STAGE, STEP_ACTIVITIES},
        {STEP_EAT, BAKING},          {STEP_DRINK, BAKING},          {RAINBOW_SLUSH, BAKING},
    };
}

std::vector<WorldMap::eMiniGameId> GameEnums::RetrieveWishableActivities() {
    std::vector<WorldMap::eMiniGameId> activities{BALLOON, CAKE, DRESS_UP, HAIR_SALON, FLOWER, RAINBOW_SLUSH};
    // The band's music leaves no room for the signing window's pace.
    const ISignLanguageWindow* window = SignLanguageWindow::Find();
    // Without a window, or with one not using video, the list has seven entries; otherwise six.
    if (window == nullptr || !window->UseVideoWindow()) {
        activities.push_back(MUSIC_STAGE);
    }
    return activities;
}

// An activity that runs on BAKING needs an entry, since its behaviour reads this map with at(),
// which throws on a missing key.
const std::map<WorldMap::eMiniGameId, std::string_view> GameConstants::IN_GAME_MUSIC = {
    {BALLOON, "Music_IG_Music5_BalloonMinigame"},      {CAKE, "Music_IG_Music4_FoodMinigame"},
    {RAINBOW_SLUSH, "Music_IG_Music4_FoodMinigame"},   {STEP_DRINK, "Music_IG_Music4_FoodMinigame"},
    {STEP_EAT, "Music_IG_Music4_FoodMinigame"},        {DRESS_UP, "Music_IG_Music1_FashionMinigame"},
    {HAIR_SALON, "Music_IG_Music3_HairSalonMInigame"}, {FLOWER, "Music_IG_Music2_FlowerMinigame"},
};
