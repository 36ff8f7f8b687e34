#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <array>
#include <span>

class OrvikSprite;

/// The picture of a wardrobe item in a tray: the item is drawn from the cast's own sprites of its theme, so that a
/// hat in the tray is the hat the child will wear. Its kind says which sprites: "Hat", "Glasses", "Shoes", "Dress"
/// (cloth and trim) or "Hair" (back, front and trim). It lies on the tray item's picture, which the tray moves into its
/// containers.
class WardrobeIcon : public Component {
public:
    /// The cast's sprite names for an item of that kind; empty where the kind has fewer parts.
    [[nodiscard]] static std::array<std::string, 3> SpriteNames(std::string_view kind, std::string_view itemId);
    /// True for a child's own outfit, which the puppet wears in its painted colours rather than in the child's tint.
    [[nodiscard]] static bool IsWornAsPainted(std::string_view kind, std::string_view itemId);
    /// Puts the item's sprites on the parts, back to front; a part the kind has no sprite for is switched off. Each
    /// part takes its tint from `tints` (the template's, by index), or none for a child's own outfit.
    static void Draw(std::span<OrvikSprite* const> parts, std::span<const Color> tints, std::string_view kind,
                     std::string_view itemId);

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& Kind() const { return m_Kind; }
    [[nodiscard]] const std::vector<Ref<OrvikSprite>>& Parts() const { return m_Parts; }

protected:
    /// A tray hands its items over to other entries as it scrolls, so the picture follows the item's id.
    void OnUpdate() override;

private:
    void ShowItem(const std::string& itemId);
    /// The tray clips only the picture's own renderer: its parts follow its window.
    void FollowClipping();

    std::string m_Kind;
    std::string m_ShownItemId;
    /// Back to front.
    std::vector<Ref<OrvikSprite>> m_Parts;
    /// The parts' tints as the template gives them, taken before the first item is drawn.
    std::vector<Color> m_Tints;
};
