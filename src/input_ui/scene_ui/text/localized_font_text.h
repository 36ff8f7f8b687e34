#pragma once

#include "engine/scene/component.h"
#include "localization/locales/locale.h"

class BoundedText;
class Font;
class LocalizedFont;
class TextRenderer;

/// Gives its object's text the locale's substitute font, and refreshes the text whenever the locale changes.
class LocalizedFontText : public Component {
public:
    void ForceRefresh();
    void Refresh();
    /// Changes nothing in a locale that has no substitute font.
    void SetCharacterSize(float characterSize);
    void UpdateFont();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Initialize();
    void OnLocaleUpdated(const Locale&) { ForceRefresh(); }
    [[nodiscard]] const LocalizedFont* FindSubstitute() const;
    void Resize(float characterSize, float minimumSize);

    Vector3 m_DefaultObjectScale{1.0f};

    Ref<TextRenderer> m_TextMesh;
    Ref<BoundedText> m_BoundedText;
    // As designed. Every substitute scales from these, so that nothing drifts from locale to locale.
    Vector3 m_OriginalPosition;
    std::shared_ptr<Font> m_InitialFont;
    float m_DesignCharacterSize = 0.0f;
    float m_DesignMinimumSize = 0.0f;
    bool m_IsInitialized = false;
    bool m_IsSubstituted = false;
    bool m_HasScaledDefaultSize = false;
};
