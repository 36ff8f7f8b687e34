/*
 * Keeps a file's bytes as one string, set when the asset is made. They are parsed as XML only when
 * a caller asks, and anew at each call, so a caller should keep the result.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/xml_element.h"

/// A file's bytes, for code that reads its own format.
class TextAsset : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".xml", ".json", ".txt", ".html", ".csv", ".bytes"};
    static std::shared_ptr<TextAsset> Decode(const AssetFile& file);

    TextAsset() = default;
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return m_Text; }
    /// Throws ContentError.
    [[nodiscard]] XmlElement ParseXml() const { return XmlElement::Parse(m_Text, ResourcePath() + ".xml"); }

private:
    std::string m_Text;
};
