/*
 * Moves a stirring tool into a bowl's mixture and out again, and answers the events the tool sends
 * while it stirs. Init comes first, since it takes the tool and records how the bowl and its
 * volumes stood. MoveToolToBowl then starts a chain of tweens in which a finished move calls the
 * method for the next stage. From there OnNotify takes over: it passes the mixing ratio to the
 * bowl's content, runs the sounds, shakes the bowl and starts an explosion. After an explosion
 * OnUpdate waits, restores the recorded state and sends the tool down the same chain again.
 */
#include "steps_preparation/mixing/mixing_tool_controller.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "cooking/bowls/mixtures/volume.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/components/orvik_animation_curve_sprite.h"
#include "flow/feedback/baking_flash.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/units/baking_utils.h"
#include "steps_preparation/mixing/mixing_scene_setup.h"
#include "steps_preparation/mixing/mixing_tool.h"

#include <cmath>

namespace {

// Gives null at each missing link, be it no bowl, no content controller or content that is not a
// ScalableMixture, so callers test one pointer instead of three.
ScalableMixture* MixtureOf(const Bowl* bowl) {
    const BowlContentController* controller = bowl != nullptr ? bowl->GetBowlContentController() : nullptr;
    return controller != nullptr ? dynamic_cast<ScalableMixture*>(controller->CurrentBowlContent()) : nullptr;
}

} // namespace

void MixingToolController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ToolMovementVelocity", m_ToolMovementVelocity);
    fields.Add("m_ExplosionOnFail", m_ExplosionOnFail);
    fields.Add("m_ExplosionAnimation", m_ExplosionAnimation);
    fields.Add("m_ExplosionSFX", m_ExplosionSFX);
    fields.Add("m_TimeBetweenFailAndReset", m_TimeBetweenFailAndReset);
    fields.Add("m_FlashAnimation", m_FlashAnimation);
    fields.Add("m_MixingSFX", m_MixingSFX);
    fields.Add("m_RandomSFX", m_RandomSFX);
    fields.Add("m_ExplosionAnimationName", m_ExplosionAnimationName);
}

void MixingToolController::OnCreate() {
    SubjectObserver::OnCreate();
    m_Bowl = GetComponent<Bowl>();
    m_Mixture = MixtureOf(m_Bowl.Get());
}

float MixingToolController::MixingRatio() const {
    return m_MixingTool ? m_MixingTool->MixedRatio() : 0.0f;
}

// Records the state that ResetMixture later restores, so it has to run before stirring changes the
// volumes. A null tool still gets the recording done but leaves the current tool as it was.
void MixingToolController::Init(MixingTool* tool) {
    if (!m_Mixture) {
        m_Mixture = MixtureOf(m_Bowl.Get());
    }
    if (m_Bowl) {
        m_InitialBowlPosition = m_Bowl->GetTransform().Position();
    }
    if (m_Mixture) {
        if (const Volume* liquid = m_Mixture->LiquidVolume()) {
            m_InitialLiquidMixtureIsMixed = liquid->IsMixedVolume();
            m_InitialLiquidMixtureRatio = liquid->Ratio();
        }
        if (const Volume* powder = m_Mixture->PowderVolume()) {
            m_InitialPowderMixtureIsMixed = powder->IsMixedVolume();
            m_InitialPowderMixtureRatio = powder->Ratio();
        }
        if (const Volume* batter = m_Mixture->MixedPowderVolume()) {
            m_InitialMixedPowderMixtureIsMixed = batter->IsMixedVolume();
            m_InitialMixedPowerMixtureRatio = batter->Ratio();
            m_InitialMixedPowderLocalScale = batter->GetTransform().LocalScale();
        }
    }
    if (tool == nullptr) {
        return;
    }
    m_MixingTool = tool;
    // The flag is only switched on here; when it is false the tool keeps the setting it already
    // had.
    if (m_ExplosionOnFail) {
        tool->SetExplosionOnFail(true);
    }
    tool->RegisterObserver(Ref<IObserver>(this));
}

void MixingToolController::MoveToolToBowl(MixingSceneSetup* sceneSetup) {
    m_SceneSetup = sceneSetup;
    PositionToolToBowlTop();
}

