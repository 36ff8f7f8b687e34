#pragma once

#include "core/interpolation/interpolation_animation.h"
#include "core/observer/subject_observer.h"

class CuttingTool;
class Renderer;

/// One straight cut of a cuttable thing, from its start tip to its end tip. The line still to cut shrinks in front
/// of the knife, and an arrow shows the way when the child waits. Its observers hear of it once it is cut.
class SliceSection : public SubjectObserver {
public:
    static constexpr const char* HORIZONTAL_CLIP_SHADER = "Orvik Studios/Generic Clip Width Color";
    static constexpr const char* VERTICAL_CLIP_SHADER = "Orvik Studios/Generic Clip Height Color";
    static constexpr const char* HINT_ARROW_PATH = "Prefabs/GameScene/Hints/HintArrow";
    static constexpr float HINT_VELOCITY = 100.0f;
    static constexpr float CUT_DISPLACEMENT_TIME = 0.5f;
    static constexpr float HINT_RESET_TIME = 1.0f;
    /// How much darker than a coloured dessert its seam is drawn.
    static constexpr float SEAM_DARKEN = 0.35f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// Takes the knife that is to cut it.
    virtual void Init(CuttingTool& tool);
    virtual void Reset();

    [[nodiscard]] Transform* CurrentTip() const { return m_StartTip; }
    [[nodiscard]] Transform* StartTip() const { return m_StartTip; }
    [[nodiscard]] Transform* EndTip() const { return m_EndTip; }
    [[nodiscard]] bool IsHorizontal() const { return m_IsHorizontal; }
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    /// On, the hint plays; off, it lets go of its knife.
    void SetIsEnabled(bool isEnabled);
    [[nodiscard]] bool MoveOnCut() const { return m_MoveOnCut; }
    void SetInterpolationCompleteDelegate(InterpolationAnimation::InterpolationCompleteDelegate onMoved) {
        m_InterpolationCompleteDelegate = std::move(onMoved);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void UpdateClipping();
    virtual void OnToolMoved() { UpdateClipping(); }
    virtual void OnSliceSectionFinished();
    virtual void AutoCompleteSliceSection();
    virtual void StartHint();
    virtual void RestartHint();
    virtual void StopHint();
    virtual void OnHintUpdated();
    virtual void OnHintCompleted() { StartHint(); }
    virtual void SetClipTransform();
    virtual void MoveCutSection();

private:
    [[nodiscard]] float Along(const Transform& point) const;
    void ForgetTool();
    void TintSeamAsCrust();

    Ref<Transform> m_StartTip;
    Ref<Transform> m_EndTip;
    Ref<Renderer> m_LineLayer;
    Ref<Renderer> m_OverlayLayer;
    Ref<Transform> m_DepthTransform;
    float m_HintVelocity = HINT_VELOCITY;
    Ref<SceneObject> m_SlicePiece;
    float m_BladeWidth = 0.0f;
    bool m_IsHorizontal = true;
    bool m_IsEnabled = false;
    Ref<CuttingTool> m_CuttingTool;
    Ref<Transform> m_MinTip;
    Ref<Transform> m_MaxTip;
    bool m_MoveOnCut = false;
    Vector3 m_CutDisplacement{0.0f};
    Ref<Transform> m_HintPathStart;
    /// In the section's own space, from the hint's start.
    std::vector<Vector3> m_Path;
    Ref<InterpolationAnimation> m_DisplacementAnimation;
    float m_HintTimer = 0.0f;
    bool m_IsRestartingTimer = false;
    bool m_HintPlaying = false;
    InterpolationAnimation::InterpolationCompleteDelegate m_InterpolationCompleteDelegate;
};
