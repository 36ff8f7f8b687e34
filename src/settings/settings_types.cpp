/*
 * Registers the component and configuration classes of the age gates, the settings screen, the
 * rating prompt and the legal popups with the type registry, and adds two launch hooks. It runs
 * straight through, area by area, each opened by a using directive. Those directives stay in force
 * to the end of the function, so names found in several areas need more qualification the further
 * down they stand. A new class needs its header included above and its name in one of the lists.
 */
#include "settings/settings_types.h"

#include "engine/scene/type_registry.h"
#include "settings/age_gates/access_code_age_gate.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_configuration.h"
#include "settings/age_gates/age_gate_view.h"
#include "settings/age_gates/legacy/legacy_age_gate_ui.h"
#include "settings/age_gates/legacy/legacy_age_gate_views.h"
#include "settings/age_gates/mixed_audience_age_gate.h"
#include "settings/age_gates/ui/age_gate_event_system_initializer.h"
#include "settings/age_gates/ui/age_gate_keypad.h"
#include "settings/age_gates/ui/age_gate_navigation_layout.h"
#include "settings/age_gates/ui/age_gate_view_ui.h"
#include "settings/credits/credits.h"
#include "settings/legal/legal_popup_configuration.h"
#include "settings/legal/legal_popup_ui.h"
#include "settings/legal/legal_requirements.h"
#include "settings/legal/legal_view.h"
#include "settings/preferences/settings_configuration.h"
#include "settings/preferences/text_configurations.h"
#include "settings/rate_this_app/rate_this_app_dialog.h"
#include "settings/rate_this_app/rate_this_app_initializer.h"
#include "settings/rate_this_app/rate_this_app_manager.h"
#include "settings/screen/buttons/age_gate_button_effects.h"
#include "settings/screen/buttons/esrb_tag.h"
#include "settings/screen/buttons/underline_resizer.h"
#include "settings/screen/info_menu_button.h"
#include "settings/screen/language_data.h"
#include "settings/screen/settings_navigation_layout.h"
#include "settings/screen/settings_sections.h"
#include "settings/screen/settings_view.h"
#include "settings/screen/settings_view_components.h"

void RegisterSettingsTypes(TypeRegistry& types) {
    using namespace OrvikStudios::AgeGates;

    // Configurations can stand alone here because the settings directives come later; below them
    // the short name would also find the one in Settings.
    types.Add<Configurations::AgeGateConfiguration, AccessCodeAgeGate>();
    types.Add<AgeGate, OrvikStudios::AgeGates::AgeGateView, UI::AgeGateViewUI, UI::AgeGateKeypad,
              UI::AgeGateKeypadButton, UI::AgeGateLabels, UI::ExitGateTitleText, ExitGateShirtGraphic,
              AgeGateEventSystemInitializer>();
    types.Add<MixedAudienceAgeGate, AgeGateNavigationLayout, OrvikStudios::AgeGates::AutoSelectCloseButton>();
    // The older gates keep their views and keypad under Legacy, apart from the types of similar
    // name above.
    types.Add<Legacy::Views::BirthYearAgeGateView, Legacy::Views::MultiplicationAgeGateView,
              Legacy::Views::SequenceAgeGateView, Legacy::Views::YearsAgeOldGateView, Legacy::UI::LegacyAgeGateKeypad,
              Legacy::UI::LegacyAgeGateLabels, Legacy::UI::LegacyAgeGateViewUI>();
    types.AddLaunchHook(&Initialization::AgeGateInitializer::OnApplicationLaunch);

    using namespace OrvikStudios::Settings::Configurations;
    types.Add<SettingsConfiguration, HelpConfiguration, CreditsConfiguration, PrivacyPolicyConfiguration,
              UserAgreementConfiguration, HelpAndFaqConfiguration>();
    // Added after the hook of the age gates; keep the two in this order unless the initializers
    // are known not to depend on each other.
    types.AddLaunchHook(&SettingsInitializer::OnApplicationLaunch);

    using namespace OrvikStudios::Settings;
    types.Add<SettingsView, SettingsHeader, SettingsVersionText, LanguageToggleButton>();
    // Lists the concrete rows only. SettingsSection, ToggleSwitchSection and TextSection are bases
    // and stay out; ToggleSwitchSection could not be created anyway, as its LoadState and
    // SaveState are pure virtual.
    types.Add<MusicSection, SoundEffectsSection, VoiceoversSection, LanguageSection, HowToPlaySection, CreditsSection,
              ResetSection, AdvertisementsSection>();
    types.Add<InfoMenuButton, SettingsNotchDodger, SwrveSandboxText, AdvertisementsSectionViewComponent,
              OrvikSettingsNavigationLayout, ESRBTag, UnderlineResizer, Credits>();
    // ESRBButtonEffect here and the one under Popup::UI in the last list are two separate classes,
    // so neither entry stands in for the other.
    types.Add<ButtonEffects::AgeGateButtonEffect, ButtonEffects::OpenUrlButtonEffect,
              ButtonEffects::PrivacyPolicyButtonEffect, ButtonEffects::UserAgreementButtonEffect,
              ButtonEffects::HelpAndFaqOpenUrlButtonEffect, ButtonEffects::ESRBButtonEffect,
              ButtonEffects::MoreAppsButtonEffect, ButtonEffects::RateThisAppButtonEffect>();

    using namespace OrvikStudios::RateThisApp;
    // Written out in full because Settings and RateThisApp each have a Configurations namespace
    // and both are open by now, which makes the short form ambiguous.
    types.Add<OrvikStudios::RateThisApp::Configurations::RateThisAppConfiguration, RateThisAppManager,
              RateThisAppSettings, RateThisAppInitializer, RateThisAppPromptStars, RateThisAppView>();

    using namespace Orvik::LegalRequirements;
    // Popup::UI is spelled out to keep these apart from the UI namespace used for the age gates.
    types.Add<LegalPopupConfiguration, LegalRequirementsSettings, LegalRequirementsInitializer, LegalView,
              LegalPromptView, Popup::UI::LegalLink, Popup::UI::OpenLinkButtonEffect, Popup::UI::ESRBButtonEffect,
              Popup::UI::TelemetryEventButtonEffect, Popup::UI::AdjustTextBasedOnLocale,
              Popup::UI::AspectRatioHeightScaler, Popup::UI::RelativeHeightScaler, Popup::UI::UIScaleToParent>();
}
