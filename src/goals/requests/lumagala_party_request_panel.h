/*
 * Declares the state and the steps for showing one request in a wish bubble, hiding it again and
 * marking it as accomplished. The bubble comes in three sets, a plain one and one each for the
 * dress-up and hair side panels, and the active animation and item display refer to the set in
 * use. Timed work is split into routines, with two handle fields to hold them, while plain flags
 * record how far the panel has got. The showing, hiding and status hooks are virtual, so a
 * subclass can replace them one by one.
 */
#pragma once

#include "core/state/mini_game_id.h"
#include "core/timing/timer.h"
#include "engine/scene/routine.h"
#include "goals/requests/request_panel.h"

// Forward declarations are enough because this header names both classes only through pointers and
// Ref. A source file that calls into them has to include their own headers.
class ClipPlayer;
class WishBubbleItemDisplay;

/// The game's request panel: the friend who wished waves beside a thought bubble holding the wished item. Once the
/// item is in, the bubble bursts. Dress-up and the hair salon have their own drawers, where the bubble stays put.
class LumagalaPartyRequestPanel : public RequestPanel {
public:
    static constexpr float BUBBLE_MOVEMENT_TIME = 1.0f;
    static constexpr float FULL_ALPHA = 1.0f;
    static constexpr float NO_ALPHA = 0.0f;
    static constexpr float DEFAULT_BUBBLE_SHOW_LENGTH = 2.0f;
    static constexpr const char* SHOW_TIME_KEY = "RequestPanelShowTime";
    static constexpr const char* SHOWN_SFX = "TDWLUMAGALA_SFX_Flowers_Wish";
    static constexpr const char* HIDDEN_SFX = "TDWLUMAGALA_SFX_ReminderOut";
    static constexpr const char* COMPLETED_SFX = "TDWLUMAGALA_SFX_IGWishBubbleComplete";
    // The clip names must match the animation data letter for letter, as the compiler cannot check
    // them.
    static constexpr const char* BUBBLE_APPEAR = "BubbleAppear";
    static constexpr const char* BUBBLE_EXPLODE = "BubbleExplode";
    static constexpr const char* WAVE_START = "WaveStart";
    static constexpr const char* WAVE_LOOP = "WaveLoop";
    static constexpr const char* WAVE_END = "WaveEnd";
    static constexpr const char* CHARACTER_CONTAINER = "NullAll_child";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Initialize(const RequestPtr& request) override;
    void Show() override;
    void Close() override;
    void UpdateRequestVisual() override;

    virtual void Hide();
    virtual void OnRequestStatusChanged(bool requestComplete);
    virtual void OnRequestPanelOpened();
    virtual void ShowWishBubble();
    virtual void HideWishBubble();
    virtual void GotoPosition();
    virtual void ShowExplosion();
    virtual void PlayReminderVO();
    virtual void SwitchCharacterImage();
    [[nodiscard]] virtual SceneObject* FindObjectContainingCharacter() const;
    void OnRequestAccomplishedTelemetry();

    // Open and shown are separate flags, so a caller has to ask for the state it really depends
    // on.
    [[nodiscard]] bool IsOpen() const { return m_IsOpen; }
    [[nodiscard]] bool IsRequestShown() const { return m_IsRequestShown; }
    [[nodiscard]] bool IsPanelInitialized() const { return m_IsPanelInitialized; }
    [[nodiscard]] float BubbleShowLength() const { return m_BubbleShowLength; }
    [[nodiscard]] WishBubbleItemDisplay* ActiveItemDisplay() const { return m_ActiveItemDisplay.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine ShowRequestRoutine();
    Routine RequestAccomplishedRoutine();
    // The arguments are taken by value, so a routine that outlives the call that started it does
    // not refer to the caller's variables.
    Routine WaitThen(float seconds, bool thenShow);
    Routine WaitThenHideBubble(float seconds);
    void ShowRequestAccomplishedVisual();
    void HideRequestAccomplishedVisual();
    void PlaceWindowAt(const SceneObject* place);
    // The first three arguments belong to one drawer and the last is the other drawer's panel. The
    // dress-up fields go together with the hair panel as the other one, and the reverse.
    void SwitchSidePanel(SidePanel* sidePanel, ClipPlayer* bubbleAnimation, WishBubbleItemDisplay* display,
                         SidePanel* otherPanel);
    void FadeItem(float alpha, float seconds);
    void PlayWave();
    void BringFriendBack();
    [[nodiscard]] bool IsOutfitActivity() const;
    [[nodiscard]] float ClipLength(ClipPlayer* player, std::string_view clip) const;
    [[nodiscard]] bool IsBubbleAppearing() const;

    Ref<SidePanel> m_DressUpSidePanel;
    Ref<SidePanel> m_HairSidePanel;
    Ref<ClipPlayer> m_WishBubbleAnimation;
    Ref<ClipPlayer> m_DressUpWishBubbleAnimation;
    Ref<ClipPlayer> m_HairWishBubbleAnimation;
    Ref<WishBubbleItemDisplay> m_WishBubbleItemDisplay;
    Ref<WishBubbleItemDisplay> m_DressUpWishBubbleItemDisplay;
    Ref<WishBubbleItemDisplay> m_HairWishBubbleItemDisplay;
    Ref<ClipPlayer> m_CharacterAnimation;
    Ref<SceneObject> m_StayAnchor;
    Ref<SceneObject> m_BalloonStayAnchor;
    Ref<SceneObject> m_HighWindowPlace;
    Ref<SceneObject> m_KitchenWindowPlace;

    // These two have to change together and come from the same set, or the item would sit in one
    // bubble while another one animates.
    Ref<ClipPlayer> m_ActiveWishBubbleAnimation;
    Ref<WishBubbleItemDisplay> m_ActiveItemDisplay;
    WorldMap::eMiniGameId m_CurrentMiniGameId = WorldMap::eMiniGameId::NONE;
    Ref<SceneObject> m_CurrentStayPosition;
    Vector3 m_OutfitBubblePosition{0.0f};
    // Reads as 2 seconds until another length is assigned.
    float m_BubbleShowLength = DEFAULT_BUBBLE_SHOW_LENGTH;
    Timer m_Timer;
    bool m_IsRequestShown = false;
    bool m_IsAccomplished = false;
    bool m_IsOpen = false;
    bool m_IsPanelInitialized = false;
    /// Set by the step's closing until the next showing: a window still sliding in then only slides out again.
    bool m_IsClosedForStep = false;
    // Two handles, so that starting a show or hide does not overwrite the handle of a running
    // sequence.
    RoutineHandle m_SequenceRoutine;
    RoutineHandle m_ShowOrHideRoutine;
};
