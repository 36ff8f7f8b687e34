#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "input_ui/touch/touch_handler.h"

#include <map>

/// An item id turned into a touchable object of a scene: the drop object that the scroller's asset manager gives for
/// it, with a collider of the same shape and a controller that drags, pinches and turns it.
class DroppedItem : public Component {
public:
    using Parameters = std::map<std::string, std::string>;

    void Describe(Fields& fields) override;

    /// False when there is nothing to show; without a drop object this object is destroyed.
    bool LoadDropItem(const std::string& itemId);
    bool LoadDropItem(const std::string& itemId, const Parameters& parameters);
    [[nodiscard]] const std::string& ItemId() const { return m_ItemId; }

    /// What a subclass needs to show the item again as it was.
    [[nodiscard]] virtual Parameters GetParameters() const { return {}; }
    virtual void LoadParameters(const Parameters& parameters) {}

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::High;
    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnd;

private:
    void CopyColliderOf(const SceneObject& dropObject);

    std::string m_ItemId;
};
