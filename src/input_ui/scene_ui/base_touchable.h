#pragma once

#include "core/observer/subject.h"

/// The base of the in-scene controls. An inactive one refuses presses.
class BaseTouchable : public Subject {
public:
    enum class BaseTouchableState { isActive, isDeactive };

    void Describe(Fields& fields) override;

    /// The two keys are free for the owner's use.
    [[nodiscard]] int GetObjKey() const { return m_objKey; }
    void SetObjKey(int key) { m_objKey = key; }
    [[nodiscard]] int GetGroupKey() const { return m_groupKey; }
    void SetGroupKey(int key) { m_groupKey = key; }

    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    /// Ignored while the override is set.
    void SetActive(bool isActive);
    [[nodiscard]] bool IsActiveStateOverride() const { return m_activeStateOverride; }
    void SetActiveStateOverride(bool isOverridden) { m_activeStateOverride = isOverridden; }
    [[nodiscard]] bool IsTouchLocked() const { return m_IsTouchLocked; }

protected:
    BaseTouchableState m_State = BaseTouchableState::isActive;
    bool m_IsTouchLocked = false;

private:
    bool m_IsActive = true;
    bool m_activeStateOverride = false;
    int m_objKey = -1;
    int m_groupKey = -1;
};
