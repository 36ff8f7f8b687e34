/*
 * Fills the ingredient catalogue from an XML asset and looks entries up by name. Load hands the
 * elements to LoadEntry one at a time, so a bad entry is logged and skipped while the others still
 * load.
 */
#include "recipe_engine/recipes/ingredient_catalogue.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"

using XmlElementExtensions::GetElementsByTagName;

// Entries already present aren't cleared: a second load reports their names as duplicates and
// keeps the first versions.
void IngredientCatalogue::Load() {
    const auto file = Assets::Load<TextAsset>(PATH);
    if (!file) {
        Log::Error(" The path ingredients.xml doesn't exist ");
        return;
    }
    const std::optional<XmlElement> root = StepXml::ParseRoot(file->Text(), PATH);
    if (!root) {
        Log::Error("****** RecipeManager, LoadIngredients: root is null");
        return;
    }
    for (const XmlElement* element : GetElementsByTagName(*root, "ingredient")) {
        LoadEntry(*element);
    }
}

// The pointer leads into m_Entries, so it is good only while that entry stays there; an unknown
// name gives null.
const Ingredient* IngredientCatalogue::Find(const std::string& id) const {
    const auto entry = m_Entries.find(id);
    return entry != m_Entries.end() ? &entry->second : nullptr;
}

void IngredientCatalogue::LoadEntry(const XmlElement& element) {
    const std::string id = element.AttributeOr("name");
    if (id.empty()) {
        StepXml::LogBadAttribute(element, "name");
        return;
    }
    if (m_Entries.contains(id)) {
        Log::Error("****** RecipeManager, LoadIngredients: {} is not a valid ingredient as another ingredient has the "
                   "same ID.",
                   id);
        return;
    }
    Ingredient::Attributes attributes;
    for (const XmlElement* attribute : GetElementsByTagName(element, "attributes")) {
        const std::string key = attribute->AttributeOr("name");
        // The empty name is tested first and so never inserted. When a name comes twice, emplace
        // refuses the second and the first value stands.
        if (key.empty() || !attributes.emplace(key, attribute->AttributeOr("value")).second) {
            StepXml::LogBadAttribute(*attribute, "name");
        }
    }
    bool isSingleItem = false;
    StepXml::Read(element, SINGLE_ITEM_ATTRIBUTE, isSingleItem);
    m_Entries.emplace(id, Ingredient(id, attributes, isSingleItem));
}
