#pragma once

#include "trays/step_tray/tray_data.h"

#include "engine/math/color.h"
#include "engine/scene/component.h"

class BaseItemController;
class OrvikSpriteAtlasData;
class ScrollData;
class ScrollDataItem;
class ScrollTouchController;
class Shader;

/// Turns the list definitions of an activity's tray into the list shown, one at a time, and does the item-level
/// work the tray asks for: highlighting, pulsing, snapping, recolouring.
class TrayDataController : public Component {
public:
    static constexpr const char* SCROLLDATA_PATH_PREFIX = "Tray/ScrollData/";
    static constexpr const char* SCROLLDATA_ITEM_PATH_PREFIX = "Tray/ScrollDataItem/";
    static constexpr const char* SPRITE_DATA_PATH_PREFIX = "SpriteAtlases/Tray/Icons/";
    static constexpr const char* CLEAR_ID = "Clear";
    static constexpr float UNCLIPPED_TOP = 1000.0f;
    static constexpr float UNCLIPPED_BOTTOM = -1000.0f;

    using AtlasPtr = std::shared_ptr<OrvikSpriteAtlasData>;

    void Describe(Fields& fields) override;

    [[nodiscard]] BaseItemController* ScrollItemController() const { return m_ScrollItemController; }
    [[nodiscard]] ScrollTouchController* GetScrollTouchController() const { return m_ScrollTouchController; }
    [[nodiscard]] ScrollData* GetScrollData() const { return m_ScrollData; }
    [[nodiscard]] int ScrollDataIndex() const { return m_ScrollDataIndex; }

    virtual void ChangeItemColors(const Color& color, bool affectAlpha = false);
    virtual void SetScrollData(int index) { LoadScrollData(index); }
    virtual void SetScrollData(const std::string& id);
    /// Null when no list is shown.
    [[nodiscard]] virtual StepScrollData* GetCurrentScrollData();
    virtual void InitTrayData(TrayData::ScrollDataTable& scrollDatas);
    virtual void RefreshAssetClipping(SceneObject* parentObject, bool active);
    virtual void AutoScroll360();
    virtual void PulseRandomItem();
    virtual void PulseItem(const std::string& itemId, bool withDelay = true, bool stopOthers = true);
    virtual void StopPulsingItems(bool forceStop = false);
    virtual void StopPulsingItem(const std::string& itemId, bool forceStop = false);
    virtual void HighlightItem(const std::string& itemId);
    virtual void UnhighlightItem();
    virtual void SetTopItem(const std::string& itemId);
    /// Tells the other items' reward components that they are no longer chosen.
    virtual void OnItemSelected(const std::string& itemID);
    [[nodiscard]] bool HasRewardItem() const;
    [[nodiscard]] virtual bool IsScrollDataVisible(const ScrollDataItem& item) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void LoadScrollData(int index);
    virtual void UnloadScrollData();
    virtual void LoadScrollItems();
    virtual void LoadClearItem();
    virtual void UpdateItem(ScrollDataItem& item, const AtlasPtr& atlas);
    [[nodiscard]] virtual AtlasPtr LoadIconAtlas(const std::string& name) const;

    Ref<BaseItemController> m_ScrollItemController;
    Ref<ScrollTouchController> m_ScrollTouchController;
    std::shared_ptr<Shader> m_ClippingShader;
    int m_ScrollDataIndex = 0;
    Ref<ScrollData> m_ScrollData;
    /// Kept for the tray's life, so that a list's recorded selection survives a tab switch.
    TrayData::ScrollDataTable m_StepScrollDatas;
    float m_DefaultTraySpacing = 0.0f;
};
