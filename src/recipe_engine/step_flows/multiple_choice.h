#pragma once

#include <string>

struct XmlElement;

/// One answer of a step's multiple-choice popup. Its id also names its button's template.
class MultipleChoice {
public:
    enum class eActionType { SKIP_STEP, SELECT, NOTHING };

    explicit MultipleChoice(const XmlElement& choiceAttributes);

    [[nodiscard]] const std::string& Id() const { return m_Id; }
    [[nodiscard]] eActionType Action() const { return m_Action; }

private:
    eActionType m_Action = eActionType::SKIP_STEP;
    std::string m_Id;
};