// Ends the tweens on the tool, whose completion calls would otherwise carry it on to the next
// stage. Each new stage calls this first so that two moves do not pull at the same transform.
void MixingToolController::StopTween() {
    if (m_MixingTool) {
        Tween::KillAll(m_MixingTool->GetTransform());
    }
}

void MixingToolController::PositionToolToBowlTop() {
    if (!m_MixingTool || !m_Mixture || !m_Bowl) {
        return;
    }
    StopTween();
    MixingTool& tool = *m_MixingTool;
    // The tool's height extent is added to the offset, so a taller tool waits higher: an extent of
    // 60 and an offset of 200 put it 260 above the mixture.
    Vector3 target = m_Mixture->GetTransform().Position() + tool.MixingOffset() +
                     Vector3(0.0f, BakingUtils::GetHeightExtent(tool.Owner()), 0.0f);
    if (m_Bowl->m_AddIngredientAnchor) {
        target.z = m_Bowl->m_AddIngredientAnchor->Position().z;
    }
    Tween::Move(tool.GetTransform(), target, m_ToolMovementVelocity)
        .BySpeed()
        .Eased(eEase::InOutQuad)
        .OnComplete({this, &MixingToolController::OnToolPositionnedOverMixture});
}

// Prefers the highest of the liquid and batter volumes, then the mixture itself, then the origin.
// Only the offset's z is used, so the tool comes to rest at the volume's own x and y.
Vector3 MixingToolController::GetMixingToolDestinationInBowl(const MixingTool& tool) const {
    const Volume* volume = m_Mixture ? m_Mixture->GetHighestContentVolumeBetweenLiquidAndMixedPowder() : nullptr;
    const Vector3 at = volume != nullptr ? volume->GetTransform().Position()
                       : m_Mixture       ? m_Mixture->GetTransform().Position()
                                         : Vector3(0.0f);
    return at + Vector3(0.0f, 0.0f, tool.MixingOffset().z);
}

void MixingToolController::OnToolPositionnedOverMixture() {
    if (!m_MixingTool) {
        return;
    }
    StopTween();
    MixingTool& tool = *m_MixingTool;
    const Vector3 destination = GetMixingToolDestinationInBowl(tool);
    Transform* fadeAnchor = m_SceneSetup ? m_SceneSetup->m_MixToolFadeAnchor.Get() : nullptr;
    if (tool.UseFading() && fadeAnchor != nullptr) {
        fadeAnchor->SetPosition(GetMixingToolFadeAnchorDestinationInBowl(tool));
        tool.SetAssetFadeAnchor(fadeAnchor);
    }
    // Set before the descent, not after it: from here IsReadyToExit is false, and a MixingExit
    // heard on the way down lifts the tool out through RemoveToolFromBowl instead of merely
    // stopping it.
    tool.SetIsInsideBowl(true);
    Tween::Move(tool.GetTransform(), destination, m_ToolMovementVelocity)
        .BySpeed()
        .Eased(eEase::InOutQuad)
        .OnComplete({this, &MixingToolController::OnToolPositionnedInMixture});
    // An AutomaticMixingTool keeps its angle, while other tools lean about z as they sink. The
    // turn has no completion call, so the move alone decides when the next stage begins.
    if (dynamic_cast<AutomaticMixingTool*>(&tool) == nullptr) {
        const Vector3 angles = tool.GetTransform().EulerAngles();
        Tween::Rotate(tool.GetTransform(), {angles.x, angles.y, MIXING_TOOL_START_ANGLE}, TOOL_ROTATION_VELOCITY)
            .BySpeed()
            .Eased(eEase::InOutQuad);
    }
}

