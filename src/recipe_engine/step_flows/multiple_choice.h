#pragma once

#include <string>

struct XmlElement;

/// One answer of a step's multiple-choice popup. Its id also names its button's template.
class MultipleChoice {
public:
    enum class eActionType { SKIP_STEP, SELECT, NOTHING };

    static constexpr const char* MULTIPLE_CHOICE_NAME_ATTRIBUTE = "name";
    static constexpr const char* MULTIPLE_CHOICE_ACTION_ATTRIBUTE = "action";

    explicit MultipleChoice(const XmlElement& choiceAttributes);

    [[nodiscard]] const std::string& Id() const { return m_Id; }
    [[nodiscard]] eActionType Action() const { return m_Action; }

private:
    eActionType m_Action = eActionType::SKIP_STEP;
    std::string m_Id;
};
