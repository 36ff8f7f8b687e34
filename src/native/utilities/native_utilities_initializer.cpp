/*
 * Starts the native utilities: it checks free storage first, then starts native audio and the
 * search ad listener if the settings ask for them. Too little space leads to an alert instead, and
 * the module reports its failure from that alert's button.
 */
#include "native/utilities/native_utilities_initializer.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "native/device/native_app.h"
#include "native/utilities/native_popup_proxy.h"
#include "native/utilities/search_ad_attribution_details_listener.h"
#include "native/utilities/utils.h"

// The alert lives on a scene object of its own, which NativePopupProxy removes once the button has
// been pressed and `onConfirm` has run.
void NativeUtilitiesInitializer::ShowInsufficientFreeSpaceDialog(const NativeUtilitiesSettings& settings,
                                                                 const Callback<>& onConfirm) {
    // The key doubles as the default text, so an alert shown without localization still says
    // something: the title key "Error" reads as "Error".
    const auto localized = [](const std::string& key) { return GetLocalizedText(key, key); };
    auto& alert = SceneObject::Create("NativePopupProxy").AddComponent<NativePopupProxy>();
    alert.SetMessage(localized(settings.StorageErrorMessageKey()));
    alert.SetTitle(localized(settings.StorageErrorTitleKey()));
    alert.SetButton(0, localized(settings.StorageErrorButtonKey()), onConfirm);
    alert.Show();
}

// The service may not be registered yet this early, hence the null check.
std::string NativeUtilitiesInitializer::GetLocalizedText(const std::string& key, const std::string& defaultValue) {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    return localization != nullptr ? localization->GetText(key, defaultValue) : defaultValue;
}

void NativeUtilitiesInitializer::InitializeModule() {
    if (Utils::GetAvailableFreeSpace() < m_Settings->RequiredFreeSpace()) {
        ShowInsufficientFreeSpaceDialog(*m_Settings, {this, [this] { OnFailure(); }});
        // Neither success nor failure has been reported at this point; startup waits until the
        // player confirms.
        return;
    }
    if (m_Settings->IsNativeAudioEnabled()) {
        NativeAudio::Init();
    }
    if (m_Settings->IsSearchAdAttributionEnabled()) {
        SearchAdAttributionDetailsListener::PrewarmInstance();
    }
    OnSuccess();
}

bool NativeUtilitiesInitializer::IsModuleInitialized() const {
    return !SearchAdAttributionDetailsListener::IsInstanceNull();
}
