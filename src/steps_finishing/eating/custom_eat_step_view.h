#pragma once

#include "core/values/ordered_map.h"
#include "steps_finishing/eating/eat_step_view.h"

class Cake;
class PulsingHintAnimation;

/// Eats a cake saved on the map: its crumbs take the colours of its icings, the eat hint pulses, and Next marks the
/// saved cake eaten.
class CustomEatStepView : public EatStepView {
public:
    static constexpr const char* INACTIVITY_PROMPT_KEY = "INACTIVITY";
    static constexpr const char* COMPLETE_VO_KEY = "COMPLETE";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// By icing id, components on a 0-255 scale; filled when the view is created.
    [[nodiscard]] const OrderedMap<std::string, Color>& IcingColorTable() const { return ICING_COLORS; }

protected:
    void OnCreate() override;
    void LoadStep() override;
    void OnViewOpened() override;
    void OnStepStarted() override;
    void OnStepFinish() override;
    void OnEatingCompleted() override;
    void ResetCanvas(bool generateCheckpoints) override;

private:
    [[nodiscard]] Cake* EatenCake() const;
    [[nodiscard]] std::vector<Color> CrumbColorsOfRecord() const;

    Ref<PulsingHintAnimation> m_PulsingHintAnimation;
    OrderedMap<std::string, Color> ICING_COLORS;
};
