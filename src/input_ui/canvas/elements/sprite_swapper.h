#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UIImage;

namespace OrvikStudios::OrvikUI {

/// Steps an image through a list of sprites, round in both directions.
class SpriteSwapper : public Component {
public:
    /// A remainder from 0 to n - 1, also for a negative x; 0 for n of 0.
    [[nodiscard]] static int Modulo(int x, int n);
    /// Nothing unless there is an image and a sprite at that index.
    static void UpdateImage(UIImage* image, const std::vector<Sprite>& sprites, int index);

    void Describe(Fields& fields) override;

    void Next();
    void Previous();
    void UpdateImage();
    [[nodiscard]] int Index() const { return m_Index; }

private:
    Ref<UIImage> m_Image;
    std::vector<Sprite> m_Sprites;
    int m_Index = 0;
};

} // namespace OrvikStudios::OrvikUI
