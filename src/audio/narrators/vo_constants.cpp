/*
 * Defines the narrator's lines as constants, then gathers some of them into groups to draw from
 * and maps to look up by mini game or ride. The helpers below give a line one of three behaviours,
 * which VOController::PlayVO acts on when the narrator is busy. Groups and maps hold copies of the
 * lines and are built at start-up from top to bottom, so a line must stand above whatever uses it.
 * Start-up code in other source files cannot count on them being built yet.
 */
#include "audio/narrators/vo_constants.h"

#include "core/state/mini_game_id.h"

using WorldMap::eMiniGameId;

namespace VOConstants {

namespace {

// Starts at once even while another line is spoken, and PlayVO empties the queue first. Of two
// forced lines requested in a row the second therefore takes over; in a PlayVOSequence the later
// ones are turned into queued lines.
Line Forced(std::string key) {
    return {std::move(key), false, true};
}

// Starts at once when the narrator is free, otherwise waits its turn. A key that is already
// waiting or being spoken is not queued again.
Line Queued(std::string key) {
    return {std::move(key), true, false};
}

// Starts only when the narrator is free; otherwise Enqueue drops it, as neither flag is set.
Line IfIdle(std::string key) {
    return {std::move(key), false, false};
}

} // namespace

const Line MainMenu_Inactivity = Queued("TDWLG_MainMenu_Inactivity1");
const Line MainMenu_Intro = Forced("TDWLG_MainMenu_AppTitle");

const Line FTUX_Intro02 = Queued("TDWLG_WorldMap_Intro02");
const Line FTUX_Intro03 = Queued("TDWLG_WorldMap_Intro03");
const Line FTUX_Intro05 = Queued("TDWLG_WorldMap_Intro05");
const Line FTUX_Intro06 = Queued("TDWLG_WorldMap_Intro06");
// Unlike its neighbours this one does not wait: requested with PlayVO while FTUX_Intro06 is
// spoken, it is dropped. PlayVOSequence makes it a queued line when it is not the first.
const Line FTUX_Intro07 = IfIdle("TDWLG_WorldMap_Intro07");
const Line FTUX_Intro08 = Queued("TDWLG_WorldMap_Intro08");
const Line FTUX_Intro09 = Queued("TDWLG_WorldMap_Intro09");
const Line FTUX_Intro10 = Queued("TDWLG_WorldMap_Intro10");
const Line FTUX_Intro11 = Queued("TDWLG_WorldMap_Intro11");
const Line FTUX_Intro12 = Queued("TDWLG_WorldMap_Intro12");
const Line FTUX_Intro13 = Queued("TDWLG_WorldMap_Intro13");
const Line FTUX_Intro14 = Queued("TDWLG_WorldMap_Intro14");
const Line FTUX_IntroSequence01 = Queued("TDWLG_IntroVideo_Part1");
const Line FTUX_IntroSequence02 = Queued("TDWLG_IntroVideo_Part2");

// Its key is numbered among the inactivity lines, but it waits its turn where they do not, and
// WorldMap_Inactivity_All leaves it out.
const Line WorldMap_CakeSlush = Queued("TDWLG_WorldMap_Inactivity2");
const Line WorldMap_Inactivity1 = IfIdle("TDWLG_WorldMap_Inactivity1");
const Line WorldMap_Inactivity3 = IfIdle("TDWLG_WorldMap_Inactivity3");
const Line WorldMap_Inactivity4 = IfIdle("TDWLG_WorldMap_Inactivity4");
const Line WorldMap_Inactivity5 = IfIdle("TDWLG_WorldMap_Inactivity5");
const Line WorldMap_Intro = Forced("TDWLG_WorldMap_Intro");
const Line WorldMap_NewWish1 = Queued("TDWLG_WorldMap_NewWish1");
const Line WorldMap_NewWish2 = Queued("TDWLG_WorldMap_NewWish2");
const Line WorldMap_NewWish3 = Queued("TDWLG_WorldMap_NewWish3");

// These are reached by mini game through WorldMap_Location. As they are forced, a newly named
// place replaces all that was waiting.
const Line WorldMap_Location_Balloon = Forced("TDWLG_Location_Balloon");
const Line WorldMap_Location_Fashion = Forced("TDWLG_Location_Fashion");
const Line WorldMap_Location_Flower = Forced("TDWLG_Location_Flower");
const Line WorldMap_Location_Food = Forced("TDWLG_Location_Food");
const Line WorldMap_Location_Music = Forced("TDWLG_Location_Music");
const Line WorldMap_Location_Salon = Forced("TDWLG_Location_Salon");
// Being queued, these can follow a WrongLocation_1 line: that one starts if the narrator is free,
// and the one from here waits until it has ended.
const Line WorldMap_WrongLocation2_Fashion = Queued("TDWLG_WorldMap_WrongLocation2_Fashion");
const Line WorldMap_WrongLocation2_Flower = Queued("TDWLG_WorldMap_WrongLocation2_Flower");
const Line WorldMap_WrongLocation2_Food = Queued("TDWLG_WorldMap_WrongLocation2_Food");
const Line WorldMap_WrongLocation2_Music = Queued("TDWLG_WorldMap_WrongLocation2_Music");
const Line WorldMap_WrongLocation2_Salon = Queued("TDWLG_WorldMap_WrongLocation2_Salon");
const Line WorldMap_WrongLocation_1A = IfIdle("TDWLG_WorldMap_WrongLocation1a");
const Line WorldMap_WrongLocation_1B = IfIdle("TDWLG_WorldMap_WrongLocation1b");

// Forced, so these clear older lines from the queue. A RewardUnlocked line requested afterwards is
// queued and so comes behind them.
const Line WorldMap_WishComplete1a = Forced("TDWLG_WorldMap_WishComplete1a");
const Line WorldMap_WishComplete1b = Forced("TDWLG_WorldMap_WishComplete1b");
const Line WorldMap_WishComplete2_1 = Forced("TDWLG_WorldMap_WishComplete2_1");
const Line WorldMap_WishComplete2_2 = Forced("TDWLG_WorldMap_WishComplete2_2");
const Line WorldMap_WishComplete2_3 = Forced("TDWLG_WorldMap_WishComplete2_3");
const Line WorldMap_WishComplete_AllRewards = Forced("TDWLG_WorldMap_WishComplete_AllRewards");
const Line WorldMap_WishComplete_RewardUnlocked1 = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked1");
const Line WorldMap_WishComplete_RewardUnlocked2 = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked2");
const Line WorldMap_WishComplete_RewardUnlocked3 = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked3");
const Line WorldMap_WishComplete_RewardUnlocked_Balloon = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_Balloon");
const Line WorldMap_WishComplete_RewardUnlocked_Castle = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_Castle");
const Line WorldMap_WishComplete_RewardUnlocked_FerrisWheel =
    Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_FerrisWheel");
const Line WorldMap_WishComplete_RewardUnlocked_KiddieRide =
    Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_KiddieRide");
const Line WorldMap_WishComplete_RewardUnlocked_Part3_1 = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_Part3_1");
const Line WorldMap_WishComplete_RewardUnlocked_Part3_2 = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_Part3_2");
const Line WorldMap_WishComplete_RewardUnlocked_Pinata = Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_Pinata");
const Line WorldMap_WishComplete_RewardUnlocked_Trampoline =
    Queued("TDWLG_WorldMap_WishComplete_RewardUnlocked_Trampoline");

const Line Rewards_HotAir = Queued("TDWLG_Rewards_HotAir");
const Line Rewards_KiddieRide = Queued("TDWLG_Rewards_KiddieRide");
const Line Rewards_Pinata1 = Queued("TDWLG_Rewards_Pinata1");
const Line Rewards_Pinata2 = Queued("TDWLG_Rewards_Pinata2");
const Line Rewards_Slide = Queued("TDWLG_Rewards_Slide");
const Line Rewards_TrampolineCastle = Queued("TDWLG_Rewards_TrampolineCastle");

// The keys spell Minigame where the constants, but for the balloon one, say MiniGame. The key is
// what gets joined to the resource path, so its spelling counts.
const Line MiniGame_Dressup_Dress = Queued("TDWLG_Minigame_Dressup_Dress");
const Line MiniGame_Dressup_Feedback1 = Queued("TDWLG_Minigame_Dressup_Feedback1");
const Line MiniGame_Dressup_Feedback2 = Queued("TDWLG_Minigame_Dressup_Feedback2");
const Line MiniGame_Dressup_Feedback3 = Queued("TDWLG_Minigame_Dressup_Feedback3");
const Line MiniGame_Dressup_Glasses = Queued("TDWLG_Minigame_Dressup_Glasses");
const Line MiniGame_Dressup_Hat = Queued("TDWLG_Minigame_Dressup_Hat");
const Line MiniGame_Dressup_Shoes = Queued("TDWLG_Minigame_Dressup_Shoes");
const Line MiniGame_Music_Feedback1 = Queued("TDWLG_Minigame_Music_Feedback1");
const Line MiniGame_Music_Feedback2 = Queued("TDWLG_Minigame_Music_Feedback2");
const Line MiniGame_Music_Feedback3 = Queued("TDWLG_Minigame_Music_Feedback3");
const Line MiniGame_WishPopupIntro1 = Forced("TDWLG_Minigame_WishPopup_Intro1");
const Line MiniGame_WishPopupIntro2 = Forced("TDWLG_Minigame_WishPopup_Intro2");
const Line MiniGame_WishReminder = Queued("TDWLG_Minigame_WishReminder");
const Line Minigame_Balloons_Drag = Forced("TDWLG_Minigame_Balloons_Drag");

// The same key as MiniGame_WishReminder, in the type the recipe narrator takes. The empty name
// means the figure's usual clip; the flags make it queued and not forced.
const BakingVOController::sVOInfo MiniGame_RecipeWishReminder("TDWLG_Minigame_WishReminder", "", true, false);

// Holds only lines that are dropped when the narrator is busy, so a draw from this group never
// takes a place in the queue.
const Group WorldMap_Inactivity_All{WorldMap_Inactivity1, WorldMap_Inactivity3, WorldMap_Inactivity4,
                                    WorldMap_Inactivity5};
const Group WorldMap_WrongLocation_1All{WorldMap_WrongLocation_1A, WorldMap_WrongLocation_1B};
const Group WorldMap_NewWishAll{WorldMap_NewWish1, WorldMap_NewWish2, WorldMap_NewWish3};
const Group WorldMap_WishComplete1All{WorldMap_WishComplete1a, WorldMap_WishComplete1b};
const Group WorldMap_WishComplete2{WorldMap_WishComplete2_1, WorldMap_WishComplete2_2, WorldMap_WishComplete2_3};
const Group WorldMap_WishComplete_RewardUnlockedAll{WorldMap_WishComplete_RewardUnlocked1,
                                                    WorldMap_WishComplete_RewardUnlocked2,
                                                    WorldMap_WishComplete_RewardUnlocked3};
const Group WorldMap_WishComplete_RewardUnlocked_Part3All{WorldMap_WishComplete_RewardUnlocked_Part3_1,
                                                          WorldMap_WishComplete_RewardUnlocked_Part3_2};
const Group MiniGame_WishPopupIntroAll{MiniGame_WishPopupIntro1, MiniGame_WishPopupIntro2};
const Group MiniGame_Dressup_FeedbackAll{MiniGame_Dressup_Feedback1, MiniGame_Dressup_Feedback2,
                                         MiniGame_Dressup_Feedback3};
const Group MiniGame_Music_FeedbackAll{MiniGame_Music_Feedback1, MiniGame_Music_Feedback2, MiniGame_Music_Feedback3};

// Cake and slush share the food line, so seven mini games lead to six lines.
const std::map<eMiniGameId, Line> WorldMap_Location{
    {eMiniGameId::BALLOON, WorldMap_Location_Balloon},   {eMiniGameId::DRESS_UP, WorldMap_Location_Fashion},
    {eMiniGameId::MUSIC_STAGE, WorldMap_Location_Music}, {eMiniGameId::HAIR_SALON, WorldMap_Location_Salon},
    {eMiniGameId::CAKE, WorldMap_Location_Food},         {eMiniGameId::RAINBOW_SLUSH, WorldMap_Location_Food},
    {eMiniGameId::FLOWER, WorldMap_Location_Flower},
};

// BALLOON has no entry, so at() would throw for it. Cake and slush share a line here too.
const std::map<eMiniGameId, Line> WorldMap_WrongLocation2{
    {eMiniGameId::DRESS_UP, WorldMap_WrongLocation2_Fashion},
    {eMiniGameId::MUSIC_STAGE, WorldMap_WrongLocation2_Music},
    {eMiniGameId::HAIR_SALON, WorldMap_WrongLocation2_Salon},
    {eMiniGameId::CAKE, WorldMap_WrongLocation2_Food},
    {eMiniGameId::RAINBOW_SLUSH, WorldMap_WrongLocation2_Food},
    {eMiniGameId::FLOWER, WorldMap_WrongLocation2_Flower},
};

// The keys must match the ride's name exactly, and some differ from the constants: HotAirBalloon
// leads to the Balloon line and JumpingCastle to the Castle line.
const std::map<std::string, Line> WorldMap_WishComplete_RewardUnlocked{
    {"FerrisWheel", WorldMap_WishComplete_RewardUnlocked_FerrisWheel},
    {"Pinata", WorldMap_WishComplete_RewardUnlocked_Pinata},
    {"HotAirBalloon", WorldMap_WishComplete_RewardUnlocked_Balloon},
    {"Trampoline", WorldMap_WishComplete_RewardUnlocked_Trampoline},
    {"JumpingCastle", WorldMap_WishComplete_RewardUnlocked_Castle},
    {"KiddieRide", WorldMap_WishComplete_RewardUnlocked_KiddieRide},
};

} // namespace VOConstants
