#pragma once

#include "engine/audio/audio_clip.h"
#include "flow/views/view.h"

class ScrollDataItem;
class ScrollItemController;
class SpecialOrder;
class SpecialOrderScrollData;

/// The list of friends' orders: a panel that drops in from above the screen with its list, blocking touches while
/// it moves.
class SpecialOrderPopup : public View {
public:
    static constexpr float SLIDE_DURATION = 0.6f;
    static constexpr const char* INTRO_VO = "SpecialOrders/QLMR_Orders01";

    void Describe(Fields& fields) override;

    /// Opens the first step of the order's recipe.
    void OnSpecialOrderChosen(const SpecialOrder& order);

protected:
    void OnStart() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void OnViewOpened() override;

private:
    void RebuildList();
    void PlaceAboveScreen();
    void OnOpeningSlideEnded(SceneObject& panel);
    void OnClosingSlideEnded(SceneObject& panel);
    void SetTouchBlocker(bool isBlocking);

    Ref<SceneObject> m_TouchBlockerAll;
    Ref<SceneObject> m_SpecialOrdersContainer;
    Ref<ScrollItemController> m_ScrollItemController;
    Ref<SpecialOrderScrollData> m_ScrollData;
    Ref<ScrollDataItem> m_Header;
    AudioClipPtr m_OpenSFX;
    AudioClipPtr m_CloseSFX;
};
