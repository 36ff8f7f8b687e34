#pragma once

#include "recipe_engine/step_flows/step.h"

/// A step in which the child paints the step components' canvases with a tool chosen by its pastille.
class ColoringStep : public Step {
public:
    /// Under "GameItems/ColoringTools/".
    [[nodiscard]] const std::string& ToolTemplatePath() const { return m_ToolTemplatePath; }
    /// For the activities; the step itself never reads it.
    [[nodiscard]] bool MaskHint() const { return m_MaskHint; }

protected:
    void LoadAttributes(const XmlElement& child) override;

private:
    std::string m_ToolTemplatePath;
    bool m_MaskHint = false;
};
