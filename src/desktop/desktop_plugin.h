#pragma once

#include <utility>

#include <fmt/format.h>

#include "engine/platform/plugins.h"

/// Registers the answers of one plug-in class as ordinary typed functions.
class DesktopPlugin {
public:
    explicit DesktopPlugin(std::string_view className) : m_ClassName(className) {}

    template <class F>
    DesktopPlugin& On(std::string_view method, F answer) {
        Register(method, std::function(std::move(answer)));
        return *this;
    }

    /// For a method whose answer is the same whatever it is asked; without a value, for one that does nothing.
    DesktopPlugin& Fixed(std::string_view method, PluginValue answer = {}) {
        Plugins::Register(m_ClassName, method, [answer = std::move(answer)](const PluginArguments&) { return answer; });
        return *this;
    }

private:
    template <class R, class... Args>
    void Register(std::string_view method, std::function<R(Args...)> answer) {
        const auto call = [answer]<std::size_t... I>(const PluginArguments& given, std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) {
                answer(std::get<std::remove_cvref_t<Args>>(given[I])...);
                return PluginValue();
            } else {
                return PluginValue(answer(std::get<std::remove_cvref_t<Args>>(given[I])...));
            }
        };
        Plugins::Register(m_ClassName, method, [call, name = std::string(method)](const PluginArguments& given) {
            if (given.size() != sizeof...(Args)) {
                throw PluginError(fmt::format("{} takes {} arguments", name, sizeof...(Args)));
            }
            return call(given, std::index_sequence_for<Args...>());
        });
    }

    std::string_view m_ClassName;
};
