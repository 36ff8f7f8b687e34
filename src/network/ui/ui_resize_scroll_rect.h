#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// Makes room below a scroll area when a second element shares its parent.
class UIResizeScrollRect : public Component {
public:
    static constexpr float SHARED_BOTTOM_OFFSET = -275.0f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Ref<RectTransform> m_ScrollRect;
};
