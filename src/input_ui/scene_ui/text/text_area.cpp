/*
 * Lays out a text as separate objects: every plain or bold word is a clone of a template, placed
 * under an object for its line. Build removes the old lines, splits the text at blanks and hands
 * the words to Place, which reads the markup and moves a pen along the line. The pen, the
 * indentation and the list of lines are the shared state, and NewLine resets the first two. The
 * width of a blank must be measured before the first Build, since every advance of the pen
 * includes it.
 */
#include "input_ui/scene_ui/text/text_area.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/text/text_size_calculator.h"
#include "localization/localized_text_utility.h"

namespace {

/// Around all that the object and its children draw.
std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    // Stays empty if there is no renderer. Starting from zero bounds instead would draw the
    // world's origin into the result.
    std::optional<Bounds> all;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (all) {
            all->Encapsulate(renderer->WorldBounds());
        } else {
            all = renderer->WorldBounds();
        }
    }
    return all;
}

TextRenderer& CloneWord(const SceneObject& wordTemplate, SceneObject& parent) {
    return *Ref<TextRenderer>(Instantiate(wordTemplate, &parent).GetComponent<TextRenderer>());
}

} // namespace

void TextArea::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("defaultText", m_DefaultText);
    fields.Add("m_CharacterSize", m_CharacterSize);
    fields.Add("m_LetterColor", m_LetterColor);
    fields.Add("m_LineHeight", m_LineHeight);
    fields.Add("boldTextOffset", m_BoldTextOffset);
    fields.Add("m_TextObjects", m_TextObjects);
    fields.Add("m_AlignCenter", m_AlignCenter);
    fields.Add("m_TextObjectOffsetY", m_TextObjectOffsetY);
    fields.Add("m_ClippingTextMeshShader", m_ClippingTextMeshShader);
    fields.Add("m_ClippingImageShader", m_ClippingImageShader);
    fields.Add("m_ClippingShaderTop", m_ClippingShaderTop);
    fields.Add("m_ClippingShaderBottom", m_ClippingShaderBottom);
    fields.Add("m_NormalTextTemplate", m_NormalTextTemplate, Required);
    fields.Add("m_BoldTextTemplate", m_BoldTextTemplate, Required);
    fields.Add("m_TextBounds", m_TextBounds, Required);
}

void TextArea::OnCreate() {
    Destroy(GetComponent<TextRenderer>());
    MeasureWordSpacing();
    LoadDefaultText();
    Build();
    // Comes last because the height follows from the number of lines. SetText rebuilds the lines
    // but leaves the collider as it is.
    FitColliderToText();
}

void TextArea::SetText(std::string newText) {
    m_Text = std::move(newText);
    Build();
}

void TextArea::MeasureWordSpacing() {
    TextRenderer& sample = CloneWord(*m_NormalTextTemplate, Owner());
    m_WordSpacing = TextSizeCalculator::MeasureBlank(sample);
    // Removed at once, so that the sample is gone before the lines are built.
    DestroyNow(&sample.Owner());
}

void TextArea::FitColliderToText() {
    auto* box = GetComponent<BoxCollider>();
    if (box == nullptr) {
        Log::Error("{}: the text area has no box collider to fit to its text", Owner().Path());
        return;
    }
    const float height = GetFlowTextHeight();
    // The height is one line more than the count. Three lines of height 50 give 200 with the
    // centre at -50, so the box reaches from 50 down to -150, around lines at 0, -50 and -100.
    box->SetSize({m_LineWidth, height, box->Size().z});
    box->SetCenter({box->Center().x, m_LineHeight - height / 2.0f, box->Center().z});
}

void TextArea::Build() {
    m_Text = ParseAndReplaceText(m_Text);
    m_LineWidth = m_TextBounds->WorldBounds().size.x;
    RemoveLines();
    NewLine();
    // Line breaks in the text are mere blanks here; a line ends at the "/" markup or when it is
    // full.
    for (const std::string& word : Strings::Split(Strings::Replace(m_Text, "\n", " "), ' ')) {
        Place(word);
    }
    if (m_AlignCenter) {
        AlignCenter();
    }
}

void TextArea::RemoveLines() {
    // The embedded objects are the content's own, and must outlive the lines that hold them.
    for (const Ref<SceneObject>& object : m_TextObjects) {
        // Moves back just the objects that sit under one of the lines now; the others keep their
        // parent.
        if (object && std::ranges::count(m_Lines, Ref<SceneObject>(object->Parent())) > 0) {
            object->SetParent(&Owner());
        }
    }
    // The list is emptied before the lines are destroyed, so numbering and height start afresh
    // with the next NewLine.
    for (const Ref<SceneObject>& line : std::exchange(m_Lines, {})) {
        DestroyNow(line.Get());
    }
}

void TextArea::NewLine() {
    SceneObject& line = SceneObject::Create(fmt::format("Line{}", -std::ssize(m_Lines)), &Owner());
    // Each line object starts at the left edge, half a width from the owner's centre, and at
    // height zero. The drop to the right row is in PenPosition, so whatever is put on a line must
    // be placed through it.
    line.GetTransform().SetLocalPosition({-m_LineWidth / 2.0f, 0.0f, 0.0f});
    m_Lines.emplace_back(&line);
    m_Indentation = 0.0f;
    m_Pen = 0.0f;
}

