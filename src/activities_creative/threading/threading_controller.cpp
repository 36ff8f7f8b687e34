/*
 * Ties a tray of beads to the laces they are strung on, and answers what the laces report with a
 * callback and, for some events, a sound. OnStart loads the laces and registers with their
 * ThreadController; OnNotify then sorts its messages into events and full or not-full states and
 * passes them to the matching handler. In the other direction, a tap in the tray adds a copy of
 * the bead to the laces, while a drag hands over the bead itself. m_ThreadController is null
 * before loading and after unloading, so the code that uses it checks it first.
 */
#include "activities_creative/threading/threading_controller.h"

#include "activities_creative/threading/thread_controller.h"
#include "activities_creative/threading/threadable_object.h"
#include "audio/audio_manager.h"
#include "core/pause/wait_if_paused.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "trays/scroller/scroll_data.h"

#include <algorithm>

void ThreadingController::Describe(Fields& fields) {
    ItemManager::Describe(fields);
    fields.Add("m_ThreadableObjectInsertedSFX", m_ThreadableObjectInsertedSFX);
    fields.Add("m_ThreadableObjectRemovedSFX", m_ThreadableObjectRemovedSFX);
    fields.Add("m_ThreadableObjectSlideEndSFX", m_ThreadableObjectSlideEndSFX);
    fields.Add("m_ThreadableObjectShiftSFX", m_ThreadableObjectShiftSFX);
    fields.Add("m_ThreadableObjectSlidingSFX", m_ThreadableObjectSlidingSFX);
    fields.Add("m_ThreadingLaceTemplatePath", m_ThreadingLaceTemplatePath);
}

ThreadController* ThreadingController::GetThreadController() const {
    return m_ThreadController;
}

void ThreadingController::SetThreadController(ThreadController* controller) {
    m_ThreadController = controller;
}

void ThreadingController::OnStart() {
    ItemManager::OnStart();
    LoadThreadController(m_ThreadingLaceTemplatePath);
}

void ThreadingController::OnDestroy() {
    ItemManager::OnDestroy();
    // Unregistering needs the controller, so it comes before UnloadThreadController, which
    // destroys the controller's object and clears the reference.
    if (m_ThreadController) {
        m_ThreadController->UnregisterObserver(this);
    }
    UnloadThreadController();
}

// Does nothing when the path is empty or a controller is already held, so a second call can't put
// a second set of laces in the scene. To change the template, call UnloadThreadController first.
void ThreadingController::LoadThreadController(const std::string& templatePath) {
    if (templatePath.empty() || m_ThreadController) {
        return;
    }
    const SceneObject* original = Assets::LoadTemplate(templatePath);
    if (original == nullptr) {
        Log::Error("{}: Failed to load prefab.", Owner().Path());
        return;
    }
    // The laces belong to the tray's scene and go with it.
    SceneObject& copy = Instantiate(*original, Owner().Parent());
    m_ThreadController = copy.GetComponent<ThreadController>();
    if (!m_ThreadController) {
        Log::Error("{}: Loaded prefab but failed to get ThreadControllerComponent.", Owner().Path());
        return;
    }
    m_ThreadController->RegisterObserver(this);
}

// The controller's scene object goes, not just the component, and the reference is cleared so that
// LoadThreadController can load again.
void ThreadingController::UnloadThreadController() {
    if (m_ThreadController) {
        Destroy(&m_ThreadController->Owner());
    }
    m_ThreadController = nullptr;
}

void ThreadingController::OnNotify(ISubject& sender, const Boxed& args) {
    ItemManager::OnNotify(sender, args);
    // The base class has seen the message by now; from here on only those sent by the laces'
    // controller count. The cast gives the controller's ISubject part, so both sides compare
    // addresses of the same base.
    if (!m_ThreadController || &sender != static_cast<ISubject*>(m_ThreadController.Get())) {
        return;
    }
    // Events and states arrive through the same call and are told apart by the type boxed in args.
    // A value of another type is ignored.
    if (const auto* threadEvent = args.TryAs<ThreadController::eThreadEvents>()) {
        HandleThreadingLaceEvent(static_cast<int>(*threadEvent));
    } else if (const auto* threadState = args.TryAs<ThreadController::eThreadState>()) {
        HandleThreadState(static_cast<int>(*threadState));
    }
}

