#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/platform/device_facts.h"
#include "engine/scene/component.h"

/// Whether the internet can be reached. It starts as false; listeners hear changes only.
class OrvikInternetReachability : public Component {
public:
    using OnReacheabiltyChanged = Callback<bool>;

    Event<bool> m_ReachabilityChangedEvents;

    static OrvikInternetReachability& Instance();
    static bool IsInstanceNull();

    bool IsInternetReachable() const { return m_IsInternetReachable; }
    /// Tells nobody.
    void SetIsInternetReachable(bool isReachable) { m_IsInternetReachable = isReachable; }
    /// The engine's own answer, which also tells mobile data from a local network.
    eReachability NetworkReachability() const;

    void RegisterCallback(const OnReacheabiltyChanged& callback) { m_ReachabilityChangedEvents.Add(callback); }
    void UnRegisterCallback(const OnReacheabiltyChanged& callback) { m_ReachabilityChangedEvents.Remove(callback); }

    /// The plug-in's message.
    void InternetIsReachableCallback(std::string_view isReachable);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_IsInternetReachable = false;
};
