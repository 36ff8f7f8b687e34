/*
 * Implements the font substitute: its checks, its stored fields, its generated name and the test
 * for which fonts it replaces.
 */
#include "localization/localized_font.h"

#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/font.h"

#include <fmt/core.h>

#include <algorithm>

LocalizedFont::LocalizedFont(std::shared_ptr<Font> font, std::vector<Locale> locales)
    : m_Font(std::move(font)), m_Locales(std::move(locales)) {
    // Tests the member, because the parameter has already been moved from.
    if (!m_Font) {
        throw std::invalid_argument("font");
    }
}

void LocalizedFont::Describe(Fields& fields) {
    fields.Add("m_Name", m_Name);
    fields.Add("m_Font", m_Font, Required);
    fields.Add("m_Offset", m_Offset);
    fields.Add("m_Scale", m_Scale);
    fields.Add("m_Locales", m_Locales);
    fields.Add("m_ReplacedFonts", m_ReplacedFonts);
}

// The name is derived anew before each store, so a loaded or edited one does not last. A scale of
// 0 would shrink the text to nothing and becomes 1.
void LocalizedFont::OnBeforeStore() {
    m_Name = GetName();
    if (m_Scale == 0.0f) {
        m_Scale = 1.0f;
    }
}

// A null font matches only when the list is empty.
bool LocalizedFont::Replaces(const Font* font) const {
    const auto isIt = [font](const std::shared_ptr<Font>& replaced) {
        return font != nullptr && replaced.get() == font;
    };
    return m_ReplacedFonts.empty() || std::ranges::any_of(m_ReplacedFonts, isIt);
}

// With the locales hi and mr, the replaced font Body and the font Deva, this gives "hi, mr: Body →
// Deva". Without locales or replaced fonts it starts with "*".
std::string LocalizedFont::GetName() const {
    std::vector<std::string> tags;
    for (const Locale& locale : m_Locales) {
        if (!locale.ID().empty()) {
            tags.push_back(locale.ID());
        }
    }
    std::vector<std::string> replaced;
    for (const std::shared_ptr<Font>& font : m_ReplacedFonts) {
        if (font) {
            replaced.push_back(font->Name());
        }
    }
    return fmt::format("{}{} {}", tags.empty() ? "" : Strings::Join(tags, ", ") + ": ",
                       replaced.empty() ? "*" : Strings::Join(replaced, ", "), m_Font ? "→ " + m_Font->Name() : "");
}