void ThreadingController::HandleThreadingLaceEvent(int threadingLaceEvent) {
    using enum ThreadController::eThreadEvents;
    // The int is cast back to the enum. There is no default, so a number that matches no case does
    // nothing.
    switch (static_cast<ThreadController::eThreadEvents>(threadingLaceEvent)) {
    case DELETED:
        OnThreadableObjectDeletion();
        break;
    case INSERTED:
        OnThreadableObjectInsertion();
        break;
    case NEW:
        OnThreadableObjectCreation();
        break;
    case SHIFTED:
        OnThreadableObjectShifted();
        break;
    case SLIDE_ENDED:
        OnThreadableObjectSlideEnded();
        break;
    case SLIDE_STARTED:
        OnThreadableObjectSlideStarted();
        break;
    }
}

void ThreadingController::HandleThreadState(int threadingLaceState) {
    // FULL is one outcome; whatever other state arrives counts as room left.
    if (static_cast<ThreadController::eThreadState>(threadingLaceState) == ThreadController::eThreadState::FULL) {
        OnThreadingLaceFull();
    } else {
        OnThreadingLaceNotFull();
    }
}

void ThreadingController::OnThreadableObjectCreation() {
    m_OnThreadableObjectCreation();
}

void ThreadingController::OnThreadableObjectDeletion() {
    // The callback runs before the sound, as in the other handlers that play one, so listeners
    // have reacted by the time the clip starts. Without a clip the event is silent.
    m_OnThreadableObjectDeletion();
    if (m_ThreadableObjectRemovedSFX) {
        AudioManager::Instance().PlaySFX(m_ThreadableObjectRemovedSFX);
    }
}

void ThreadingController::OnThreadableObjectInsertion() {
    m_OnThreadableObjectInsertion();
    if (m_ThreadableObjectInsertedSFX) {
        AudioManager::Instance().PlaySFX(m_ThreadableObjectInsertedSFX);
    }
}

void ThreadingController::OnThreadableObjectShifted() {
    m_OnThreadableObjectShifted();
    // An empty list has no valid index to pick, so it is ruled out before Random::Index. A null
    // entry that gets picked plays nothing.
    if (!m_ThreadableObjectShiftSFX.empty()) {
        const AudioClipPtr& clip = m_ThreadableObjectShiftSFX[Random::Index(m_ThreadableObjectShiftSFX.size())];
        if (clip) {
            AudioManager::Instance().PlaySFX(clip);
        }
    }
}

void ThreadingController::OnThreadableObjectSlideStarted() {
    m_OnThreadableObjectSlideStarted();
    // A new slide cuts short the sequence of the one before, so that sequences don't pile up when
    // several beads slide.
    StopSlidingSound();
    m_SlidingSoundRoutine = StartRoutine(PlayThreadableObjectSlidingSFX(m_ThreadableObjectSlidingSFX));
}

void ThreadingController::OnThreadableObjectSlideEnded() {
    m_OnThreadableObjectSlideEnded();
    StopSlidingSound();
    if (m_ThreadableObjectSlideEndSFX) {
        AudioManager::Instance().PlaySFX(m_ThreadableObjectSlideEndSFX);
    }
}

void ThreadingController::OnThreadingLaceFull() {
    m_OnThreadingLaceFull();
}

void ThreadingController::OnThreadingLaceNotFull() {
    m_OnThreadingLaceNotFull();
}

void ThreadingController::StopSlidingSound() {
    m_SlidingSoundRoutine.Stop();
    m_SlidingSoundRoutine = {};
}

