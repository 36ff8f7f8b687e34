/*
 * Sizes a line under a text from the advances of the text's shaped glyphs. It recomputes at start
 * and whenever the component's own rectangle reports a new size, and writes the result to the line
 * renderer as two points.
 */
#include "settings/screen/buttons/underline_resizer.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/oui_text.h"

#include <algorithm>

namespace OrvikStudios::Settings {

void UnderlineResizer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text, Required);
    fields.Add("m_UnderlineRenderer", m_UnderlineRenderer, Required);
}

void UnderlineResizer::OnStart() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->SizeChanged.Add(this, &UnderlineResizer::OnSizeChanged);
    }
    Resize();
}

void UnderlineResizer::OnDestroy() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->SizeChanged.Remove(this, &UnderlineResizer::OnSizeChanged);
    }
}

// This is the only trigger after the start, so a new text that leaves the rectangle's size alone
// needs a direct call to Resize.
void UnderlineResizer::OnSizeChanged() {
    Resize();
}

float UnderlineResizer::UnderlineWidth() const {
    const OrvikUI::OUIText& text = *m_Text;
    const RectTransform* rect = text.Rectangle();
    const float boxWidth = rect ? rect->Size().x : 0.0f;
    float advances = 0.0f;
    if (const std::shared_ptr<Font> font = text.GetFont()) {
        for (const FontFace::ShapedGlyph& glyph : font->Face().Shape(text.Text())) {
            // A character the font has no glyph for takes no room under the line.
            if (glyph.index != 0) {
                advances += glyph.advance * static_cast<float>(text.FontSize());
            }
        }
    }
    // With a box of 200, advances of 100 give 115, while advances of 180 give 207 and are cut to
    // 200. A missing rectangle counts as a box of width 0.
    return std::min(boxWidth, GLYPH_WIDTH_FACTOR * advances);
}

void UnderlineResizer::Resize() {
    const float halfWidth = UnderlineWidth() / 2.0f;
    // The points are centred on the line's own origin, so they must be read as local: a width of
    // 115 runs from -57.5 to 57.5.
    m_UnderlineRenderer->SetWorldSpace(false);
    m_UnderlineRenderer->SetPoints(
        {{-halfWidth, UNDERLINE_HEIGHT, UNDERLINE_DEPTH}, {halfWidth, UNDERLINE_HEIGHT, UNDERLINE_DEPTH}});
}

} // namespace OrvikStudios::Settings
