#pragma once

#include "audio/microphone/generic_microphone.h"

/// The microphone of the candle step: it slides into view and out again, and says when the slide has ended.
class CustomMicrophone : public GenericMicrophone {
public:
    static constexpr const char* SLIDE_ANIMATION = "MicrophoneSlide";

    void Show(const Callback<>& onAnimationEnded);
    void Hide(const Callback<>& onAnimationEnded = {});

    [[nodiscard]] const std::string& CurrentAnimation() const { return m_CurrentAnimation; }

protected:
    void OnUpdate() override;

private:
    void Slide(float speed, const Callback<>& onAnimationEnded);

    std::string m_CurrentAnimation;
    Callback<> m_OnAnimationEnded;
};
