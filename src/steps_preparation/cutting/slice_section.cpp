/*
 * Draws one cut as the knife goes along it and shows an arrow while the player waits. Init ties
 * the section to a knife, whose events then drive it: a touch hides the hint, a move shortens the
 * seam, a stop starts the wait for a new hint, and reaching the target finishes the section and
 * tells its observers. The tips are sorted into lower and upper at creation, and all clipping of
 * the seam relies on that. The arrow is one object for all sections, so a section that starts its
 * hint takes it over.
 */
#include "steps_preparation/cutting/slice_section.h"

#include "cooking/desserts/dessert.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/colors/color_extensions.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "input_ui/touch/touch_manager.h"
#include "steps_preparation/cutting/cutting_tool.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using eCuttingEvents = CuttingTool::eCuttingEvents;

// Serves as "no limit" for a lower edge and as "nothing left" for an upper edge.
constexpr float LOWEST_FLOAT = std::numeric_limits<float>::lowest();
// The horizontal and vertical clip shaders name their edges differently; SetEdge tries both names,
// so callers need not know which shader is in use.
constexpr std::array<const char*, 2> LOWER_EDGE = {"_PositionMin", "_PositionBottom"};
constexpr std::array<const char*, 2> UPPER_EDGE = {"_PositionMax", "_PositionTop"};

/// The one arrow that every section borrows while it shows its cut.
struct SharedHintArrow {
    Ref<SceneObject> m_HintArrow;
    Vector3 lastPosition{0.0f};
};

/// The first of the names that the material has; a material with neither is left as it is.
void SetEdge(Renderer* layer, const std::array<const char*, 2>& names, float value) {
    Material* material = layer != nullptr ? layer->OwnMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    for (const char* name : names) {
        if (material->HasProperty(name)) {
            material->SetFloat(name, value);
            return;
        }
    }
}

} // namespace

void SliceSection::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_StartTip", m_StartTip, Required);
    fields.Add("m_EndTip", m_EndTip, Required);
    fields.Add("m_LineLayer", m_LineLayer);
    fields.Add("m_OverlayLayer", m_OverlayLayer);
    fields.Add("m_DepthTransform", m_DepthTransform);
    fields.Add("m_HintVelocity", m_HintVelocity);
    fields.Add("m_SlicePiece", m_SlicePiece);
    fields.Add("m_BladeWidth", m_BladeWidth);
    fields.Add("m_IsHorizontal", m_IsHorizontal);
    fields.Add("m_MoveOnCut", m_MoveOnCut);
    fields.Add("m_CutDisplacement", m_CutDisplacement);
    fields.Add("m_HintPathStart", m_HintPathStart);
    fields.Add("m_Path", m_Path);
}

void SliceSection::OnCreate() {
    SubjectObserver::OnCreate();
    // Has to come before OnStart, whose Reset reads the sorted tips.
    SetClipTransform();
}

void SliceSection::OnStart() {
    SubjectObserver::OnStart();
    Reset();
}

void SliceSection::OnDestroy() {
    // The arrow may hang under this section. Clearing the shared Ref as well lets the next
    // StartHint, in whichever section, create a new one.
    if (Ref<SceneObject>& arrow = PerApp<SharedHintArrow>::Get().m_HintArrow) {
        DestroyNow(arrow.Get());
        arrow = nullptr;
    }
    ForgetTool();
    m_StartTip = nullptr;
    m_EndTip = nullptr;
    m_MinTip = nullptr;
    m_MaxTip = nullptr;
    m_LineLayer = nullptr;
    m_OverlayLayer = nullptr;
    m_SlicePiece = nullptr;
    // The piece's move must not run on after the section that started it is gone.
    if (m_DisplacementAnimation) {
        m_DisplacementAnimation->StopAnimation(false);
    }
    SubjectObserver::OnDestroy();
}

// Sorts the tips by position on the cut's axis. With a start at y = 40 and an end at y = 10, the
// end tip becomes m_MinTip; equal positions make the start tip the lower one. The choice is made
// once, while later calls read the tips' current positions.
void SliceSection::SetClipTransform() {
    const bool startIsLower = Along(*m_StartTip) <= Along(*m_EndTip);
    m_MinTip = startIsLower ? m_StartTip : m_EndTip;
    m_MaxTip = startIsLower ? m_EndTip : m_StartTip;
    if (Material* material = m_LineLayer ? m_LineLayer->OwnMaterial() : nullptr) {
        material->SetShader(Shader::Find(m_IsHorizontal ? HORIZONTAL_CLIP_SHADER : VERTICAL_CLIP_SHADER));
    }
}

float SliceSection::Along(const Transform& point) const {
    return m_IsHorizontal ? point.Position().x : point.Position().y;
}

