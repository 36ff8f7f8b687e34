#pragma once

#include "engine/scene/component.h"

class LineRenderer;

namespace OrvikStudios::OrvikUI {
class OUIText;
}

namespace OrvikStudios::Settings {

/// Keeps a link's underline as wide as its text, a little wider than the letters, never wider than the box.
class UnderlineResizer : public Component {
public:
    static constexpr float GLYPH_WIDTH_FACTOR = 1.15f;
    static constexpr float UNDERLINE_HEIGHT = 5.0f;
    static constexpr float UNDERLINE_DEPTH = -1.0f;

    void Describe(Fields& fields) override;
    /// The width the underline takes for the text as it stands.
    [[nodiscard]] float UnderlineWidth() const;
    void Resize();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSizeChanged();

    Ref<OrvikUI::OUIText> m_Text;
    Ref<LineRenderer> m_UnderlineRenderer;
};

} // namespace OrvikStudios::Settings
