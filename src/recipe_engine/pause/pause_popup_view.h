#pragma once

#include "flow/views/view.h"

class OrvikSprite;
class PausePanel;
class UIButton;

/// The pause popup of activity steps: a drawer with resume, home and the voice switch. It hands the child's choice
/// back to the step underneath as "STEP_NAVIGATION_KEY": "QUIT_STEP" for home, "PREVIOUS_STEP", or none to resume.
class PausePopupView : public View {
public:
    static constexpr const char* CLOSING_ACTION = "CLOSE";
    static constexpr const char* QUIT_STEP = "QUIT_STEP";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;

    void OnHomeButtonPressed();

private:
    void UpdateVoiceOverSprite();
    void OnPanelClosed();

    Ref<PausePanel> m_PausePanel;
    Ref<UIButton> m_VoiceOverButton;
    Ref<OrvikSprite> m_DisableVoiceOverSprite;
    bool m_IsOpening = false;
    bool m_IsClosing = false;
};
