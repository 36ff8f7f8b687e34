/*
 * Keeps an index into a list of sprites and shows the sprite there on an image. Next and Previous
 * move the index with wrap-around, then refresh the image.
 */
#include "input_ui/canvas/elements/sprite_swapper.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"

namespace OrvikStudios::OrvikUI {

int SpriteSwapper::Modulo(int x, int n) {
    // An empty list has no place to step to.
    if (n == 0) {
        return 0;
    }
    // In C++ the remainder of a negative number is not positive, hence the added n: for x = -1 and
    // n = 5, -1 + 5 = 4, the last index.
    return ((x % n) + n) % n;
}

void SpriteSwapper::UpdateImage(UIImage* image, const std::vector<Sprite>& sprites, int index) {
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) {
        return;
    }
    const Sprite& sprite = sprites[static_cast<size_t>(index)];
    // An empty entry leaves the former sprite showing, though the index has moved on.
    if (sprite) {
        image->SetSprite(sprite);
    }
}

void SpriteSwapper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Image", m_Image, Required);
    fields.Add("m_Sprites", m_Sprites);
    fields.Add("m_Index", m_Index);
}

void SpriteSwapper::Next() {
    m_Index = Modulo(m_Index + 1, static_cast<int>(m_Sprites.size()));
    UpdateImage();
}

void SpriteSwapper::Previous() {
    m_Index = Modulo(m_Index - 1, static_cast<int>(m_Sprites.size()));
    UpdateImage();
}

void SpriteSwapper::UpdateImage() {
    UpdateImage(m_Image.Get(), m_Sprites, m_Index);
}

} // namespace OrvikStudios::OrvikUI