Routine ThreadingController::PlayThreadableObjectSlidingSFX(std::vector<AudioClipPtr> clips) {
    for (const AudioClipPtr& clip : clips) {
        if (!clip) {
            continue;
        }
        AudioManager::Instance().PlaySFX(clip);
        // The sequence holds still while the game is paused.
        co_await WaitUnpaused(clip->Length());
    }
}

void ThreadingController::OnItemTouchTap(ItemContainer& container) {
    ItemManager::OnItemTouchTap(container);
    m_OnItemTouchTap(container);
    if (!m_ThreadController) {
        return;
    }
    ThreadableObject* trayBead =
        container.Item() != nullptr ? container.Item()->GetComponent<ThreadableObject>() : nullptr;
    if (trayBead != nullptr) {
        // The tray keeps its own bead and the lace gets a copy. CounterpartOf finds in the copy
        // the component that matches trayBead.
        SceneObject& copy = Instantiate(trayBead->Owner());
        auto& bead = static_cast<ThreadableObject&>(trayBead->Owner().CounterpartOf(*trayBead, copy));
        trayBead->Clone(bead);
        m_ThreadController->AddThreadableObject(bead);
        bead.RegisterObserver(m_ThreadController.Get());
        // Comes after Clone, so the strung bead is enabled whatever state it took over from the
        // tray.
        bead.SetIsEnabled(true);
    }
    m_IsDragging = false;
}

void ThreadingController::OnItemTouchDrag(ItemContainer& container) {
    ItemManager::OnItemTouchDrag(container);
    m_OnItemTouchDrag(container);
    // m_IsDragging lets the hand-over below run once per drag: further calls stop here until a tap
    // or a drop clears it. The callback above still runs on those calls.
    if (!m_ThreadController || m_ThreadController->ThreadingLaces().empty() || m_IsDragging) {
        return;
    }
    if (container.Item() != nullptr) {
        if (auto* bead = container.Item()->GetComponent<ThreadableObject>()) {
            bead->RegisterObserver(m_ThreadController.Get());
            bead->SetIsEnabled(true);
            View* view = FlowManager::Instance().CurrentView();
            // Takes the bead out of the tray's hierarchy and puts it under the current view, or
            // under no parent if there is no view.
            bead->Owner().SetParent(view != nullptr ? &view->Owner() : nullptr);
        }
    }
    m_IsDragging = true;
}

void ThreadingController::OnItemTouchDrop(ItemContainer& container) {
    ItemManager::OnItemTouchDrop(container);
    m_OnItemTouchDrop(container);
    if (!m_ThreadController) {
        // Without a controller there are no laces to take the dropped bead, so it is destroyed.
        Destroy(container.Item());
        return;
    }
    m_IsDragging = false;
}

void ThreadingController::OnScrollSelectItem(ScrollDataItem* selected) {
    ItemManager::OnScrollSelectItem(selected);
    m_ScrollItemSelected(selected);
}

void ThreadingController::CalculateMaxThreadableObjectWidth(const ScrollData& scrollData) {
    // Widths of 1.0, 2.5 and 1.5 give 2.5. Items without a bead are passed over, and with no bead
    // at all the result is 0. It is not kept here, so the laces must be loaded before the call.
    float widest = 0.0f;
    for (const Ref<ScrollDataItem>& item : scrollData.ComponentList()) {
        if (!item || !item->m_ToBeDisplayed) {
            continue;
        }
        if (const auto* bead = item->m_ToBeDisplayed->GetComponent<ThreadableObject>()) {
            widest = std::max(widest, bead->Width());
        }
    }
    if (m_ThreadController) {
        m_ThreadController->SetMaxThreadableObjectWidth(widest);
    }
}

void ThreadingController::SetMaxThreadableObjectWidth(float width) {
    if (m_ThreadController) {
        m_ThreadController->SetMaxThreadableObjectWidth(width);
    }
}
