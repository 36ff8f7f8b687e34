#pragma once

#include "engine/ui/ui_text.h"

#include <array>

#include "localization/locales/locale.h"

namespace OrvikStudios::OrvikUI {

/// The kit's text: a localization key whose text follows the locale, and the handling of scripts without spaces.
class OUIText : public UIText {
public:
    enum class eFontStyle { Normal, Bold, Italic, BoldAndItalic };

    static constexpr std::array<std::string_view, 3> CJK_LANGUAGE_CODES = {"zh", "ja", "ko"};
    static constexpr std::string_view SPACE = " ";
    static constexpr std::string_view ZERO_WIDTH_SPACE = "\xE2\x80\x8B";
    static constexpr std::array<std::string_view, 2> LanguagesThatDontUseSpaces = {"zh", "zh-Hant"};

    /// The default when no localization service is registered.
    [[nodiscard]] static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsLocalized() const { return !m_LocalizationKey.empty(); }
    [[nodiscard]] const std::string& LocalizationKey() const { return m_LocalizationKey; }
    void SetLocalizationKey(std::string key);
    [[nodiscard]] const std::string& GetValue() const { return Text(); }
    void SetValue(std::string text);
    void SetText(std::string text) override { SetValue(std::move(text)); }
    [[nodiscard]] eFontStyle GetStyle() const;
    void SetStyle(eFontStyle style);
    [[nodiscard]] bool RequiresReformatting() const { return m_RequiresReformating; }

    void OnLocaleUpdated(const Locale& locale);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void UpdateLocalization();
    void ShowStyle(eFontStyle style);
    void Listen(bool isListening);

    std::string m_LocalizationKey;
    eFontStyle m_FontStyle = eFontStyle::Normal;
    std::string m_DefaultValue;
    std::shared_ptr<Font> m_PreviousFont;
    bool m_RequiresReformating = false;
};

/// Moves line breaks so that no closing punctuation of Chinese starts a line.
namespace TextLineBreakFormatter {

constexpr std::array<char32_t, 19> AVOID_AT_START_OF_LINE = {
    U'\uFF0C', U',',      U'\u3002', U'\uFF01', U'\uFF1F', U'\uFF1A', U';',      U'\u300D', U'\u300F', U'\uFF3D',
    U'\uFF5D', U'\uFF1E', U'\u300B', U'\u3009', U'\uFF0D', U'\u22EF', U'\uFF09', U'\uFF08', U'\u3001'};

void FormatText(OUIText* text);
/// One pass over the laid-out lines, given as the character index at which each begins. True when nothing moved.
bool GenerateText(const std::vector<size_t>& lineStarts, std::u32string& content);
/// Walking down from `searchStart`, the first character that may start a line; `searchStart` when there is none.
[[nodiscard]] int FindNextMostValidIndex(int searchStart, const std::u32string& content);

/// Diagnostic dumps to the log, one line a property: how the text was laid out, and with what settings.
void PrintTextGenerator(const OUIText& text);
void PrintTextGenerationSettings(const OUIText& text);

} // namespace TextLineBreakFormatter

} // namespace OrvikStudios::OrvikUI
