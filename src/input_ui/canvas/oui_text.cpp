/*
 * Shows a text that follows the current locale, and keeps listed characters from starting a line.
 * Creation remembers the authored text and style; enabling and each locale update then choose the
 * text, style and font again. New values pass through SetValue, which treats zero-width spaces by
 * language and may ask for a reformat. The late update carries that out: the formatter lays the
 * text out, inserts line feeds and repeats until no more are needed or its pass limit is reached.
 */
#include "input_ui/canvas/oui_text.h"

#include "core/singletons/core_services.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/scene/fields.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "localization/i_localization_service.h"
#include "localization/localized_font.h"

#include <algorithm>

namespace OrvikStudios::OrvikUI {

namespace {

/// A pass moves at most one break a line, so a text never needs more passes than it has lines; this bounds the rest.
constexpr int MAX_FORMAT_PASSES = 32;

// May be null; the callers here then use a default or leave the text as it is.
ILocalizationService* Localization() {
    return CoreServices::Get<ILocalizationService>();
}

bool IsAvoidedAtStart(char32_t character) {
    return std::ranges::find(TextLineBreakFormatter::AVOID_AT_START_OF_LINE, character) !=
           TextLineBreakFormatter::AVOID_AT_START_OF_LINE.end();
}

} // namespace

std::string OUIText::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const ILocalizationService* localization = Localization();
    return localization ? localization->GetText(key, defaultValue) : std::string(defaultValue);
}

void OUIText::Describe(Fields& fields) {
    UIText::Describe(fields);
    fields.Add("m_LocalizationKey", m_LocalizationKey);
}

void OUIText::OnCreate() {
    UIText::OnCreate();
    // Both are taken before localization can change them: the style is what returns after a CJK
    // locale, and the text is what shows when a key has no translation.
    m_FontStyle = GetStyle();
    m_DefaultValue = Text();
}

void OUIText::OnEnable() {
    UIText::OnEnable();
    Listen(IsLocalized());
    UpdateLocalization();
}

void OUIText::OnDisable() {
    Listen(false);
    UIText::OnDisable();
}

void OUIText::OnDestroy() {
    Listen(false);
    UIText::OnDestroy();
}

void OUIText::Listen(bool isListening) {
    ILocalizationService* localization = Localization();
    if (!localization) {
        return;
    }
    // Removing before adding keeps repeated calls, such as a new key followed by an enable, from
    // subscribing the handler twice.
    localization->LocaleUpdated.Remove(this, &OUIText::OnLocaleUpdated);
    if (isListening) {
        localization->LocaleUpdated.Add(this, &OUIText::OnLocaleUpdated);
    }
}

void OUIText::SetLocalizationKey(std::string key) {
    m_LocalizationKey = std::move(key);
    Listen(false);
    // A disabled text is not subscribed here; OnEnable does that when its turn comes.
    if (IsLocalized() && IsActiveAndEnabled()) {
        Listen(true);
    }
    UpdateLocalization();
}

void OUIText::SetValue(std::string text) {
    if (!text.empty()) {
        const ILocalizationService* localization = Localization();
        const bool dropsSpaces = localization && localization->GetLocale() &&
                                 std::ranges::find(LanguagesThatDontUseSpaces, localization->GetLocale()->ID()) !=
                                     LanguagesThatDontUseSpaces.end();
        // Languages written without spaces lose the zero-width marks and need their line starts
        // checked; in others the marks become SPACE. The flag is raised even when the text turns
        // out unchanged.
        if (dropsSpaces) {
            text = Strings::Replace(text, ZERO_WIDTH_SPACE, "");
            m_RequiresReformating = true;
        } else {
            text = Strings::Replace(text, ZERO_WIDTH_SPACE, SPACE);
        }
    }
    // Compared after the replacement, since that is the form being shown. Text that FormatText has
    // given line feeds differs from its source value, so setting the same value again restores the
    // source and formats it anew.
    if (text != Text()) {
        UIText::SetText(std::move(text));
    }
}

// Bold is bit 1 and italic bit 2, so both together give 3; ShowStyle takes the value apart the
// same way.
OUIText::eFontStyle OUIText::GetStyle() const {
    return static_cast<eFontStyle>((IsBold() ? 1 : 0) | (IsItalic() ? 2 : 0));
}

void OUIText::SetStyle(eFontStyle style) {
    if (style == GetStyle()) {
        return;
    }
    m_FontStyle = style;
    ShowStyle(style);
}

// Leaves m_FontStyle alone, so a style shown for one locale does not replace the one to return to.
void OUIText::ShowStyle(eFontStyle style) {
    SetBold((static_cast<int>(style) & 1) != 0);
    SetItalic((static_cast<int>(style) & 2) != 0);
}

void OUIText::OnLocaleUpdated(const Locale&) {
    UpdateLocalization();
}

