/*
 * Pulses the alpha of one renderer between StartHint and StopHint.
 */
#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Makes a dark overlay breathe.
class FadingHint : public Component {
public:
    // About 0.39, the alpha at the crest of each pulse.
    static constexpr float HINT_MAX_ALPHA_VALUE = 100.0f / 255.0f;

    [[nodiscard]] Renderer* Target() const { return m_Hint; }
    // Only swaps the reference. Call StopHint first if the old target should be cleared.
    void SetTarget(Renderer* target);
    void StartHint();
    void StopHint();

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override { m_Hint = nullptr; }

private:
    Ref<Renderer> m_Hint;
    bool m_IsHintActive = false;
    float m_HintTimer = 0.0f;
};
