#pragma once

#include "input_ui/scene_ui/base_touchable.h"
#include "input_ui/touch/touchable_component.h"

class UIButton;

/// One touch area that holds down the left or the right of two buttons, which never fire from it. Observers are told
/// the eDirection.
class UIDirectionalButton : public BaseTouchable, public ITouchable {
public:
    enum class eDirection { NONE, LEFT, RIGHT };

    void Describe(Fields& fields) override;
    [[nodiscard]] eDirection Direction() const { return m_CurrentDirection; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    [[nodiscard]] eDirection DirectionAt(Vector2 point) const;
    void UpdateDirection(Vector2 point);

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Critical;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    Ref<UIButton> m_ButtonLeft;
    Ref<UIButton> m_ButtonRight;
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    eDirection m_CurrentDirection = eDirection::NONE;
};