void MixingToolController::OnToolPositionnedInMixture() {
    if (!m_MixingTool) {
        return;
    }
    MixingTool& tool = *m_MixingTool;
    tool.EnableAppliance(true);
    InactivityManager::Instance().StartInactivityObject();
    NotifyObservers(eMixingEvent::MixingToolReady);
    tool.SetScalableMixture(m_Mixture.Get());
    Volume* volume = m_Mixture ? m_Mixture->GetHighestContentVolumeBetweenLiquidAndMixedPowder() : nullptr;
    tool.SetMixtureVolume(volume);
    // As a child of the volume the tool follows it when it moves; RemoveToolFromBowl undoes this
    // before lifting. Without a volume the mixture's object serves as the parent.
    SceneObject* parent = volume != nullptr ? &volume->Owner() : m_Mixture ? &m_Mixture->Owner() : nullptr;
    if (parent != nullptr) {
        tool.Owner().SetParent(parent);
    }
}

void MixingToolController::RemoveToolFromBowl() {
    if (!m_MixingTool) {
        return;
    }
    StopTween();
    MixingTool& tool = *m_MixingTool;
    tool.Owner().SetParent(nullptr);
    Vector3 target = tool.GetTransform().Position() + tool.MixingOffset();
    if (m_SceneSetup && m_SceneSetup->m_MixToolStartAnchor) {
        target.z = m_SceneSetup->m_MixToolStartAnchor->Position().z;
    }
    Tween::Move(tool.GetTransform(), target, m_ToolMovementVelocity)
        .BySpeed()
        .Eased(eEase::InOutQuad)
        .OnComplete({this, &MixingToolController::OnToolRemovedFromBowl});
}

void MixingToolController::OnToolRemovedFromBowl() {
    if (!m_MixingTool) {
        return;
    }
    if (!m_MixingTool->MarkedAsHiding()) {
        NotifyObservers(eMixingEvent::MixingToolRemoved);
    }
    // An observer of MixingToolRemoved may have called UnloadMixingTool, which clears the
    // reference, so it is tested again.
    if (m_MixingTool) {
        m_MixingTool->SetIsInsideBowl(false);
    }
    StopRandomSFX();
}

// The tweens and the observer link go before the object does, since both refer to the tool. The
// reference is cleared at the end, so a second call does nothing.
void MixingToolController::UnloadMixingTool() {
    if (m_MixingTool) {
        StopTween();
        m_MixingTool->UnregisterObserver(Ref<IObserver>(this));
        DestroyNow(&m_MixingTool->Owner());
    }
    m_MixingTool = nullptr;
}

Vector3 MixingToolController::GetMixingToolFadeAnchorDestinationInBowl(const MixingTool& tool) const {
    const Volume* volume = m_Mixture ? m_Mixture->GetHighestContentVolumeBetweenLiquidAndMixedPowder() : nullptr;
    const Vector3 at = volume != nullptr ? volume->GetTransform().Position() : Vector3(0.0f);
    const float fill = m_Mixture ? m_Mixture->GetHighestRatioBetweenLiquidAndMixedPowder() : 0.0f;
    const float start = tool.FadingStartAnchor() != nullptr ? tool.FadingStartAnchor()->Position().y : 0.0f;
    const float reach = start - tool.ToolBottomPosition().y;
    const Vector3 offset = tool.MixingOffset();
    // The height works out as minus (1 - fill) times (reach + offset.y). With a reach of 100, an
    // offset of 200 and a fill of 0.25 it is 25 - 150 - 100 = -225; a fill of 1 gives 0, the
    // height of the volume itself.
    return at + Vector3(offset.x, fill * reach - (1.0f - fill) * offset.y - reach, offset.z);
}

Vector3 MixingToolController::UpdateMixingToolFadeAnchor() const {
    if (!m_MixingTool) {
        return Vector3(0.0f);
    }
    const Vector3 bottom = m_MixingTool->ToolBottomPosition();
    const Transform* start = m_MixingTool->FadingStartAnchor();
    const float fill = m_Mixture ? m_Mixture->GetHighestRatioBetweenLiquidAndMixedPowder() : 0.0f;
    const float top = start != nullptr ? start->Position().y : bottom.y;
    // The anchor slides from the tool's bottom towards its fade start as the bowl fills: with the
    // bottom at 10, the start at 110 and a fill of 0.25 it sits at 35. Without a start anchor both
    // ends are the bottom, so it stays there.
    return {bottom.x, Math::Lerp(bottom.y, top, fill), bottom.z};
}

