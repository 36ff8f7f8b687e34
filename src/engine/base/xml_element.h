#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a content file; its text starts with the file and line.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view reason);
};

/// An element of an XML document, as a plain value.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The document's root element. Throws ContentError.
    static XmlElement Parse(std::string_view document, std::string_view fileName = "XML text");

    [[nodiscard]] const std::string* FindAttribute(std::string_view name) const;
    [[nodiscard]] std::string AttributeOr(std::string_view name, std::string_view fallback = {}) const;
    [[nodiscard]] const XmlElement* FindChild(std::string_view childTag) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    /// The element's own text and CDATA, joined.
    std::string text;
    int line = 0;
};
