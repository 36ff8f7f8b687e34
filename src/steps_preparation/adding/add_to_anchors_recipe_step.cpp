/*
 * Reads an anchor step's settings from its XML element into the fields that the accessors hand
 * out.
 */
#include "steps_preparation/adding/add_to_anchors_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/scene/type_registry.h"

void AddToAnchorsRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    // Cleared first, so that an element without these attributes doesn't keep a former load's
    // type.
    m_AnchorType.clear();
    m_ItemType = nullptr;
    m_ItemTypeName.clear();
    StepXml::Read(element, ANCHOR_TYPE_TAG, m_AnchorType);
    if (const std::string* itemType = element.FindAttribute(ITEM_TYPE_TAG)) {
        m_ItemType = TypeRegistry::Current().Find(*itemType);
        // A name the registry doesn't know is dropped, so the class and its name are set or empty
        // together.
        m_ItemTypeName = m_ItemType != nullptr ? *itemType : std::string();
    }
    StepXml::Read(element, RECIPE_MANAGER_TYPE_TAG, m_AddToRecipeManager);
    StepXml::Read(element, ITEM_PREFAB_PATH_TAG, m_ItemPrefabPath);
    StepXml::Read(element, REMOVE_ITEM_ON_RESET_TAG, m_RemoveAnchorItemOnReset);
    m_UseSameItemForAllAnchors = StepXml::LenientBool(element, USE_SAME_ITEM_FOR_ALL_ANCHORS_ATTRIBUTE_KEY);
}
