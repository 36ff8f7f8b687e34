/*
 * Gathers handler functions into a table by scheme, host and number of parameters, and calls the
 * one that fits a link. Classes have to be added first: the first call of Handlers, from Load or
 * from a link that parses, fixes the table for the run. HandleUri then parses the text, VerifyUri
 * finds the handlers of its host, Route picks one and BuildArguments converts the path segments
 * for it. The class list and the table share one HandlerTable, held by PerApp.
 */
#include "native/deep_links/deep_link_handler.h"

#include "core/logging/deorvik.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "native/deep_links/deep_link_uri.h"

namespace OrvikStudios::Utilities::DeepLinks {
namespace {

struct HandlerClass {
    std::string name;
    void (*declare)(DeepLinkFunctions& functions);
};

struct HandlerTable {
    std::vector<HandlerClass> classes;
    // Empty until the handlers are gathered. Its presence, not its size, closes the class list, so
    // a table without handlers closes it too.
    std::optional<Types::SchemeDictionary> handlers;
};

} // namespace

void DeepLinkHandler::AddHandlerClass(std::string className, DeclareFunctions declare) {
    HandlerTable& table = PerApp<HandlerTable>::Get();
    if (table.handlers) {
        Deorvik::LogErrorFormat(
            DEBUG_TAG, "{0} was added after the handlers were gathered, so none of its own will be called.", className);
        return;
    }
    table.classes.push_back({std::move(className), declare});
}

void DeepLinkHandler::Load() {
    static_cast<void>(Handlers());
}

// The table is not replaced once it is set, so references and pointers into it, such as the one
// VerifyUri returns, stay good.
const Types::SchemeDictionary& DeepLinkHandler::Handlers() {
    HandlerTable& table = PerApp<HandlerTable>::Get();
    if (!table.handlers) {
        table.handlers = FindDeepLinkHandlers();
    }
    return *table.handlers;
}

// Goes through the classes as they were added and their functions as they were declared.
// AddHandler relies on that order to let the earlier of two rivals win.
Types::SchemeDictionary DeepLinkHandler::FindDeepLinkHandlers() {
    Types::SchemeDictionary handlers;
    for (const HandlerClass& handlerClass : PerApp<HandlerTable>::Get().classes) {
        DeepLinkFunctions functions;
        handlerClass.declare(functions);
        for (const DeepLinkFunction& function : functions.All()) {
            AddHandler(handlers, handlerClass.name, function);
        }
    }
    return handlers;
}

void DeepLinkHandler::AddHandler(Types::SchemeDictionary& handlers, std::string_view className,
                                 const DeepLinkFunction& function) {
    if (!function.method.IsStatic()) {
        Deorvik::LogErrorFormat(
            DEBUG_TAG, "{0} in {1} uses [DeepLink] attribute but it is not a static function and will not be called!",
            function.method.Name(), className);
        return;
    }
    const std::optional<DeepLinkUri> uri = DeepLinkUri::Parse(function.declaration.Uri());
    // Dropped without a log line. "game:shop" parses, but has no host, so the table holds no empty
    // host and a link of that form ends in the host error.
    if (!uri || uri->scheme.empty() || uri->host.empty()) {
        return;
    }
    // May create the entry before the checks below. Both refusals need a handler that is already
    // there, so no host is left with an empty list.
    Types::ParameterDictionary& hostHandlers =
        handlers.GetOrAddSchemeHandler(uri->scheme).GetOrAddHostHandler(uri->host);
    DeepLinkHandlerInfo handler(className, function.method, function.declaration.OverrideHandlers());
    // Refers into handler, so it must not be read after the move at the end.
    const std::string& name = handler.ClassAndMethodName();
    if (hostHandlers.HasHandlerWithNbParams(handler.NbParameters())) {
        Deorvik::LogErrorFormat(DEBUG_TAG,
                                "{0}://{1} already has a handler which takes {2} parameters! {3} will not be called!",
                                uri->scheme, uri->host, handler.NbParameters(), name);
        return;
    }
    // Route looks for an overriding handler before it compares counts, so one added after it could
    // not be reached, whether it overrides or not.
    if (hostHandlers.HasOverridingHandler()) {
        Deorvik::LogErrorFormat(
            DEBUG_TAG, "{0}://{1} already has a handler that will get all parameters, so {2} will never be called",
            uri->scheme, uri->host, name);
        return;
    }
    if (handler.IsOverridingHandler() && hostHandlers.Count() > 0) {
        // Not a failure: the handler is added, and it is the others that fall silent.
        Deorvik::LogFormat(DEBUG_TAG,
                           "Adding handler {0} which will recieve all parameters, so {3} other handlers for "
                           "{1}://{2} will never be called.",
                           name, uri->scheme, uri->host, hostHandlers.Count());
    }
    hostHandlers.Add(std::move(handler));
}

void DeepLinkHandler::HandleUri(std::string_view uri) {
    if (uri.empty()) {
        return;
    }
    // A text of blanks alone passes the check above, is empty from here on and ends in the format
    // error.
    const std::string_view text = Strings::Trim(uri);
    const std::optional<DeepLinkUri> parsed = DeepLinkUri::Parse(text);
    if (!parsed) {
        Deorvik::LogError(DEBUG_TAG, "Invalid Uri Format");
    } else if (const Types::ParameterDictionary* handlers = VerifyUri(*parsed, text)) {
        Route(*handlers, *parsed, text);
    }
}

const Types::ParameterDictionary* DeepLinkHandler::VerifyUri(const DeepLinkUri& uri, std::string_view text) {
    const Types::SchemeDictionary& schemes = Handlers();
    if (!uri.isWellFormed) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Received malformed deep link URI ({0}).", text);
    } else if (!schemes.HasSchemeHandler(uri.scheme)) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Received deep link URI with an unexpected scheme ({0}).", text);
    } else if (!schemes.GetSchemeHandler(uri.scheme).HasHostHandler(uri.host)) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Received deep link URI with an unexpected host ({0}).", text);
    } else {
        return &schemes.GetSchemeHandler(uri.scheme).GetHostHandler(uri.host);
    }
    return nullptr;
}

