/*
 * Offers named lines, groups of alternatives and lookup maps for the two narrators, so that keys
 * and playing flags are set in one place. A Line goes to VOController::PlayVO, a Group to its
 * random pickers, and the one sVOInfo of BakingVOController to the recipe narrator. The objects
 * are constants built at start-up; a caller that wants other flags changes a copy.
 */
#pragma once

#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/vo_controller.h"

namespace WorldMap {
// Declared without its values, which is enough for a map's key type; code that names a mini game
// must include core/state/mini_game_id.h.
enum class eMiniGameId;
}

/// The narrator's ready-made lines. What they say is in content/audio/voice/narrator.voice.
namespace VOConstants {

using Line = VOController::sVOInfo;
using Group = std::vector<Line>;

// The extern is needed because a const at namespace scope is otherwise private to each source
// file.
extern const Line MainMenu_Inactivity;
extern const Line MainMenu_Intro;

extern const Line FTUX_Intro02;
extern const Line FTUX_Intro03;
extern const Line FTUX_Intro05;
extern const Line FTUX_Intro06;
extern const Line FTUX_Intro07;
extern const Line FTUX_Intro08;
extern const Line FTUX_Intro09;
extern const Line FTUX_Intro10;
extern const Line FTUX_Intro11;
extern const Line FTUX_Intro12;
extern const Line FTUX_Intro13;
extern const Line FTUX_Intro14;
extern const Line FTUX_IntroSequence01;
extern const Line FTUX_IntroSequence02;

extern const Line WorldMap_CakeSlush;
// Number 2 is missing from this row because the key with that number belongs to
// WorldMap_CakeSlush.
extern const Line WorldMap_Inactivity1;
extern const Line WorldMap_Inactivity3;
extern const Line WorldMap_Inactivity4;
extern const Line WorldMap_Inactivity5;
extern const Line WorldMap_Intro;
extern const Line WorldMap_NewWish1;
extern const Line WorldMap_NewWish2;
extern const Line WorldMap_NewWish3;

extern const Line WorldMap_Location_Balloon;
extern const Line WorldMap_Location_Fashion;
extern const Line WorldMap_Location_Flower;
extern const Line WorldMap_Location_Food;
extern const Line WorldMap_Location_Music;
extern const Line WorldMap_Location_Salon;
extern const Line WorldMap_WrongLocation2_Fashion;
extern const Line WorldMap_WrongLocation2_Flower;
extern const Line WorldMap_WrongLocation2_Food;
extern const Line WorldMap_WrongLocation2_Music;
extern const Line WorldMap_WrongLocation2_Salon;
extern const Line WorldMap_WrongLocation_1A;
extern const Line WorldMap_WrongLocation_1B;

// 1a and 1b are alternatives, and so are 2_1 to 2_3; each set has its group below.
extern const Line WorldMap_WishComplete1a;
extern const Line WorldMap_WishComplete1b;
extern const Line WorldMap_WishComplete2_1;
extern const Line WorldMap_WishComplete2_2;
extern const Line WorldMap_WishComplete2_3;
extern const Line WorldMap_WishComplete_AllRewards;
extern const Line WorldMap_WishComplete_RewardUnlocked1;
extern const Line WorldMap_WishComplete_RewardUnlocked2;
extern const Line WorldMap_WishComplete_RewardUnlocked3;
extern const Line WorldMap_WishComplete_RewardUnlocked_Balloon;
extern const Line WorldMap_WishComplete_RewardUnlocked_Castle;
extern const Line WorldMap_WishComplete_RewardUnlocked_FerrisWheel;
extern const Line WorldMap_WishComplete_RewardUnlocked_KiddieRide;
// Not part of WorldMap_WishComplete_RewardUnlockedAll; the Part3 pair has a group of its own.
extern const Line WorldMap_WishComplete_RewardUnlocked_Part3_1;
extern const Line WorldMap_WishComplete_RewardUnlocked_Part3_2;
extern const Line WorldMap_WishComplete_RewardUnlocked_Pinata;
extern const Line WorldMap_WishComplete_RewardUnlocked_Trampoline;

extern const Line Rewards_HotAir;
extern const Line Rewards_KiddieRide;
extern const Line Rewards_Pinata1;
extern const Line Rewards_Pinata2;
extern const Line Rewards_Slide;
extern const Line Rewards_TrampolineCastle;

extern const Line MiniGame_Dressup_Dress;
extern const Line MiniGame_Dressup_Feedback1;
extern const Line MiniGame_Dressup_Feedback2;
extern const Line MiniGame_Dressup_Feedback3;
extern const Line MiniGame_Dressup_Glasses;
extern const Line MiniGame_Dressup_Hat;
extern const Line MiniGame_Dressup_Shoes;
extern const Line MiniGame_Music_Feedback1;
extern const Line MiniGame_Music_Feedback2;
extern const Line MiniGame_Music_Feedback3;
extern const Line MiniGame_WishPopupIntro1;
extern const Line MiniGame_WishPopupIntro2;
extern const Line MiniGame_WishReminder;
extern const Line Minigame_Balloons_Drag;

// Not a Line: the two narrators' sVOInfo types are separate, and this one can also name a clip for
// the figure.
extern const BakingVOController::sVOInfo MiniGame_RecipeWishReminder;

// PlayRandomVONotSameTwiceInARow reports its pick as an index into the list, so a caller needs one
// remembered index for each group.
extern const Group WorldMap_Inactivity_All;
extern const Group WorldMap_WrongLocation_1All;
extern const Group WorldMap_NewWishAll;
extern const Group WorldMap_WishComplete1All;
extern const Group WorldMap_WishComplete2;
extern const Group WorldMap_WishComplete_RewardUnlockedAll;
extern const Group WorldMap_WishComplete_RewardUnlocked_Part3All;
extern const Group MiniGame_WishPopupIntroAll;
extern const Group MiniGame_Dressup_FeedbackAll;
extern const Group MiniGame_Music_FeedbackAll;

// Being const, the maps have no operator[]; use find, or at() where the id is sure to have a line.
extern const std::map<WorldMap::eMiniGameId, Line> WorldMap_Location;
/// Has no line for the balloons.
extern const std::map<WorldMap::eMiniGameId, Line> WorldMap_WrongLocation2;
/// By the name of the ride.
extern const std::map<std::string, Line> WorldMap_WishComplete_RewardUnlocked;

} // namespace VOConstants
