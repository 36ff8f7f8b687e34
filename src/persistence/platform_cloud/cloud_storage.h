/*
 * Defines the calls for keeping values in a player's cloud account, with two implementations that
 * store nothing. The default one answers Load with the caller's own default and takes its Sync
 * result from IsCloudAvailable, so the Android one changes that single answer. CloudStorage picks
 * the Android one at compile time.
 */
#pragma once

#include <string>
#include <string_view>

/// A key-value store that the platform keeps in step between the player's devices.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual void Init() = 0;
    virtual bool Sync() = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    // The value's static type picks the overload, here and in Load. A string literal would go to
    // bool, because pointer to bool is a built-in conversion and beats building a std::string;
    // pass a std::string for text.
    virtual void Save(std::string_view key, bool value) = 0;
    virtual void Save(std::string_view key, int value) = 0;
    virtual void Save(std::string_view key, float value) = 0;
    virtual void Save(std::string_view key, const std::string& value) = 0;
    virtual bool Load(std::string_view key, bool defaultValue) const = 0;
    virtual int Load(std::string_view key, int defaultValue) const = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual std::string Load(std::string_view key, const std::string& defaultValue) const = 0;
    virtual void ClearCloudAccount() = 0;
};

/// Takes everything and keeps nothing.
class CloudStorageService_Default : public ICloudStorageService {
public:
    virtual bool IsCloudAvailable() const { return true; }

    void Init() override {}
    // Goes through the virtual call, so a subclass changes the result by overriding
    // IsCloudAvailable alone.
    bool Sync() override { return IsCloudAvailable(); }
    // Agrees with Load, which gives the default even right after a Save of the same key.
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, bool) override {}
    void Save(std::string_view, int) override {}
    void Save(std::string_view, float) override {}
    void Save(std::string_view, const std::string&) override {}
    bool Load(std::string_view, bool defaultValue) const override { return defaultValue; }
    int Load(std::string_view, int defaultValue) const override { return defaultValue; }
    float Load(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string Load(std::string_view, const std::string& defaultValue) const override { return defaultValue; }
    void ClearCloudAccount() override {}
};

/// Android has no such store, and says so.
class CloudStorageService_Android : public CloudStorageService_Default {
public:
    bool IsCloudAvailable() const override { return false; }
};

/// The running platform's service.
using CloudStorage = CloudStorageService_Android;
