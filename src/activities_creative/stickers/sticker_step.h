#pragma once

#include "recipe_engine/items/step_component.h"
#include "recipe_engine/step_flows/step.h"

class Collider2D;

/// A step of an activity in which a picture is decorated with stickers from the tray.
class StickerStep : public Step {};

/// The picture of a sticker step, and the stickers put on it with their ids. Each sticker counts as an item of the
/// step while that step is the flow's current one.
class StickerStepComponent : public StepComponent {
public:
    using StickerItem = std::pair<Ref<SceneObject>, std::string>;

    void Copy(StepComponent& copyFrom, bool activateComponent) override;

    virtual void SetItem(const std::string& id, SceneObject* item);
    virtual void RemoveItem(const std::string& id, SceneObject& item);
    virtual void RemoveItem(SceneObject& item);
    virtual void OnItemSelected(const std::string& id);
    virtual void OnItemRemoved(const std::string& id);

    [[nodiscard]] const std::vector<StickerItem>& StickerItems() const { return m_StickerItems; }
    [[nodiscard]] SceneObject* GetStickerObject(const SceneObject& item) const;
    [[nodiscard]] SceneObject* GetStickerObject(const std::string& id) const;
    /// Null without a 2D collider on the picture's object.
    [[nodiscard]] Collider2D* StickerCollider();

private:
    std::vector<StickerItem> m_StickerItems;
    Ref<Collider2D> m_StickerCollider;
};
