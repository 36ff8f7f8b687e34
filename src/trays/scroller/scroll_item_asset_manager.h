#pragma once

#include "engine/scene/component.h"

/// Makes the object that is dropped when an item is dragged out of a tray.
class ScrollItemAssetManager : public Component {
public:
    /// The one created last; null once that is destroyed.
    static ScrollItemAssetManager* Instance();

    void Describe(Fields& fields) override;
    /// Null when the folder has no template of that name.
    virtual SceneObject* LoadDropItem(std::string_view itemId);

    std::string m_TemplatePath;
    bool m_UseDefaultLoadDropItem = true;

protected:
    void OnCreate() override;
};
