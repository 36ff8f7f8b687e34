#pragma once

#include "core/observer/subject_observer.h"

class CuttingTool;
class SliceSection;

/// The cuts of one cuttable thing, in order. It brings the knife to each in turn and tells its observers when a
/// section, and then the whole, is cut.
class SlicingSequence : public SubjectObserver {
public:
    enum class eSlicingEvent { SEQUENCE_FINISHED, SECTION_FINISHED };

    static constexpr float APPEND_KNIFE_TO_SLICER_DURATION = 0.2f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// Brings the knife to the current section, which is then cut from its start.
    virtual void SetTool(CuttingTool& tool);
    virtual void Reset();
    void Disable();

    [[nodiscard]] SliceSection* CurrentSliceSection() const;
    [[nodiscard]] SliceSection* PreviousSliceSection() const;
    [[nodiscard]] bool IsSequenceDone() const { return m_CurrentIndex >= static_cast<int>(m_SliceSections.size()); }
    [[nodiscard]] int CurrentIndex() const { return m_CurrentIndex; }
    [[nodiscard]] Vector3 PositionOffset() const { return m_PositionOffset; }
    [[nodiscard]] CuttingTool* Tool() const { return m_CuttingTool; }

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void AppendToolToSliceSection();
    virtual void AppendToolToSliceSection(SliceSection& section, Callback<SceneObject&> completedCallback);
    virtual void OnAppendToolToSliceSectionCompleted(SceneObject& tool);
    virtual void OnSliceSectionCompleted();
    virtual void OnSlicingSectionFinished();
    virtual void OnSlicingSequenceDone();

private:
    std::vector<Ref<SliceSection>> m_SliceSections;
    float m_HorizontalAngle = 270.0f;
    float m_VerticalAngle = 180.0f;
    Vector3 m_PositionOffset{0.0f};
    int m_CurrentIndex = 0;
    Ref<CuttingTool> m_CuttingTool;
    Ref<Transform> m_CurrentTip;
};
