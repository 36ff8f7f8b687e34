/*
 * Places beads on the laces and reports to observers what happens to them. AddThreadableObject
 * offers a bead to the laces in list order, whereas OnNotify handles the announcements of laces
 * and the drag and release states of beads. A drag takes the bead off the laces and opens a gap at
 * the nearest one; a release then puts it there or destroys it. Whether every lace is full is
 * remembered in m_ThreadingLaceWasPreviouslyFull, so that SendThreadingLaceState reports changes
 * alone.
 */
#include "activities_creative/threading/thread_controller.h"

#include "activities_creative/threading/cubic_bezier_curve.h"
#include "activities_creative/threading/thread_path.h"
#include "activities_creative/threading/threadable_object.h"
#include "activities_creative/threading/threading_lace.h"
#include "core/values/loose_table.h"
#include "engine/scene/fields.h"

#include <limits>

void ThreadController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ThreadingLaceAnchor", m_ThreadingLaceAnchor);
    fields.Add("m_ThreadingLaces", m_ThreadingLaces);
    fields.AddMethod("InitializeThreadingLaces", this, &ThreadController::InitializeThreadingLaces);
    fields.AddMethod("RebuildCurves", this, &ThreadController::RebuildCurves);
}

void ThreadController::OnStart() {
    SubjectObserver::OnStart();
    // Covers the laces that came in through the described fields; AddThreadingLace registers later
    // ones itself.
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace) {
            lace->RegisterObserver(this);
        }
    }
}

void ThreadController::AddThreadingLace(ThreadingLace& threadingLace) {
    // A lace already in the list is ignored, which keeps it from being listed and observed twice.
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace.Get() == &threadingLace) {
            return;
        }
    }
    m_ThreadingLaces.emplace_back(&threadingLace);
    threadingLace.RegisterObserver(this);
}

void ThreadController::ClearThreadingLaces() {
    // The observer is withdrawn before the references go, since afterwards the laces could no
    // longer be reached from here.
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace) {
            lace->UnregisterObserver(this);
        }
    }
    m_ThreadingLaces.clear();
}

// Null entries are skipped, and an empty list counts as full.
bool ThreadController::ThreadingLaceIsFull() const {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace && !lace->ThreadingLaceFull()) {
            return false;
        }
    }
    return true;
}

bool ThreadController::AreAllThreadingLacesEmpty() const {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace && lace->NumThreadableObjects() > 0) {
            return false;
        }
    }
    return true;
}

ThreadingLace* ThreadController::FindClosestThreadingLace(Vector3 position) const {
    ThreadingLace* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        // A lace without a path or curve has no distance to compare. When no lace has one, the
        // result is null, which the drag and release handlers allow for.
        if (!lace || lace->GetThreadPath() == nullptr || lace->GetThreadPath()->Bezier() == nullptr) {
            continue;
        }
        const Vector2 point(position);
        const float distance = glm::distance(lace->GetThreadPath()->Bezier()->ClosestPointOnBezier(point), point);
        // The strict comparison lets the earlier lace win when two are equally near.
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = lace.Get();
        }
    }
    return closest;
}

void ThreadController::AddThreadableObject(ThreadableObject& threadableObject) {
    bool isTaken = false;
    // Loops over a copy, because callbacks and observers run inside the loop and may change
    // m_ThreadingLaces.
    for (const Ref<ThreadingLace>& lace : std::vector(m_ThreadingLaces)) {
        if (!lace) {
            continue;
        }
        // The scale comes before the width, since Width multiplies the box by the bead's world
        // scale.
        threadableObject.GetTransform().SetLocalScale(Vector3(lace->ThreadableObjectScaleMultiplier()));
        // For the length of this attempt the lace works with the width of the incoming bead; the
        // loop at the end puts back the one based on m_BiggestThreadableObject.
        lace->SetMaxThreadableObjectWidth(threadableObject.Width() * lace->GetTransform().WorldScale().x);
        // Room is made at the end of the last lace when none has any.
        while (ThreadingLaceIsFull() && m_ThreadingLaces.back() &&
               m_ThreadingLaces.back()->NumThreadableObjects() > 0) {
            // The count in the loop condition ends the loop once the last lace has no bead left to
            // give up, even if it still reports itself full.
            m_ThreadingLaces.back()->RemoveLastThreadableObjectAdded();
        }
        if (lace->ThreadingLaceFull()) {
            continue;
        }
        lace->AddThreadableObject(threadableObject, false);
        // The flag is cleared after the first report, so a bead raises NEW once.
        if (threadableObject.IsNewThreadableObject()) {
            NotifyObservers(eThreadEvents::NEW);
            threadableObject.SetIsNewThreadableObject(false);
        }
        m_OnThreadableObjectAdded(threadableObject);
        isTaken = true;
        break;
    }
    // Reached with no lace in the list as well. The bead is then destroyed without
    // m_OnThreadableObjectAdded having run, so a caller must not count on keeping it.
    if (!isTaken) {
        threadableObject.UnregisterObserver(this);
        Destroy(&threadableObject.Owner());
    }
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace) {
            // Half the biggest width, in the lace's world scale: a width of 2 on a lace scaled by
            // 1.5 gives 1.5.
            lace->SetMaxThreadableObjectWidth(m_BiggestThreadableObject * 0.5f * lace->GetTransform().WorldScale().x);
        }
    }
    SendThreadingLaceState();
}

