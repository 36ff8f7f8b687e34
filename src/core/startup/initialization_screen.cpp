#include "core/startup/initialization_screen.h"

#include "engine/scene/fields.h"

void InitializationScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Root", m_Root);
}

void InitializationScreen::Show() {
    if (m_Root) {
        m_Root->SetActive(true);
    }
    OnShown();
}

void InitializationScreen::Hide() {
    if (m_Root) {
        m_Root->SetActive(false);
    }
    OnHidden();
}

void InitializationScreen::OnShown() {
    Shown.Raise(*this);
}

void InitializationScreen::OnHidden() {
    Hidden.Raise(*this);
}
