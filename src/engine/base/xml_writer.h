#pragma once

#include "engine/base/xml_element.h"

/// The element and all below it on one line, with its texts escaped.
std::string ToXmlText(const XmlElement& element);
