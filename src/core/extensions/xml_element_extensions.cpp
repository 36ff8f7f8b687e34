#include "core/extensions/xml_element_extensions.h"

#include <algorithm>

namespace XmlElementExtensions {

std::vector<const XmlElement*> GetElementsByTagName(const XmlElement& element, std::string_view tag) {
    std::vector<const XmlElement*> matches;
    for (const XmlElement& child : element.children) {
        if (child.tag == tag) {
            matches.push_back(&child);
        }
    }
    return matches;
}

const XmlElement* GetNextElementWithTag(const XmlElement& element, std::string_view tag, int& position) {
    if (element.children.empty()) {
        return nullptr;
    }
    for (position = std::max(position + 1, 0); position < std::ssize(element.children); ++position) {
        if (element.children[position].tag == tag) {
            return &element.children[position];
        }
    }
    return nullptr;
}

bool HasAttributes(const XmlElement& element, std::initializer_list<std::string_view> names) {
    return !element.attributes.empty() &&
           std::ranges::all_of(names, [&](std::string_view name) { return element.FindAttribute(name) != nullptr; });
}

Boxed ParameterValue(const XmlElement& parameter) {
    const std::string type = parameter.AttributeOr("type");
    if (type == "string") {
        return parameter.text;
    }
    if (type == "bool") {
        return Invariant::ParseBool(parameter.text);
    }
    if (type == "float") {
        return Invariant::ParseFloat(parameter.text);
    }
    if (type == "int") {
        return Invariant::ParseInt(parameter.text);
    }
    return {};
}

std::string TryParseAttribute(const XmlElement& element, std::string_view name, std::string_view defaultValue) {
    const std::string* text = element.FindAttribute(name);
    return text && !text->empty() ? *text : std::string(defaultValue);
}

} // namespace XmlElementExtensions
