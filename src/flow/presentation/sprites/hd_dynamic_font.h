#pragma once

#include "engine/scene/component.h"

class TextRenderer;

/// Sharpens texts for dense screens.
class HDDynamicFont : public Component {
public:
    /// The text keeps its size, with glyphs of twice the resolution.
    static void HDrize(TextRenderer& textMesh);

    void Describe(Fields& fields) override;

    std::vector<Ref<TextRenderer>> m_TextMeshes;
};
