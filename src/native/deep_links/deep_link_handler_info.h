#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/values/boxed_convert.h"

/// The link that a handler serves; only its scheme and host count.
struct DeepLinkAttribute {
    std::string Uri;
    /// The handler gets every link of its scheme and host, however many segments it has.
    bool OverrideHandlers = false;
};

/// A static function that links can call. Its parameters are texts, numbers or booleans.
class DeepLinkHandlerInfo {
public:
    /// Turns a path segment into a parameter's type; throws when it cannot.
    using Converter = Boxed (*)(const std::string& segment);

    template <class... Args>
    DeepLinkHandlerInfo(DeepLinkAttribute declaration, std::string classAndMethodName, void (*function)(Args...))
        : m_Declaration(std::move(declaration)),
          m_ClassAndMethodName(std::move(classAndMethodName)),
          m_Parameters{&Convert<std::remove_cvref_t<Args>>...},
          m_Invoke([function](const LooseList& given) { Call(function, given, std::index_sequence_for<Args...>()); }) {}

    const DeepLinkAttribute& Declaration() const { return m_Declaration; }
    bool IsOverridingHandler() const { return m_Declaration.OverrideHandlers; }
    /// "Class:Function".
    const std::string& ClassAndMethodName() const { return m_ClassAndMethodName; }
    const std::vector<Converter>& Parameters() const { return m_Parameters; }
    std::size_t NbParameters() const { return m_Parameters.size(); }
    bool TakesOneText() const { return NbParameters() == 1 && m_Parameters[0] == &Convert<std::string>; }

    /// With one converted value for each parameter.
    void InvokeMethod(const LooseList& arguments) const { m_Invoke(arguments); }

private:
    template <class T>
    static Boxed Convert(const std::string& segment) {
        return BoxedConvert::To<T>(segment);
    }

    template <class... Args, std::size_t... I>
    static void Call(void (*function)(Args...), [[maybe_unused]] const LooseList& given, std::index_sequence<I...>) {
        function(given.at(I).template As<std::remove_cvref_t<Args>>()...);
    }

    DeepLinkAttribute m_Declaration;
    std::string m_ClassAndMethodName;
    std::vector<Converter> m_Parameters;
    std::function<void(const LooseList&)> m_Invoke;
};
