#pragma once

#include "settings/age_gates/legacy/legacy_age_gate_views.h"

namespace Orvik::Advertisements::Views {

/// The birth-year gate before ads: it records whether it was passed and goes on to the next view. A message box can
/// stand in for the gate, and when no warning is due it passes at once without showing anything.
class AdvertisementAgeGate : public OrvikStudios::AgeGates::Legacy::Views::BirthYearAgeGateView {
public:
    static constexpr std::string_view USE_MESSAGE_BOX_KEY = "UseMessageBox";
    static constexpr std::string_view PASSED_ADVERTISEMENT_AGEGATE_KEY = "PASSED_ADVERTISEMENT_AGEGATE";
    static constexpr std::string_view EXIT_ON_FAIL_KEY = "ExitOnAdvertisementAgeGateFail";
    static constexpr std::string_view DEFAULT_NEXT_VIEW_KEY = "GO_TO_MAIN_MENU";
    static constexpr std::string_view CLOSE_BUTTON_ID = "CLOSE";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] virtual std::string NextViewKey() const { return std::string(DEFAULT_NEXT_VIEW_KEY); }
    [[nodiscard]] bool SkipAdCheck() const { return m_SkipAdCheck; }
    [[nodiscard]] bool UseMessageBox() const { return m_UseMessageBox; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void RegisterDelegates() override;
    void OnFailed() override;
    void OnSuccess() override;

private:
    void GoOn(bool hasPassed);

    bool m_UseMessageBox = true;
    bool m_SkipAdCheck = false;
    Ref<SceneObject> m_AgeGateObject;
    Ref<SceneObject> m_MessageBox;
    bool m_HasMovedOn = false;
};

} // namespace Orvik::Advertisements::Views
