#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/boxed_convert.h"

namespace OrvikStudios::Utilities::DeepLinks {

/// A function that a link may call, with what turns a path segment into each of its parameters. The parameters are
/// texts, numbers, booleans or enumerations.
class DeepLinkMethod {
public:
    /// Turns a path segment into a parameter's type; throws when it cannot.
    using Parameter = Boxed (*)(const std::string& segment);

    template <class... Args>
    DeepLinkMethod(std::string_view name, void (*function)(Args...))
        : m_Name(name),
          m_IsStatic(true),
          m_Parameters{&Convert<std::remove_cvref_t<Args>>...},
          m_Invoke([function](const LooseList& arguments) {
              Call(function, arguments, std::index_sequence_for<Args...>());
          }) {}

    template <class Class, class... Args>
    DeepLinkMethod(std::string_view name, void (Class::*)(Args...))
        : m_Name(name), m_Parameters{&Convert<std::remove_cvref_t<Args>>...} {}

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] bool IsStatic() const { return m_IsStatic; }
    [[nodiscard]] const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    [[nodiscard]] bool TakesOneText() const {
        return m_Parameters.size() == 1 && m_Parameters[0] == &Convert<std::string>;
    }

    /// False, and nothing is called, unless there is one converted value for each parameter.
    bool Invoke(const LooseList& arguments) const;

private:
    template <class T>
    static Boxed Convert(const std::string& segment) {
        return BoxedConvert::To<T>(segment);
    }

    template <class... Args, std::size_t... I>
    static void Call(void (*function)(Args...), [[maybe_unused]] const LooseList& arguments,
                     std::index_sequence<I...>) {
        function(arguments[I].template As<std::remove_cvref_t<Args>>()...);
    }

    std::string m_Name;
    bool m_IsStatic = false;
    std::vector<Parameter> m_Parameters;
    std::function<void(const LooseList&)> m_Invoke;
};

} // namespace OrvikStudios::Utilities::DeepLinks
