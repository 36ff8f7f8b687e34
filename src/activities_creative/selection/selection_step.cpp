#include "activities_creative/selection/selection_step.h"

#include "core/extensions/step_xml.h"
#include "engine/scene/type_registry.h"

void SelectionStep::LoadAttributes(const XmlElement& child) {
    Step::LoadAttributes(child);
    std::string itemType;
    StepXml::Read(child, "itemType", itemType);
    // A name that is no class leaves the type empty; the items then load as plain objects.
    if (!itemType.empty() && TypeRegistry::Current().Find(itemType) != nullptr) {
        m_ItemType = itemType;
    }
    StepXml::Read(child, "itemPrefabPath", m_ItemTemplatePath);
}
