#pragma once

#include "engine/scene/component.h"
#include "goals/requests/request.h"

class OrvikSpriteAtlasData;
class Renderer;

/// Builds the icon of a request in its frame: the wished activity's icon on the map, or the first requested item.
class WishBubbleItemDisplay : public Component {
public:
    static constexpr const char* ITEM_ANCHOR_NAME = "ItemAnchor_child";
    static constexpr const char* ACTIVITY_PATH = "SpriteAtlases/WorldMap/Lock_Icons/Icons/IconsData";

    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* ItemAnchor() const { return m_ItemAnchor; }
    void SetEntityID(std::string entityId) { m_EntityId = std::move(entityId); }
    [[nodiscard]] bool IsLoaded() const { return m_IsLoaded; }

    /// Built hidden; it shows with its bubble.
    virtual void LoadIcon(const RequestPtr& request, bool IsActivity);
    virtual void Show();
    virtual void Hide();
    virtual void LoadRequestIcon(const RequestPtr& request);
    virtual void LoadActivityIcon(const RequestPtr& request);
    [[nodiscard]] virtual std::shared_ptr<const OrvikSpriteAtlasData> LoadIconAtlas(const std::string& spriteAtlasPath);
    virtual void ClearItemAnchor();
    virtual void InitBubble();
    /// The icon fills the frame along its longer side.
    virtual void RescaleItemToCollider();
    virtual void AdjustSpecificIcon(const RequestPtr& request, int requestItemIndex) {}

    static SceneObject* LoadItemFromTemplate(const std::string& templatePath, const std::string& itemName);

private:
    [[nodiscard]] Renderer* FindBiggestRenderer() const;
    void SetRenderersEnabled(bool isEnabled);

    bool m_IsLoaded = false;
    Ref<Transform> m_ItemAnchor;
    std::string m_EntityId;
};
