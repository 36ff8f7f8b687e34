#pragma once

#include "engine/scene/routine.h"
#include "steps_finishing/slush/slush_line_controller.h"

class ParticleEmitter;
class SlushBowl;

/// The slush machine's outlet: it mixes the colours of the container streams that reach it, runs its own stream into
/// the glass in that mix, and fills the glass at the machine's speed until it is complete.
class SlushOutputController : public SlushLineController {
public:
    enum class eOutputEvent { Complete = 0 };

    static constexpr float FILL_COMPLETE_VALUE = 1.14f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Init(float fillSpeed) { m_FillSpeed = fillSpeed; }
    void Add(SlushLineController& line);
    void Remove(SlushLineController& line);
    /// Takes one more frame of slush from the containers, when the glass can still hold it.
    bool TryFill();
    void Fill();
    /// How long a particle falls from the outlet to the slush's top.
    [[nodiscard]] float CalculateTime() const;
    void AverageColors();
    [[nodiscard]] virtual bool CanFill() const;

    [[nodiscard]] bool CanPour() const { return CanFill(); }
    [[nodiscard]] bool IsPouring() const { return m_IsPouring; }
    void SetIsPouring(bool isPouring) { m_IsPouring = isPouring; }
    void SetSlushBowl(SlushBowl* bowl);
    [[nodiscard]] SlushBowl* GetSlushBowl() const { return m_SlushBowl.Get(); }
    [[nodiscard]] float FillCompleteValue() const { return m_FillCompleteValue; }
    [[nodiscard]] float CurrentFillRatio() const { return m_CurrentFillRatio; }
    [[nodiscard]] float FutureFillRatio() const { return m_FutureFillRatio; }
    [[nodiscard]] float FillSpeed() const { return m_FillSpeed; }
    [[nodiscard]] bool IsActive() const { return m_Active; }
    [[nodiscard]] size_t ActiveOutputCount() const;

protected:
    void OnUpdate() override;

    Routine WaitAndPour(float time, Color color);
    Routine WaitAndStop(float time);

    Ref<ParticleEmitter> m_ParticleSystem;
    std::vector<Ref<SlushLineController>> m_ActiveOutputs;
    Ref<SlushBowl> m_SlushBowl;
    bool m_IsPouring = false;
    float m_FillCompleteValue = FILL_COMPLETE_VALUE;
    float m_CurrentFillRatio = 0.0f;
    float m_FutureFillRatio = 0.0f;
    float m_FillSpeed = 0.0f;
    bool m_Active = true;

private:
    void PruneDeadOutputs();
    /// A stream that reached the outlet more than once is held once per arrival.
    std::vector<int> m_ActiveOutputCounts;
    bool m_HasRefused = false;
};

/// The outlet above a glass with the animated foam cap.
class SnackvaleSlushOutputController : public SlushOutputController {
protected:
    void OnUpdate() override;
};
