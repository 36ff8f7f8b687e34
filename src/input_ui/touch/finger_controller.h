#pragma once

#include "input_ui/touch/finger_component.h"

#include <deque>
#include <map>

/// A pool of finger objects. One is bound as a touch begins, is available until someone takes it, and is freed as the
/// touch ends.
class FingerController : public Component {
public:
    static constexpr size_t MAX_FINGER_COUNT = 5;

    void UpdateFingers();
    [[nodiscard]] bool FingerIsAvailable() const { return !m_AvailableFingers.empty(); }
    /// Takes the newest; null when none is available.
    FingerComponent* GetAvailableFinger();
    /// Takes the one bound to that id; null unless it is available.
    FingerComponent* GetFinger(int fingerId);
    void SetFingerAvailable(FingerComponent* finger);

protected:
    void OnCreate() override;
    void OnUpdate() override { UpdateFingers(); }

private:
    void Bind(int fingerId);
    void Free(int fingerId);
    FingerComponent* Take(FingerComponent& finger);

    std::vector<Ref<FingerComponent>> m_AvailableFingers;
    std::deque<Ref<FingerComponent>> m_InactiveFingers;
    std::map<int, Ref<FingerComponent>> m_ActiveFingers;
};
