#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/type_name.h"
#include "native/deep_links/i_deep_link_handler.h"
#include "native/deep_links/types/deep_link_tables.h"

namespace OrvikStudios::Utilities::DeepLinks {

struct DeepLinkUri;

/// Routes scheme://host/a/b to the handler of that scheme and host which takes as many parameters as there are
/// segments, or to the one that takes every link of its host. The table of handlers is built at the first use and
/// stays as it is for the run; of two handlers in conflict, the one met first wins.
class DeepLinkHandler {
public:
    static constexpr std::string_view SLASH = "/";
    static constexpr char SPLIT_CHAR = '/';
    static constexpr std::string_view DEBUG_TAG = "DeepLinkHandler";

    /// Called beside a subsystem's type registrations; the classes are searched in the order they are added.
    template <class Handler>
    static void AddHandlerClass() {
        static_assert(std::is_base_of_v<IDeepLinkHandler, Handler>, "Only an IDeepLinkHandler can serve links.");
        AddHandlerClass(ShortTypeName<Handler>(), &Handler::DeclareDeepLinks);
    }

    /// Builds the table now rather than at the first link.
    static void Load();
    /// What goes wrong is logged, except what the handler itself throws.
    static void HandleUri(std::string_view uri);

private:
    using DeclareFunctions = void (*)(DeepLinkFunctions& functions);

    static void AddHandlerClass(std::string className, DeclareFunctions declare);
    static const Types::SchemeDictionary& Handlers();
    static Types::SchemeDictionary FindDeepLinkHandlers();
    static void AddHandler(Types::SchemeDictionary& handlers, std::string_view className,
                           const DeepLinkFunction& function);
    static const Types::ParameterDictionary* VerifyUri(const DeepLinkUri& uri, std::string_view text);
    static void Route(const Types::ParameterDictionary& handlers, const DeepLinkUri& uri, std::string_view text);
    static LooseList BuildArguments(const DeepLinkHandlerInfo& handler, const DeepLinkUri& uri,
                                    const std::vector<std::string>& segments);
    static void TryAddParameter(LooseList& arguments, DeepLinkMethod::Parameter parameter, const std::string& segment);
    static std::optional<Boxed> TryConvertParameter(DeepLinkMethod::Parameter parameter, const std::string& segment);
};

} // namespace OrvikStudios::Utilities::DeepLinks
