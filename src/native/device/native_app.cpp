/*
 * Registers a component's object with the Android plug-in and finds a country code for the player.
 */
#include "native/device/native_app.h"

#include "engine/platform/device_facts.h"
#include "engine/platform/plugins.h"
#include "engine/scene/component.h"
#include "native/utilities/utils.h"

void NativeApp::SetListener(const Component& component) {
    // Only the object's name crosses over, so the object should keep that name afterwards.
    PluginClass("com.NativeUtilities.OrvikEngineInterface").Call("RegisterCallback", component.Owner().Name());
}

std::string NativeLocale::GetCountryCode() {
    const std::string country = Utils::GetUserCountry();
    return country.empty() ? DeviceFacts::Current().LanguageCode() : country;
}
