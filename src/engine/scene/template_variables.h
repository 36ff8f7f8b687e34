#pragma once

#include "engine/base/xml_element.h"

/// `let.Name="value"` on a template's root gives a variable its default, and on an object that uses the template its
/// value; `$(Name)` stands for it in any attribute or text of the template.
namespace TemplateVariables {

bool IsDefinition(const XmlElement::Attribute& attribute);
bool AreDefinedIn(const XmlElement& element);

/// The template with the user's values put in. Its root defines them all, for the template that it uses in turn.
/// Throws ContentError for a variable that has no value.
XmlElement Substitute(const XmlElement& root, const XmlElement* user, std::string_view file);

} // namespace TemplateVariables
