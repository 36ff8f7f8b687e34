#include "native/deep_links/deep_link_handler.h"

#include <algorithm>
#include <map>

#include "core/logging/deorvik.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "native/deep_links/deep_link_uri.h"

namespace DeepLinkHandler {
namespace {

constexpr std::string_view DEBUG_TAG = "DeepLinkHandler";

using Handlers = std::vector<DeepLinkHandlerInfo>;
using HostDictionary = std::map<std::string, Handlers>;
struct SchemeDictionary : std::map<std::string, HostDictionary> {};

const DeepLinkHandlerInfo* FindOverriding(const Handlers& handlers) {
    const auto handler = std::ranges::find_if(handlers, &DeepLinkHandlerInfo::IsOverridingHandler);
    return handler != handlers.end() ? &*handler : nullptr;
}

const DeepLinkHandlerInfo* FindWithParameters(const Handlers& handlers, std::size_t count) {
    const auto handler = std::ranges::find(handlers, count, &DeepLinkHandlerInfo::NbParameters);
    return handler != handlers.end() ? &*handler : nullptr;
}

/// Null, with the reason logged, for a link that nobody serves.
const Handlers* VerifyUri(const DeepLinkUri& uri, std::string_view text) {
    const SchemeDictionary& schemes = PerApp<SchemeDictionary>::Get();
    if (!uri.isWellFormed) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Received malformed deep link URI ({0}).", text);
    } else if (!schemes.contains(uri.scheme)) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Received deep link URI with an unexpected scheme ({0}).", text);
    } else if (!schemes.at(uri.scheme).contains(uri.host)) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Received deep link URI with an unexpected host ({0}).", text);
    } else {
        return &schemes.at(uri.scheme).at(uri.host);
    }
    return nullptr;
}

/// A segment that cannot be converted is left out.
LooseList ConvertSegments(const DeepLinkHandlerInfo& handler, const std::vector<std::string>& segments) {
    LooseList arguments;
    if (segments.size() != handler.NbParameters()) {
        return arguments;
    }
    for (std::size_t index = 0; index < segments.size(); ++index) {
        try {
            arguments.push_back(handler.Parameters()[index](segments[index]));
        } catch (const std::exception& error) {
            Deorvik::LogError(DEBUG_TAG, error.what());
        }
    }
    return arguments;
}

void Route(const Handlers& handlers, const DeepLinkUri& uri, std::string_view text) {
    std::vector<std::string> segments = Strings::Split(uri.path, '/');
    std::erase(segments, "");
    const DeepLinkHandlerInfo* overriding = FindOverriding(handlers);
    const DeepLinkHandlerInfo* handler = overriding ? overriding : FindWithParameters(handlers, segments.size());
    if (handler == nullptr) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "No Handler for {0}://{1} takes {2} parameters!", uri.scheme, uri.host,
                                segments.size());
        return;
    }
    const LooseList arguments =
        overriding && handler->TakesOneText() ? LooseList(1, uri.path) : ConvertSegments(*handler, segments);
    if (arguments.size() != handler->NbParameters()) {
        Deorvik::LogErrorFormat(DEBUG_TAG,
                                "TargetParameterCountException: parameters do not match signature for Uri: {0}", text);
        return;
    }
    handler->InvokeMethod(arguments);
}

} // namespace

void Declare(DeepLinkHandlerInfo handler) {
    const std::optional<DeepLinkUri> uri = DeepLinkUri::Parse(handler.Declaration().Uri);
    if (!uri || uri->host.empty()) {
        return;
    }
    Handlers& handlers = PerApp<SchemeDictionary>::Get()[uri->scheme][uri->host];
    const std::string& name = handler.ClassAndMethodName();
    if (FindWithParameters(handlers, handler.NbParameters()) != nullptr) {
        Deorvik::LogErrorFormat(DEBUG_TAG,
                                "{0}://{1} already has a handler which takes {2} parameters! {3} will not be called!",
                                uri->scheme, uri->host, handler.NbParameters(), name);
        return;
    }
    if (FindOverriding(handlers) != nullptr) {
        Deorvik::LogErrorFormat(
            DEBUG_TAG, "{0}://{1} already has a handler that will get all parameters, so {2} will never be called",
            uri->scheme, uri->host, name);
        return;
    }
    if (handler.IsOverridingHandler() && !handlers.empty()) {
        Deorvik::LogErrorFormat(DEBUG_TAG,
                                "Adding handler {0} which will recieve all parameters, so {3} other handlers for "
                                "{1}://{2} will never be called.",
                                name, uri->scheme, uri->host, handlers.size());
    }
    handlers.push_back(std::move(handler));
}

void HandleUri(std::string_view uri) {
    if (uri.empty()) {
        return;
    }
    const std::string_view text = Strings::Trim(uri);
    const std::optional<DeepLinkUri> parsed = DeepLinkUri::Parse(text);
    if (!parsed) {
        Deorvik::LogError(DEBUG_TAG, "Invalid Uri Format");
    } else if (const Handlers* handlers = VerifyUri(*parsed, text)) {
        Route(*handlers, *parsed, text);
    }
}

} // namespace DeepLinkHandler
