#pragma once

#include <string>

struct XmlElement;

/// Something that is done to a persistent object when a step starts or ends.
class StepAction {
public:
    enum class eActionType { COPY_FROM, COPY_TO, UNLOAD };
    enum class eActionTime { START, END };

    explicit StepAction(const XmlElement& actionAttributes);

    [[nodiscard]] eActionType ActionType() const { return m_ActionType; }
    [[nodiscard]] const std::string& ItemID() const { return m_ItemId; }
    [[nodiscard]] const std::string& CopyFrom() const { return m_CopyFrom; }
    [[nodiscard]] const std::string& CopyTo() const { return m_CopyTo; }
    /// The id of the components that are copied.
    [[nodiscard]] const std::string& CopyType() const { return m_CopyType; }
    [[nodiscard]] eActionTime ActionTime() const { return m_ActionTime; }

private:
    eActionType m_ActionType = eActionType::COPY_FROM;
    std::string m_ItemId;
    std::string m_CopyFrom;
    std::string m_CopyTo;
    std::string m_CopyType;
    eActionTime m_ActionTime = eActionTime::START;
};