// Notifies on a change, not on a state: for full, full, not full it sends FULL once and then
// NOT_FULL once. The flag is set before the notification, so an observer that leads back here does
// not trigger a second one.
void ThreadController::SendThreadingLaceState() {
    const bool isFull = ThreadingLaceIsFull();
    if (isFull && !m_ThreadingLaceWasPreviouslyFull) {
        m_ThreadingLaceWasPreviouslyFull = true;
        NotifyObservers(eThreadState::FULL);
    } else if (!isFull && m_ThreadingLaceWasPreviouslyFull) {
        m_ThreadingLaceWasPreviouslyFull = false;
        NotifyObservers(eThreadState::NOT_FULL);
    }
}

void ThreadController::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    if (dynamic_cast<ThreadingLace*>(&sender) != nullptr) {
        OnLaceAnnouncement(args);
    } else if (auto* threadableObject = dynamic_cast<ThreadableObject*>(&sender)) {
        const TablePtr table = args.Table();
        // Other bead notifications, and those of a disabled bead, are dropped here.
        if (table && table->Contains(ThreadableObject::STATE_KEY) && threadableObject->IsEnabled()) {
            OnThreadableObjectState(*threadableObject);
        }
    }
}

// Translates lace announcements into eThreadEvents. An insertion without a slide is reported as
// INSERTED. The lace's NEW just rechecks fullness, because eThreadEvents::NEW is raised where this
// class adds the bead.
void ThreadController::OnLaceAnnouncement(const Boxed& args) {
    using Slide = ThreadingLace::eThreadableObjectSlide;
    using Events = ThreadingLace::eThreadableObjectEvents;
    if (args == Slide::STARTED) {
        NotifyObservers(eThreadEvents::SLIDE_STARTED);
    } else if (args == Slide::ENDED) {
        NotifyObservers(eThreadEvents::SLIDE_ENDED);
    } else if (args == Slide::NO_SLIDE) {
        NotifyObservers(eThreadEvents::INSERTED);
    } else if (args == Events::SHIFTED) {
        NotifyObservers(eThreadEvents::SHIFTED);
    } else if (args == Events::DELETED) {
        NotifyObservers(eThreadEvents::DELETED);
        SendThreadingLaceState();
    } else if (args == Events::NEW) {
        SendThreadingLaceState();
    }
}

void ThreadController::OnThreadableObjectState(ThreadableObject& threadableObject) {
    ThreadingLace* closest = FindClosestThreadingLace(threadableObject.GetTransform().Position());
    // Every state other than DRAGGING is handled as a release.
    if (threadableObject.State() == ThreadableObject::eThreadableObjectState::DRAGGING) {
        OnThreadableObjectDragging(threadableObject, closest);
    } else {
        OnThreadableObjectReleased(threadableObject, closest);
    }
}

