/*
 * Fills a bubble with the picture of a wish and switches it on and off. LoadIcon finds the anchor
 * object, empties it, then puts in either the activity's sprite or the first requested item, the
 * latter scaled to the bubble's collider. The result starts hidden; Show and Hide only toggle the
 * renderers under the anchor, and do nothing while there is no anchor.
 */
#include "worldmap_inhabitants/wishes/wish_bubble_item_display.h"

#include "engine/assets/assets.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/minigames/generic_functions.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "goals/requests/request_item.h"

namespace {

constexpr const char* CHECK_MARK = "CheckMark";
constexpr float ITEM_DEPTH = -1.0f;

} // namespace

void WishBubbleItemDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ItemAnchor", m_ItemAnchor);
}

void WishBubbleItemDisplay::LoadIcon(const RequestPtr& request, bool IsActivity) {
    std::vector<SceneObject*> anchors;
    GenericFunctions::FindChildByName(Owner(), anchors, ITEM_ANCHOR_NAME);
    if (anchors.empty()) {
        return;
    }
    m_ItemAnchor = &anchors.front()->GetTransform();
    // Without a request or items the earlier icon stays as it was, since clearing happens only
    // after this check.
    if (!request || request->RequestItems().empty()) {
        return;
    }
    // Has to come before the loaders: it removes the last icon and adds the collider that
    // RescaleItemToCollider measures against.
    InitBubble();
    if (IsActivity) {
        LoadActivityIcon(request);
    } else {
        LoadRequestIcon(request);
        AdjustSpecificIcon(request, 0);
        RescaleItemToCollider();
    }
    m_IsLoaded = true;
    Hide();
}

void WishBubbleItemDisplay::Show() {
    SetRenderersEnabled(true);
}

void WishBubbleItemDisplay::Hide() {
    SetRenderersEnabled(false);
}

void WishBubbleItemDisplay::LoadRequestIcon(const RequestPtr& request) {
    const RequestItem& item = *request->RequestItems().front();
    SceneObject& anchor = m_ItemAnchor->Owner();
    // An item is either a sprite on the anchor itself or a copied template that becomes its child,
    // so ClearItemAnchor has to undo both.
    if (!item.UsesTemplate()) {
        auto& sprite = anchor.GetOrAddComponent<OrvikSprite>();
        if (const auto atlas = LoadIconAtlas(item.ItemPath())) {
            sprite.SwitchCollectionAndSprite(std::const_pointer_cast<OrvikSpriteAtlasData>(atlas), item.RequestValue());
        }
        return;
    }
    if (SceneObject* copy = LoadItemFromTemplate(item.ItemPath(), item.RequestValue())) {
        copy->SetParent(&anchor, false);
        copy->GetTransform().SetLocalScale(Vector3(1.0f));
        copy->GetTransform().SetLocalPosition({0.0f, 0.0f, ITEM_DEPTH});
    }
}

void WishBubbleItemDisplay::LoadActivityIcon(const RequestPtr& request) {
    auto& sprite = m_ItemAnchor->Owner().GetOrAddComponent<OrvikSprite>();
    if (const auto atlas = LoadIconAtlas(ACTIVITY_PATH)) {
        sprite.SwitchCollectionAndSprite(std::const_pointer_cast<OrvikSpriteAtlasData>(atlas), request->ActivityName());
    }
}

std::shared_ptr<const OrvikSpriteAtlasData> WishBubbleItemDisplay::LoadIconAtlas(const std::string& spriteAtlasPath) {
    return Assets::Load<OrvikSpriteAtlasData>(spriteAtlasPath);
}

void WishBubbleItemDisplay::ClearItemAnchor() {
    SceneObject& anchor = m_ItemAnchor->Owner();
    DestroyNow(anchor.GetComponent<RectCollider>());
    DestroyNow(anchor.GetComponent<OrvikSprite>());
    DestroyNow(anchor.GetComponent<MeshRenderer>());
    // The list is a copy, so destroying children does not disturb the walk. Any child with
    // CheckMark somewhere in its name is spared.
    std::vector<SceneObject*> children = anchor.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->Name().find(CHECK_MARK) == std::string::npos) {
            DestroyNow(*child);
        }
    }
}

void WishBubbleItemDisplay::InitBubble() {
    if (!m_ItemAnchor) {
        return;
    }
    ClearItemAnchor();
    // The item is fitted to this object's own collider, or to a 1 by 1 square when it has none.
    const auto* frame = GetComponent<RectCollider>();
    auto& collider = m_ItemAnchor->Owner().AddComponent<RectCollider>();
    collider.SetSize(frame != nullptr ? frame->Size() : Vector2(1.0f));
}

void WishBubbleItemDisplay::RescaleItemToCollider() {
    if (!m_ItemAnchor) {
        return;
    }
    // Reset first, or the scale set for an earlier item would be measured along with the new one.
    m_ItemAnchor->SetLocalScale(Vector3(1.0f));
    const Renderer* biggest = FindBiggestRenderer();
    const auto* collider = m_ItemAnchor->Owner().GetComponent<RectCollider>();
    float factor = 1.0f;
    if (biggest != nullptr && collider != nullptr) {
        const Vector3 size = biggest->WorldBounds().size;
        const Vector3 scale = m_ItemAnchor->WorldScale();
        // Both sides are in world units, so the parents' scale cancels out. The longer side
        // decides: an item of 200 x 100 in a 50 x 50 collider at scale 1 gives 200 / 50 = 4, and a
        // scale of 1/4 makes it 50 x 25.
        factor = size.y >= size.x ? size.y / (collider->Size().y * scale.y) : size.x / (collider->Size().x * scale.x);
    }
    // Empty bounds give a factor of 0, which must not be divided by; the scale then stays 1.
    if (factor > 0.0f) {
        m_ItemAnchor->SetLocalScale(Vector3(1.0f) / factor);
    }
}

SceneObject* WishBubbleItemDisplay::LoadItemFromTemplate(const std::string& templatePath, const std::string& itemName) {
    const SceneObject* original = Assets::LoadTemplate(templatePath + "/" + itemName);
    return original != nullptr ? &Instantiate(*original) : nullptr;
}

Renderer* WishBubbleItemDisplay::FindBiggestRenderer() const {
    Renderer* pick = m_ItemAnchor->Owner().GetComponent<Renderer>();
    for (Renderer* renderer : m_ItemAnchor->Owner().GetComponentsInChildren<Renderer>(true)) {
        // Only heights are compared, so 50 x 60 beats 300 x 40; on a tie the earlier renderer
        // stays.
        if (pick == nullptr || renderer->WorldBounds().Extents().y > pick->WorldBounds().Extents().y) {
            pick = renderer;
        }
    }
    return pick;
}

void WishBubbleItemDisplay::SetRenderersEnabled(bool isEnabled) {
    if (!m_ItemAnchor) {
        return;
    }
    for (Renderer* renderer : m_ItemAnchor->Owner().GetComponentsInChildren<Renderer>(true)) {
        renderer->SetEnabled(isEnabled);
    }
}
