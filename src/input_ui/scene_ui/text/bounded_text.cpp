/*
 * Fits the text of a neighbouring renderer into a box collider by wrapping it to the box's width
 * and then lowering the character size, down to a minimum. UpdateText and the late update both go
 * back to the default size first, so that a short text regains the size a long one lost. Refresh
 * then does the fit, records the outcome and raises the event.
 */
#include "input_ui/scene_ui/text/bounded_text.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "localization/localized_text_utility.h"

#include <algorithm>

void BoundedText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_IsMultiline", m_IsMultiline);
    fields.Add("m_CharacterSizeMin", m_CharacterSizeMin);
    fields.Add("m_MultilineCharacterSizeStep", m_MultilineCharacterSizeStep);
    fields.Add("m_TextColor", m_TextColor);
    fields.Add("m_IgnoreTextColor", m_IgnoreTextColor);
}

void BoundedText::Initialize() {
    if (m_IsInitialized) {
        return;
    }
    // Set before the rest because SetTextColor below calls Initialize again; the flag ends that
    // call at once. It also keeps the warning to a single time.
    m_IsInitialized = true;
    m_TextMesh = GetComponent<TextRenderer>();
    if (!m_TextMesh) {
        Log::Warning("{}: BoundedText has no TextRenderer beside it", Owner().Path());
        return;
    }
    m_DefaultCharacterSize = m_TextMesh->CharacterSize();
    m_TextSizeCalculator.emplace(*m_TextMesh);
    Refresh();
    if (!m_IgnoreTextColor) {
        SetTextColor(m_TextColor, true);
    }
}

void BoundedText::OnLateUpdate() {
    // Catches text that was written straight to the renderer: the recorded text is the fitted one,
    // line breaks included, so a fit does not set this off by itself.
    if (m_TextMesh && m_TextMesh->Text() != m_CurrentText) {
        m_TextMesh->SetCharacterSize(m_DefaultCharacterSize);
        Refresh();
    }
}

void BoundedText::UpdateText(const std::string& text) {
    Initialize();
    if (!m_TextMesh || text == m_TextMesh->Text()) {
        return;
    }
    m_TextMesh->SetCharacterSize(m_DefaultCharacterSize);
    m_TextMesh->SetText(text);
    Refresh();
}

void BoundedText::SetTextColor(const Color& color, bool useMaterialColor) {
    Initialize();
    m_TextColor = color;
    if (!m_TextMesh) {
        return;
    }
    if (!useMaterialColor) {
        m_TextMesh->SetTextColor(color);
    } else if (Material* material = m_TextMesh->OwnMaterial()) {
        material->SetMainColor(color);
    }
}

void BoundedText::Refresh() {
    if (!m_TextMesh) {
        return;
    }
    // Without a collider the text keeps its size and breaks, yet it is still recorded and
    // announced.
    if (const auto* box = GetComponent<BoxCollider>()) {
        // World bounds lie along the axes, so both box and text are measured upright.
        Transform& transform = GetTransform();
        const Quaternion rotation = transform.LocalRotation();
        transform.SetRotation({});
        FitInto(Vector2(box->WorldBounds().size));
        transform.SetLocalRotation(rotation);
    }
    m_CurrentText = m_TextMesh->Text();
    OnTextRefreshed.Raise();
}

void BoundedText::FitInto(Vector2 box) {
    if (m_IsMultiline) {
        WrapInto(box);
    } else {
        // The breaks become blanks again, which leaves the character size as the sole means to fit
        // a single line.
        m_TextMesh->SetText(Strings::Replace(Wrapped(std::string(m_TextMesh->Text()), box.x), "\n", " "));
    }
    const float width = m_TextSizeCalculator->Width();
    if (width > box.x) {
        const float size = m_TextMesh->CharacterSize();
        // Shrinks in proportion: a width of 12 in a box of 9 takes size 0.4 to 0.3. The outer
        // minimum keeps a text that is already below the smallest size from growing to it.
        m_TextMesh->SetCharacterSize(std::min(size, std::max(size * box.x / width, m_CharacterSizeMin)));
    }
}

void BoundedText::WrapInto(Vector2 box) {
    const std::string unwrapped = m_TextMesh->Text();
    m_TextMesh->SetText(Wrapped(unwrapped, box.x));
    // A step of zero or less would never bring the size down, and the loop below could run
    // forever.
    if (m_MultilineCharacterSizeStep <= 0.0f) {
        return;
    }
    // From size 1.2 with step 0.5 and minimum 0.02 it tries 0.7, 0.2 and 0.02, then stops even if
    // the text is still too high. Each try wraps the unwrapped text anew, so breaks made for
    // larger characters do not stay.
    while (m_TextSizeCalculator->Height() > box.y && m_TextMesh->CharacterSize() > m_CharacterSizeMin) {
        const float smaller = m_TextMesh->CharacterSize() - m_MultilineCharacterSizeStep;
        m_TextMesh->SetCharacterSize(std::max(smaller, m_CharacterSizeMin));
        m_TextMesh->SetText(Wrapped(unwrapped, box.x));
    }
}

std::string BoundedText::Wrapped(const std::string& text, float width) {
    return LocalizedTextUtility::FormatMultiline(
        text, width, [this](const std::string& piece) { return m_TextSizeCalculator->GetTextWidth(piece); });
}
