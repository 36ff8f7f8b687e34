#pragma once

#include "engine/scene/component.h"

class AudioClip;
class UIButton;

/// Turns a step's next button into a check button on an activity's last steps.
class EndStepButton : public Component {
public:
    virtual void ChangeToEndButton();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<UIButton> m_Button;
    std::shared_ptr<AudioClip> m_CheckMarkTappedSFX;
};
