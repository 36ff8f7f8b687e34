/*
 * Declares the common device interface and its three platforms, so that callers can ask for the
 * name, the internal state and the validation rule without knowing which one they hold.
 */
#pragma once

#include <string>
#include <string_view>

/// How one platform tells an internal test device.
class IDevice {
public:
    // Lets a device be deleted correctly through an IDevice pointer.
    virtual ~IDevice() = default;

    virtual bool IsInternal() const = 0;
    /// No platform allows it: throws `std::logic_error`.
    void SetIsInternal(bool isInternal);
    // Pure, so each new platform has to choose; of the three here only Android says true.
    virtual bool UseNetworkValidation() const = 0;
    virtual std::string Name() const = 0;
    virtual void Log(std::string_view message) const = 0;
};

class AndroidDevice : public IDevice {
public:
    // Static, so a file can be looked for without a device object.
    static bool HasOrvikGameFile(const std::string& fileName);

    bool IsInternal() const override;
    bool UseNetworkValidation() const override { return true; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    // Not part of IDevice: it needs the concrete type, and EditorDevice has none.
    std::string ToString() const;
};

class iOSDevice : public IDevice {
public:
    bool IsInternal() const override;
    bool UseNetworkValidation() const override { return false; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    std::string ToString() const;
};

class EditorDevice : public IDevice {
public:
    /// The question makes no sense there: throws `std::logic_error`.
    bool IsInternal() const override;
    bool UseNetworkValidation() const override { return false; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
};
