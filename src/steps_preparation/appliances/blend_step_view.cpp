/*
 * Brings the jug and the chosen base together, closes the lid, and then reacts to the states that
 * the base reports. OnStepViewLoaded finds the jug and InitAppliance sets up a base, whose IDLE
 * notification starts the mount. OnItemMoved counts the arrivals, OnMountCompleted attaches the
 * jug and lowers the lid, and OnReadyToBlend enables the base. The blended time lives in the base
 * while it runs; m_BlendTimer carries it from one base to the next.
 */
#include "steps_preparation/appliances/blend_step_view.h"

#include "cooking/appliances/blender_base.h"
#include "cooking/appliances/blender_content_controller.h"
#include "cooking/bowls/bowl.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/fields.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/appliance_step_scene_setups.h"

void BlendStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_BlenderBaseAnchor", m_BlenderBaseAnchor, Required);
    fields.Add("m_BlenderPartsMoveDuration", m_BlenderPartsMoveDuration);
    fields.Add("m_MoveBlenderBowlToBase", m_MoveBlenderBowlToBase);
}

// Null when the current step is not a blend step, so callers have to check.
BlendRecipeStep* BlendStepView::GetStep() const {
    return dynamic_cast<BlendRecipeStep*>(RecipeStepView::GetStep());
}

BlendSceneSetup* BlendStepView::BlendSetup() const {
    return dynamic_cast<BlendSceneSetup*>(GetSceneSetup());
}

BlenderContentController* BlendStepView::JugContent() const {
    return m_Blender ? dynamic_cast<BlenderContentController*>(m_Blender->GetBowlContentController()) : nullptr;
}

void BlendStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    const RecipeStep* step = RecipeStepView::GetStep();
    if (!step || RecipeManager::IsInstanceNull()) {
        return;
    }
    m_Blender =
        RecipeManager::Instance().GetRecipeItem<Bowl>(step->RecipeStepBowl(), BakingEnums::eComponentTypes::BOWL);
    if (m_Blender) {
        const BlendSceneSetup* setup = BlendSetup();
        const Transform* anchor = setup ? setup->BowlAnchor() : nullptr;
        // Without a setup or an anchor the jug is registered at the place and scale it already
        // has.
        const Transform& place = anchor ? *anchor : m_Blender->Owner().GetTransform();
        // The jug comes in from the side opposite to the base.
        const bool baseFromLeft = setup ? setup->MoveBlenderBaseFromLeftSide() : true;
        RegisterRecipeItem(*m_Blender, place.Position(), place.LocalScale(), !baseFromLeft, true);
        m_Blender->RegisterObserver(*this);
    }
    if (const BlendRecipeStep* blend = GetStep()) {
        m_HasLid = blend->HasLid();
    }
}

void BlendStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (m_CurrentBlenderBase) {
        // A mount under way belongs to the old base; the new one mounts from the start.
        if (m_MountBlenderOnBaseAnimation) {
            m_MountBlenderOnBaseAnimation->StopAnimation(false);
        }
        // A leftover arrival from the old mount would let the new one complete with just one part
        // in place.
        m_ItemInPlace = 0;
        if (m_Blender) {
            // A mounted jug hangs from the old base's anchor, so it is moved out before that base
            // is destroyed.
            m_Blender->Owner().SetParent(&Owner());
        }
        // Handing in the current base again restarts its mount but keeps the object.
        if (m_CurrentBlenderBase.Get() != applianceTool) {
            m_CurrentBlenderBase->UnregisterObserver(*this);
            Destroy(&m_CurrentBlenderBase->Owner());
        }
    }
    // Only the first appliance resets the jug's content; a later switch of blender must not undo
    // what is already blended.
    if (!m_BlenderAnimationHasResetOnce) {
        m_BlenderAnimationHasResetOnce = true;
        if (BlenderContentController* content = JugContent()) {
            content->ResetBlendingStep();
        }
    }
    auto* base = dynamic_cast<BlenderBase*>(applianceTool);
    m_CurrentBlenderBase = base;
    if (!base) {
        Log::Error("{}: m_CurrentBlenderBase is null.", Owner().Path());
        return;
    }
    base->RegisterObserver(*this);
    if (RecipeStep* step = RecipeStepView::GetStep()) {
        // The prompt key is the short name of the base's runtime class, so renaming a blender
        // class changes the key that its prompt is looked up by.
        step->SetCurrentPromptKey(ShortTypeName(typeid(*base)));
    }
    // Stays disabled until OnReadyToBlend, when the jug and any lid are in place.
    base->EnableAppliance(false);
    base->Owner().SetActive(false);
    if (m_BlenderBaseAnchor) {
        const BlendSceneSetup* setup = BlendSetup();
        RegisterRecipeItem(*base, m_BlenderBaseAnchor->Position(), m_BlenderBaseAnchor->LocalScale(),
                           setup ? setup->MoveBlenderBaseFromLeftSide() : true, true);
    }
    if (m_ItemPositionner) {
        m_ItemPositionner->DisplaySingleItem(*base);
    }
    if (SceneObject* cap = base->BlenderCap()) {
        if (!m_HasLid) {
            cap->SetActive(false);
        }
        if (const Transform* capAnchor = base->CapAnchor()) {
            // The lid waits above its anchor, and OnMountCompleted lowers it from there.
            cap->GetTransform().SetPosition(capAnchor->Position() + Vector3{0.0f, BLENDER_CAPS_START_OFFSET, 0.0f});
        }
    }
    InitializeApplianceToolSelectionButton(base);
    RecipeStepView::InitAppliance(base);
}

void BlendStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    if (m_CurrentBlenderBase) {
        // Has to be read before InitAppliance, which destroys the old base. If that base had
        // reached 3, the new one is given 3 in OnReadyToBlend.
        m_BlendTimer = m_CurrentBlenderBase->BlendTimer();
    }
    InitAppliance(applianceTool);
}

void BlendStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // The jug is observed too, so notifications from anything but the current base stop here.
    if (!m_CurrentBlenderBase || &sender != static_cast<ISubject*>(m_CurrentBlenderBase.Get())) {
        return;
    }
    const auto* state = args.TryAs<BlenderBase::eState>();
    if (!state) {
        return;
    }
    switch (*state) {
    case BlenderBase::eState::IDLE:
        // Two arrivals are needed. The base counts at once, below; the jug counts when its move
        // ends, or at once if it is not to be moved.
        if (m_MoveBlenderBowlToBase) {
            MountBlenderOnBase();
        } else if (m_Blender) {
            OnItemMoved(m_Blender->Owner());
        }
        OnItemMoved(m_CurrentBlenderBase->Owner());
        break;
    case BlenderBase::eState::BLENDING:
        PausePrompt();
        break;
    case BlenderBase::eState::SUCCESS:
        OnSuccess();
        break;
    case BlenderBase::eState::FAILED:
        OnFailed();
        SendEvent(BLEND_FAILED_EVENT);
        break;
    case BlenderBase::eState::BLENDING_ENOUGH:
    case BlenderBase::eState::WAITING_FOR_RESET:
        break;
    }
}

void BlendStepView::MountBlenderOnBase() {
    if (!m_Blender) {
        return;
    }
    m_Blender->DesactivateShadow();
    SceneObject& jug = m_Blender->Owner();
    InterpolationAnimation& move = InterpolationAnimation::InterpolateObject(
        jug, m_CurrentBlenderBase->BlenderAnchor()->Position(), Vector3{}, jug.GetTransform().LocalScale(),
        m_BlenderPartsMoveDuration, InterpolationAnimation::Quad, {this, &BlendStepView::OnItemMoved}, true);
    // The anchor's position is in world space, so the move must be switched from local space
    // before it starts.
    move.SetIsLocal(false);
    // Kept so that InitAppliance and OnStepChanged can stop a mount that is still under way.
    m_MountBlenderOnBaseAnimation = &move;
    move.StartAnimation();
}

