/*
 * Rebuilds an XmlElement tree as pugixml nodes by recursion and lets the library print and escape
 * it.
 */
#include "engine/base/xml_writer.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

void Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const XmlElement::Attribute& attribute : element.attributes) {
        node.append_attribute(attribute.name.c_str()).set_value(attribute.value.c_str());
    }
    if (!element.text.empty()) {
        // The text goes in before the children are appended, so content read from `a<b/>c` is
        // written as `ac<b/>`.
        node.text().set(element.text.c_str());
    }
    for (const XmlElement& child : element.children) {
        Append(node, child);
    }
}

} // namespace

std::string ToXmlText(const XmlElement& element) {
    pugi::xml_document document;
    Append(document.root(), element);
    std::ostringstream text;
    document.print(text, "", pugi::format_raw);
    return text.str();
}
