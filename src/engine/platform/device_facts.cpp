/*
 * Gathers what the game can know about the machine. `MeasuredFacts` is kept per app and fills in
 * the identifier in any case, but names, processor, memory, locale and screen only when the app is
 * not headless. Network, storage and battery change while the game runs, so they are asked for at
 * each call, and a forced value, where there is one, takes their place. The language and region
 * are cut from the locale whenever they are needed.
 */
#include "engine/platform/device_facts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/app_info.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"

namespace {

constexpr std::size_t IDENTIFIER_BYTES = 16;
constexpr float USUAL_DESKTOP_DPI = 96.0f;

// Two codes stand for Norwegian. Chinese is not listed because its variant also depends on script
// and region, which `ChineseVariant` decides.
constexpr std::pair<std::string_view, eSystemLanguage> LANGUAGES[] = {
    {"ar", eSystemLanguage::ARABIC},     {"da", eSystemLanguage::DANISH},     {"de", eSystemLanguage::GERMAN},
    {"en", eSystemLanguage::ENGLISH},    {"es", eSystemLanguage::SPANISH},    {"fi", eSystemLanguage::FINNISH},
    {"fr", eSystemLanguage::FRENCH},     {"id", eSystemLanguage::INDONESIAN}, {"it", eSystemLanguage::ITALIAN},
    {"ja", eSystemLanguage::JAPANESE},   {"ko", eSystemLanguage::KOREAN},     {"nb", eSystemLanguage::NORWEGIAN},
    {"nl", eSystemLanguage::DUTCH},      {"no", eSystemLanguage::NORWEGIAN},  {"pl", eSystemLanguage::POLISH},
    {"pt", eSystemLanguage::PORTUGUESE}, {"ru", eSystemLanguage::RUSSIAN},    {"sv", eSystemLanguage::SWEDISH},
    {"tr", eSystemLanguage::TURKISH},
};

// For facts the game can do without: a missing file and an unreadable one both give an empty
// string. The identifier needs to tell these apart and uses `ReadIfThere`.
std::string ReadOrEmpty(const Files::Path& file) {
    try {
        return std::string(Strings::Trim(Files::ReadText(file)));
    } catch (const FileError&) {
        return {};
    }
}

/// What the file holds; none when it is not there. A file that is there but cannot be read throws.
std::optional<std::string> ReadIfThere(const Files::Path& file) {
    if (!Files::Exists(file)) {
        return std::nullopt;
    }
    std::string text(Strings::Trim(Files::ReadText(file)));
    // A blank file counts as not there, so the search for an id goes on.
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// Shortens the raw digest to 16 bytes first, which then make 32 hex digits. Changing the prefix,
// the hash or the length would give every device a new identifier.
std::string Digest(const std::string& source) {
    return Encoding::ToLowerHex(Crypto::Sha256(AppInfo::IDENTIFIER + source).substr(0, IDENTIFIER_BYTES));
}

/// The machine's id is private to it, so only a digest bound to this game is used. Where there is no such id, as in
/// many containers, one is made up and kept with the data that it signs. An id that is there but cannot be read must
/// not be replaced by a new one for good: all that it signed would be lost with it.
void FindIdentifier(DeviceFacts& facts) {
    const Files::Path madeUp = Folders::Data() / "device-id";
    std::optional<std::string> source;
    try {
        // The id made up earlier is read first, so that the identifier stays the same even if the
        // system gains an id of its own later.
        source = ReadIfThere(madeUp);
        if (!source) {
            source = ReadIfThere("/etc/machine-id");
        }
    } catch (const FileError& error) {
        Log::Error("The device's id could not be read ({}); the save file is left as it is, and what it would keep "
                   "is not kept in this run.",
                   error.what());
        facts.identifier = Digest(Crypto::NewUuid());
        facts.isIdentifierKnown = false;
        return;
    }
    if (!source) {
        source = Crypto::NewUuid();
        // The digest below uses the id in memory, so this run has an identifier even if the write
        // fails.
        Guarded("Keeping the device id", [&] { Files::Write(madeUp, *source); });
    }
    facts.identifier = Digest(*source);
}

std::string FindProcessorType() {
    for (const std::string& line : Strings::Split(ReadOrEmpty("/proc/cpuinfo"), '\n')) {
        if (line.starts_with("model name")) {
            // For a line without a colon, `find` gives `npos`, and adding 1 wraps it round to 0,
            // so the whole line is kept.
            return std::string(Strings::Trim(line.substr(line.find(':') + 1)));
        }
    }
    return {};
}

/// "pt_BR.UTF-8" gives "pt_BR"; empty for the C locale.
std::string FindLocale() {
    // This is the order of precedence that POSIX sets. A variable that is set but empty is passed
    // over, while "C" or "POSIX" ends the search with an empty result.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string_view setting = value;
            // Cuts off the encoding and any modifier, so "de_DE@euro" gives "de_DE". Without
            // either, the whole setting is kept.
            const std::string name(setting.substr(0, setting.find_first_of(".@")));
            return name == "C" || name == "POSIX" ? "" : name;
        }
    }
    return {};
}

float FindDpi() {
    float dpi = 0.0f;
    // The display is only asked once SDL's video part is running, and a failed call or a zero
    // falls back to the usual value.
    const bool isKnown = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0;
    return isKnown && dpi > 0.0f ? dpi : USUAL_DESKTOP_DPI;
}

// Leaves the value that the fact already has when nothing was found.
void KeepIfKnown(std::string& fact, const std::string& found) {
    if (!found.empty()) {
        fact = found;
    }
}

