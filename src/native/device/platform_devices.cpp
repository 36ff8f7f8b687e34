/*
 * Decides for each platform whether the device is internal, what it is called and where its log
 * lines go. Android accepts either a telling name or a marker file, iOS goes by the name alone,
 * and the editor refuses the question.
 */
#include "native/device/platform_devices.h"

#include <stdexcept>

#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "engine/platform/device_facts.h"
#include "native/utilities/utils.h"

namespace {

constexpr const char* MARKER_FOLDER = ".OrvikGameFiles";
constexpr const char* MARKER_FILE = "internaldevice.json";

bool NamesTheMaker(std::string_view deviceName) {
    // Lower-casing first makes the match ignore case, and the word may stand anywhere: "Test ORVIK
    // 3" matches.
    return Strings::Contains(Strings::ToLower(deviceName), "orvik");
}

} // namespace

void IDevice::SetIsInternal(bool) {
    throw std::logic_error("A device cannot be made internal from inside the game.");
}

bool AndroidDevice::HasOrvikGameFile(const std::string& fileName) {
    return Utils::HasInternalFile(MARKER_FOLDER, fileName);
}

bool AndroidDevice::IsInternal() const {
    // The file is looked up only when the name does not match.
    return NamesTheMaker(Name()) || HasOrvikGameFile(MARKER_FILE);
}

std::string AndroidDevice::Name() const {
    return Utils::GetDeviceName();
}

void AndroidDevice::Log(std::string_view message) const {
    Deorvik::Log("AndroidDevice", message);
}

std::string AndroidDevice::ToString() const {
    // The marker file is reported separately, so the text shows whether the name or the file made
    // the device internal.
    return fmt::format("AndroidDevice (Name=\"{}\", IsInternal={}, InternalFile={})", Name(),
                       Invariant::ToString(IsInternal()), Invariant::ToString(HasOrvikGameFile(MARKER_FILE)));
}

bool iOSDevice::IsInternal() const {
    return NamesTheMaker(Name());
}

std::string iOSDevice::Name() const {
    return Utils::GetDeviceName();
}

void iOSDevice::Log(std::string_view message) const {
    // Goes through Utils to the console, where the other two devices use Deorvik.
    Utils::SendLogsToConsole("iOSDevice", message);
}

std::string iOSDevice::ToString() const {
    return fmt::format("iOSDevice (Name=\"{}\", IsInternal={})", Name(), Invariant::ToString(IsInternal()));
}

bool EditorDevice::IsInternal() const {
    // Code that may run in the editor must rule it out before asking.
    throw std::logic_error("The editor is not a device.");
}

std::string EditorDevice::Name() const {
    return DeviceFacts::Current().name;
}

void EditorDevice::Log(std::string_view message) const {
    Deorvik::Log("EditorDevice", message);
}
