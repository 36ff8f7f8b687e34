/*
 * Runs the timer-dial step as a chain of events. LoadStep finds and hides the dessert and shows
 * the far view; choosing an oven places it with the dessert, loads its close-up, prepares the
 * timer and zooms in. When the close-up reports that the dial is set, the view zooms out and the
 * timer starts, and updates pass its ratio to the oven and the dessert. When the time is over the
 * oven is told to end, and its cooldown notice finishes the step.
 */
#include "steps_preparation/appliances/baking_conventionnal_step_view.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/appliance_step_scene_setups.h"
#include "steps_preparation/appliances/baking_conventionnal_timer.h"
#include "steps_preparation/appliances/baking_item.h"
#include "steps_preparation/appliances/oven_conventionnal.h"

namespace {

constexpr const char* APPLIANCE_TOOL_FOLDER = "ApplianceTool";

} // namespace

void BakingConventionnalStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_ZoomInView", m_ZoomInView, Required);
    fields.Add("m_ZoomOutView", m_ZoomOutView, Required);
    fields.Add("m_BakeDurationFactor", m_BakeDurationFactor);
}

BakingConventionnalRecipeStep* BakingConventionnalStepView::GetStep() const {
    return dynamic_cast<BakingConventionnalRecipeStep*>(RecipeStepView::GetStep());
}

BakingConventionnalSceneSetup* BakingConventionnalStepView::CustomSceneSetup() const {
    return dynamic_cast<BakingConventionnalSceneSetup*>(GetSceneSetup());
}

// Minutes on the dial, not the length of the bake in play; the default stands in when the current
// step is of another type.
float BakingConventionnalStepView::DialTime() const {
    const BakingConventionnalRecipeStep* step = GetStep();
    return step ? step->BakeDuration() : BakingConventionnalRecipeStep::DEFAULT_BAKE_DURATION;
}

// Null without a dessert, and also when the dessert does not implement IBakingItem; such a dessert
// is still put in the oven, but gets no baking calls.
IBakingItem* BakingConventionnalStepView::BakingItem() const {
    return m_Dessert ? dynamic_cast<IBakingItem*>(m_Dessert.Get()) : nullptr;
}

void BakingConventionnalStepView::LoadStep() {
    RecipeStepView::LoadStep();
    Init();
}

void BakingConventionnalStepView::Init() {
    RecipeManager& manager = RecipeManager::Instance();
    const RecipeStep* step = manager.GetCurrentRecipeStep();
    m_Dessert = step ? manager.GetRecipeItem(step->RetrieveComponentIDByTag(ITEM_TAG)) : nullptr;
    if (m_Dessert) {
        // Kept out of sight until an oven is there to hold it; SetDessert activates it again.
        m_Dessert->Owner().SetActive(false);
    }
    DisplayView(eZoomView::ZOOM_OUT);
}

void BakingConventionnalStepView::DisplayView(eZoomView zoomView) {
    // Asking for the view already shown does nothing, so the prompt is not resumed again. The
    // initial NONE lets the first call through.
    if (m_CurrentZoomView != eZoomView::NONE && m_CurrentZoomView == zoomView) {
        return;
    }
    m_ZoomOutView->SetActive(zoomView == eZoomView::ZOOM_OUT);
    m_ZoomInView->SetActive(zoomView == eZoomView::ZOOM_IN);
    ResumePrompt();
    m_CurrentZoomView = zoomView;
}

void BakingConventionnalStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (auto* oven = dynamic_cast<OvenConventionnal*>(applianceTool)) {
        // Assigned before the setup calls, since they read the oven's dessert anchor, its item id
        // and its duration factor.
        m_SelectedOven = oven;
        SendEvent(EVENT_APPLIANCE_CHOOSEN);
        SetSelectedOven();
        SetSelectedOvenCloseUp();
        SetTimer();
        DisplayView(eZoomView::ZOOM_IN);
    }
    RecipeStepView::InitAppliance(applianceTool);
}

void BakingConventionnalStepView::SetSelectedOven() {
    m_SelectedOven->RegisterObserver(*this);
    m_SelectedOven->Owner().SetParent(m_ZoomOutView ? m_ZoomOutView.Get() : &Owner());
    if (const BakingConventionnalSceneSetup* setup = CustomSceneSetup()) {
        if (const Transform* anchor = setup->ToolAnchor()) {
            m_SelectedOven->GetTransform().SetPosition(anchor->Position());
            m_SelectedOven->GetTransform().SetLocalScale(anchor->LocalScale());
        }
    }
    SetDessert();
}

