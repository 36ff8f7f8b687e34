/*
 * Answers questions about the device's model, memory, screen, locale and system version. The first
 * call of Instance creates the object, measures the hardware and starts the network check; later
 * calls return the same object. Ratio, resolution class, locale and memory are stored then, while
 * orientation, screen size and versions are worked out at each call. Questions about the model
 * look m_DeviceType up in the tables below.
 */
#include "native/device/hardware_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/plugins.h"
#include "engine/render/screen.h"
#include "native/device/device.h"
#include "native/device/native_app.h"
#include "persistence/cloud/persistent_data.h"

namespace {

using enum DeviceType;

constexpr PluginClass PLUGIN("com.HardwareManager.OrvikHardwareManager");
constexpr std::string_view ANDROID_PREFIX = "Android OS ";

/// Megabytes for the models from the row before up to `last`, in the order of DeviceType.
struct MemoryClass {
    // Inclusive. The rows must rise by this value, because they are searched with lower_bound.
    DeviceType last;
    int megabytes;
};

constexpr MemoryClass MEMORY_CLASSES[] = {
    {iPodTouch2Gen, 128},      {iPad1Gen, 256}, {iPadMini1Gen, 512}, {iPhoneUnknown, 1024},
    {iPadPro10Inch1Gen, 2048}, {iPhoneX, 3072}, {iPadPro2Gen, 4096}, {Other, 1024},
};

constexpr DeviceType PHONE_DEVICES[] = {iPhone,        iPhone3G,        iPhone3GS,     iPhone4,       iPhone4S,
                                        iPhone5,       iPhone5c,        iPhone5s,      iPhone6,       iPhone6Plus,
                                        iPhoneUnknown, iPodTouch1Gen,   iPodTouch2Gen, iPodTouch3Gen, iPodTouch4Gen,
                                        iPodTouch5Gen, iPodTouchUnknown};

// Lists the exceptions, so a model that is missing here counts as having a camera.
constexpr DeviceType DEVICES_WITHOUT_CAMERA[] = {iPodTouch1Gen, iPodTouch2Gen, iPodTouch3Gen, iPad1Gen, AppleTV, Other};

/// The platform still calls Indonesian "in", and puts the script last: "zh_CN_#Hans" is "zh_Hans_CN".
std::string NormalizeLocale(std::string_view reported) {
    std::vector<std::string> parts = Strings::Split(Strings::Replace(reported, "#", ""), '_');
    if (!parts.empty() && parts[0] == "in") {
        parts[0] = "id";
    }
    // Only a locale of three parts is looked at for a script. The upper-case copy serves the test
    // alone, so "Hans" keeps its spelling; "in_ID" has two parts and just becomes "id_ID".
    const std::string script = parts.size() == 3 ? Strings::ToUpper(parts[2]) : "";
    if (script.ends_with("HANS") || script.ends_with("HANT")) {
        std::swap(parts[1], parts[2]);
    }
    return Strings::Join(parts, "_");
}

} // namespace

HardwareManager& HardwareManager::Instance() {
    // Has to be asked before Get, which creates the object.
    const bool isNew = IsInstanceNull();
    // Stored before it measures: loading the id starts the save manager, whose filters may ask for it again.
    HardwareManager& instance = PerApp<HardwareManager>::Get();
    // A nested call during the measuring finds the object in place and gets it partly filled,
    // instead of measuring again.
    if (isNew) {
        instance.DetectHardwareInfo();
        Device::UpdateStatus();
    }
    return instance;
}

bool HardwareManager::IsInstanceNull() {
    return PerApp<HardwareManager>::Find() == nullptr;
}

bool HardwareManager::IsInternalDevice() const {
    return Device::IsInternal();
}

bool HardwareManager::IsIPhoneOrIPod() const {
    return std::ranges::count(PHONE_DEVICES, m_DeviceType) > 0;
}

bool HardwareManager::DeviceHasCamera() const {
    return std::ranges::count(DEVICES_WITHOUT_CAMERA, m_DeviceType) == 0;
}

