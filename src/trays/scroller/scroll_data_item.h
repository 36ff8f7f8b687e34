#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"

/// One entry of a ScrollData. It lends its display object to whichever container shows it.
class ScrollDataItem : public Component {
public:
    enum class eAlignment { CENTER, LEFT_OR_BOTTOM, RIGHT_OR_TOP };

    void Describe(Fields& fields) override;

    [[nodiscard]] virtual std::string ItemId() const { return m_ItemId; }
    void SetItemId(std::string itemId) { m_ItemId = std::move(itemId); }
    /// By the names of their objects, in culture order.
    [[nodiscard]] virtual int CompareTo(const Object* other) const;

    virtual void HighlightItem(bool enable);
    [[nodiscard]] SceneObject* GetHighlightItem() const { return m_HighlightItem; }
    [[nodiscard]] bool ItemIsHighlighted() const { return m_ItemIsHighlighted; }

    /// An item that is not shown keeps its place in the list, but takes no room.
    [[nodiscard]] bool ShowInTray() const { return m_ShowInTray; }
    void SetShowInTray(bool isShown) { m_ShowInTray = isShown; }

    Ref<SceneObject> m_ToBeDisplayed;
    Ref<Collider> m_ItemCollider;
    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnded;
    AudioClipPtr m_SFXTap;
    eAlignment m_Alignment = eAlignment::CENTER;
    float m_AlignmentPadding = 0.0f;

protected:
    std::string m_ItemId;
    Ref<SceneObject> m_HighlightItem;
    bool m_ItemIsHighlighted = false;
    bool m_ShowInTray = true;
};