void Measure(DeviceFacts& facts) {
    if (utsname system{}; uname(&system) == 0) {
        facts.name = system.nodename;
        facts.operatingSystem = std::string(system.sysname) + " " + system.release;
        facts.architecture = system.machine;
    }
    KeepIfKnown(facts.model, ReadOrEmpty("/sys/class/dmi/id/product_name"));
    KeepIfKnown(facts.processorType, FindProcessorType());
    KeepIfKnown(facts.locale, FindLocale());
    facts.processorCount = SDL_GetCPUCount();
    facts.memoryMegabytes = SDL_GetSystemRAM();
    facts.dpi = FindDpi();
    // From here on the real network and battery are asked. A headless run does not come this far
    // and keeps the values that `DeviceFacts` starts with.
    facts.forcedReachability.reset();
    facts.forcedBattery.reset();
}

// The constructor reads the current application's options, so an application must exist by then.
struct MeasuredFacts {
    MeasuredFacts() {
        FindIdentifier(facts);
        if (!Application::Current().Options().isHeadless) {
            Measure(facts);
        }
    }

    DeviceFacts facts;
};

// The script outranks the region: "zh_HK_#Hans" is simplified although Hong Kong alone would mean
// traditional. Any other region, as in "zh_SG", gives simplified, and a bare "zh" leaves the
// variant open.
eSystemLanguage ChineseVariant(const std::string& locale, const std::string& region) {
    if (locale.ends_with("Hans")) {
        return eSystemLanguage::CHINESE_SIMPLIFIED;
    }
    if (locale.ends_with("Hant") || region == "TW" || region == "HK" || region == "MO") {
        return eSystemLanguage::CHINESE_TRADITIONAL;
    }
    return region.empty() ? eSystemLanguage::CHINESE : eSystemLanguage::CHINESE_SIMPLIFIED;
}

bool LeadsOutside(const ifaddrs& link) {
    const unsigned working = IFF_UP | IFF_RUNNING;
    const int family = link.ifa_addr != nullptr ? link.ifa_addr->sa_family : AF_UNSPEC;
    // Masking with all three flags and comparing with two demands a link that is up and running
    // and is not the loopback. The address may be null, which the line above turns into a family
    // that fails here.
    return (link.ifa_flags & (working | IFF_LOOPBACK)) == working && (family == AF_INET || family == AF_INET6);
}

eBatteryStatus StatusOf(SDL_PowerState state) {
    switch (state) {
    case SDL_POWERSTATE_ON_BATTERY:
        return eBatteryStatus::Discharging;
    case SDL_POWERSTATE_CHARGING:
        return eBatteryStatus::Charging;
    case SDL_POWERSTATE_CHARGED:
        return eBatteryStatus::Full;
    // Also covers a machine without a battery.
    default:
        return eBatteryStatus::Unknown;
    }
}

/// A data folder that could not be made is measured where it would be.
std::filesystem::space_info DataSpace() {
    Files::Path folder = Folders::Data();
    // Climbs towards the root until a folder exists. The root has no relative part, which ends the
    // loop even if nothing was found.
    while (!Files::FolderExists(folder) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    try {
        return Files::Space(folder);
    } catch (const FileError&) {
        // All sizes are then zero, so an unreadable disk counts as full.
        return {};
    }
}

} // namespace

DeviceFacts& DeviceFacts::Current() {
    return PerApp<MeasuredFacts>::Get().facts;
}

std::string DeviceFacts::LanguageCode() const {
    return locale.substr(0, locale.find('_'));
}

std::string DeviceFacts::RegionCode() const {
    const std::vector<std::string> parts = Strings::Split(locale, '_');
    // A locale may have a script but no region, as in "zh_#Hans"; the "#" keeps the script from
    // being taken for one.
    return parts.size() > 1 && !parts[1].starts_with('#') ? parts[1] : "";
}

eSystemLanguage DeviceFacts::Language() const {
    const std::string code = LanguageCode();
    if (code == "zh") {
        return ChineseVariant(locale, RegionCode());
    }
    const auto* known = std::ranges::find(LANGUAGES, code, [](const auto& entry) { return entry.first; });
    return known != std::end(LANGUAGES) ? known->second : eSystemLanguage::UNKNOWN;
}

eReachability DeviceFacts::NetworkReachability() const {
    if (forcedReachability) {
        return *forcedReachability;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return eReachability::None;
    }
    // Owns the whole list, so it is freed on both ways out of the loop; the single links must not
    // be freed.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, &freeifaddrs);
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        if (LeadsOutside(*link)) {
            // Judged from the machine's own links without contacting anything, so it does not
            // prove that a server can be reached.
            return eReachability::LocalNetwork;
        }
    }
    return eReachability::None;
}

std::int64_t DeviceFacts::FreeBytes() const {
    return forcedFreeBytes.value_or(static_cast<std::int64_t>(DataSpace().available));
}

std::int64_t DeviceFacts::TotalBytes() const {
    return static_cast<std::int64_t>(DataSpace().capacity);
}

BatteryReading DeviceFacts::Battery() const {
    if (forcedBattery) {
        return *forcedBattery;
    }
    constexpr float PERCENT = 100.0f;
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL gives -1 for an unknown charge, which is passed on as -1; otherwise 57 percent becomes
    // 0.57.
    return {StatusOf(state), percent < 0 ? -1.0f : static_cast<float>(percent) / PERCENT};
}