void ThreadController::OnThreadableObjectDragging(ThreadableObject& threadableObject, ThreadingLace* closest) {
    // The bead turns itself toward this lace on its next move, as its rotation is set before its
    // state is announced.
    threadableObject.SetClosestThreadingLace(closest);
    for (const Ref<ThreadingLace>& lace : std::vector(m_ThreadingLaces)) {
        if (lace) {
            // The bead leaves its lace before any gap is opened, so it is not among the beads
            // being shifted when it passes over its own lace.
            lace->RemoveThreadableObject(threadableObject);
        }
    }
    const Vector3 position = threadableObject.GetTransform().Position();
    const bool isOverClosest = closest != nullptr && closest->IsInSafeZone(position);
    if (isOverClosest) {
        closest->ShiftThreadableObjectsAtClosestOpening(threadableObject);
    }
    for (const Ref<ThreadingLace>& lace : std::vector(m_ThreadingLaces)) {
        // At most one lace keeps its gap. If the bead is outside the closest lace's safe zone,
        // that lace closes its gap too.
        if (lace && (lace.Get() != closest || !isOverClosest)) {
            lace->RemoveShift();
        }
    }
    SendThreadingLaceState();
}

void ThreadController::OnThreadableObjectReleased(ThreadableObject& threadableObject, ThreadingLace* closest) {
    const Vector3 position = threadableObject.GetTransform().Position();
    // Being the closest lace is not enough; the bead must also lie in its safe zone.
    if (closest != nullptr && closest->IsInSafeZone(position)) {
        if (!closest->Contains(threadableObject)) {
            // An empty lace has no neighbours to insert between, so its first bead is added
            // instead.
            if (closest->NumThreadableObjects() == 0) {
                closest->AddThreadableObject(threadableObject, true);
            } else {
                closest->InsertThreadableObject(&threadableObject);
            }
            m_OnThreadableObjectAdded(threadableObject);
            // A bead moved from one place to another counts as added once and removed once.
            if (threadableObject.IsNewThreadableObject()) {
                NotifyObservers(eThreadEvents::NEW);
                threadableObject.SetIsNewThreadableObject(false);
            } else {
                m_OnThreadableObjectRemoved(threadableObject);
            }
        } else if (threadableObject.Owner().Parent() == nullptr) {
            // The bead is already on this lace but has lost its parent, so it is attached again
            // without being counted as added.
            threadableObject.Owner().SetParent(&closest->Owner());
        }
    }
    bool isInAnySafeZone = false;
    for (const Ref<ThreadingLace>& lace : std::vector(m_ThreadingLaces)) {
        if (!lace) {
            continue;
        }
        // The zone of any lace keeps the bead alive, not just the closest one's; laces whose zone
        // it is outside let go of it.
        if (lace->IsInSafeZone(position)) {
            isInAnySafeZone = true;
        } else {
            lace->RemoveThreadableObject(threadableObject);
        }
    }
    if (!isInAnySafeZone) {
        // The removal callback receives the bead, so it has to run before Destroy; DELETED carries
        // no bead and can follow.
        m_OnThreadableObjectRemoved(threadableObject);
        Destroy(&threadableObject.Owner());
        NotifyObservers(eThreadEvents::DELETED);
    }
}

void ThreadController::EnableAllThreadableObjects() {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace) {
            lace->EnableAllThreadableObjects();
        }
    }
}

void ThreadController::DisableAllThreadableObjects() {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace) {
            lace->DisableAllThreadableObjects();
        }
    }
}

// Refreshes the main curves alone; decoration rails are rebuilt by InitializeThreadingLaces.
void ThreadController::RebuildCurves() {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace && lace->GetThreadPath() != nullptr) {
            lace->GetThreadPath()->BuildBezier();
        }
    }
}

void ThreadController::InitializeThreadingLaces() {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        ThreadPath* path = lace ? lace->GetThreadPath() : nullptr;
        if (path == nullptr) {
            continue;
        }
        path->BuildBezier();
        if (CubicBezierCurve* rail = path->DecorationRailBezier()) {
            rail->BuildBezier();
        }
        // The id and material are the same for every path, so values set on a path earlier are
        // replaced.
        path->SetId(std::string(THREAD_PATH_ID));
        path->SetMaterial(std::string(THREAD_PATH_MATERIAL));
    }
}

void ThreadController::SetMaxThreadableObjectWidth(float width) {
    for (const Ref<ThreadingLace>& lace : m_ThreadingLaces) {
        if (lace) {
            lace->SetMaxThreadableObjectWidth(width * 0.5f * lace->GetTransform().WorldScale().x);
        }
    }
    // The full width is stored, not the half passed to the laces, because AddThreadableObject
    // halves and scales it again.
    m_BiggestThreadableObject = width;
}
