/*
 * Fills in "$(name)" in the text and attribute values of an XML tree, from attributes named
 * "let.name". Substitute gathers the values, the user's before the root's own defaults, and Expand
 * applies them to a copy of the root.
 */
#include "engine/scene/template_variables.h"

#include <algorithm>

namespace {

constexpr std::string_view PREFIX = "let.";

void Expand(std::string& text, const XmlElement& values, std::string_view file, int line) {
    for (size_t start = text.find("$("); start != std::string::npos;) {
        const size_t end = text.find(')', start);
        const std::string name = text.substr(start + 2, end - start - 2);
        const std::string* value = values.FindAttribute(std::string(PREFIX) + name);
        // A missing ")" is caught here, before its position is used in the replacement.
        if (end == std::string::npos || value == nullptr) {
            throw ContentError(file, line, "the variable \"" + name + "\" has no value");
        }
        text.replace(start, end + 1 - start, *value);
        // Goes on behind the inserted value, so a "$(" within a value is not expanded and cannot
        // loop.
        start = text.find("$(", start + value->size());
    }
}

void Expand(XmlElement& element, const XmlElement& values, std::string_view file) {
    Expand(element.text, values, file, element.line);
    for (XmlElement::Attribute& attribute : element.attributes) {
        Expand(attribute.value, values, file, element.line);
    }
    for (XmlElement& child : element.children) {
        Expand(child, values, file);
    }
}

} // namespace

bool TemplateVariables::IsDefinition(const XmlElement::Attribute& attribute) {
    return attribute.name.starts_with(PREFIX);
}

bool TemplateVariables::AreDefinedIn(const XmlElement& element) {
    return std::ranges::any_of(element.attributes, IsDefinition);
}

XmlElement TemplateVariables::Substitute(const XmlElement& root, const XmlElement* user, std::string_view file) {
    XmlElement values;
    if (user != nullptr) {
        std::ranges::copy_if(user->attributes, std::back_inserter(values.attributes), IsDefinition);
    }
    for (XmlElement::Attribute attribute : root.attributes) {
        if (IsDefinition(attribute) && values.FindAttribute(attribute.name) == nullptr) {
            // A default may use the user's values and defaults before it. With "let.size" 2 from
            // the user, a default of "S$(size)" becomes "S2".
            Expand(attribute.value, values, file, root.line);
            values.attributes.push_back(std::move(attribute));
        }
    }
    XmlElement result = root;
    // The raw definitions go before the expansion, and the settled values are added after it.
    std::erase_if(result.attributes, IsDefinition);
    Expand(result, values, file);
    std::ranges::copy(values.attributes, std::back_inserter(result.attributes));
    return result;
}