void SliceSection::Init(CuttingTool& tool) {
    m_CuttingTool = &tool;
    if (BakingTouchableObject* touchable = tool.TouchableObject()) {
        touchable->SetIsActive(true);
    }
    // A width set in the scene wins over the knife's. Once taken from a knife it is positive and
    // stays, even if another knife comes later.
    if (m_BladeWidth <= 0.0f) {
        m_BladeWidth = tool.BladeWidth();
    }
    tool.RegisterObserver(this);
    TintSeamAsCrust();
    // The thing may have moved since the section started, and a new knife cuts the section from its beginning.
    Reset();
}

void SliceSection::TintSeamAsCrust() {
    // The seam is drawn in a golden crust's brown; a dessert baked in its batter's colour has a crust of that colour.
    auto* seam = dynamic_cast<SpriteRenderer*>(m_OverlayLayer.Get());
    const Dessert* dessert = Owner().GetComponentInParent<Dessert>(true);
    if (seam == nullptr || dessert == nullptr || dessert->DessertMainColor() == dessert->DefaultColor()) {
        return;
    }
    // Only the colour changes; the seam keeps its own alpha.
    seam->SetTint(ColorExtensions::Darken(dessert->DessertMainColor(), SEAM_DARKEN).WithAlpha(seam->Tint().a));
}

void SliceSection::SetIsEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    if (isEnabled) {
        StartHint();
        return;
    }
    ForgetTool();
    StopHint();
}

// Unregisters before clearing the Ref, since the knife could not be reached afterwards. It does
// nothing without a knife, so repeated calls do no harm. It can run inside the knife's own
// TargetReached notification, when an observer disables the finished section.
void SliceSection::ForgetTool() {
    if (m_CuttingTool) {
        m_CuttingTool->UnregisterObserver(this);
    }
    m_CuttingTool = nullptr;
}

void SliceSection::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    const auto* cuttingEvent = args.TryAs<eCuttingEvents>();
    // Only events of the knife now held count; boxed values of other types and other senders are
    // ignored.
    if (cuttingEvent == nullptr || !m_CuttingTool || &sender != static_cast<ISubject*>(m_CuttingTool.Get())) {
        return;
    }
    switch (*cuttingEvent) {
    case eCuttingEvents::ToolTouchBegan:
        StopHint();
        break;
    case eCuttingEvents::ToolMoved:
        OnToolMoved();
        break;
    case eCuttingEvents::TargetReached:
        OnSliceSectionFinished();
        break;
    // The hint does not return at once: OnUpdate first counts out HINT_RESET_TIME.
    case eCuttingEvents::CuttingStopped:
        RestartHint();
        break;
    case eCuttingEvents::ToolTouchEnded:
        break;
    }
}

// Spreads the seam over the whole cut again, from lower to upper tip. Needs SetClipTransform to
// have run.
void SliceSection::Reset() {
    SetEdge(m_OverlayLayer, LOWER_EDGE, Along(*m_MinTip));
    SetEdge(m_OverlayLayer, UPPER_EDGE, Along(*m_MaxTip));
}

// Needs a knife, which OnNotify has checked. A horizontal cut eats the seam from its lower end, a
// vertical one from its upper end. With a blade width of 8, a knife at x = 120 and an upper tip at
// x = 300, the seam spans 128 to 308; vertically, a knife at y = 200 and a lower tip at y = 50
// give 42 to 192.
void SliceSection::UpdateClipping() {
    const Vector3 knife = m_CuttingTool->GetTransform().Position();
    if (m_IsHorizontal) {
        SetEdge(m_OverlayLayer, LOWER_EDGE, knife.x + m_BladeWidth);
        SetEdge(m_OverlayLayer, UPPER_EDGE, m_MaxTip->Position().x + m_BladeWidth);
    } else {
        SetEdge(m_OverlayLayer, LOWER_EDGE, m_MinTip->Position().y - m_BladeWidth);
        SetEdge(m_OverlayLayer, UPPER_EDGE, knife.y - m_BladeWidth);
    }
}

void SliceSection::AutoCompleteSliceSection() {
    // An upper edge below every position leaves no part of the seam, wherever the knife stopped.
    SetEdge(m_OverlayLayer, UPPER_EDGE, LOWEST_FLOAT);
}

void SliceSection::OnSliceSectionFinished() {
    // A copy of its own, so the steps below do not depend on m_CuttingTool staying set.
    const Ref<CuttingTool> tool = m_CuttingTool;
    AutoCompleteSliceSection();
    if (tool) {
        tool->EnableAppliance(false);
    }
    if (m_MoveOnCut) {
        MoveCutSection();
    }
    // The next section wants a touch of its own.
    if (tool && tool->TouchableObject() != nullptr) {
        tool->TouchableObject()->SetIsActive(false);
    }
    // Ends the touch that made this cut, so the same finger cannot carry on into the next section.
    TouchManager::Instance().CancelAllTouches();
    StopHint();
    // Comes last, because SlicingSequence answers by disabling this section, which drops the
    // knife, and by sending the knife on. The empty argument is what it recognises as a finished
    // cut.
    NotifyObservers();
}

