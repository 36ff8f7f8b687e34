#pragma once

#include "engine/scene/component.h"
#include "input_ui/touch/touch_handler.h"

/// The owner of a TouchableComponent, DraggableComponent or SliderComponent.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    /// True accepts the finger.
    virtual bool OnTouchBegan(const TouchEvent& event) = 0;
    virtual void OnTouchMoved(const TouchEvent& event) = 0;
    /// Also for a cancelled finger.
    virtual void OnTouchEnded(const TouchEvent& event) = 0;
};

/// A plain object through which a scene component receives fingers. The collider must be on that component's object.
///
///     m_Touch = std::make_unique<TouchableComponent>(*this, true);
///     m_Touch->RegisterTouchComponent(TouchHandler::Priority::Medium);
///
/// Dropping it unregisters it, and is safe from within any of its calls.
class BaseTouchComponent : public Referable, public ITouchHandler {
public:
    BaseTouchComponent(const BaseTouchComponent&) = delete;
    BaseTouchComponent& operator=(const BaseTouchComponent&) = delete;
    ~BaseTouchComponent() override;

    [[nodiscard]] SceneObject* Owner() const override { return m_Owner; }
    [[nodiscard]] TouchHandler& getTouchHandler() const { return *m_TouchHandler; }

    /// Neither does anything while there is no TouchManager.
    void RegisterTouchComponent(TouchHandler::Priority priority = TouchHandler::DEFAULT_PRIORITY);
    void UnregisterTouchComponent();

protected:
    BaseTouchComponent(Component& owner, bool swallowsTouches);

    /// Throws when the owner does not implement the interface.
    template <class Interface>
    static Interface& Require(Component& owner, std::string_view interfaceName, std::string_view kind) {
        auto* implementation = dynamic_cast<Interface*>(&owner);
        if (implementation == nullptr) {
            ThrowMissingInterface(owner, interfaceName, kind);
        }
        return *implementation;
    }

private:
    [[noreturn]] static void ThrowMissingInterface(const Component& owner, std::string_view interfaceName,
                                                   std::string_view kind);

    Ref<SceneObject> m_Owner;
    std::shared_ptr<TouchHandler> m_TouchHandler = std::make_shared<TouchHandler>();
};
