/*
 * Declares a component that pairs a text with a line beneath it and remembers the string to know
 * when the line is out of date.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class LineRenderer;
class TextRenderer;

/// Keeps its object's line renderer stretched under its object's text.
class UnderlineText : public Component {
public:
    void SetLine();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Color m_LineColor = Color::WHITE;
    float m_SpaceBetweenLineAndText = 0.0f;
    float m_LineWidth = 1.0f;

    Ref<TextRenderer> m_Text;
    Ref<LineRenderer> m_LineRenderer;
    // The string the line was last laid for, written by SetLine and compared in OnUpdate.
    std::string m_CurrentText;
};