void MixingToolController::UpdateFadeAnchorOnTool() {
    if (m_SceneSetup && m_SceneSetup->m_MixToolFadeAnchor) {
        m_SceneSetup->m_MixToolFadeAnchor->SetPosition(UpdateMixingToolFadeAnchor());
    }
}

void MixingToolController::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    const eMixingEvent* event = args.TryAs<eMixingEvent>();
    // Only an eMixingEvent sent by a MixingTool gets past this test. The event is passed on after
    // the switch, so observers hear it once the bowl has answered.
    if (dynamic_cast<MixingTool*>(&sender) == nullptr || event == nullptr) {
        return;
    }
    const eMixingEvent heard = *event;
    switch (heard) {
    case eMixingEvent::Mixing:
        if (BowlContentController* contents = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr) {
            contents->OnMixingAction(MixingRatio());
        }
        if (m_MixingTool && m_MixingTool->UseFading()) {
            UpdateFadeAnchorOnTool();
        }
        if (m_MixingSFX != nullptr && !AudioManager::Instance().IsSFXPlaying(m_MixingSFX)) {
            AudioManager::Instance().PlaySFX(m_MixingSFX);
        }
        PlayRandomSFX();
        break;
    case eMixingEvent::MixingEnd:
        if (m_Mixture) {
            m_Mixture->Mix(0.0f, 0.0f, MixingRatio());
        }
        NotifyObservers(MixingRatio() >= 1.0f ? eMixingEvent::MixingToolReadyToExit : eMixingEvent::MixingEnd);
        StopMixingSFX();
        StopRandomSFX();
        break;
    case eMixingEvent::MixingFinished:
        if (m_ExplosionOnFail) {
            Shake();
        }
        break;
    case eMixingEvent::MixingExplosion:
        if (!m_IsExploding) {
            Explode();
        }
        break;
    case eMixingEvent::MixingExit:
        if (m_MixingTool && m_MixingTool->IsInsideBowl()) {
            RemoveToolFromBowl();
        } else {
            StopTween();
        }
        break;
    // MixingBegan, MixingStopped and the other events without a case of their own silence both
    // kinds of sound; the next Mixing starts them again.
    default:
        StopMixingSFX();
        StopRandomSFX();
        break;
    }
    NotifyObservers(heard);
}

void MixingToolController::StopMixingSFX() {
    if (m_MixingSFX != nullptr && AudioManager::Instance().IsSFXPlaying(m_MixingSFX)) {
        AudioManager::Instance().StopSFX(m_MixingSFX);
    }
}

void MixingToolController::Shake() {
    if (!m_MixingTool || !m_Bowl || m_MixingTool->ExtraDegreesForExplosion() <= 0.0f) {
        return;
    }
    const float total = m_MixingTool->TotalAngle();
    // Grows from 0 at completion to 1 when the extra degrees are used up: with 3600 degrees to
    // complete and 2160 extra, a total of 4680 gives 1080 / 2160 = 0.5 and a swing of at most 10
    // to either side.
    const float past = (total - m_MixingTool->DegreesAmountCompletion()) / m_MixingTool->ExtraDegreesForExplosion();
    Transform& bowl = m_Bowl->GetTransform();
    const Vector3 at = bowl.Position();
    const float swing = past * SHAKE_AMPLITUDE_MODIFIER * std::sin(total * SHAKE_SPEED_MODIFIER);
    // The swing is added to the recorded x, not the current one, so that shakes do not add up and
    // carry the bowl away.
    bowl.SetPosition({m_InitialBowlPosition.x + swing, at.y, at.z});
}

void MixingToolController::Explode() {
    m_IsExploding = true;
    if (m_ExplosionAnimation) {
        m_ExplosionAnimation->Owner().SetActive(true);
        m_ExplosionAnimation->Play(m_ExplosionAnimationName);
        OnPlayExplosionAnimation();
    }
    StopRandomSFX();
    if (m_ExplosionSFX != nullptr) {
        AudioManager::Instance().PlaySFX(m_ExplosionSFX);
    }
    m_ReplayabilityResetTimer = m_TimeBetweenFailAndReset;
}

