/*
 * Declares the manager that links a bead tray to its laces: it takes touches from the tray,
 * listens to the ThreadController as an observer and passes on what it hears through public
 * callbacks. The protected overrides are the tray's way in and OnNotify is the laces' way in,
 * while the virtual handlers let a subclass change the answer to a single event. The laces must be
 * loaded before touches or widths can reach them.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "trays/scroller/item_manager.h"

class ThreadController;

/// The item manager of a bead tray. It loads the laces from their template when it starts; a tapped bead is strung
/// onto the first lace with room and a dragged one is handed to its own touch. It answers the laces' events with
/// the activity's sounds and a callback each.
class ThreadingController : public ItemManager {
public:
    using ContainerCallback = Callback<ItemContainer&>;
    using DataItemCallback = Callback<ScrollDataItem*>;
    using EventCallback = Callback<>;

    static constexpr std::string_view THREADING_LACE_TEMPLATE = "Prefabs/ThreadingLace";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void LoadThreadController(const std::string& templatePath);
    virtual void CalculateMaxThreadableObjectWidth(const ScrollData& scrollData);
    virtual void OnThreadableObjectCreation();
    virtual void OnThreadableObjectDeletion();
    virtual void OnThreadableObjectInsertion();
    virtual void OnThreadableObjectShifted();
    virtual void OnThreadableObjectSlideStarted();
    virtual void OnThreadableObjectSlideEnded();
    virtual void OnThreadingLaceFull();
    virtual void OnThreadingLaceNotFull();
    // This and HandleThreadState take plain ints in place of ThreadController's enums, so the
    // forward declaration of that class is enough for this header.
    virtual void HandleThreadingLaceEvent(int threadingLaceEvent);
    virtual void HandleThreadState(int threadingLaceState);
    Routine PlayThreadableObjectSlidingSFX(std::vector<AudioClipPtr> clips);
    virtual void UnloadThreadController();
    virtual void SetMaxThreadableObjectWidth(float width);

    [[nodiscard]] ThreadController* GetThreadController() const;
    void SetThreadController(ThreadController* controller);
    [[nodiscard]] bool IsDragging() const { return m_IsDragging; }
    [[nodiscard]] bool IsSlidingSoundPlaying() const { return m_SlidingSoundRoutine.IsRunning(); }

    // The callbacks run after the base class's part, where there is one, and before this class's
    // own work.
    DataItemCallback m_ScrollItemSelected;
    ContainerCallback m_OnItemTouchDrag;
    ContainerCallback m_OnItemTouchDrop;
    ContainerCallback m_OnItemTouchTap;
    EventCallback m_OnThreadableObjectCreation;
    EventCallback m_OnThreadableObjectDeletion;
    EventCallback m_OnThreadableObjectInsertion;
    EventCallback m_OnThreadableObjectShifted;
    EventCallback m_OnThreadableObjectSlideEnded;
    EventCallback m_OnThreadableObjectSlideStarted;
    EventCallback m_OnThreadingLaceFull;
    EventCallback m_OnThreadingLaceNotFull;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    void OnScrollSelectItem(ScrollDataItem* selected) override;

private:
    void StopSlidingSound();

    AudioClipPtr m_ThreadableObjectInsertedSFX;
    AudioClipPtr m_ThreadableObjectRemovedSFX;
    AudioClipPtr m_ThreadableObjectSlideEndSFX;
    std::vector<AudioClipPtr> m_ThreadableObjectShiftSFX;
    std::vector<AudioClipPtr> m_ThreadableObjectSlidingSFX;
    std::string m_ThreadingLaceTemplatePath{THREADING_LACE_TEMPLATE};
    // Started when a slide starts; stopped when one ends or the next one starts.
    RoutineHandle m_SlidingSoundRoutine;
    Ref<ThreadController> m_ThreadController;
    // Set by the first drag while there are laces, cleared by a tap or a drop; it keeps a bead
    // from being handed over twice.
    bool m_IsDragging = false;
};
