#pragma once

#include "audio/narrators/vo_constants.h"
#include "engine/base/event.h"

#include <map>

/// The first-time tutorial: the camera finds the heroine, the narrator tours the booths, every child wishes for the
/// music stage, and the child takes one there. Only `IsActive` is saved, so a tutorial that is left starts over.
class FTUXController {
public:
    static constexpr const char* VO_PATH = "Voiceovers/";
    static const std::vector<std::string> INTRO_ENTITY_IDS;
    static const std::map<std::string, VOConstants::Line> ENTITY_VOICEOVERS;

    /// True until the tutorial has been played to its end.
    static bool IsActive();
    static void SetIsActive(bool isActive);
    /// The tutorial has handed the map to the child.
    static bool IsInteractive();
    static bool IsSkippable();

    static Event<>& OnBecameInteractive();
    static Event<>& OnStoppedInteractive();

    /// From the map's intro state.
    static void Begin();
    /// From the heart meter, once its line has been said: the closing sequence.
    static void OnWishCompleted();
    static void Skip();
    static void EnableInteraction(bool isEnabled);
    static void EnableWishBubblesForAllCharacters(bool isEnabled);

private:
    struct Progress {
        bool m_IsInteractive = false;
        bool m_IsPreMinigameSequenceActive = false;
        bool m_IsPostMinigameSequenceActive = false;
        bool m_IsSkippable = false;
        int m_CurrentEntityIndex = 0;
        Event<> m_OnBecameInteractive;
        Event<> m_OnStoppedInteractive;
        Callback<> m_OnVideoStart;
        Callback<> m_OnVideoComplete;
    };

    static Progress& State();

    static void StartIntroSequence();
    static void PlayIntroSequenceVO01();
    static void OnIntroSequenceVO01Complete();
    static void PlayIntroSequenceVO02();
    static void StartMinigameDemo();
    static void ZoomInToCurrentEntity();
    static void PlayCurrentEntityVO();
    static void PlayCurrentEntityLine();
    static void RemoveVideoHandlers();
    static void OnMinigameDemoComplete();
    static void OnMinigameDemoSequenceComplete();
    static void StartWishBubbleDemo();
    static void ContinueWishBubbleDemo();
    static void WishForMusic();
    static void OnWishBubbleDemoComplete();
    static void PlayCharacterDragHint();
    static void GenerateNewWishForAllCharacters();
    static void OnWishVOComplete();
    static void OnFTUXCameraMoveDone();
    static void OnComplete();
    static void OnSequenceEnded();

    static void PlayLine(const VOConstants::Line& line, void (*onEnd)());
    static void MoveCameraToHeroine(float speed, float zoomRatio, void (*onDone)());
};
