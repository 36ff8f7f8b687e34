#pragma once

#include "engine/scene/component.h"

/// What the player sees while the modules start.
class InitializationScreen : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show();
    virtual void Hide();

    Event<InitializationScreen&> Shown;
    Event<InitializationScreen&> Hidden;

protected:
    virtual void OnShown();
    virtual void OnHidden();

private:
    Ref<SceneObject> m_Root;
};
