#include "activities_party/wardrobe/wardrobe_wish_item_display.h"

#include "activities_party/wardrobe/wardrobe_icon.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "goals/requests/request_item.h"

namespace {

constexpr float ITEM_DEPTH = -1.0f;

} // namespace

void WardrobeWishItemDisplay::LoadRequestIcon(const RequestPtr& request) {
    const RequestItem& item = *request->RequestItems().front();
    const SceneObject* trayItem = Assets::LoadTemplate(item.ItemPath());
    const SceneObject* picture = trayItem != nullptr ? trayItem->FindDescendant(PICTURE_NAME) : nullptr;
    const auto* icon = picture != nullptr ? picture->GetComponent<WardrobeIcon>() : nullptr;
    const SceneObject* pieces = picture != nullptr ? picture->FindChild(ICON_NAME) : nullptr;
    if (icon == nullptr || pieces == nullptr) {
        CenteredWishItemDisplay::LoadRequestIcon(request);
        return;
    }
    SceneObject& copy = Instantiate(*pieces, &ItemAnchor()->Owner());
    const Vector3 offset = copy.GetTransform().LocalPosition();
    copy.GetTransform().SetLocalPosition({offset.x, offset.y, ITEM_DEPTH});
    // The tray's parts are named in its template; the copy's are found by the same names.
    std::vector<OrvikSprite*> parts;
    std::vector<Color> tints;
    for (const Ref<OrvikSprite>& part : icon->Parts()) {
        SceneObject* counterpart = part ? copy.FindChild(part->Owner().Name()) : nullptr;
        parts.push_back(counterpart != nullptr ? counterpart->GetComponent<OrvikSprite>() : nullptr);
        tints.push_back(part ? part->GetColor() : Color::WHITE);
    }
    WardrobeIcon::Draw(parts, tints, icon->Kind(), item.RequestValue());
    // A part the item has no sprite for would still count when the picture is fitted into the bubble.
    for (OrvikSprite* part : parts) {
        if (part != nullptr && !part->Owner().IsActiveSelf()) {
            DestroyNow(&part->Owner());
        }
    }
}
