#pragma once

#include "trays/recipe_tray/baking_tray_data.h"

#include "engine/scene/component.h"

class ItemManager;
class OrvikSpriteAtlasData;
class ScrollData;
class ScrollDataItem;
class ScrollItemController;
class ScrollTouchController;
class Shader;

/// Builds the list of a recipe tray from the current step's tray definition: the items it names, those already in
/// the list's template, and those an earlier step added. It owns the list it shows, one at a time.
class BakingTrayDataController : public Component {
public:
    static constexpr const char* SCROLLDATA_PATH_PREFIX = "Tray/ScrollData/";
    static constexpr const char* SCROLLDATA_ITEM_PATH_PREFIX = "Tray/ScrollDataItem/";
    static constexpr const char* SPRITE_DATA_PATH_PREFIX = "SpriteAtlases/Tray/Icons/";
    static constexpr const char* CLEAR_ID = "Clear";
    static constexpr float UNCLIPPED_TOP = 1000.0f;
    static constexpr float UNCLIPPED_BOTTOM = -1000.0f;

    using AtlasPtr = std::shared_ptr<OrvikSpriteAtlasData>;

    void Describe(Fields& fields) override;

    [[nodiscard]] ScrollData* CurrentScrollData() const { return m_ScrollData; }
    [[nodiscard]] ScrollItemController* GetScrollItemController() const { return m_ScrollItemController; }
    [[nodiscard]] ScrollTouchController* GetScrollTouchController() const { return m_ScrollTouchController; }
    [[nodiscard]] int ScrollDataIndex() const { return m_ScrollDataIndex; }

    virtual void SetScrollData(int index) { LoadScrollData(index); }
    virtual void InitTrayData();
    /// Without `active` the pictures under the object are drawn outside the tray's window too.
    virtual void RefreshAssetClipping(SceneObject* parentObject, bool active);
    virtual void PulseRandomItem();
    virtual void PulseItem(const std::string& itemId, bool stopOthers = true);
    virtual void StopPulsingItems(bool forceStop = false, bool tapInput = false,
                                  const SceneObject* containerObject = nullptr);
    virtual void HighlightItem(const std::string& itemId);
    virtual void SetTopItem(const std::string& itemId);
    [[nodiscard]] virtual bool IsScrollDataVisible(const ScrollDataItem& item) const;

    Ref<ItemManager> m_ItemManager;

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void LoadScrollData(int index);
    virtual void UnloadScrollData();
    virtual void LoadScrollItems();
    virtual void LoadDynamicScrollDataItems(const BakingStepScrollData& definition);
    virtual void LoadStaticScrollDataItems(const BakingStepScrollData& definition);
    virtual ScrollDataItem* ScrollItemToScrollDataItem(const BakingStepScrollData::sScrollItem& scrollItem,
                                                       const BakingStepScrollData& definition);
    virtual void LoadClearItem();
    virtual void UpdateItem(ScrollDataItem& scrollDataItem, const AtlasPtr& atlas);
    [[nodiscard]] virtual AtlasPtr LoadIconAtlas(const std::string& suffix) const;

    [[nodiscard]] const BakingStepScrollData* CurrentDefinition() const;

    Ref<ScrollItemController> m_ScrollItemController;
    Ref<ScrollTouchController> m_ScrollTouchController;
    std::shared_ptr<Shader> m_ClippingShader;
    int m_ScrollDataIndex = 0;
    Ref<ScrollData> m_ScrollData;
    std::shared_ptr<const BakingTrayData> m_TrayData;
    float m_DefaultTraySpacing = 0.0f;

private:
    std::vector<ScrollDataItem*> PickDynamicItems(const std::string& addedId, const BakingStepScrollData& earlier);
};