Vector3 TextArea::PenPosition() const {
    // The last line is the current one: with a line height of 50, words on the third line lie at
    // -100. At least one line must exist.
    return {m_Indentation + m_Pen, -m_LineHeight * static_cast<float>(m_Lines.size() - 1), 0.0f};
}

void TextArea::Place(std::string_view word) {
    if (word.starts_with('/')) {
        // The rest of a word that starts with "/" is dropped.
        NewLine();
        return;
    }
    if (word.starts_with('^')) {
        word.remove_prefix(1);
        // Holds until the next line begins. The mark is removed before the others are tested, so
        // "^@word" is indented and bold, while "@^word" shows its "^".
        m_Indentation = INDENT_IN_BLANKS * m_WordSpacing;
    }
    if (word.starts_with('#')) {
        PlaceObject(word);
    } else {
        const bool isBold = word.starts_with('@');
        PlaceWord(word.substr(isBold ? 1 : 0), isBold);
    }
}

void TextArea::PlaceObject(std::string_view word) {
    // A single character is read after the mark, so "#12" means object 1 and no index above 9 can
    // be named.
    const std::optional<int> index = Strings::ToInt(word.substr(1, 1));
    if (!index || *index >= std::ssize(m_TextObjects) || !m_TextObjects[*index]) {
        Log::Error("TextArea \"{}\": \"{}\" names no embedded object.", Owner().Name(), word);
        return;
    }
    SceneObject& object = *m_TextObjects[*index];
    object.SetParent(m_Lines.back().Get());
    const float width = DrawnBounds(object).value_or(Bounds()).size.x;
    // The pen marks the left edge, hence the shift by half the width. An embedded object does not
    // wrap: it stays on the current line even if it passes the edge.
    object.GetTransform().SetLocalPosition(PenPosition() + Vector3(width / 2.0f, m_TextObjectOffsetY, 0.0f));
    SetClippingShaderOnChildren(object);
    m_Pen += m_WordSpacing + width;
}

void TextArea::PlaceWord(std::string_view word, bool isBold) {
    TextRenderer& text = CloneWord(isBold ? *m_BoldTextTemplate : *m_NormalTextTemplate, *m_Lines.back());
    text.Owner().SetLayer(Owner().Layer());
    text.OwnMaterial()->SetMainColor(m_LetterColor);
    text.GetTransform().SetLocalScale(Vector3(m_CharacterSize));
    text.SetText(std::string(word));
    SetClippingShaderOnTextChildren(text.Owner());

    // Measured after scale and text are set, since both change the width.
    const float advance = m_WordSpacing + text.WorldBounds().size.x;
    // The trailing blank counts too: on a line of 100 with the pen at 80, a word of 18 and a blank
    // of 4 make 102, so the word moves down. The test is made once, and a word wider than a whole
    // line runs over the edge.
    if (m_Indentation + m_Pen + advance > m_LineWidth) {
        NewLine();
        // Replaces any "^" indentation of the line before; a subclass can choose the value.
        m_Indentation = GetLineBreakIndentation();
        text.Owner().SetParent(m_Lines.back().Get(), false);
    }
    const Vector3 offset = isBold ? m_BoldTextOffset : Vector3();
    text.GetTransform().SetLocalPosition(PenPosition() + offset);
    // The sideways offset of a bold word is added as well, so the next word keeps its distance.
    m_Pen += advance + offset.x;
}

void TextArea::AlignCenter() {
    for (const Ref<SceneObject>& line : m_Lines) {
        // A line that draws nothing has no centre and stays where it is.
        if (const std::optional<Bounds> drawn = DrawnBounds(*line)) {
            line->GetTransform().Move({GetTransform().Position().x - drawn->center.x, 0.0f, 0.0f});
        }
    }
}

void TextArea::SetClippingShaderOnTextChildren(SceneObject& word) const {
    if (auto* text = word.GetComponent<TextRenderer>()) {
        Clip(*text, m_ClippingTextMeshShader);
    }
}

void TextArea::SetClippingShaderOnChildren(SceneObject& embedded) const {
    for (Renderer* renderer : embedded.GetComponentsInChildren<Renderer>()) {
        Clip(*renderer, m_ClippingImageShader);
    }
}

void TextArea::Clip(Renderer& renderer, const std::shared_ptr<Shader>& shader) const {
    // The shader and both edge objects are needed; if one is missing, the renderer is not asked
    // for its own material.
    Material* material = shader && m_ClippingShaderTop && m_ClippingShaderBottom ? renderer.OwnMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    material->SetShader(shader);
    // The edges are copied as world heights at this moment, so moving the edge objects later does
    // not change a material already set.
    material->SetFloat("_PositionTop", m_ClippingShaderTop->GetTransform().Position().y);
    material->SetFloat("_PositionBottom", m_ClippingShaderBottom->GetTransform().Position().y);
}

void LocalizedTextArea::Describe(Fields& fields) {
    TextArea::Describe(fields);
    fields.Add("localizedKey", m_LocalizedKey);
}

void LocalizedTextArea::LoadDefaultText() {
    m_Text = LocalizedTextUtility::GetLocalizedText(m_LocalizedKey, m_LocalizedKey);
    // Just an empty result leads to the default text. A result equal to the key is shown as it is,
    // unlike in LocalizedText.
    if (m_Text.empty()) {
        TextArea::LoadDefaultText();
        Log::Info(
            "LocalizedTextArea, LoadDefaultText: \"{0}\", invalid key \"{1}\", using default text string: \"{2}\"",
            Owner().Name(), m_LocalizedKey, m_DefaultText);
    }
}
