/*
 * Declares a text component and the state that one fit hands to the next: the size to start from,
 * the smallest size allowed and the text as last fitted. Initialization comes with the start or
 * with the first call that sets text or colour, whichever is earlier.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "input_ui/scene_ui/text/text_size_calculator.h"

#include <optional>

/// Wraps and shrinks its object's text until it fits the box collider on that object.
class BoundedText : public Component {
public:
    /// After every refit.
    Event<> OnTextRefreshed;

    virtual void UpdateText(const std::string& text);
    virtual std::string ParseAndReplaceText(const std::string& text) { return text; }
    void SetTextColor(const Color& color, bool useMaterialColor = true);
    // Fits at the present character size, not the default one, so the text may shrink but does not
    // grow back. Does nothing before initialization.
    void ForceRefresh() { Refresh(); }

    [[nodiscard]] bool IsInitialized() const { return m_IsInitialized; }
    /// As last fitted, with its line breaks.
    [[nodiscard]] const std::string& CurrentText() const { return m_CurrentText; }
    /// The size that each new text starts from.
    [[nodiscard]] float DefaultCharacterSize() const { return m_DefaultCharacterSize; }
    // Counts from the next change of text on. Initialization overwrites a value set earlier with
    // the renderer's own size.
    void SetDefaultCharacterSize(float size) { m_DefaultCharacterSize = size; }
    [[nodiscard]] float CharacterSizeMin() const { return m_CharacterSizeMin; }
    void SetCharacterSizeMin(float size) { m_CharacterSizeMin = size; }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { Initialize(); }
    void OnLateUpdate() override;

private:
    void Initialize();
    void Refresh();
    void FitInto(Vector2 box);
    void WrapInto(Vector2 box);
    std::string Wrapped(const std::string& text, float width);

    bool m_IsMultiline = false;
    float m_CharacterSizeMin = 0.02f;
    // Zero or less turns off shrinking by height.
    float m_MultilineCharacterSizeStep = 0.5f;
    Color m_TextColor = Color::BLACK;
    bool m_IgnoreTextColor = false;

    // Empty until initialization, which finds the renderer it measures with.
    std::optional<TextSizeCalculator> m_TextSizeCalculator;
    Ref<TextRenderer> m_TextMesh;
    float m_DefaultCharacterSize = 0.0f;
    std::string m_CurrentText;
    bool m_IsInitialized = false;
};
