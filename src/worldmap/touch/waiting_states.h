#pragma once

#include "worldmap/touch/touch_state.h"

// The states in which the map does not answer a finger.
namespace WorldMap::Touch {

class LoadingState : public TouchState {
public:
    void OnBegin() override;
};

/// Leaves the map blocked while the tutorial is still to be played.
class CustomLoadingState : public LoadingState {
public:
    void OnBegin() override;
};

/// Left only by an explicit switch. No finger carries over into it, or out of it. A tap on something that can be
/// touched starts nothing, but is passed on as held back, so that it can still show the child it was felt.
class BlockState : public TouchState {
public:
    BlockState() { m_NextStateID = eStateId::SELECTION_STATE; }

    void OnBegin() override;
    void OnEnd() override;
    void OnTouchBegan(const TouchEvent& touchEvent) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

private:
    Ref<Touchable> m_PressedTouchable;
};

} // namespace WorldMap::Touch
