#include "core/state/game_events.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/type_name.h"

#include <algorithm>
#include <map>

namespace GameEvents {
namespace {

struct Registration {
    Ref<INamedMethods> handler;
    Callback<const LooseList&> call;
};

std::vector<Registration>& RegistrationsOf(GameEvent gameEvent) {
    return PerApp<std::map<GameEvent, std::vector<Registration>>>::Get()[gameEvent];
}

Callback<const LooseList&> FindMethod(GameEvent gameEvent, INamedMethods& handler) {
    const MethodTable methods = handler.Methods();
    if (const MethodTable::Method* method = methods.Find(EnumName(gameEvent))) {
        return method->call;
    }
    Log::Warning("Object {} doesn't handle the game event {}", TypeName(typeid(handler)), EnumName(gameEvent));
    return nullptr;
}

} // namespace

void Register(GameEvent gameEvent, INamedMethods* handler) {
    if (!handler) {
        return;
    }
    std::vector<Registration>& registrations = RegistrationsOf(gameEvent);
    std::erase_if(registrations, [](const Registration& registration) { return !registration.handler; });
    if (auto call = FindMethod(gameEvent, *handler)) {
        registrations.push_back({handler, std::move(call)});
    }
}

void Unregister(GameEvent gameEvent, INamedMethods* handler) {
    std::vector<Registration>& registrations = RegistrationsOf(gameEvent);
    if (!handler || registrations.empty() || !FindMethod(gameEvent, *handler)) {
        return;
    }
    const auto last =
        std::ranges::find(registrations.rbegin(), registrations.rend(), Ref(handler), &Registration::handler);
    if (last != registrations.rend()) {
        registrations.erase(std::prev(last.base()));
    }
}

void Fire(GameEvent gameEvent, const Boxed& sender, const ListPtr& args) {
    const std::vector<Registration> snapshot = RegistrationsOf(gameEvent);
    const LooseList arguments{sender, args};
    for (const Registration& registration : snapshot) {
        registration.call(arguments);
    }
}

} // namespace GameEvents