void SliceSection::MoveCutSection() {
    // Without a piece nothing moves, and the completion delegate is not called either.
    if (!m_SlicePiece) {
        return;
    }
    const Transform& piece = m_SlicePiece->GetTransform();
    InterpolationAnimation& move = InterpolationAnimation::InterpolateObject(
        *m_SlicePiece, piece.Position() + m_CutDisplacement, piece.EulerAngles(), piece.LocalScale(),
        CUT_DISPLACEMENT_TIME, InterpolationAnimation::Quad, m_InterpolationCompleteDelegate);
    // The target is built from the world position, so the move must run in world space too.
    move.SetIsLocal(false);
    move.StartAnimation();
    m_DisplacementAnimation = &move;
}

void SliceSection::StartHint() {
    if (m_LineLayer) {
        m_LineLayer->Owner().SetActive(true);
    }
    // Cleared before the arrow is loaded, so that a missing template is logged once per start and
    // not on each later update.
    m_IsRestartingTimer = false;
    SharedHintArrow& shared = PerApp<SharedHintArrow>::Get();
    if (!shared.m_HintArrow) {
        const SceneObject* original = Assets::LoadTemplate(HINT_ARROW_PATH);
        if (original == nullptr) {
            Log::Error("** SliceSection StartHint: there is no hint arrow at {}", HINT_ARROW_PATH);
            return;
        }
        shared.m_HintArrow = &Instantiate(*original);
    }
    SceneObject& arrow = *shared.m_HintArrow;
    // A tween left from an earlier hint, perhaps another section's, would pull the arrow away from
    // its new start.
    Tween::KillAll(arrow.GetTransform());
    arrow.SetParent(&Owner());
    const Vector3 start = m_HintPathStart ? m_HintPathStart->Position() : GetTransform().Position();
    arrow.GetTransform().SetPosition(start);
    arrow.SetActive(true);
    // Makes the first OnHintUpdated below see a step of zero, so the jump to the start does not
    // turn the arrow.
    shared.lastPosition = start;
    SetEdge(m_LineLayer, LOWER_EDGE, LOWEST_FLOAT);
    m_HintPlaying = true;
    std::vector<Vector3> points;
    for (const Vector3& point : m_Path) {
        points.push_back(GetTransform().PointToWorld(point));
    }
    OnHintUpdated();
    // Without a path the arrow just stands at its start. With one, OnHintCompleted calls StartHint
    // again and the hint loops until it is stopped.
    if (points.empty()) {
        return;
    }
    Tween::MoveAlong(arrow.GetTransform(), std::move(points), HINT_VELOCITY)
        .BySpeed()
        .Eased(eEase::Linear)
        .OnUpdate({this, &SliceSection::OnHintUpdated})
        .OnComplete({this, &SliceSection::OnHintCompleted});
}

void SliceSection::OnHintUpdated() {
    SharedHintArrow& shared = PerApp<SharedHintArrow>::Get();
    if (!shared.m_HintArrow) {
        return;
    }
    Transform& arrow = shared.m_HintArrow->GetTransform();
    const Vector3 position = arrow.Position();
    // Turns the arrow along its last step, ignoring depth: a step of (0, -5) gives -90 degrees. A
    // zero step has no direction, so the old angle is kept.
    if (const Vector3 step = position - shared.lastPosition; glm::length(Vector2(step.x, step.y)) > 0.0f) {
        arrow.SetAngle(std::atan2(step.y, step.x) * 180.0f / std::numbers::pi_v<float>);
    }
    shared.lastPosition = position;
    SetEdge(m_LineLayer, UPPER_EDGE, m_IsHorizontal ? position.x : position.y);
}

void SliceSection::StopHint() {
    if (m_LineLayer) {
        m_LineLayer->Owner().SetActive(false);
    }
    // Cancels a pending wait as well; otherwise the hint could reappear while the knife is being
    // dragged.
    m_IsRestartingTimer = false;
    m_HintTimer = 0.0f;
    m_HintPlaying = false;
    if (const Ref<SceneObject>& arrow = PerApp<SharedHintArrow>::Get().m_HintArrow) {
        Tween::KillAll(arrow->GetTransform());
        arrow->SetActive(false);
    }
}

void SliceSection::RestartHint() {
    m_HintTimer = 0.0f;
    m_IsRestartingTimer = true;
    m_HintPlaying = false;
}

void SliceSection::OnUpdate() {
    SubjectObserver::OnUpdate();
    // Paused time does not count towards the wait: with updates of 0.25 s, the hint returns on the
    // fourth unpaused one.
    if (!m_IsRestartingTimer || PauseManager::IsPaused()) {
        return;
    }
    m_HintTimer += Time::Delta();
    if (m_HintTimer >= HINT_RESET_TIME) {
        StartHint();
    }
}