void BakingConventionnalStepView::SetDessert() {
    if (!m_Dessert) {
        return;
    }
    SceneObject& object = m_Dessert->Owner();
    object.SetActive(true);
    for (BakingTouchableObject* touchable : object.GetComponentsInChildren<BakingTouchableObject>(true)) {
        touchable->SetIsActive(false);
    }
    if (Transform* anchor = m_SelectedOven->BakeDessertAnchor()) {
        object.SetParent(&anchor->Owner(), false);
    }
    object.GetTransform().SetLocalPosition(Vector3{});
    object.GetTransform().SetLocalEulerAngles(Vector3{});
    // Only an IBakingItem brings a scale for the oven; any other dessert keeps the local scale it
    // had.
    if (const IBakingItem* item = BakingItem()) {
        object.GetTransform().SetLocalScale(item->ScaleInOven());
    }
}

void BakingConventionnalStepView::SetSelectedOvenCloseUp() {
    // The asset is found by name: an oven with the item id "Oven" would load "OvenCloseUp".
    auto* closeUp = RecipeAssetsLoader::LoadAssetItem<OvenConventionnalCloseUp>(
        m_SelectedOven->ItemID() + CLOSEUP_SUFFIX, APPLIANCE_TOOL_FOLDER);
    m_SelectedOvenCloseUp = closeUp;
    if (!closeUp) {
        return;
    }
    closeUp->RegisterObserver(*this);
    closeUp->Owner().SetParent(m_ZoomInView ? m_ZoomInView.Get() : &Owner());
    closeUp->Init(DialTime());
}

void BakingConventionnalStepView::SetTimer() {
    // With a dial time of 15, the default factor of 0.2 and an oven factor of 1, the bake lasts 3
    // seconds. The timer is only created here; OnTimerSet starts it.
    const float seconds = DialTime() * m_BakeDurationFactor * m_SelectedOven->OvenBakeDurationFactor();
    m_BakingTimer = std::make_unique<Timer>(seconds);
    m_BakingTimer->m_OnDone = {this, &BakingConventionnalStepView::OnBakingTimeOut};
}

void BakingConventionnalStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    using Dial = BakingConventionnalTimerHandle::events;
    // Dial events count only from this step's own close-up and only while it is in view, so one
    // that arrives after zooming out changes nothing.
    if (m_CurrentZoomView == eZoomView::ZOOM_IN && m_SelectedOvenCloseUp &&
        &sender == static_cast<ISubject*>(m_SelectedOvenCloseUp.Get())) {
        if (args == Dial::TIMER_SET) {
            OnTimerSet();
        } else if (args == Dial::TIMER_TOUCHED) {
            PausePrompt();
        } else if (args == Dial::TIMER_RELEASED) {
            ResumePrompt();
        }
    }
    // Tested outside the zoom condition, because the oven bakes and cools in the far view.
    if (args == OvenConventionnal::eOvenConventionnalEvent::COOLDOWN_ENDED &&
        dynamic_cast<OvenConventionnal*>(&sender)) {
        OnOvenCooldownEnded();
    }
}

void BakingConventionnalStepView::OnTimerSet() {
    DisplayView(eZoomView::ZOOM_OUT);
    // Changing the view restarts the reminder to turn the dial, which the child can no longer reach from here.
    PausePrompt();
    // The oven and the dessert are prepared before the timer starts, so that the ratios of this
    // bake reach them in their starting state.
    if (m_SelectedOven) {
        m_SelectedOven->Init(DialTime());
    }
    if (IBakingItem* item = BakingItem()) {
        item->Reset();
    }
    if (m_BakingTimer) {
        m_BakingTimer->Start();
    }
}

void BakingConventionnalStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    // While the game is paused the timer is not advanced and neither oven nor dessert gets a
    // ratio; before an oven is chosen there is no timer at all.
    if (PauseManager::IsPaused() || !m_BakingTimer) {
        return;
    }
    m_BakingTimer->Update();
    const float ratio = m_BakingTimer->Ratio();
    if (m_SelectedOven) {
        m_SelectedOven->UpdateRatio(ratio);
    }
    if (IBakingItem* item = BakingItem()) {
        item->OnBaking(ratio);
    }
}

void BakingConventionnalStepView::OnBakingTimeOut() {
    if (IBakingItem* item = BakingItem()) {
        item->OnBaked();
    }
    // Ending the bake does not finish the step; that waits for the oven's COOLDOWN_ENDED.
    if (m_SelectedOven) {
        m_SelectedOven->End();
    }
}

void BakingConventionnalStepView::OnOvenCooldownEnded() {
    OnStepFinish();
}

void BakingConventionnalStepView::OnViewClosed() {
    RecipeStepView::OnViewClosed();
    // The dessert was parented to the oven's anchor; it goes back under the recipe manager so that
    // it no longer hangs on this step's objects.
    if (m_Dessert && !RecipeManager::IsInstanceNull()) {
        m_Dessert->Owner().SetParent(&RecipeManager::Instance().Owner());
    }
}

void BakingConventionnalStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_Dessert = nullptr;
    m_SelectedOven = nullptr;
    m_SelectedOvenCloseUp = nullptr;
    // Dropping the timer also drops its callback into this view.
    m_BakingTimer = nullptr;
}
