#pragma once

#include "engine/base/ref.h"

#include <string>

class IPausable {
public:
    virtual ~IPausable() = default;

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// Links its owner to the global pause for as long as both live.
class PausableComponent : public Referable {
public:
    explicit PausableComponent(IPausable& owner, std::string identifier = {});
    PausableComponent(const PausableComponent&) = delete;
    PausableComponent& operator=(const PausableComponent&) = delete;

    void PauseBegin();
    void PauseEnd();
    void Unregister();

    bool IsPaused() const { return m_isPaused; }
    const std::string& GetIdentifier() const { return m_identifier; }
    /// The owner's class name.
    std::string ToString() const;

private:
    void Tell(void (IPausable::*change)(), bool isPaused);

    Ref<IPausable> m_PausableObj;
    bool m_isPaused = false;
    std::string m_identifier;
};
