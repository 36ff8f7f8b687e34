/*
 * Turns a key into text and passes it to the fitting of the base class, at the start if so
 * configured, and whenever the key is set or a refresh is asked for.
 */
#include "input_ui/scene_ui/text/localized_text.h"

#include "engine/scene/fields.h"
#include "localization/localized_text_utility.h"

void LocalizedText::Describe(Fields& fields) {
    BoundedText::Describe(fields);
    fields.Add("m_DefaultText", m_DefaultText);
    fields.Add("m_LocalizedKey", m_LocalizedKey);
    fields.Add("m_RefreshTextOnStart", m_RefreshTextOnStart);
}

void LocalizedText::OnStart() {
    BoundedText::OnStart();
    if (m_RefreshTextOnStart) {
        RefreshText();
    }
}

void LocalizedText::SetKey(std::string key) {
    m_LocalizedKey = std::move(key);
    RefreshText();
}

void LocalizedText::RefreshText() {
    const std::string text = LocalizedTextUtility::GetLocalizedText(m_LocalizedKey, m_LocalizedKey);
    // Getting the key itself back counts as no translation, as does an empty result.
    const bool isTranslated = !text.empty() && text != m_LocalizedKey;
    UpdateText(isTranslated ? text : m_DefaultText);
}
