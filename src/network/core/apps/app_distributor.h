#pragma once

#include <string>

#include "core/values/loose_table.h"
#include "engine/base/event.h"

/// Opens an app's product page in a store. `appIdentifier` is the store's id of the app.
class IAppDistributor {
public:
    virtual ~IAppDistributor() = default;

    virtual void OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) = 0;
    virtual void OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) = 0;
    virtual void PreloadProductPage(const std::string& appIdentifier, LooseTable* parameters) = 0;
    [[nodiscard]] virtual bool StoreViewActive() const = 0;
    /// True on opening; raised by in-app store views.
    virtual Event<bool>& StoreViewOpened() = 0;
};

/// The base of the stores. A missing argument throws `std::invalid_argument` naming it.
class AppDistributor : public IAppDistributor {
public:
    [[nodiscard]] bool StoreViewActive() const override { return false; }
    /// One event shared by every distributor.
    Event<bool>& StoreViewOpened() override;

    /// Opens an address with the system's handler, never through a shell; only HTTP(S) and store addresses.
    static void OpenUrl(const std::string& url);
};

/// The store this game uses.
class GooglePlay : public AppDistributor {
public:
    static constexpr std::string_view STORE_HOST = "https://play.google.com";
    static constexpr std::string_view PAGE_PATH = "/store/apps/details";

    void OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) override;
    void OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) override;
    void PreloadProductPage(const std::string& appIdentifier, LooseTable* parameters) override {}

    /// The page's address, with the identifier and the three campaign parameters percent-encoded.
    static std::string ProductPageUrl(const std::string& appIdentifier, const LooseTable& parameters);
};

class AmazonAppStore : public AppDistributor {
public:
    void OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) override;
    void OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) override;
    void PreloadProductPage(const std::string& appIdentifier, LooseTable* parameters) override {}

    static std::string ProductPageUrl(const std::string& appIdentifier);
};

class AppleAppStore : public AppDistributor {
public:
    static constexpr std::string_view STORE_HOST = "https://apps.apple.com";

    void OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) override;
    void OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) override;
    /// Only writes "mt" and "pt" into the caller's table.
    void PreloadProductPage(const std::string& appIdentifier, LooseTable* parameters) override;

    static std::string ProductPageUrl(const LooseTable& parameters);

private:
    static void SetProviderParameters(LooseTable& parameters);
};