void DeepLinkHandler::Route(const Types::ParameterDictionary& handlers, const DeepLinkUri& uri, std::string_view text) {
    std::vector<std::string> segments = Strings::Split(uri.path, SPLIT_CHAR);
    // Doubled and trailing slashes do not count: "shop//gold/" is two segments. The path is
    // already decoded, so an escaped slash divides it as well.
    std::erase(segments, "");
    const DeepLinkHandlerInfo* handler = handlers.FirstOverridingHandler();
    if (handler == nullptr && handlers.HasHandlerWithNbParams(segments.size())) {
        handler = &handlers.GetHandlerWithNbParams(segments.size());
    }
    if (handler == nullptr) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "No Handler for {0}://{1} takes {2} parameters!", uri.scheme, uri.host,
                                segments.size());
        return;
    }
    // Also fails when a segment could not be converted. For a text and a number, "shop/x" yields
    // one argument for two parameters, and the handler is not called.
    if (!handler->InvokeMethod(BuildArguments(*handler, uri, segments))) {
        Deorvik::LogErrorFormat(DEBUG_TAG,
                                "TargetParameterCountException: parameters do not match signature for Uri: {0}", text);
    }
}

// An overriding handler with a single text gets the whole path undivided, "shop/gold" as one
// argument. Others need as many segments as parameters. In the remaining cases the list stays
// empty, which fits only a handler without parameters.
LooseList DeepLinkHandler::BuildArguments(const DeepLinkHandlerInfo& handler, const DeepLinkUri& uri,
                                          const std::vector<std::string>& segments) {
    LooseList arguments;
    if (handler.IsOverridingHandler() && handler.TakesOneText()) {
        arguments.emplace_back(uri.path);
    } else if (!segments.empty() && segments.size() == handler.NbParameters()) {
        for (std::size_t index = 0; index < segments.size(); ++index) {
            TryAddParameter(arguments, handler.Parameters()[index], segments[index]);
        }
    }
    return arguments;
}

// A value that fails is left out, with no placeholder. The list is then too short for Invoke, so
// later values cannot slip into the wrong parameter.
void DeepLinkHandler::TryAddParameter(LooseList& arguments, DeepLinkMethod::Parameter parameter,
                                      const std::string& segment) {
    if (std::optional<Boxed> value = TryConvertParameter(parameter, segment)) {
        arguments.push_back(std::move(*value));
    }
}

std::optional<Boxed> DeepLinkHandler::TryConvertParameter(DeepLinkMethod::Parameter parameter,
                                                          const std::string& segment) {
    // Covers the conversion alone; what the handler itself throws passes through HandleUri to the
    // caller.
    try {
        return parameter(segment);
    } catch (const std::exception& error) {
        Deorvik::LogError(DEBUG_TAG, error.what());
        return std::nullopt;
    }
}

} // namespace OrvikStudios::Utilities::DeepLinks
