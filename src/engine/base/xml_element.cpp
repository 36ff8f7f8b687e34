/*
 * Parses XML with pugixml and copies the tree into plain XmlElement values, so nothing of the
 * parser's is needed once Parse returns. Converter walks the nodes in document order and keeps a
 * running line count, which also gives the line of a parse error. The Find functions return
 * pointers into the element, which hold only while its lists stay unchanged.
 */
#include "engine/base/xml_element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace {

// Convert calls itself for each level, so this bounds the stack it needs. The root has depth 0,
// and depth 201 throws.
constexpr int DEEPEST_NESTING = 200;

/// Turns the parser's nodes into elements, counting lines as it goes forward through the text.
class Converter {
public:
    Converter(std::string_view document, std::string_view fileName) : m_Document(document), m_FileName(fileName) {}

    int LineAt(ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(std::max<ptrdiff_t>(offset, 0), m_Counted, m_Document.size());
        m_Line += static_cast<int>(std::count(m_Document.begin() + m_Counted, m_Document.begin() + end, '\n'));
        m_Counted = end;
        return m_Line;
    }

    XmlElement Convert(const pugi::xml_node& node, int depth) {
        XmlElement element{.tag = node.name(), .line = LineAt(node.offset_debug())};
        if (depth > DEEPEST_NESTING) {
            throw ContentError(m_FileName, element.line, "elements are nested too deeply");
        }
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            } else {
                // By default pugixml drops comments and processing instructions, so text and CDATA
                // arrive here. Their place among the children is lost: `a<b/>c` gives the text
                // "ac".
                element.text += child.value();
            }
        }
        return element;
    }

private:
    std::string_view m_Document;
    std::string_view m_FileName;
    size_t m_Counted = 0;
    int m_Line = 1;
};

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}

XmlElement XmlElement::Parse(std::string_view document, std::string_view fileName) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    Converter converter(document, fileName);
    if (!result) {
        throw ContentError(fileName, converter.LineAt(result.offset), result.description());
    }
    // pugixml reports a document without any element as an error, so a root exists by now.
    return converter.Convert(parsed.document_element(), 0);
}

const std::string* XmlElement::FindAttribute(std::string_view name) const {
    // The first attribute of that name wins.
    const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
    return attribute != attributes.end() ? &attribute->value : nullptr;
}

std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
    const std::string* value = FindAttribute(name);
    return value != nullptr ? *value : std::string(fallback);
}

const XmlElement* XmlElement::FindChild(std::string_view childTag) const {
    const auto child = std::ranges::find(children, childTag, &XmlElement::tag);
    return child != children.end() ? &*child : nullptr;
}
