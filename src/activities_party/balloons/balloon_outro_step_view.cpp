/*
 * Closes the balloon activity by showing the bouquet with the balloons kept from earlier steps.
 * Loading places the bouquet at its anchor, registers this view as its observer and hands it the
 * balloons found among the persistent objects. Opening the view starts the bouquet's entrance and
 * the jingle. The bouquet's event then starts the ending timer, which OnUpdate drives until it
 * finishes the step.
 */
#include "activities_party/balloons/balloon_outro_step_view.h"

#include "activities_party/balloons/balloon_outro_step.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "activities_party/balloons/balloon_step_item.h"
#include "activities_party/balloons/balloons_bouquet_step_component.h"
#include "audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "recipe_engine/step_flows/step_manager.h"

void BalloonOutroStepView::Describe(Fields& fields) {
    StepView::Describe(fields);
    fields.Add("m_BalloonsBouquetAnchor", m_BalloonsBouquetAnchor, Required);
    fields.Add("m_BalloonOutroJingle", m_BalloonOutroJingle);
}

BalloonOutroStep* BalloonOutroStepView::GetStep() const {
    return dynamic_cast<BalloonOutroStep*>(StepView::GetStep());
}

void BalloonOutroStepView::OnStepViewLoaded(const TablePtr& parameters) {
    StepView::OnStepViewLoaded(parameters);
    // The bouquet has to be the first component of the step. An empty list or a component of
    // another type gives null, and the view then skips everything that needs a bouquet.
    m_BalloonsBouquet =
        m_StepComponents.empty() ? nullptr : dynamic_cast<BalloonsBouquetStepComponent*>(m_StepComponents[0].Get());
    if (!m_BalloonsBouquet) {
        Log::Warning("{}: the step has no bouquet for its first component", Owner().Path());
        return;
    }
    Transform& bouquet = m_BalloonsBouquet->Owner().GetTransform();
    bouquet.SetPosition(m_BalloonsBouquetAnchor->Position());
    bouquet.SetRotation(m_BalloonsBouquetAnchor->Rotation());
    InitBalloons();
}

void BalloonOutroStepView::InitBalloons() {
    std::vector<BalloonStepComponent*> balloons;
    if (!StepManager::IsInstanceNull()) {
        for (const auto& [name, item] : StepManager::Instance().PersistentObjects()) {
            auto* balloonItem = item ? dynamic_cast<BalloonStepItem*>(item.Get()) : nullptr;
            if (balloonItem == nullptr) {
                continue;
            }
            // The component list is refreshed first, because the balloon is looked up through the
            // item right after.
            balloonItem->RefreshComponentList();
            if (BalloonStepComponent* balloon = balloonItem->GetBalloonStepComponent()) {
                balloons.push_back(balloon);
            }
        }
    }
    // Only reached with a bouquet in hand, since OnStepViewLoaded returns early without one.
    // OnDestroy takes the registration back.
    m_BalloonsBouquet->RegisterObserver(*this);
    m_BalloonsBouquet->InitBalloons(balloons);
}

void BalloonOutroStepView::OnViewOpened() {
    StepView::OnViewOpened();
    if (m_BalloonsBouquet) {
        m_BalloonsBouquet->PlayAppearsAnimation();
    }
    if (m_BalloonOutroJingle && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_BalloonOutroJingle);
    }
}

void BalloonOutroStepView::OnNotify(ISubject& sender, const Boxed& args) {
    StepView::OnNotify(sender, args);
    // Both the sender and the argument type must match. The value of the event is not looked at,
    // so any event of this type starts the ending.
    if (m_BalloonsBouquet && &sender == static_cast<ISubject*>(m_BalloonsBouquet.Get()) &&
        args.Is<BalloonsBouquetStepComponent::eBalloonBouquetEvent>()) {
        OnBalloonBouquetAppeared();
    }
}

void BalloonOutroStepView::OnBalloonBouquetAppeared() {
    // The callback is set before the start, so it is in place when the timer runs out.
    m_EndingTimer.m_OnDone = {this, &BalloonOutroStepView::OnTimerEndingCompleted};
    m_EndingTimer.Start(0.0f);
}

void BalloonOutroStepView::OnUpdate() {
    StepView::OnUpdate();
    m_EndingTimer.Update();
}

void BalloonOutroStepView::OnTimerEndingCompleted() {
    StepView::OnStepFinish();
}

void BalloonOutroStepView::OnDestroy() {
    if (m_BalloonsBouquet) {
        m_BalloonsBouquet->UnregisterObserver(*this);
    }
    StepView::OnDestroy();
}
