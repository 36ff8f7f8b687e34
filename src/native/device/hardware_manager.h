/*
 * Answers questions about the running device from values stored in one object. The private
 * detection methods are there to fill the fields, and the small predicates work out their answers
 * from those fields at each call. The memory, resolution and tablet tests therefore follow
 * whatever detection stored, and the member defaults apply until it has run.
 */
#pragma once

#include <string>

#include "core/values/ordered_map.h"
#include "engine/base/per_app.h"
#include "engine/base/ref.h"
#include "native/device/device_type.h"

/// What kind of device the game runs on. Memory, screen class, ratio and locale are measured once, on first use.
class HardwareManager : public Referable {
public:
    enum class eScreenResolutionType { REZ_1X, REZ_2X, REZ_4X };

    static constexpr float TABLET_MIN_SIZE = 6.0f;
    static constexpr int RESOLUTION_BASE_1X = 480;
    static constexpr int RESOLUTION_BASE_2X = 1536;
    static constexpr const char* DEFAULT_LOCALE = "en_US";
    static constexpr const char* DEFAULT_LANGUAGE = "EN";
    // The ratios are cut to four decimals, so compare them with ScreenRatio by a tolerance: 1920 /
    // 1080 gives 1.77777..., which is not equal to 1.7777f.
    static constexpr float RATIO_16_9 = 1.7777f;
    static constexpr float RATIO_3_2 = 1.5f;
    static constexpr float RATIO_4_3 = 1.3333f;

    static HardwareManager& Instance();
    static bool IsInstanceNull();

    DeviceType HardwareDeviceType() const { return m_DeviceType; }
    bool IsInternalDevice() const;
    bool IsIPhoneOrIPod() const;
    bool DeviceHasCamera() const;
    /// The player's private id.
    const std::string& UUID() const { return m_UUID; }

    // Takes a device type, while the method below takes megabytes; their names differ by a single
    // letter.
    bool IsWorstOrEqualtInMemoryThen(DeviceType type) const;
    /// In megabytes.
    bool IsWorstOrEqualInMemoryThen(int memorySize) const { return memorySize >= m_HardwareMemory; }
    // The limit is inclusive, so the iPhone4S itself counts as low-end.
    bool IsLowEndDevice() const { return IsWorstOrEqualtInMemoryThen(DeviceType::iPhone4S); }

    /// The long side over the short one.
    float ScreenRatio() const { return m_ScreenRatio; }
    eScreenResolutionType ScreenResolutionType() const { return m_ScreenResolutionType; }
    bool IsRunning1xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_1X; }
    bool IsRunning2xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_2X; }
    bool IsRunning4xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_4X; }
    bool IsPortrait() const;
    /// The diagonal, in inches.
    float GetDeviceScreenSize() const;
    // The comparison is strict: a diagonal of exactly 6.0 inches is not a tablet, 6.1 is.
    bool IsTablet() const { return GetDeviceScreenSize() > TABLET_MIN_SIZE; }

    /// As in "en_US" or "zh_Hans_CN".
    const std::string& HardwareLocale() const { return m_HardwareLocale; }
    std::string HardwareLanguage() const { return DEFAULT_LANGUAGE; }

    std::string GetOSVersion() const;
    float iOSVersion() const;
    OrderedMap<std::string, std::string> GetDeviceInfo() const;

private:
    // The constructor is private, so PerApp needs this friendship to create the object.
    friend class PerApp<HardwareManager>;

    HardwareManager() = default;

    void DetectHardwareInfo();
    void DetectScreen();

    eScreenResolutionType m_ScreenResolutionType = eScreenResolutionType::REZ_1X;
    float m_ScreenRatio = 1.0f;
    std::string m_HardwareLocale = DEFAULT_LOCALE;
    // While this is still 0, the memory test in megabytes holds for any size from 0 up, for
    // example 512 >= 0.
    int m_HardwareMemory = 0;
    DeviceType m_DeviceType = DeviceType::Android;
    std::string m_UUID;
};