void BlendStepView::OnItemMoved(SceneObject& animatedObject) {
    if (++m_ItemInPlace == BLENDER_PARTS_COUNT) {
        OnMountCompleted(animatedObject);
    }
}

void BlendStepView::OnMountCompleted(SceneObject& animatedObject) {
    m_ItemInPlace = 0;
    if (!m_CurrentBlenderBase) {
        return;
    }
    if (m_Blender) {
        // As a child of the anchor the jug follows the base, and the zero local position seats it
        // exactly.
        m_Blender->Owner().SetParent(&m_CurrentBlenderBase->BlenderAnchor()->Owner());
        m_Blender->Owner().GetTransform().SetLocalPosition(Vector3{});
    }
    SceneObject* cap = m_CurrentBlenderBase->BlenderCap();
    const Transform* capAnchor = m_CurrentBlenderBase->CapAnchor();
    // With no lid to close, the base is made ready straight away.
    if (!m_HasLid || !cap || !capAnchor) {
        OnReadyToBlend(animatedObject);
        return;
    }
    InterpolationAnimation& close = InterpolationAnimation::InterpolateObject(
        *cap, capAnchor->Position(), Vector3{}, Vector3{1.0f}, m_BlenderPartsMoveDuration, InterpolationAnimation::Quad,
        {this, &BlendStepView::OnReadyToBlend}, true);
    close.SetIsLocal(false);
    // Takes the place of the jug's finished move, so the reference follows whichever stage of the
    // mount is running.
    m_MountBlenderOnBaseAnimation = &close;
    close.StartAnimation();
}

void BlendStepView::OnReadyToBlend(SceneObject& animatedObject) {
    if (!m_CurrentBlenderBase) {
        return;
    }
    m_CurrentBlenderBase->EnableAppliance(true);
    // Zero for a first base, or the time carried over from the one it replaced.
    m_CurrentBlenderBase->SetBlendTimer(m_BlendTimer);
    ResumePrompt();
}

void BlendStepView::OnSuccess() {
    if (BlenderContentController* content = JugContent()) {
        content->SettleBlend();
    }
    SendEvent(BLEND_SUCCESS_EVENT);
    PausePrompt();
    OnStepFinish();
}

void BlendStepView::OnFailed() {
    // Both copies are cleared; otherwise the next OnReadyToBlend would give the failed run's time
    // back to the base.
    m_BlendTimer = 0.0f;
    if (m_CurrentBlenderBase) {
        m_CurrentBlenderBase->SetBlendTimer(0.0f);
    }
}

void BlendStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    if (BlenderContentController* content = JugContent()) {
        content->ResetBlendingStep();
    }
    if (m_CurrentBlenderBase) {
        m_CurrentBlenderBase->Reset();
    }
}

void BlendStepView::OnStepChanged() {
    RecipeStepView::OnStepChanged();
    if (m_MountBlenderOnBaseAnimation) {
        // The jug or the lid may still be moving when the step changes.
        m_MountBlenderOnBaseAnimation->StopAnimation(true);
    }
    if (BlenderContentController* content = JugContent()) {
        content->OnStepChanged();
    }
}

void BlendStepView::StartClosingSequence() {
    if (m_Blender) {
        SceneObject* manager = RecipeManager::IsInstanceNull() ? nullptr : &RecipeManager::Instance().Owner();
        // The jug belongs to the recipe rather than to this view, so it is handed to the manager's
        // object before the closing begins. With no manager it is left without a parent.
        m_Blender->Owner().SetParent(manager);
    }
    RecipeStepView::StartClosingSequence();
}

void BlendStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    if (m_CurrentBlenderBase) {
        // Both subjects can outlive this view, so it unregisters while the references are still
        // set.
        m_CurrentBlenderBase->UnregisterObserver(*this);
    }
    if (m_Blender) {
        m_Blender->UnregisterObserver(*this);
    }
    m_CurrentBlenderBase = nullptr;
    m_Blender = nullptr;
}
