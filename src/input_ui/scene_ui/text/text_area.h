#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class BoxCollider;
class Renderer;
class Shader;

/// Flows a long text into lines, one object a word. A word's first character is its markup: "/" breaks the line,
/// "^" indents the rest of it, "@" makes the word bold, and "#2" stands for the embedded object of that index.
class TextArea : public Component {
public:
    void SetText(std::string newText);
    [[nodiscard]] float GetFlowTextHeight() const { return m_LineHeight * static_cast<float>(m_Lines.size() + 1); }
    /// Both do nothing without their clipping shader.
    void SetClippingShaderOnTextChildren(SceneObject& word) const;
    void SetClippingShaderOnChildren(SceneObject& embedded) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    virtual std::string ParseAndReplaceText(const std::string& text) { return text; }
    virtual void LoadDefaultText() { m_Text = m_DefaultText; }
    [[nodiscard]] virtual float GetLineBreakIndentation() const { return 0.0f; }
    virtual void Build();

    std::string m_DefaultText;
    std::string m_Text;

private:
    static constexpr float INDENT_IN_BLANKS = 4.0f;

    void MeasureWordSpacing();
    void FitColliderToText();
    void RemoveLines();
    void NewLine();
    void Place(std::string_view word);
    void PlaceObject(std::string_view word);
    void PlaceWord(std::string_view word, bool isBold);
    void AlignCenter();
    void Clip(Renderer& renderer, const std::shared_ptr<Shader>& shader) const;
    [[nodiscard]] Vector3 PenPosition() const;

    float m_CharacterSize = 1.0f;
    Color m_LetterColor = Color::BLACK;
    float m_LineHeight = 50.0f;
    Vector3 m_BoldTextOffset;
    std::vector<Ref<SceneObject>> m_TextObjects;
    bool m_AlignCenter = false;
    float m_TextObjectOffsetY = 0.0f;
    std::shared_ptr<Shader> m_ClippingTextMeshShader;
    std::shared_ptr<Shader> m_ClippingImageShader;
    Ref<SceneObject> m_ClippingShaderTop;
    Ref<SceneObject> m_ClippingShaderBottom;
    Ref<SceneObject> m_NormalTextTemplate;
    Ref<SceneObject> m_BoldTextTemplate;
    Ref<BoxCollider> m_TextBounds;

    std::vector<Ref<SceneObject>> m_Lines;
    float m_WordSpacing = 1.0f;
    float m_LineWidth = 0.0f;
    float m_Indentation = 0.0f;
    float m_Pen = 0.0f;
};

/// A text area that is filled from a key.
class LocalizedTextArea : public TextArea {
public:
    void Describe(Fields& fields) override;

protected:
    void LoadDefaultText() override;

private:
    std::string m_LocalizedKey;
};
