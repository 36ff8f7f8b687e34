#pragma once

#include "engine/base/xml_writer.h"

namespace Orvik::Core::Platforms::iOS::Plists {

/// A node of a property list in its XML form. It is a value: fill a node before adding it to another.
class PlistNode {
public:
    explicit PlistNode(std::string name) { m_XmlElement.tag = std::move(name); }
    /// Takes an element of a loaded file.
    explicit PlistNode(XmlElement element) : m_XmlElement(std::move(element)) {}

    operator const XmlElement&() const { return m_XmlElement; }
    /// The element's XML.
    std::string ToString() const { return ToXmlText(m_XmlElement); }

protected:
    XmlElement m_XmlElement;
};

class PlistString : public PlistNode {
public:
    explicit PlistString(std::string value);
};

class PlistArray : public PlistNode {
public:
    PlistArray() : PlistNode("array") {}

    void Add(const PlistNode& element);
};

class PlistDictionary : public PlistNode {
public:
    PlistDictionary() : PlistNode("dict") {}
    explicit PlistDictionary(XmlElement element) : PlistNode(std::move(element)) {}

    void Add(std::string key, const PlistNode& value);
    /// At any depth.
    bool Contains(std::string_view key) const;
};

} // namespace Orvik::Core::Platforms::iOS::Plists
