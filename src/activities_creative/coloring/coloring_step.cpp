/*
 * Reads a coloring step's tool path and hint flag from XML, after the base attributes.
 */
#include "activities_creative/coloring/coloring_step.h"

#include "core/extensions/step_xml.h"

void ColoringStep::LoadAttributes(const XmlElement& child) {
    Step::LoadAttributes(child);
    StepXml::Read(child, "toolPrefabPath", m_ToolTemplatePath);
    m_MaskHint = StepXml::LenientBool(child, "useMaskHint");
}
