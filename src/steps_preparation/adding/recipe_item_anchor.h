#pragma once

#include "engine/scene/component.h"

/// One place of a scene for one item. The anchor owns what it holds: replacing or removing it destroys it.
class RecipeItemAnchor : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the place of whatever was there.
    virtual void SetItem(const std::string& id, Referable& item);
    virtual void RemoveItem();
    /// The plain anchor holds scene objects; a subclass may place components.
    virtual void PlaceItem(Referable& item);

    [[nodiscard]] const std::string& AnchorType() const { return m_AnchorType; }
    [[nodiscard]] bool IsAvailable() const { return m_Available; }
    /// A scene object or a component; null while the anchor is free.
    [[nodiscard]] Referable* Item() const { return m_Item.Get(); }
    /// The id of the last item placed, kept after it is removed.
    [[nodiscard]] const std::string& ItemId() const { return m_ItemId; }

    /// The scene object of an item that is a scene object or a component.
    static SceneObject* ItemObject(Referable* item);

private:
    std::string m_AnchorType;
    bool m_Available = true;
    Ref<Referable> m_Item;
    std::string m_ItemId;
};
