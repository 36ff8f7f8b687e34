/*
 * Keeps plug-in answers in a map under one joined name, which registering fills and invoking
 * searches, so an answer must be registered before its first call. Late answers bypass the map and
 * are posted as scene messages.
 */
#include "engine/platform/plugins.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/per_app.h"
#include "engine/scene/scene.h"

namespace {

struct Answers {
    std::map<std::string, Plugins::Method> byMethod;
};

// Both sides build the key here, so they agree: "Ads" and "show" give "Ads.show". Case counts.
std::string FullName(std::string_view className, std::string_view method) {
    return fmt::format("{}.{}", className, method);
}

} // namespace

void Plugins::Register(std::string_view className, std::string_view method, Method answer) {
    PerApp<Answers>::Get().byMethod.insert_or_assign(FullName(className, method), std::move(answer));
}

PluginValue Plugins::Invoke(std::string_view className, std::string_view method, const PluginArguments& arguments) {
    const std::string name = FullName(className, method);
    const auto& answers = PerApp<Answers>::Get().byMethod;
    const auto entry = answers.find(name);
    if (entry == answers.end()) {
        throw PluginError(fmt::format("No plug-in answers {}", name));
    }
    // A copy, since an answer may register its own successor.
    const Method answer = entry->second;
    return answer(arguments);
}

void Plugins::SendMessage(std::string objectName, std::string method, std::string text) {
    Scenes::PostMessage(std::move(objectName), std::move(method), std::move(text));
}

// Reached from `Call` when the variant holds another alternative; nothing is converted, so an int
// answer fails `Call<float>`.
void PluginClass::ThrowWrongAnswer(std::string_view method) const {
    throw PluginError(fmt::format("{} answered with a value of the wrong kind", FullName(m_Name, method)));
}
