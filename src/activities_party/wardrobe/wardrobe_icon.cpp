#include "activities_party/wardrobe/wardrobe_icon.h"

#include "activities_party/wardrobe/dress_up_assets.h"
#include "activities_party/wardrobe/hair_assets.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

namespace {

constexpr std::string_view CLIP_TOP = "_PositionTop";
constexpr std::string_view CLIP_BOTTOM = "_PositionBottom";

} // namespace

std::array<std::string, 3> WardrobeIcon::SpriteNames(std::string_view kind, std::string_view itemId) {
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
    return {"", std::string(itemId), ""};
}

void WardrobeIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Kind", m_Kind);
    fields.Add("m_Parts", m_Parts);
}

void WardrobeIcon::OnUpdate() {
    const ScrollDataItem* item = Owner().GetComponentInParent<ScrollDataItem>(true);
    if (item == nullptr) {
        const auto* container = Owner().GetComponentInParent<ItemContainer>(true);
        item = container != nullptr ? container->GetScrollDataItem() : nullptr;
    }
    if (item != nullptr && !item->ItemId().empty() && item->ItemId() != m_ShownItemId) {
        ShowItem(item->ItemId());
    }
    FollowClipping();
}

void WardrobeIcon::FollowClipping() {
    const auto* picture = GetComponent<Renderer>();
    const Material* window = picture != nullptr ? picture->SharedMaterial().get() : nullptr;
    if (window == nullptr || !window->HasProperty(CLIP_TOP) || !window->HasProperty(CLIP_BOTTOM)) {
        return;
    }
    for (const Ref<OrvikSprite>& part : m_Parts) {
        auto* renderer = part ? part->Owner().GetComponent<Renderer>() : nullptr;
        if (renderer == nullptr || renderer == picture || !renderer->SharedMaterial()) {
            continue;
        }
        Material& material = *renderer->OwnMaterial();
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
        parts.push_back(part ? part.Get() : nullptr);
    }
    Draw(parts, m_Kind, itemId);
}

void WardrobeIcon::Draw(std::span<OrvikSprite* const> parts, std::string_view kind, std::string_view itemId) {
    const std::array<std::string, 3> names = SpriteNames(kind, itemId);
    for (size_t index = 0; index < parts.size() && index < names.size(); ++index) {
        if (parts[index] == nullptr) {
            continue;
        }
        parts[index]->Owner().SetActive(!names[index].empty());
        if (!names[index].empty()) {
            parts[index]->SwitchSprite(names[index]);
        }
    }
}
