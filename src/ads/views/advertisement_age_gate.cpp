/*
 * Puts an age check or a message box in front of the next view and saves whether the player
 * passed. OnCreate decides what to show; success, failure, the close button or a skipped check
 * then lead to GoOn, which saves the result and triggers the next view once. With the exit setting
 * on, failing or closing saves a refusal and quits instead.
 */
#include "ads/views/advertisement_age_gate.h"

#include "ads/advertisement_helper.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/ui/age_gate_interfaces.h"

namespace Orvik::Advertisements::Views {

namespace {

// The fallback also applies when there is no configuration manager at all.
bool ConfiguredFlag(std::string_view key, bool fallback) {
    return ConfigurationManager::IsInstanceNull() ? fallback
                                                  : ConfigurationManager::Instance().GetBoolValue(key, fallback);
}

void SetShown(SceneObject* object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

} // namespace

void AdvertisementAgeGate::Describe(Fields& fields) {
    BirthYearAgeGateView::Describe(fields);
    fields.Add("m_AgeGateObject", m_AgeGateObject, Required);
    fields.Add("m_MessageBox", m_MessageBox);
}

void AdvertisementAgeGate::OnCreate() {
    BirthYearAgeGateView::OnCreate();
    // When no warning is due, both objects stay hidden and the first late update moves on as
    // passed. Otherwise exactly one of the two is chosen.
    m_SkipAdCheck = !AdvertisementHelper::ShouldShowAdvertisementWarning();
    m_UseMessageBox = ConfiguredFlag(USE_MESSAGE_BOX_KEY, true);
    SetShown(m_MessageBox.Get(), m_UseMessageBox && !m_SkipAdCheck);
    SetShown(m_AgeGateObject.Get(), !m_UseMessageBox && !m_SkipAdCheck);
}

void AdvertisementAgeGate::OnLateUpdate() {
    if (m_SkipAdCheck) {
        GoOn(true);
    }
}

void AdvertisementAgeGate::OnNotify(ISubject& sender, const Boxed& args) {
    BirthYearAgeGateView::OnNotify(sender, args);
    const auto* button = dynamic_cast<const UIButton*>(&sender);
    if (!button || button->m_ActionKey != CLOSE_BUTTON_ID || !button->IsFired(sender, args)) {
        return;
    }
    SaveManager::Instance().Save(PASSED_ADVERTISEMENT_AGEGATE_KEY, false);
    // Closing quits only if the setting asks for it, whereas a failed check quits unless the
    // setting forbids it.
    if (ConfiguredFlag(EXIT_ON_FAIL_KEY, false)) {
        Application::Current().RequestQuit();
        return;
    }
    // A closed gate goes on as well, or the player would be left on the screen below it.
    GoOn(false);
}

void AdvertisementAgeGate::RegisterDelegates() {
    BirthYearAgeGateView::RegisterDelegates();
    // Its close buttons lead on by their notifications, not by the gate's "CLOSE".
    if (m_UI) {
        m_UI->SetCloseButtonAction({});
    }
}

void AdvertisementAgeGate::OnFailed() {
    BirthYearAgeGateView::OnFailed();
    if (ConfiguredFlag(EXIT_ON_FAIL_KEY, true)) {
        // The refusal is saved here because quitting bypasses GoOn, which would otherwise save it.
        SaveManager::Instance().Save(PASSED_ADVERTISEMENT_AGEGATE_KEY, false);
        Application::Current().RequestQuit();
        return;
    }
    GoOn(false);
}

void AdvertisementAgeGate::OnSuccess() {
    BirthYearAgeGateView::OnSuccess();
    GoOn(true);
}

void AdvertisementAgeGate::GoOn(bool hasPassed) {
    // The first outcome wins: later calls can neither replace the result saved here nor trigger
    // the next view again.
    if (m_HasMovedOn) {
        return;
    }
    m_HasMovedOn = true;
    m_SkipAdCheck = false;
    SaveManager::Instance().Save(PASSED_ADVERTISEMENT_AGEGATE_KEY, hasPassed);
    FlowManager::Instance().TriggerAction(NextViewKey(), nullptr, {}, eSceneLoadMode::Additive);
}

} // namespace Orvik::Advertisements::Views
