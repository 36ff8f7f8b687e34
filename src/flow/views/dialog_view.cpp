/*
 * Fills a dialog's labels from the parameter table when the view is loaded. Each text is looked up
 * by key, has its line breaks restored, is translated if the table asks for it, and is then
 * written to its label. A dialog with just one of title and message uses a label of its own for
 * it.
 */
#include "flow/views/dialog_view.h"

#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "localization/i_localization_service.h"

void DialogView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_Title", m_Title);
    fields.Add("m_Message", m_Message);
    fields.Add("m_SingleMessage", m_SingleMessage);
    fields.Add("m_YesButton", m_YesButton);
    fields.Add("m_NoButton", m_NoButton);
}

void DialogView::OnCreate() {
    View::OnCreate();
    for (const Ref<TextRenderer>& label : {m_Title, m_Message, m_SingleMessage, m_YesButton, m_NoButton}) {
        ClearText(label);
    }
}

void DialogView::OnViewLoaded(const TablePtr& parameters) {
    // The base call comes first because it sets m_Parameters, which GetParameter reads below.
    View::OnViewLoaded(parameters);
    const bool isLocalized = GetParameter("IS_LOCALIZED") == Boxed(true);
    const auto textOf = [&](std::string_view key) {
        const std::string text = GetText(parameters, key);
        // The text itself serves as the localization key and as the fallback.
        return isLocalized && !text.empty() ? GetLocalizedText(text, text) : text;
    };

    const std::string message = textOf("MESSAGE");
    const std::string title = textOf("TITLE");
    // True when exactly one of the two is empty, so the sum is simply the other: an empty title
    // and the message "Quit?" give "Quit?".
    if (message.empty() != title.empty()) {
        SetText(m_SingleMessage, message + title);
    } else {
        SetText(m_Title, title);
        SetText(m_Message, message);
    }
    SetText(m_YesButton, textOf("YES_BUTTON"));
    SetText(m_NoButton, textOf("NO_BUTTON"));
}

std::string DialogView::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    return localization != nullptr ? localization->GetText(key, defaultValue) : std::string(defaultValue);
}

std::string DialogView::GetText(const TablePtr& parameters, std::string_view key) {
    const Boxed* value = TableView(parameters).Find(key);
    const auto* text = value != nullptr ? value->TryAs<std::string>() : nullptr;
    // A backslash followed by n, two characters in the parameter, becomes a real line break. A
    // missing key or a value that is not a string gives an empty text.
    return text != nullptr ? Strings::Replace(*text, "\\n", "\n") : std::string();
}

void DialogView::SetText(TextRenderer* label, const std::string& text) {
    // An empty text leaves the label as it was.
    if (label != nullptr && !text.empty()) {
        label->SetText(text);
    }
}

void DialogView::ClearText(TextRenderer* label) {
    if (label != nullptr) {
        label->SetText({});
    }
}
