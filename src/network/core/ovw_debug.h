#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class SceneObject;

/// A developers' menu of the app network, placed in a scene by hand: it starts hidden, and shows the button that
/// brings up the advertisement console.
class OVWDebug : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void HideMenu();

    Ref<SceneObject> m_Menu;
    Ref<SceneObject> m_CloseButton;
    /// Keeps its place in the menu; removing the stored id is not offered in this game.
    Ref<SceneObject> m_RemoveIdButton;
    Ref<SceneObject> m_ConsoleButton;
    Ref<SceneObject> m_IdText;
};
