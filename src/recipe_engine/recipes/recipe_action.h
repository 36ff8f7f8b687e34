/*
 * Describes one action as plain data: what to do, to which item and when. The type is a string,
 * with the constants here as known keys, while the moment is an enum. Type and item can be changed
 * later; the moment is set only during construction.
 */
#pragma once

#include <string>

struct XmlElement;

/// Something that is done to a recipe item at a given moment of a step.
class RecipeAction {
public:
    enum class eActionTime { START, END, DESTROY, DISPLAY_COMPLETED };

    static constexpr std::string_view ACTION_COPY_KEY = "Copy";
    static constexpr std::string_view ACTION_RESET_KEY = "Reset";
    static constexpr std::string_view ACTION_UPDATE_STATE_KEY = "UpdateState";
    static constexpr std::string_view ACTION_DESTROY_KEY = "Destroy";
    static constexpr std::string_view ACTION_TIME = "actionTime";

    explicit RecipeAction(const XmlElement& element);

    [[nodiscard]] const std::string& ActionType() const { return m_ActionType; }
    void SetActionType(std::string type) { m_ActionType = std::move(type); }
    [[nodiscard]] const std::string& ItemID() const { return m_ItemId; }
    void SetItemID(std::string id) { m_ItemId = std::move(id); }
    [[nodiscard]] eActionTime ActionTime() const { return m_ActionTime; }

private:
    std::string m_ActionType;
    std::string m_ItemId;
    // Value held before the constructor reads the element.
    eActionTime m_ActionTime = eActionTime::START;
};
