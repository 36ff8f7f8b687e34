/*
 * Halves a text's character size and doubles its font size, so 10 with font size 20 becomes 5 with
 * 40 and the product stays the same.
 */
#include "flow/presentation/sprites/hd_dynamic_font.h"

#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/text/bounded_text.h"

void HDDynamicFont::HDrize(TextRenderer& textMesh) {
    textMesh.SetCharacterSize(textMesh.CharacterSize() / 2);
    textMesh.SetFontSize(textMesh.FontSize() * 2);
    if (auto* bounded = textMesh.GetComponent<BoundedText>()) {
        // Reads the size already halved, so the default matches what the text now has.
        bounded->SetDefaultCharacterSize(textMesh.CharacterSize());
    }
}

void HDDynamicFont::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TextMeshes", m_TextMeshes);
}
