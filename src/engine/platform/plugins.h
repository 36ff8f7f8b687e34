#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// Handed to a plug-in that calls back by method name, with one text.
using PluginProxy = std::function<void(const std::string& method, const std::string& argument)>;

using PluginValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 std::vector<std::string>, PluginProxy>;
using PluginArguments = std::vector<PluginValue>;

/// A call that no plug-in answers, or an answer of the wrong kind.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bridge to the native side of the app. The game calls by class and method name; the host registers the answers.
namespace Plugins {

using Method = std::function<PluginValue(const PluginArguments&)>;

/// The method that receives the constructor arguments of a plug-in object.
inline constexpr std::string_view CONSTRUCTOR = "<init>";

/// Replaces any earlier answer, which is how a test stands in for a device.
void Register(std::string_view className, std::string_view method, Method answer);
PluginValue Invoke(std::string_view className, std::string_view method, const PluginArguments& arguments);

/// A plug-in's late answer: delivered to the named object on a later frame, or dropped if the object has gone.
void SendMessage(std::string objectName, std::string method, std::string text);

} // namespace Plugins

/// The game's handle on one plug-in class. A class has one object at most, so static and object calls look alike.
class PluginClass {
public:
    constexpr explicit PluginClass(std::string_view name) : m_Name(name) {}

    constexpr std::string_view Name() const { return m_Name; }

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, Arguments&&... arguments) const {
        PluginValue answer = Plugins::Invoke(m_Name, method, {PluginValue(std::forward<Arguments>(arguments))...});
        if constexpr (std::is_same_v<Result, PluginValue>) {
            return answer;
        } else if constexpr (!std::is_void_v<Result>) {
            if (!std::holds_alternative<Result>(answer)) {
                ThrowWrongAnswer(method);
            }
            return std::get<Result>(std::move(answer));
        }
    }

private:
    [[noreturn]] void ThrowWrongAnswer(std::string_view method) const;

    std::string_view m_Name;
};
