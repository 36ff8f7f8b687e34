#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "native/deep_links/deep_link_attribute.h"
#include "native/deep_links/deep_link_method.h"

namespace OrvikStudios::Utilities::DeepLinks {

/// Marks a class whose functions serve links. Such a class also has
/// `static void DeclareDeepLinks(DeepLinkFunctions&)`, which lists those functions in the order it declares them, and
/// is made known with `DeepLinkHandler::AddHandlerClass`.
class IDeepLinkHandler {
public:
    IDeepLinkHandler(const IDeepLinkHandler&) = delete;
    IDeepLinkHandler& operator=(const IDeepLinkHandler&) = delete;
    virtual ~IDeepLinkHandler() = default;

protected:
    IDeepLinkHandler() = default;
};

/// One function of a handler class with the link it serves.
struct DeepLinkFunction {
    DeepLinkMethod method;
    DeepLinkAttribute declaration;
};

/// What a handler class's DeclareDeepLinks fills in. A function listed twice keeps its first declaration.
class DeepLinkFunctions {
public:
    template <class... Args>
    void Add(std::string_view name, void (*function)(Args...), DeepLinkAttribute declaration) {
        Add(DeepLinkMethod(name, function), std::move(declaration));
    }

    /// Links never reach a member function: there is no object to call it on. It is listed to be refused.
    template <class Class, class... Args>
    void Add(std::string_view name, void (Class::*function)(Args...), DeepLinkAttribute declaration) {
        Add(DeepLinkMethod(name, function), std::move(declaration));
    }

    [[nodiscard]] const std::vector<DeepLinkFunction>& All() const { return m_Functions; }

private:
    void Add(DeepLinkMethod method, DeepLinkAttribute declaration);

    std::vector<DeepLinkFunction> m_Functions;
};

} // namespace OrvikStudios::Utilities::DeepLinks
