/*
 * Leads one knife through a list of slice sections in order. SetTool sends the knife to the
 * current section's start tip; on arrival the knife is attached there, the section takes it and
 * slicing begins. When the section reports its cut, the index moves on and either the knife flies
 * to the next section or observers hear that the sequence is finished. Reset returns to the first
 * section and drops the knife, so SetTool has to follow it before cutting can start again.
 */
#include "steps_preparation/cutting/slicing_sequence.h"

#include "core/interpolation/interpolation_animation.h"
#include "engine/scene/fields.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/slice_section.h"

void SlicingSequence::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_SliceSections", m_SliceSections);
    fields.Add("m_HorizontalAngle", m_HorizontalAngle);
    fields.Add("m_VerticalAngle", m_VerticalAngle);
    fields.Add("m_PositionOffset", m_PositionOffset);
}

void SlicingSequence::OnStart() {
    SubjectObserver::OnStart();
    for (const Ref<SliceSection>& section : m_SliceSections) {
        if (section) {
            section->RegisterObserver(this);
        }
    }
}

void SlicingSequence::OnDestroy() {
    m_SliceSections.clear();
    m_CuttingTool = nullptr;
    m_CurrentTip = nullptr;
    SubjectObserver::OnDestroy();
}

SliceSection* SlicingSequence::CurrentSliceSection() const {
    // Null before the first section and after the last, so callers check the result; testing for
    // the end first also keeps at() within range.
    return IsSequenceDone() || m_CurrentIndex < 0 ? nullptr : m_SliceSections.at(m_CurrentIndex).Get();
}

SliceSection* SlicingSequence::PreviousSliceSection() const {
    if (m_SliceSections.empty()) {
        return nullptr;
    }
    // Clamped at both ends: with three sections, index 0 gives the first section itself and index
    // 3 gives the last.
    const int previous = std::clamp(m_CurrentIndex - 1, 0, static_cast<int>(m_SliceSections.size()) - 1);
    return m_SliceSections.at(previous).Get();
}

void SlicingSequence::SetTool(CuttingTool& tool) {
    m_CuttingTool = &tool;
    AppendToolToSliceSection();
}

void SlicingSequence::Reset() {
    for (size_t index = 0; index < m_SliceSections.size(); ++index) {
        if (SliceSection* section = m_SliceSections.at(index)) {
            // Enabling the first section starts its hint; disabling the others makes them let go
            // of a knife they still hold.
            section->SetIsEnabled(index == 0);
            section->Reset();
        }
    }
    m_CurrentIndex = 0;
    m_CuttingTool = nullptr;
    m_CurrentTip = nullptr;
}

void SlicingSequence::Disable() {
    for (const Ref<SliceSection>& section : m_SliceSections) {
        if (section) {
            section->SetIsEnabled(false);
        }
    }
}

void SlicingSequence::AppendToolToSliceSection() {
    if (SliceSection* section = CurrentSliceSection()) {
        AppendToolToSliceSection(*section, {this, &SlicingSequence::OnAppendToolToSliceSectionCompleted});
    }
}

void SlicingSequence::AppendToolToSliceSection(SliceSection& section, Callback<SceneObject&> completedCallback) {
    if (!m_CuttingTool || section.StartTip() == nullptr) {
        return;
    }
    m_CurrentTip = section.StartTip();
    Transform& knife = m_CuttingTool->GetTransform();
    const Vector3 tip = m_CurrentTip->Position();
    const float angle = section.IsHorizontal() ? m_HorizontalAngle : m_VerticalAngle;
    // The knife keeps its own depth while it flies. From (5, 5, -20) to a tip at (100, 40, 3) it
    // goes to (100, 40, -20), and only the completion callback sets z to 3.
    InterpolationAnimation& move = InterpolationAnimation::InterpolateObject(
        m_CuttingTool->Owner(), {tip.x, tip.y, knife.Position().z}, {0.0f, 0.0f, angle}, knife.LocalScale(),
        APPEND_KNIFE_TO_SLICER_DURATION, InterpolationAnimation::Quad, std::move(completedCallback));
    move.SetIsLocal(false);
    move.StartAnimation();
}

void SlicingSequence::OnAppendToolToSliceSectionCompleted(SceneObject& tool) {
    SliceSection* section = CurrentSliceSection();
    // Reset may have cleared the knife and the tip while the knife was on its way; the arrival
    // then has no effect.
    if (!m_CuttingTool || !m_CurrentTip || section == nullptr || section->EndTip() == nullptr) {
        return;
    }
    Transform& knife = m_CuttingTool->GetTransform();
    const Vector3 position = knife.Position();
    knife.SetPosition({position.x, position.y, m_CurrentTip->Position().z});
    // As a child of the tip's object, the knife follows the thing being cut if that moves.
    m_CuttingTool->Owner().SetParent(&m_CurrentTip->Owner());
    section->SetIsEnabled(true);
    // Init registers the section with the knife, so it must precede StartSlicing, or events of the
    // cut could be missed.
    section->Init(*m_CuttingTool);
    m_CuttingTool->StartSlicing(section->EndTip()->Position());
}

void SlicingSequence::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    // Sections report a finished cut with an empty argument; anything else they might send does
    // not advance the sequence.
    if (dynamic_cast<SliceSection*>(&sender) != nullptr && args.IsNull()) {
        OnSliceSectionCompleted();
    }
}

void SlicingSequence::OnSliceSectionCompleted() {
    if (IsSequenceDone()) {
        return;
    }
    if (SliceSection* section = CurrentSliceSection()) {
        // Must happen before the index moves on, since CurrentSliceSection would then return the
        // next section.
        section->SetIsEnabled(false);
    }
    ++m_CurrentIndex;
    // With two sections, the first cut moves the index to 1 and sends SECTION_FINISHED; the second
    // moves it to 2 and sends SEQUENCE_FINISHED alone.
    if (IsSequenceDone()) {
        OnSlicingSequenceDone();
    } else {
        OnSlicingSectionFinished();
    }
}

void SlicingSequence::OnSlicingSectionFinished() {
    // Observers hear of it before the knife leaves. If one of them calls Reset, the knife is gone
    // and the next line does nothing.
    NotifyObservers(Boxed(eSlicingEvent::SECTION_FINISHED));
    AppendToolToSliceSection();
}

void SlicingSequence::OnSlicingSequenceDone() {
    NotifyObservers(Boxed(eSlicingEvent::SEQUENCE_FINISHED));
}
