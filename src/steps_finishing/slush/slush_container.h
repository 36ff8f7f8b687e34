/*
 * Declares a tank that links a button, a machine controller, a stream and a liquid level. The
 * machine is handed over by a setter and is not among the described fields, so it has to be set
 * before the first press can pour.
 */
#pragma once

#include "core/observer/subject_observer.h"
#include "engine/math/color.h"

class DynamicLiquidMixture;
class HintAnimation;
class SlushLineController;
class SlushMachineController;
class UIButton;

/// One flavour tank of the slush machine: holding its button pours a stream of its colour towards the outlet.
class SlushContainer : public SubjectObserver {
public:
    // Share of a full tank that is lost per second of pouring.
    static constexpr float CONTAINER_EMPTY_SPEED = 0.04f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void StartHint();
    virtual void StopHint();
    virtual void ResetHint();
    virtual void StartSlush();
    virtual void StopSlush();

    [[nodiscard]] Color GetColor() const { return m_Color; }
    [[nodiscard]] SlushLineController* LineController() const { return m_LineController.Get(); }
    void SetSlushMachineController(SlushMachineController* machine);
    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    // Only changes the flag; a pour under way goes on until the next button event or another stop.
    void SetIsActive(bool isActive) { m_IsActive = isActive; }
    [[nodiscard]] bool IsPouring() const { return m_IsPouring; }
    [[nodiscard]] float Ratio() const { return m_Ratio; }
    [[nodiscard]] HintAnimation* Hint() const { return m_Hint.Get(); }

protected:
    void OnStart() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;

private:
    Ref<UIButton> m_Button;
    Color m_Color = Color::WHITE;
    Ref<SlushLineController> m_LineController;
    Ref<SlushMachineController> m_SlushMachine;
    Ref<DynamicLiquidMixture> m_Mixture;
    bool m_IsActive = true;
    Ref<HintAnimation> m_Hint;
    // True from a start that the machine accepted until the next StopSlush.
    bool m_IsPouring = false;
    // Runs from 1 (full) down to 0. The start value can come from scene data and is shown in
    // OnStart.
    float m_Ratio = 1.0f;
};
