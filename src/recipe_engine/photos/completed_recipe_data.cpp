/*
 * Turns a recipe card into a small XML document and back. Save builds the tree with Element and
 * writes it in one go; Load parses it and overwrites only the fields whose elements it finds,
 * apart from the language, which it sets from any document it parses. The tag and attribute names
 * are repeated as literals in both methods, so a change to one needs the same change in the other.
 */
#include "recipe_engine/photos/completed_recipe_data.h"

#include "engine/base/log.h"
#include "engine/base/xml_element.h"
#include "engine/base/xml_writer.h"
#include "engine/platform/files.h"

namespace {

XmlElement Element(std::string tag, std::string text = {}) {
    XmlElement element;
    element.tag = std::move(tag);
    element.text = std::move(text);
    return element;
}

// A missing child and an empty one both give an empty string, which is why Load asks FindChild
// first where the difference counts.
std::string TextOf(const XmlElement& root, std::string_view tag) {
    const XmlElement* child = root.FindChild(tag);
    return child != nullptr ? child->text : std::string();
}

} // namespace

// The optional alone decides whether this is a special order, even when the name in it is empty.
// The language isn't a parameter: it stays "EN" until SetRecipeLang.
CompletedRecipeData::CompletedRecipeData(std::string recipeTitle, std::string ingredientsTitle, std::string ingredients,
                                         std::string instructionsTitle, std::string instructions,
                                         std::optional<std::string> specialOrderFriend, std::string key)
    : m_RecipeTitle(std::move(recipeTitle)),
      m_Ingredients(std::move(ingredients)),
      m_IngredientsTitle(std::move(ingredientsTitle)),
      m_Instructions(std::move(instructions)),
      m_InstructionsTitle(std::move(instructionsTitle)),
      m_Friend(specialOrderFriend.value_or("")),
      m_IsSpecialOrder(specialOrderFriend.has_value()),
      m_Key(std::move(key)) {}

void CompletedRecipeData::Save(const std::string& path) const {
    XmlElement root = Element("CompletedRecipe");
    root.attributes.push_back({"lang", m_RecipeLang});
    root.children.push_back(Element("title", m_RecipeTitle));
    XmlElement& ingredients = root.children.emplace_back(Element("ingredients", m_Ingredients));
    // Set before the next child is added, as that may move the earlier ones and leave this
    // reference dangling.
    ingredients.attributes.push_back({"title", m_IngredientsTitle});
    XmlElement& instructions = root.children.emplace_back(Element("instructions", m_Instructions));
    instructions.attributes.push_back({"title", m_InstructionsTitle});
    // The element is left out for an ordinary recipe: its presence is what Load goes by.
    if (m_IsSpecialOrder) {
        root.children.emplace_back(Element("specialOrder")).children.push_back(Element("friend", m_Friend));
    }
    root.children.push_back(Element("key", m_Key));
    Files::Write(path, ToXmlText(root));
}

void CompletedRecipeData::Load(const std::string& path) {
    // A missing file and an empty one are treated alike: the error is logged and the fields stay
    // as they were.
    const std::string document = Files::Exists(path) ? Files::ReadText(path) : std::string();
    if (document.empty()) {
        Log::Error("The path of the completed recipe doesn't exist");
        return;
    }
    const XmlElement root = XmlElement::Parse(document, path);
    m_RecipeLang = root.AttributeOr("lang");
    if (root.FindChild("title") != nullptr) {
        m_RecipeTitle = TextOf(root, "title");
    }
    if (const XmlElement* ingredients = root.FindChild("ingredients")) {
        m_Ingredients = ingredients->text;
        m_IngredientsTitle = ingredients->AttributeOr("title");
    }
    if (const XmlElement* instructions = root.FindChild("instructions")) {
        m_Instructions = instructions->text;
        m_InstructionsTitle = instructions->AttributeOr("title");
    }
    if (const XmlElement* specialOrder = root.FindChild("specialOrder")) {
        // An order without a friend element changes nothing, and the flag is only ever raised
        // here.
        if (specialOrder->FindChild("friend") != nullptr) {
            m_Friend = TextOf(*specialOrder, "friend");
            m_IsSpecialOrder = true;
        }
    }
    if (root.FindChild("key") != nullptr) {
        m_Key = TextOf(root, "key");
    }
    // A document without a language, or with an empty one, counts as French, whereas a card that
    // was never loaded starts as "EN".
    if (m_RecipeLang.empty()) {
        m_RecipeLang = "FR";
    }
}
