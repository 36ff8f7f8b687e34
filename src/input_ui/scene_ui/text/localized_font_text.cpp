/*
 * Swaps the font of a text when the locale has a substitute for it, and brings the designed look
 * back when it has none. Initialize records the design once, and UpdateFont works out font,
 * position and size from that record. On a locale change ForceRefresh applies the font first and
 * then has a LocalizedText beside it load its string, so the new string is fitted at the new size.
 */
#include "input_ui/scene_ui/text/localized_font_text.h"

#include "core/singletons/core_services.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/text/localized_text.h"
#include "localization/i_localization_service.h"
#include "localization/localized_font.h"

void LocalizedFontText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_DefaultObjectScale", m_DefaultObjectScale);
}

void LocalizedFontText::OnCreate() {
    Initialize();
    if (auto* localization = CoreServices::Get<ILocalizationService>()) {
        localization->LocaleUpdated.Add(this, &LocalizedFontText::OnLocaleUpdated);
    }
}

void LocalizedFontText::Initialize() {
    if (m_IsInitialized) {
        return;
    }
    m_IsInitialized = true;
    m_OriginalPosition = GetTransform().LocalPosition();
    m_TextMesh = GetComponent<TextRenderer>();
    m_BoundedText = GetComponent<BoundedText>();
    if (!m_TextMesh) {
        Log::Warning("{}: LocalizedFontText has no TextRenderer beside it", Owner().Path());
        return;
    }
    m_InitialFont = m_TextMesh->GetFont();
    m_DesignCharacterSize = m_TextMesh->CharacterSize();
    m_DesignMinimumSize = m_BoundedText ? m_BoundedText->CharacterSizeMin() : 0.0f;
    UpdateFont();
}

void LocalizedFontText::UpdateFont() {
    if (!m_TextMesh || CoreServices::Get<ILocalizationService>() == nullptr) {
        return;
    }
    const LocalizedFont* substitute = FindSubstitute();
    const std::shared_ptr<Font> font = substitute != nullptr ? substitute->GetFont() : m_InitialFont;
    GetTransform().SetLocalScale(m_DefaultObjectScale);
    // A font other than the initial one can come only from a substitute, so the pointer is not
    // null where its offset is read.
    GetTransform().SetLocalPosition(m_OriginalPosition + (font != m_InitialFont ? substitute->Offset() : Vector3()));
    m_TextMesh->SetFont(font);
    // The second condition gives one more resize when a substitute goes away. Design size 0.5
    // under scale 0.8 becomes 0.4, and the next locale without a substitute sets 0.5 again; after
    // that the size is left alone.
    if (substitute != nullptr || m_IsSubstituted) {
        const float scale = substitute != nullptr ? substitute->Scale() : 1.0f;
        Resize(m_DesignCharacterSize * scale, m_DesignMinimumSize * scale);
    }
    m_IsSubstituted = substitute != nullptr;
}

void LocalizedFontText::ForceRefresh() {
    Initialize();
    UpdateFont();
    Refresh();
}

void LocalizedFontText::Refresh() {
    Initialize();
    if (auto* text = GetComponent<LocalizedText>()) {
        text->RefreshText();
    }
}

void LocalizedFontText::SetCharacterSize(float characterSize) {
    Initialize();
    const LocalizedFont* substitute = FindSubstitute();
    if (!m_TextMesh || substitute == nullptr) {
        return;
    }
    GetTransform().SetLocalScale(m_DefaultObjectScale);
    // The size is its own minimum, so a bounded text may not shrink below it. The design size
    // stays as it was, and the next UpdateFont goes back to it.
    Resize(characterSize * substitute->Scale(), characterSize * substitute->Scale());
}

const LocalizedFont* LocalizedFontText::FindSubstitute() const {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (localization == nullptr || !localization->GetLocale()) {
        return nullptr;
    }
    // Looked up by the initial font, not the current one, so the result does not depend on the
    // locale before.
    const LocalizedFont* substitute = localization->GetFont(*localization->GetLocale(), m_InitialFont.get());
    // An entry without a font counts as no substitute, which spares the callers that check.
    return substitute != nullptr && substitute->GetFont() ? substitute : nullptr;
}

void LocalizedFontText::Resize(float characterSize, float minimumSize) {
    m_TextMesh->SetCharacterSize(characterSize);
    if (!m_BoundedText) {
        return;
    }
    // A bounded text that starts under a substitute takes the scaled size for its default, which must not outlast it.
    m_HasScaledDefaultSize = m_HasScaledDefaultSize || !m_BoundedText->IsInitialized();
    // Must be settled before UpdateText below, which initializes the bounded text. Once set, the
    // flag stays, so later resizes keep correcting the default.
    if (m_HasScaledDefaultSize) {
        m_BoundedText->SetDefaultCharacterSize(characterSize);
    }
    m_BoundedText->SetCharacterSizeMin(minimumSize);
    const std::string text = m_TextMesh->Text();
    // UpdateText ignores a text that is already shown, so the text is emptied and set again to
    // force a fit at the new size.
    m_BoundedText->UpdateText("");
    m_BoundedText->UpdateText(text);
}
