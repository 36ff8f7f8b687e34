#pragma once

#include "flow/animation/hints/hint_animation.h"

/// Turns a picture round and round, fading in and out, to ask for stirring.
class CircularHintAnimation : public HintAnimation {
public:
    [[nodiscard]] bool Clockwise() const { return m_Clockwise; }
    void SetClockwise(bool isClockwise) { m_Clockwise = isClockwise; }
    void Reset() override;
    void Describe(Fields& fields) override;

protected:
    void ShowItems() override;
    void HideItems() override { m_HintPlane->SetActive(false); }
    void UpdateAnimation() override;

private:
    Ref<SceneObject> m_HintPlane;
    float m_NumberOfTurns = 2.0f;
    float m_FadeTime = 1.0f;
    float m_Angle = 0.0f;
    Vector3 m_EulerAngle;
    /// Set while fading in or out, so that the full alpha is put back once in between.
    bool m_IsFaded = false;
    bool m_Clockwise = true;
};

/// Sends an arrow from its origin to an end position while the tail grows behind it.
class LineHintAnimation : public HintAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowItems() override;
    void HideItems() override { m_Arrow->Owner().SetActive(false); }
    void UpdateAnimation() override;

private:
    bool m_HorizontalLine = true;
    bool m_DiagonalLine = false;
    Ref<Transform> m_Arrow;
    Ref<Transform> m_ArrowTail;
    Ref<Transform> m_EndPosition;
};

/// Plays other hints in turn.
class MultiHintAnimation : public HintAnimation {
public:
    void StartAnimation() override;
    void Describe(Fields& fields) override;

protected:
    void ShowItems() override;
    void OnAnimationComplete() override;

private:
    [[nodiscard]] HintAnimation* CurrentChild() const;

    std::vector<Ref<HintAnimation>> m_Animations;
    size_t m_AnimationIndex = 0;
};