void OUIText::UpdateLocalization() {
    if (IsLocalized()) {
        const ILocalizationService* localization = Localization();
        const std::optional<std::string> found =
            localization ? localization->FindText(m_LocalizationKey) : std::optional<std::string>();
        if (found && !found->empty()) {
            // A lookup that gives back the key itself counts as untranslated and shows the
            // authored text. A missing or empty result leaves the current text in place.
            SetValue(*found == m_LocalizationKey ? m_DefaultValue : *found);
        }
    }
    const ILocalizationService* localization = Localization();
    if (!localization) {
        return;
    }
    const std::optional<Locale>& locale = localization->GetLocale();
    const std::string tag = locale ? locale->GetLanguage().GetTag().value_or("") : "";
    const bool isCjk = std::ranges::find(CJK_LANGUAGE_CODES, tag) != CJK_LANGUAGE_CODES.end();
    ShowStyle(isCjk ? eFontStyle::Normal : m_FontStyle);

    // The font from before the last replacement goes back first, so that the lookup below starts
    // from the original and not from another locale's substitute. This comes before the locale
    // check, so the original returns even when no locale is set.
    if (m_PreviousFont && m_PreviousFont != GetFont()) {
        SetFont(m_PreviousFont);
    }
    if (!locale) {
        return;
    }
    const std::shared_ptr<Font> shown = GetFont();
    const LocalizedFont* localized = localization->GetFont(*locale, shown.get());
    if (localized && localized->GetFont() && localized->GetFont() != shown) {
        m_PreviousFont = shown;
        SetFont(localized->GetFont());
    }
}

void OUIText::OnLateUpdate() {
    // However many values were set since the last update, one format serves them all.
    if (m_RequiresReformating) {
        m_RequiresReformating = false;
        TextLineBreakFormatter::FormatText(this);
    }
}

namespace TextLineBreakFormatter {

void FormatText(OUIText* text) {
    if (!text) {
        Log::Warning("Cannot find text to reformat.");
        return;
    }
    // Each inserted break can move the lines after it, so the layout is asked for again at every
    // pass.
    for (int pass = 0; pass < MAX_FORMAT_PASSES; ++pass) {
        const std::string& shown = text->Text();
        std::vector<size_t> lineStarts;
        for (size_t byteOffset : text->LineStarts(text->LocalRect())) {
            // The layout counts UTF-8 bytes, while GenerateText indexes whole code points: after
            // two characters of three bytes each, byte offset 6 becomes index 2.
            lineStarts.push_back(Unicode::FromUtf8(std::string_view(shown).substr(0, byteOffset)).size());
        }
        std::u32string content = Unicode::FromUtf8(shown);
        const bool isDone = GenerateText(lineStarts, content);
        // Goes past SetValue, which would replace zero-width spaces again and could ask for
        // another format.
        text->UIText::SetText(Unicode::ToUtf8(content));
        if (isDone) {
            return;
        }
    }
}

// Moves a break back so that a listed character no longer starts its line. With only X listed,
// ABCDXE and starts 0 and 4 search from index 3, find D and give ABC, a line feed, then DXE. The
// result is false after any insertion, so the caller lays the text out once more.
bool GenerateText(const std::vector<size_t>& lineStarts, std::u32string& content) {
    std::vector<std::pair<size_t, char32_t>> starts;
    for (size_t start : lineStarts) {
        // A start at the very end has no character to test. The characters are copied before any
        // insertion shifts the content.
        if (start < content.size()) {
            starts.emplace_back(start, content[start]);
        }
    }
    int offset = 0;
    bool isDone = true;
    for (const auto& [start, character] : starts) {
        if (!IsAvoidedAtStart(character)) {
            continue;
        }
        // Every line feed already inserted pushes later starts one place on: after one insertion,
        // start 8 is searched from 1 + 8 - 1 = 8, the character just before it.
        const int searchStart = offset + static_cast<int>(start) - 1;
        if (searchStart <= 0) {
            continue;
        }
        const int insertion = FindNextMostValidIndex(searchStart, content);
        // A break in front of a line feed, of listed characters only, or of the whole text would bring the same
        // line start back at every pass: such a line stays as it is.
        if (insertion <= 0 || content[insertion] == U'\n' || IsAvoidedAtStart(content[insertion]) ||
            content[insertion - 1] == U'\n') {
            continue;
        }
        content.insert(content.begin() + insertion, U'\n');
        ++offset;
        isDone = false;
    }
    return isDone;
}

// Walks back over listed characters to the nearest one that may start a line: in ABXXX, with X
// listed, a search from 3 ends at 1. If there is none it returns searchStart, which the caller
// recognises by the listed character there.
int FindNextMostValidIndex(int searchStart, const std::u32string& content) {
    for (int index = std::min(searchStart, static_cast<int>(content.size()) - 1); index >= 0; --index) {
        if (!IsAvoidedAtStart(content[index])) {
            return index;
        }
    }
    return searchStart;
}

void PrintTextGenerator(const OUIText& text) {
    const TextLayout& layout = text.Layout();
    Log::Info("<color=yellow>===PRINTING TEXT GENERATOR INFO===</color>");
    // Counts code points, not UTF-8 bytes, and includes line feeds added by FormatText.
    Log::Info("Character Count: {}", Unicode::FromUtf8(text.Text()).size());
    Log::Info("Line count: {}", layout.lineStarts.size());
    Log::Info("Font size: {}", text.ShownSize());
    Log::Info("Width: {}", layout.box.width);
    Log::Info("Height: {}", layout.box.height);
}

void PrintTextGenerationSettings(const OUIText& text) {
    const std::shared_ptr<Font> font = text.GetFont();
    Log::Info("<color=yellow>===PRINTING TEXT GENERATOR SETTINGS INFO===</color>");
    Log::Info("Font: {}", font ? font->Name() : "None");
    Log::Info("Font size: {}", text.FontSize());
    Log::Info("Font style: {}", EnumName(text.GetStyle()));
    Log::Info("Rich text: {}", text.IsRichText());
    Log::Info("Text anchor: {}", EnumName(text.Alignment()));
    Log::Info("Best fit: {}", text.IsBestFit());
    Log::Info("Min size: {}", text.MinSize());
    Log::Info("Max size: {}", text.MaxSize());
}

} // namespace TextLineBreakFormatter

} // namespace OrvikStudios::OrvikUI