void MixingToolController::OnPlayExplosionAnimation() {
    if (!m_Bowl) {
        return;
    }
    const Color tint = m_Bowl->GetAverageTint();
    for (OrvikAnimationCurveSprite* sprite :
         m_ExplosionAnimation->Owner().GetComponentsInChildren<OrvikAnimationCurveSprite>(true)) {
        sprite->SetColor(tint);
    }
}

void MixingToolController::OnUpdate() {
    if (PauseManager::IsPaused() || !m_IsExploding) {
        return;
    }
    if (m_ExplosionAnimation && m_ExplosionAnimation->IsPlaying(m_ExplosionAnimationName)) {
        return;
    }
    // The wait begins once the animation has ended. It is tested before it is reduced, so 0.5 with
    // frames of 0.25 runs down in two frames and resets on the third. Reset clears m_IsExploding,
    // which ends the polling.
    if (m_ReplayabilityResetTimer <= 0.0f) {
        ResetMixture();
        Reset();
    }
    m_ReplayabilityResetTimer -= Time::Delta();
}

void MixingToolController::ResetMixture() {
    if (m_Mixture) {
        const std::tuple<Volume*, bool, float> volumes[] = {
            {m_Mixture->LiquidVolume(), m_InitialLiquidMixtureIsMixed, m_InitialLiquidMixtureRatio},
            {m_Mixture->PowderVolume(), m_InitialPowderMixtureIsMixed, m_InitialPowderMixtureRatio},
            {m_Mixture->MixedPowderVolume(), m_InitialMixedPowderMixtureIsMixed, m_InitialMixedPowerMixtureRatio}};
        for (const auto& [volume, isMixed, ratio] : volumes) {
            if (volume != nullptr) {
                // Unmixed first, so that the ratio moves the visual back.
                volume->SetIsMixedVolume(false);
                volume->SetRatio(ratio);
                volume->SetIsMixedVolume(isMixed);
            }
        }
        if (Volume* batter = m_Mixture->MixedPowderVolume()) {
            batter->GetTransform().SetLocalScale(m_InitialMixedPowderLocalScale);
        }
        m_Mixture->Mix(0.0f, 0.0f, 0.0f);
        UpdateFadeAnchorOnTool();
    }
    if (BowlContentController* contents = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr) {
        contents->ResetSpecialIngredientsFromPreviousStep();
    }
}

void MixingToolController::Reset() {
    NotifyObservers(eMixingEvent::Reset);
    // Takes the tool through the same approach as the first time, so it is enabled again when it
    // arrives in the mixture.
    PositionToolToBowlTop();
    if (m_MixingTool) {
        m_MixingTool->Reset();
    }
    m_IsExploding = false;
    if (m_ExplosionAnimation) {
        m_ExplosionAnimation->Owner().SetActive(false);
    }
    if (m_FlashAnimation) {
        m_FlashAnimation->Play();
    }
}

// The flag keeps a single chain going: a Mixing event that comes while a random sound plays
// returns here, and an empty list starts nothing.
void MixingToolController::PlayRandomSFX() {
    if (m_PlayingRandomSFX || m_RandomSFX.empty()) {
        return;
    }
    m_PlayingRandomSFX = true;
    AudioManager::Instance().PlayRandomSFX(m_RandomSFX, {this, &MixingToolController::PlayNextRandomSFX});
}

void MixingToolController::PlayNextRandomSFX() {
    // Cleared first, or PlayRandomSFX would return at once and the chain would end after one
    // sound.
    m_PlayingRandomSFX = false;
    PlayRandomSFX();
}

void MixingToolController::StopRandomSFX() {
    // Cleared even when the audio manager is already gone, so that the next Mixing can start the
    // chain anew.
    m_PlayingRandomSFX = false;
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopRandomSFX();
    }
}

void MixingToolController::OnDestroy() {
    if (m_MixingTool) {
        m_MixingTool->UnregisterObserver(Ref<IObserver>(this));
    }
    StopTween();
    m_MixingTool = nullptr;
    m_Bowl = nullptr;
    m_SceneSetup = nullptr;
    m_Mixture = nullptr;
    SubjectObserver::OnDestroy();
}
