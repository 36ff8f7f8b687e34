/*
 * Declares the controller that observers of a threading activity listen to. Laces enter through
 * the described list or AddThreadingLace, and beads through AddThreadableObject or by being
 * dropped on a lace. Results leave in two ways: as enum notifications, which name no bead, and
 * through two callbacks that pass the bead itself.
 */
#pragma once

#include "core/observer/subject_observer.h"
#include "engine/base/callback.h"

class ThreadableObject;
class ThreadingLace;

/// The root of the lace template: the laces, in order, and the beads that move between them. It turns the laces'
/// announcements and the beads' states into eThreadEvents, and tells when every lace is full (eThreadState).
class ThreadController : public SubjectObserver {
public:
    // Sent to observers without the bead or lace concerned.
    enum class eThreadEvents { DELETED = 0, INSERTED = 1, NEW = 2, SHIFTED = 3, SLIDE_ENDED = 4, SLIDE_STARTED = 5 };
    // Sent when the answer of ThreadingLaceIsFull changes, not on every check.
    enum class eThreadState { FULL = 0, NOT_FULL = 1 };
    using ThreadableObjectCallback = Callback<ThreadableObject&>;

    static constexpr std::string_view THREAD_PATH_ID = "ThreadPath";
    // Passed to ThreadPath::SetMaterial as the path of the material to load.
    static constexpr std::string_view THREAD_PATH_MATERIAL = "ThreadPath";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void AddThreadingLace(ThreadingLace& threadingLace);
    virtual void ClearThreadingLaces();
    virtual void AddThreadableObject(ThreadableObject& threadableObject);
    [[nodiscard]] virtual ThreadingLace* FindClosestThreadingLace(Vector3 position) const;
    [[nodiscard]] virtual bool AreAllThreadingLacesEmpty() const;
    virtual void EnableAllThreadableObjects();
    virtual void DisableAllThreadableObjects();
    virtual void InitializeThreadingLaces();
    virtual void RebuildCurves();
    // Takes the full width of the widest bead; the laces receive half of it, times their world
    // scale.
    virtual void SetMaxThreadableObjectWidth(float width);
    virtual void SendThreadingLaceState();

    [[nodiscard]] bool ThreadingLaceIsFull() const;
    [[nodiscard]] const std::vector<Ref<ThreadingLace>>& ThreadingLaces() const { return m_ThreadingLaces; }
    [[nodiscard]] Transform* ThreadingLaceAnchor() const { return m_ThreadingLaceAnchor; }
    void SetThreadingLaceAnchor(Transform* anchor) { m_ThreadingLaceAnchor = anchor; }
    [[nodiscard]] float BiggestThreadableObject() const { return m_BiggestThreadableObject; }

    // Also runs when an existing bead is dropped on a lace again, paired then with
    // m_OnThreadableObjectRemoved, so a tally kept from both stays level.
    ThreadableObjectCallback m_OnThreadableObjectAdded;
    ThreadableObjectCallback m_OnThreadableObjectRemoved;

protected:
    void OnStart() override;

private:
    void OnLaceAnnouncement(const Boxed& args);
    void OnThreadableObjectState(ThreadableObject& threadableObject);
    void OnThreadableObjectDragging(ThreadableObject& threadableObject, ThreadingLace* closest);
    void OnThreadableObjectReleased(ThreadableObject& threadableObject, ThreadingLace* closest);
    void ObserveThreadableObject(ThreadableObject& threadableObject);

    Ref<Transform> m_ThreadingLaceAnchor;
    std::vector<Ref<ThreadingLace>> m_ThreadingLaces;
    // The last fullness reported; it starts as false, so laces that are full at the first check
    // cause a FULL.
    bool m_ThreadingLaceWasPreviouslyFull = false;
    float m_BiggestThreadableObject = 0.0f;
};
