#pragma once

#include "engine/audio/audio_clip.h"
#include "input_ui/scene_ui/panels/side_panel.h"

/// The drawer that pauses an activity from its opening until it is destroyed.
class PausePanel : public SidePanel {
public:
    enum class ePanelEvent { START_CLOSING };

    void Close() override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Describe(Fields& fields) override;

    bool IsPreviousButtonPressed = false;
    bool IsHomeButtonPressed = false;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnPreOpen() override;
    void OnPreHide() override;
    void OnPostClose() override;
    virtual void OnNavigationButtonClicked();

private:
    void ShowOverlay(bool isShown);

    Ref<SceneObject> m_Overlay;
    Ref<SidePanel> m_OpenButtonPanel;
    Ref<UIButton> m_HomeButton;
    Ref<UIButton> m_VoiceOverButton;
    AudioClipPtr m_OpenClip;
    AudioClipPtr m_CloseClip;
};

/// Its home button also ends the activity.
class CustomPausePanel : public PausePanel {
protected:
    void OnNavigationButtonClicked() override;
};
