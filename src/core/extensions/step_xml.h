#pragma once

#include "core/extensions/enum_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/xml_element.h"

/// What recipe files and step-flow files spell alike. A `Read` leaves the value alone when the attribute is absent.
namespace StepXml {

/// None, with an error, for a malformed file.
std::optional<XmlElement> ParseRoot(std::string_view document, std::string_view path);
/// The children with that tag of the parent's first child called `section`.
std::vector<const XmlElement*> Entries(const XmlElement& parent, std::string_view section, std::string_view tag);

void Read(const XmlElement& element, std::string_view name, std::string& value);
/// What is no boolean is logged and changes nothing.
void Read(const XmlElement& element, std::string_view name, bool& value);
/// What is no such number gives 0.
void Read(const XmlElement& element, std::string_view name, int& value);
void Read(const XmlElement& element, std::string_view name, float& value);
/// Appends the trimmed pieces between commas.
void Read(const XmlElement& element, std::string_view name, std::vector<std::string>& values);
/// What is no boolean gives false, silently.
bool LenientBool(const XmlElement& element, std::string_view name, bool whenEmpty = false);

void LogBadAttribute(const XmlElement& element, std::string_view name);

/// The file writes "CopyFrom" for COPY_FROM. An unknown name is logged and changes nothing.
template <class E>
    requires std::is_enum_v<E>
void Read(const XmlElement& element, std::string_view name, E& value) {
    const std::string* text = element.FindAttribute(name);
    if (text == nullptr) {
        return;
    }
    if (const std::optional<E> parsed = ParseEnum<E>(EnumExtensions::AssetNameToEnum(*text))) {
        value = *parsed;
    } else {
        LogBadAttribute(element, name);
    }
}

} // namespace StepXml
