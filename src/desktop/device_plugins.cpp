/*
 * Answers the game's questions about the device, its language and the app itself. Some answers are
 * fixed when they are installed; the others are worked out at each call from the device facts, the
 * screen, the clock or the microphone. Language tags go out with hyphens, and a tag that comes
 * back with a price is turned into ICU's underscored form before ICU writes the amount.
 */
#include "desktop/device_plugins.h"

#include <array>

#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include "desktop/desktop_plugin.h"
#include "engine/audio/microphone.h"
#include "engine/base/strings.h"
#include "engine/platform/app_info.h"
#include "engine/platform/device_facts.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace {

/// Recent enough for the game to take every modern path.
constexpr int API_LEVEL = 33;
constexpr int NO_CAMERA = 0;
constexpr int LANDSCAPE = 0;
constexpr int PORTRAIT = 1;
constexpr int LONGEST_PRICE = 128;

const DeviceFacts& Facts() {
    return DeviceFacts::Current();
}

/// "zh_TW_#Hant" gives "zh-Hant-TW".
std::string LocaleTag() {
    const std::string& locale = Facts().locale;
    // The script is taken as all that follows the "#", so it must come last in the locale.
    const std::size_t scriptMark = locale.find('#');
    std::vector<std::string> subtags = {Facts().LanguageCode(),
                                        scriptMark != std::string::npos ? locale.substr(scriptMark + 1) : "",
                                        Facts().RegionCode()};
    // A missing part would leave a doubled or stray hyphen: without a script, "en", "" and "US"
    // give "en-US".
    std::erase(subtags, "");
    return Strings::Join(subtags, "-");
}

// The tag "en" is filled out to "en_Latn_US", whose region makes the price one in US dollars.
std::string FormatCurrency(const std::string& localeTag, double amount) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU writes no closing zero when a result exactly fills the capacity it is given. The arrays
    // here start zeroed and are passed as one shorter than they are, so their last element still
    // ends the string.
    std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
    // The currency follows from the region, which a bare language leaves to be guessed.
    uloc_addLikelySubtags(Strings::Replace(localeTag, "-", "_").c_str(), locale.data(), locale.size() - 1, &status);
    // ICU calls do nothing once the status holds a failure, so a format that could not be opened
    // is not used, and the one check at the end covers all the steps.
    const icu::LocalUNumberFormatPointer format(unum_open(UNUM_CURRENCY, nullptr, 0, locale.data(), nullptr, &status));

    std::array<UChar, LONGEST_PRICE> price{};
    std::array<char, LONGEST_PRICE> text{};
    unum_formatDouble(format.getAlias(), amount, price.data(), LONGEST_PRICE - 1, nullptr, &status);
    u_strToUTF8(text.data(), LONGEST_PRICE - 1, nullptr, price.data(), -1, &status);
    // After any failure the amount goes out without a currency: 4.5 gives "4.50".
    return U_SUCCESS(status) ? text.data() : fmt::format("{:.2f}", amount);
}

// Methods under Fixed accept any arguments, and those without a value do nothing; the ones under
// On throw when the number of arguments differs. The uptime is cut to a whole number: a RealNow of
// 2.5 gives 2500.
void InstallUtilities() {
    DesktopPlugin("com.NativeUtilities.Utils.Utils")
        .Fixed("GetApplicationName", AppInfo::NAME)
        .Fixed("GetApplicationVersion", AppInfo::VERSION)
        .Fixed("GetApplicationVersionCode", std::to_string(AppInfo::VERSION_CODE))
        .On("GetDeviceName", [] { return Facts().name; })
        .On("GetDeviceArchitecture", [] { return Facts().architecture; })
        .Fixed("GetDeviceAPILevel", API_LEVEL)
        .On("GetDeviceAPICodename", [] { return Facts().operatingSystem; })
        .On("GetDeviceUptime", [] { return static_cast<std::int64_t>(Time::RealNow() * 1000.0); })
        .On("getUserCountry", [] { return Facts().RegionCode(); })
        .Fixed("GetDeviceCameraAvailability", NO_CAMERA)
        .Fixed("CheckIfPrimaryCameraAvailable", false)
        .On("DeviceHasMicrophone", [] { return Microphone::Current().IsPresent(); })
        .Fixed("GetDeviceVolume", 1.0f)
        .Fixed("GetDeviceAudioSource", "Speaker")
        .Fixed("HideSystemUI")
        .Fixed("OpenSettings")
        // The system's answer to the back button is to put the app away.
        .On("TriggerAndroidBackButton", [] { Application::Current().RequestQuit(); });
}

} // namespace

void InstallDevicePlugins() {
    InstallUtilities();
    DesktopPlugin("com.HardwareManager.OrvikHardwareManager").On("GetHardwareLocale", [] { return Facts().locale; });
    // The arguments of formatCurrency must be held as exactly a string and a double, since they
    // are taken out by type and not converted.
    DesktopPlugin("com.Orvik.Localization.Localization")
        .On("getLocaleID", LocaleTag)
        .On("formatCurrency", FormatCurrency);
    // Registered directly, so arguments are ignored where On would refuse them. A square screen
    // counts as landscape: 720 by 1280 gives 1, 1080 by 1080 gives 0.
    Plugins::Register("com.Core.OrientationInfo", "GetScreenOrientation",
                      [](const PluginArguments&) { return Screen::Width() < Screen::Height() ? PORTRAIT : LANDSCAPE; });
    // DesktopPermissions::Install adds checkSelfPermission under this same class name, so the
    // method names of the two must stay distinct.
    DesktopPlugin("android.app.Activity")
        .Fixed("getPackageName", AppInfo::IDENTIFIER)
        .Fixed("getVersionCode", AppInfo::VERSION_CODE)
        .Fixed("getClassName", AppInfo::NAME);
}
