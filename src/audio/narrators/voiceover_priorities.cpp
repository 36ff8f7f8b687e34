/*
 * Maps a narrator key to its priority class by an exact search through one constant table. The
 * rows stand grouped by class, with instructions first, then feedback, then inactivity lines, and
 * the search takes them from the top and reads the class beside the key it finds. A key without a
 * row gets DEFAULT, so a new line needs an entry here only when it should rank differently. The
 * table is built at compile time and nothing writes to it, so the lookup holds no state between
 * calls and needs no set-up before the first one.
 */
#include "audio/narrators/voiceover_priorities.h"

#include <algorithm>
#include <utility>

namespace VoiceoverPriorities {

namespace {

using enum ePriority;
using Entry = std::pair<std::string_view, ePriority>;

/// The keys that are not DEFAULT.
constexpr Entry VO_PRIORITIES[] = {
    {"TDWLG_MainMenu_Inactivity1", INSTRUCTION},
    {"TDWLG_Minigame_Balloons_ChooseAnotherBalloon1", INSTRUCTION},
    {"TDWLG_Minigame_Balloons_ChooseAnotherBalloon2", INSTRUCTION},
    {"TDWLG_Minigame_Balloons_ChooseBalloon", INSTRUCTION},
    {"TDWLG_Minigame_Balloons_Drag", INSTRUCTION},
    {"TDWLG_Minigame_Balloons_Fail", INSTRUCTION},
    {"TDWLG_Minigame_Balloons_Pump", INSTRUCTION},
    {"TDWLG_Minigame_Cake_AddCandles", INSTRUCTION},
    {"TDWLG_Minigame_Cake_AddSprinkles", INSTRUCTION},
    {"TDWLG_Minigame_Cake_ChooseCake", INSTRUCTION},
    {"TDWLG_Minigame_Cake_ChooseIcing", INSTRUCTION},
    {"TDWLG_Minigame_Dressup_Intro", INSTRUCTION},
    {"TDWLG_Minigame_Drinking_HoldDrink", INSTRUCTION},
    {"TDWLG_Minigame_Drinking_Inactivity", INSTRUCTION},
    {"TDWLG_Minigame_Eating_Bite", INSTRUCTION},
    {"TDWLG_Minigame_Eating_Blow", INSTRUCTION},
    {"TDWLG_Minigame_Eating_Blow_Inactivity", INSTRUCTION},
    {"TDWLG_Minigame_Eating_Inactivity", INSTRUCTION},
    {"TDWLG_Minigame_Flower_PickFlowers", INSTRUCTION},
    {"TDWLG_Minigame_Hair_AddColour", INSTRUCTION},
    {"TDWLG_Minigame_Hair_ChooseTool", INSTRUCTION},
    {"TDWLG_Minigame_Hair_HoldScreen", INSTRUCTION},
    {"TDWLG_Minigame_Hair_TapScreen", INSTRUCTION},
    {"TDWLG_Minigame_Music_ChooseInstrument", INSTRUCTION},
    {"TDWLG_Minigame_Music_ChooseTrack", INSTRUCTION},
    {"TDWLG_Minigame_Music_OneofEach", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_Blender", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_ChooseStraw", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_FlavourContainers", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_Glass", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_Ice", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_IceContainers", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_Intro", INSTRUCTION},
    {"TDWLG_Minigame_Slushie_PourSlush", INSTRUCTION},
    {"TDWLG_Minigames_Checkmark", INSTRUCTION},
    {"TDWLG_Minigames_Next", INSTRUCTION},
    {"TDWLG_Rewards_Pinata1", INSTRUCTION},
    {"TDWLG_Tutorial_DrawPath", INSTRUCTION},
    {"TDWLG_Tutorial_PinchZoomIn", INSTRUCTION},
    {"TDWLG_Tutorial_PinchZoomOut", INSTRUCTION},
    {"TDWLG_WorldMap_Inactivity1", INSTRUCTION},
    {"TDWLG_WorldMap_Inactivity4", INSTRUCTION},
    {"TDWLG_WorldMap_Intro01", INSTRUCTION},
    {"TDWLG_WorldMap_Intro02", INSTRUCTION},
    {"TDWLG_WorldMap_Intro03", INSTRUCTION},
    {"TDWLG_WorldMap_Intro04", INSTRUCTION},
    {"TDWLG_WorldMap_Intro05", INSTRUCTION},
    {"TDWLG_WorldMap_Intro07", INSTRUCTION},
    {"TDWLG_WorldMap_Intro09", INSTRUCTION},
    {"TDWLG_WorldMap_Intro11", INSTRUCTION},
    {"TDWLG_WorldMap_Intro13", INSTRUCTION},
    {"TDWLG_WorldMap_NewWish1", INSTRUCTION},

    {"TDWLG_Location_Balloon", FEEDBACK},
    {"TDWLG_Location_Fashion", FEEDBACK},
    {"TDWLG_Location_Flower", FEEDBACK},
    {"TDWLG_Location_Food", FEEDBACK},
    {"TDWLG_Location_Music", FEEDBACK},
    {"TDWLG_Location_Salon", FEEDBACK},
    {"TDWLG_Minigame_Balloons_FinalBouquet", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Dress", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Feedback1", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Feedback2", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Feedback3", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Glasses", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Hat", FEEDBACK},
    {"TDWLG_Minigame_Dressup_Shoes", FEEDBACK},
    {"TDWLG_Minigame_Eating_CandlesComplete", FEEDBACK},
    {"TDWLG_Minigame_Flower_Feedback", FEEDBACK},
    {"TDWLG_Minigame_Hair_Great", FEEDBACK},
    {"TDWLG_Minigame_Music_Feedback1", FEEDBACK},
    {"TDWLG_Minigame_Music_Feedback2", FEEDBACK},
    {"TDWLG_Minigame_Music_Feedback3", FEEDBACK},
    {"TDWLG_Minigame_Music_NotPlaying", FEEDBACK},
    {"TDWLG_Popup_FoodChoice_Incorrect", FEEDBACK},
    {"TDWLG_Rewards_Pinata2", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete1a", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete1b", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete2_1", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete2_2", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete2_3", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_AllRewards", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked1", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked2", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked3", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_Balloon", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_Castle", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_FerrisWheel", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_KiddieRide", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_Part3_1", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_Part3_2", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_Pinata", FEEDBACK},
    {"TDWLG_WorldMap_WishComplete_RewardUnlocked_Trampoline", FEEDBACK},

    {"TDWLG_Minigame_Eating_Yum", INACTIVITY},
    {"TDWLG_WorldMap_Inactivity2", INACTIVITY},
    {"TDWLG_WorldMap_Inactivity3", INACTIVITY},
    {"TDWLG_WorldMap_Inactivity3ALT", INACTIVITY},
    {"TDWLG_WorldMap_Inactivity5", INACTIVITY},
    {"TDWLG_WorldMap_Inactivity6", INACTIVITY},
    {"TDWLG_WorldMap_Intro", INACTIVITY},
};

} // namespace

// The whole key must match, with the same case and without a folder in front. TDWLG_WorldMap_Intro
// gives INACTIVITY (-2) while TDWLG_WorldMap_Intro01 gives INSTRUCTION (1), though one begins with
// the other. Voiceovers/TDWLG_Tutorial_DrawPath finds no row, because of its prefix, and gives
// DEFAULT. The key is only read during the call, so a view of a temporary string is fine as an
// argument.
ePriority GetPriorityForPath(std::string_view key) {
    // The projection compares just the key half of each pair. The search is linear and needs no
    // sorted rows, so a row may be added anywhere; should a key ever stand twice, the upper row
    // decides. A miss walks the entire table, which matters only to a caller that asks very often.
    const Entry* entry = std::ranges::find(VO_PRIORITIES, key, &Entry::first);
    // On a miss the pointer is one past the last row and must not be read, hence the test first.
    // TDWLG_WorldMap_Intro06 has no row and ends up here as DEFAULT (0), which is a higher number
    // than FEEDBACK (-1): leaving out a feedback line raises it instead of lowering it.
    return entry != std::end(VO_PRIORITIES) ? entry->second : DEFAULT;
}

} // namespace VoiceoverPriorities
