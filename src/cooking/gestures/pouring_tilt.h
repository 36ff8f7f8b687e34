#pragma once

#include "engine/scene/component.h"

class TiltButton;
class TiltHint;

/// What a PouringTilt pours. Beginning and pausing are asked on every frame, and must act only on a change.
class IPouring {
public:
    virtual ~IPouring() = default;

    virtual void BeginPouring() = 0;
    virtual void PausePouring() = 0;
    [[nodiscard]] virtual bool IsPouring() const = 0;
};

/// Pours its item while the device is tilted, and offers a button that does the same while it is level.
class PouringTilt : public Component {
public:
    static constexpr std::string_view TILT_HINT_PATH = "Prefabs/GameScene/Hints/TiltHint";
    /// In multiples of gravity, along the device's x axis.
    static constexpr float POURING_TILT_TRIGGER = -0.4f;

    void Describe(Fields& fields) override;

    [[nodiscard]] TiltHint* GetTiltHint() const;
    [[nodiscard]] TiltButton* GetTiltButton() const;
    [[nodiscard]] bool OneTimePour() const { return m_OneTimePour; }
    [[nodiscard]] IPouring* PouringItem() const { return m_PouringItem.Get(); }
    void SetPouringItem(const Ref<IPouring>& item) { m_PouringItem = item; }
    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);

    /// Makes the hint and the button when they are first needed.
    void ActivateHint();
    void DisableHint();
    void EnableTiltButton(bool isShown);
    void DestroyTilt();

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CreateTiltHintObject();
    void CreateTiltButton();

    bool m_IsActive = false;
    Ref<SceneObject> m_TiltHintObject;
    Ref<TiltHint> m_TiltHint;
    Ref<TiltButton> m_TiltButton;
    Ref<IPouring> m_PouringItem;
    Ref<SceneObject> m_TiltContainerObject;
    Ref<SceneObject> m_TiltContainer;
    bool m_OneTimePour = false;
};
