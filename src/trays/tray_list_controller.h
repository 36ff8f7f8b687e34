#pragma once

#include "engine/scene/component.h"

class BaseItemController;
class OrvikSpriteAtlasData;
class ScrollData;
class ScrollDataItem;
class ScrollTouchController;
class Shader;

/// What every tray's list keeper does alike: it shows one list at a time on its scroller, dresses the items with the
/// list's icons, and clips their pictures to the tray's window. A kind of tray says where its lists come from.
class TrayListController : public Component {
public:
    static constexpr const char* SCROLLDATA_PATH_PREFIX = "Tray/ScrollData/";
    static constexpr const char* SCROLLDATA_ITEM_PATH_PREFIX = "Tray/ScrollDataItem/";
    static constexpr const char* SPRITE_DATA_PATH_PREFIX = "SpriteAtlases/Tray/Icons/";
    static constexpr const char* CLEAR_ID = "Clear";
    static constexpr float UNCLIPPED_TOP = 1000.0f;
    static constexpr float UNCLIPPED_BOTTOM = -1000.0f;

    using AtlasPtr = std::shared_ptr<OrvikSpriteAtlasData>;

    void Describe(Fields& fields) override;

    [[nodiscard]] ScrollTouchController* GetScrollTouchController() const { return m_ScrollTouchController; }
    [[nodiscard]] int ScrollDataIndex() const { return m_ScrollDataIndex; }

    void SetScrollData(int index) { LoadScrollData(index); }
    /// Without `active` the pictures under the object are drawn outside the tray's window too.
    virtual void RefreshAssetClipping(SceneObject* parentObject, bool active);
    /// Snaps the list to the first shown item of that id.
    void SetTopItem(const std::string& itemId);
    /// Whether the item's picture lies within the tray's window.
    [[nodiscard]] bool IsScrollDataVisible(const ScrollDataItem& item) const;
    /// One of the items in the tray's window, picked at random; none while the list is empty or an item is
    /// highlighted.
    [[nodiscard]] const ScrollDataItem* RandomVisibleItem() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void LoadScrollData(int index) = 0;
    /// Destroys the list shown and its items.
    void UnloadScrollData();
    /// Gives the item's picture the icon of its id from the atlas.
    void UpdateItem(ScrollDataItem& item, const AtlasPtr& atlas);
    [[nodiscard]] AtlasPtr LoadIconAtlas(const std::string& name) const;

    /// Whether the item's picture is clipped to the window with the rest of the list.
    [[nodiscard]] virtual bool IsClipped(const ScrollDataItem& item) const { return true; }

    Ref<BaseItemController> m_ScrollItemController;
    Ref<ScrollTouchController> m_ScrollTouchController;
    std::shared_ptr<Shader> m_ClippingShader;
    int m_ScrollDataIndex = 0;
    Ref<ScrollData> m_ScrollData;
    float m_DefaultTraySpacing = 0.0f;
};
