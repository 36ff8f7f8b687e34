/*
 * Checks the inputs and the configuration, posts the user properties as JSON and reports the
 * outcome through Completed. Refusals raise that event from within RequestUserProperty itself, so
 * listeners must be attached before the call.
 */
#include "network/core/orvik_network_api.h"

#include "core/json/orvik_json.h"
#include "engine/base/log.h"
#include "engine/platform/encoding.h"
#include "engine/platform/http.h"
#include "native/device/device.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_service.h"

#include <fmt/format.h>

namespace {

constexpr float REQUEST_TIMEOUT_SECONDS = 30.0f;
constexpr std::string_view REFUSED_ANSWER = "{}";

} // namespace

bool OrvikNetworkAPI::IsInternalDevice() {
    return Device::IsInternal();
}

void OrvikNetworkAPI::Refuse(std::string_view message) {
    Log::Error("{}", message);
    Completed.Raise(Boxed(std::string(REFUSED_ANSWER)));
}

void OrvikNetworkAPI::RequestUserProperty(LooseTable* userProperty, const std::string& orvikID,
                                          const std::string& appName) {
    if (!userProperty) {
        Refuse("user property not assigned");
        return;
    }
    if (orvikID.empty()) {
        Refuse("Orvik ID not assigned");
        return;
    }
    if (appName.empty()) {
        Refuse("AppName not assigned");
        return;
    }
    // Set after the argument checks and before encoding: a call refused for a missing argument
    // leaves the table unchanged, and the flag is part of the body. It is sent as text, not as a
    // boolean.
    userProperty->Set("is_dev", std::string(IsInternalDevice() ? "true" : "false"));
    // The table is copied into a shared one for Boxed, so the request keeps no pointer to the
    // caller's table. If encoding gives nothing, an empty object is sent.
    const std::string body =
        OrvikJson::jsonEncode(Boxed(std::make_shared<LooseTable>(*userProperty)), true).value_or("{}");
    const OrvikNetworkConfiguration* configuration = OrvikNetworkService::Configuration();
    if (!configuration || configuration->BaseAPIURL().empty()) {
        Refuse("url unassigned");
        return;
    }
    if (configuration->APIKey().empty()) {
        Refuse("apiKey unassigned");
        return;
    }
    HttpRequest request;
    // The name and the id are escaped, so that neither can add parameters of its own.
    request.url = fmt::format("{}?app={}&id={}", configuration->BaseAPIURL(), Encoding::PercentEncode(appName),
                              Encoding::PercentEncode(orvikID));
    request.method = "POST";
    request.headers = {{"x-api-key", configuration->APIKey()}, {"Content-Type", "application/json"}};
    request.body = body;
    request.timeoutSeconds = REQUEST_TIMEOUT_SECONDS;
    Http::Send(std::move(request),
               {this, [this](const HttpResponse& response) {
                    // A failure passes on the error text or, if there is none, a status line:
                    // status 503 becomes "HTTP/1.1 503". An empty body gives an empty Boxed, which
                    // listeners must be ready for.
                    if (response.Failed()) {
                        Completed.Raise(Boxed(response.error.empty() ? "HTTP/1.1 " + std::to_string(response.status)
                                                                     : response.error));
                    } else if (response.body.empty()) {
                        Completed.Raise(Boxed());
                    } else {
                        Completed.Raise(OrvikJson::jsonDecode(response.body));
                    }
                }});
}
