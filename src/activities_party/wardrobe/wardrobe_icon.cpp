/*
 * Draws a tray item from up to three sprite parts and keeps them in step with the tray. On each
 * update the component looks up the item's id among its parents, redraws only when that id has
 * changed, and then copies the clipping window to the parts. The naming and drawing functions are
 * static and work on the parts and tints they are given, so they also serve pictures that have no
 * WardrobeIcon of their own.
 */
#include "activities_party/wardrobe/wardrobe_icon.h"

#include "activities_party/wardrobe/dress_up_assets.h"
#include "activities_party/wardrobe/hair_assets.h"
#include "engine/base/enum_names.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/minigames/game_tables.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

namespace {

constexpr std::string_view CLIP_TOP = "_PositionTop";
constexpr std::string_view CLIP_BOTTOM = "_PositionBottom";

} // namespace

std::array<std::string, 3> WardrobeIcon::SpriteNames(std::string_view kind, std::string_view itemId) {
    // The slots are back, main and trim, and kinds with one sprite use the middle one. A "Dress"
    // with the id "QuennaBallerinaDress" gives an empty name, "DressBallerineCloth" and
    // "DressBallerineTrim".
    if (kind == "Hat") {
        return {"", "Hat" + DressUpAssets::ItemIdToHatId(itemId), ""};
    }
    if (kind == "Glasses") {
        return {"", "Glasses" + DressUpAssets::ItemIdToGlassesId(itemId), ""};
    }
    if (kind == "Shoes") {
        return {"", "Shoe" + DressUpAssets::ItemIdToShoeId(itemId), ""};
    }
    if (kind == "Dress") {
        const std::string theme = "Dress" + DressUpAssets::ItemIdToClothingId(itemId);
        return {"", theme + "Cloth", theme + "Trim"};
    }
    if (kind == "Hair") {
        const std::string theme = "Hair" + HairAssets::ItemIdToHairId(itemId);
        return {theme + "Back", theme + "Front", theme + "Trim"};
    }
    // For any other kind the item id itself serves as the sprite name.
    return {"", std::string(itemId), ""};
}

bool WardrobeIcon::IsWornAsPainted(std::string_view kind, std::string_view itemId) {
    if (kind != "Dress") {
        return false;
    }
    // A child's own clothes are painted in her colours; the other dresses are pale and take her tint.
    const std::string theme = DressUpAssets::ItemIdToClothingId(itemId);
    for (const GameEnums::eCharacters character : EnumValues<GameEnums::eCharacters>()) {
        // This relies on the enumerators being spelled like the wearers' own themes: "QuennaDress"
        // has the theme "Quen" and matches only if a character has that very name.
        if (EnumName(character) == theme) {
            return true;
        }
    }
    return false;
}

void WardrobeIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Kind", m_Kind);
    fields.Add("m_Parts", m_Parts);
}

void WardrobeIcon::OnUpdate() {
    // The item is either a parent of the picture or is reached through the container that the
    // picture lies in.
    const ScrollDataItem* item = Owner().GetComponentInParent<ScrollDataItem>(true);
    if (item == nullptr) {
        const auto* container = Owner().GetComponentInParent<ItemContainer>(true);
        item = container != nullptr ? container->GetScrollDataItem() : nullptr;
    }
    // An empty id leaves the last picture standing. m_ShownItemId starts empty, so the first real
    // id is drawn.
    if (item != nullptr && !item->ItemId().empty() && item->ItemId() != m_ShownItemId) {
        ShowItem(item->ItemId());
    }
    // Runs even when the item is unchanged, because the window can move while the tray scrolls.
    FollowClipping();
}

void WardrobeIcon::FollowClipping() {
    const auto* picture = GetComponent<Renderer>();
    const Material* window = picture != nullptr ? picture->SharedMaterial().get() : nullptr;
    // Without both clip properties there is no window to follow, and the parts keep their
    // materials as they are.
    if (window == nullptr || !window->HasProperty(CLIP_TOP) || !window->HasProperty(CLIP_BOTTOM)) {
        return;
    }
    for (const Ref<OrvikSprite>& part : m_Parts) {
        auto* renderer = part ? part->Owner().GetComponent<Renderer>() : nullptr;
        // The picture may itself be one of the parts; it is the source of the window and must not
        // be written to.
        if (renderer == nullptr || renderer == picture || !renderer->SharedMaterial()) {
            continue;
        }
        Material& material = *renderer->OwnMaterial();
        // The shader comes before the values, since the clip properties belong to it, and is set
        // only when it differs.
        if (material.GetShader() != window->GetShader()) {
            material.SetShader(window->GetShader());
        }
        material.SetFloat(CLIP_TOP, window->GetFloat(CLIP_TOP));
        material.SetFloat(CLIP_BOTTOM, window->GetFloat(CLIP_BOTTOM));
    }
}

void WardrobeIcon::ShowItem(const std::string& itemId) {
    m_ShownItemId = itemId;
    std::vector<OrvikSprite*> parts;
    for (const Ref<OrvikSprite>& part : m_Parts) {
        // A missing part keeps its place as null, so that the indexes still match the sprite names
        // and the tints.
        parts.push_back(part ? part.Get() : nullptr);
    }
    // The tray draws one item after another on the same parts, so the template's tints are kept to come back to.
    if (m_Tints.empty()) {
        for (const OrvikSprite* part : parts) {
            m_Tints.push_back(part != nullptr ? part->GetColor() : Color::WHITE);
        }
    }
    Draw(parts, m_Tints, m_Kind, itemId);
}

void WardrobeIcon::Draw(std::span<OrvikSprite* const> parts, std::span<const Color> tints, std::string_view kind,
                        std::string_view itemId) {
    const std::array<std::string, 3> names = SpriteNames(kind, itemId);
    const bool isPainted = IsWornAsPainted(kind, itemId);
    for (size_t index = 0; index < parts.size() && index < names.size(); ++index) {
        if (parts[index] == nullptr) {
            continue;
        }
        // Set in both directions: a part switched off for a hat has to come back on for the next
        // hairstyle.
        parts[index]->Owner().SetActive(!names[index].empty());
        if (names[index].empty()) {
            continue;
        }
        parts[index]->SwitchSprite(names[index]);
        // A part beyond the end of the tints keeps the colour it has.
        if (index < tints.size()) {
            parts[index]->SetColor(isPainted ? Color::WHITE : tints[index]);
        }
    }
}
