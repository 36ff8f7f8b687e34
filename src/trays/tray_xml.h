#pragma once

#include <string>
#include <string_view>

struct XmlElement;

/// How the tray definitions of recipe and step-flow files read their attributes: one that is absent or written empty
/// keeps its default, and one that is no boolean or no number is logged with its line and keeps its default too.
namespace TrayXml {

void Read(const XmlElement& element, std::string_view name, std::string& value);
void Read(const XmlElement& element, std::string_view name, bool& value);
void Read(const XmlElement& element, std::string_view name, float& value);

} // namespace TrayXml