bool HardwareManager::IsWorstOrEqualtInMemoryThen(DeviceType type) const {
    // The same model counts as equal without a look at its memory.
    if (type == m_DeviceType) {
        return true;
    }
    // Finds the first row whose last model is not before the type: iPad1Gen itself gives 256, the
    // model after it 512. Limiting the type to Other, the last row, keeps the result from being
    // the end, which must not be read.
    const auto* memory = std::ranges::lower_bound(MEMORY_CLASSES, std::min(type, Other), {}, &MemoryClass::last);
    return IsWorstOrEqualInMemoryThen(memory->megabytes);
}

bool HardwareManager::IsPortrait() const {
    // A square screen is not portrait.
    return Screen::Width() < Screen::Height();
}

float HardwareManager::GetDeviceScreenSize() const {
    const float dpi = DeviceFacts::Current().dpi;
    // The diagonal in pixels over the dots per inch: 1080 by 1920 at 440 is about 2203 / 440, or 5
    // inches. A density of zero gives 1 instead of a division by zero.
    return dpi == 0.0f ? 1.0f : glm::length(Screen::Size()) / dpi;
}

std::string HardwareManager::GetOSVersion() const {
    const std::string& system = DeviceFacts::Current().operatingSystem;
    if (!Strings::Contains(system, ANDROID_PREFIX)) {
        return system;
    }
    // "Android OS 13 / API-33" leaves "13". Without a space, find returns npos and substr keeps
    // the whole rest.
    const std::string rest = Strings::Replace(system, ANDROID_PREFIX, "");
    return rest.substr(0, rest.find(' '));
}

// Gives the major version only: "iOS 16.4.1" is 16 and "iPhone OS 9.3" is 9. Text that does not
// parse as a number gives 0.
float HardwareManager::iOSVersion() const {
    const std::string& system = DeviceFacts::Current().operatingSystem;
    const std::string version = Strings::Replace(system, Strings::Contains(system, "iOS") ? "iOS " : "iPhone OS ", "");
    return Invariant::TryParseFloat(version.substr(0, version.find('.'))).value_or(0.0f);
}

OrderedMap<std::string, std::string> HardwareManager::GetDeviceInfo() const {
    const DeviceFacts& facts = DeviceFacts::Current();
    return {{"Model", facts.model},
            {"Operating System", facts.operatingSystem},
            {"Processor Count", std::to_string(facts.processorCount)},
            {"Processor Type", facts.processorType},
            {"Approximate Memory (MB)", std::to_string(facts.memoryMegabytes)},
            {"Country Code", NativeLocale::GetCountryCode()}};
}

void HardwareManager::DetectHardwareInfo() {
    DetectScreen();
    m_HardwareLocale = NormalizeLocale(PLUGIN.Call<std::string>("GetHardwareLocale"));
    m_HardwareMemory = DeviceFacts::Current().memoryMegabytes;
    // Comes last, so that whoever asks for the instance during the load finds screen, locale and
    // memory filled in.
    PersistentData::LoadData({this, [this] { m_UUID = PersistentData::PrivateId(); }});
}

void HardwareManager::DetectScreen() {
    // Taking the longer side first makes the result the same in both orientations: 1080 by 1920
    // and 1920 by 1080 both give about 1.78.
    const int longSide = std::max(Screen::Width(), Screen::Height());
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    // Converted before dividing, since whole numbers would cut 1.78 down to 1.
    m_ScreenRatio = static_cast<float>(longSide) / static_cast<float>(shortSide);
    // A side equal to a limit does not pass it. When neither limit is passed, the type keeps the
    // value it had.
    if (longSide > RESOLUTION_BASE_2X) {
        m_ScreenResolutionType = eScreenResolutionType::REZ_4X;
    } else if (longSide > RESOLUTION_BASE_1X) {
        m_ScreenResolutionType = eScreenResolutionType::REZ_2X;
    }
}
