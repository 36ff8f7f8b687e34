/*
 * Opens an app's page in one of three stores: it checks the arguments, builds the address and
 * hands it to the system or to the native utilities. Google Play and Apple read a table of
 * parameters, while Amazon needs only the identifier. Opening a preloaded page takes the same path
 * as a plain opening.
 */
#include "network/core/apps/app_distributor.h"

#include "engine/base/per_app.h"
#include "engine/platform/encoding.h"
#include "engine/platform/system_opener.h"
#include "native/utilities/utils.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_service.h"
#include "telemetry/orvik_telemetry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr std::string_view CAMPAIGN = "utm_campaign";
constexpr std::string_view MEDIUM = "utm_medium";
constexpr std::string_view SOURCE = "utm_source";
constexpr std::string_view AMAZON_PAGE = "amzn://apps/android?p={0}";

// Gives the event a type of its own, by which PerApp can look it up.
struct StoreViewEvent {
    Event<bool> opened;
};

// For a null table the message ends in "Parameter name: parameters"; an empty identifier is
// reported in the same words under its own name.
void Require(bool isPresent, const char* argument) {
    if (!isPresent) {
        throw std::invalid_argument(fmt::format("Value cannot be null. Parameter name: {}", argument));
    }
}

/// A required parameter, as text; its absence is the caller's error.
std::string Parameter(const LooseTable& parameters, std::string_view key) {
    const Boxed value = parameters.Get(key);
    if (value.IsNull()) {
        throw std::invalid_argument(fmt::format("The parameter {} is missing.", key));
    }
    return value.ToString();
}

} // namespace

Event<bool>& AppDistributor::StoreViewOpened() {
    return PerApp<StoreViewEvent>::Get().opened;
}

void AppDistributor::OpenUrl(const std::string& url) {
    SystemOpener::Open(url);
}

// An identifier com.example.app with the campaign a&b gives
// "?id=com.example.app&utm_campaign=a%26b" and so on. Any of the three campaign parameters that is
// missing throws.
std::string GooglePlay::ProductPageUrl(const std::string& appIdentifier, const LooseTable& parameters) {
    // The identifier and the tokens come from downloaded configurations: escape them, so that none can add
    // parameters of its own or leave the store's page.
    return fmt::format("{}{}?id={}&utm_campaign={}&utm_medium={}&utm_source={}", STORE_HOST, PAGE_PATH,
                       Encoding::PercentEncode(appIdentifier), Encoding::PercentEncode(Parameter(parameters, CAMPAIGN)),
                       Encoding::PercentEncode(Parameter(parameters, MEDIUM)),
                       Encoding::PercentEncode(Parameter(parameters, SOURCE)));
}

void GooglePlay::OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    Require(!appIdentifier.empty(), "appIdentifier");
    Require(parameters != nullptr, "parameters");
    // Built before the logging and the opening, so a missing parameter throws with neither done.
    const std::string url = ProductPageUrl(appIdentifier, *parameters);
    OrvikTelemetry::LogDebug("DEBUG", {{"url", url}});
    Utils::OpenGoogleStore(url);
}

void GooglePlay::OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    OpenProductPage(appIdentifier, parameters);
}

std::string AmazonAppStore::ProductPageUrl(const std::string& appIdentifier) {
    // The pattern is wrapped in fmt::runtime, so it is checked against its argument when the call
    // runs, not at compile time.
    return fmt::format(fmt::runtime(AMAZON_PAGE), Encoding::PercentEncode(appIdentifier));
}

// The table is not read and may be null. Utils::OpenAmazonStore has an empty body on this
// platform, so a valid call opens nothing.
void AmazonAppStore::OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    Require(!appIdentifier.empty(), "appIdentifier");
    Utils::OpenAmazonStore(ProductPageUrl(appIdentifier));
}

void AmazonAppStore::OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    OpenProductPage(appIdentifier, parameters);
}

// Replaces whatever the caller had under "mt" and "pt". Without a network configuration, "pt" gets
// the default token.
void AppleAppStore::SetProviderParameters(LooseTable& parameters) {
    const OrvikNetworkConfiguration* configuration = OrvikNetworkService::Configuration();
    parameters.Set("mt", std::string("8"));
    parameters.Set("pt", configuration ? configuration->ProviderToken()
                                       : std::string(OrvikNetworkConfiguration::DEFAULT_PROVIDER_TOKEN));
}

std::string AppleAppStore::ProductPageUrl(const LooseTable& parameters) {
    return fmt::format("{}/app/id{}", STORE_HOST, Encoding::PercentEncode(Parameter(parameters, "id")));
}

// The page comes from the "id" entry of the table, not from appIdentifier, so the caller has to
// fill it in. The provider values are written first and remain in the table even if a missing "id"
// then throws.
void AppleAppStore::OpenProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    Require(parameters != nullptr, "parameters");
    SetProviderParameters(*parameters);
    OpenUrl(ProductPageUrl(*parameters));
}

void AppleAppStore::OpenPreloadedProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    OpenProductPage(appIdentifier, parameters);
}

// OpenProductPage writes the same values again, so an opening does not depend on this call.
void AppleAppStore::PreloadProductPage(const std::string& appIdentifier, LooseTable* parameters) {
    Require(parameters != nullptr, "parameters");
    SetProviderParameters(*parameters);
}
