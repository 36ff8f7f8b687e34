/*
 * Loads a card for a special order, slides it in from above, holds it for a while and slides it
 * out again. DisplayHint fills the card and starts the slide. OnArrived then starts the pulsing
 * and the countdown that OnUpdate runs down. The end of the countdown and a tap on the blocker
 * both lead to HideItem, whose slide ends in OnGone, where the blocker goes off and the caller's
 * callback runs. m_IsHintDisplayed is true just between arrival and the start of hiding, so
 * neither path acts while the card is moving.
 */
#include "goals/special_orders/special_order_hint.h"

#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "goals/special_orders/special_order.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

namespace {

constexpr int MAX_ROWS = 3;
constexpr const char* ICON_ATLAS_PREFIX = "SpriteAtlases/Tray/Icons/";

} // namespace

void SpecialOrderHint::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_TouchBlocker", m_TouchBlocker, Required);
    fields.Add("m_CardAnchor", m_CardAnchor, Required);
}

void SpecialOrderHint::DisplayHint(SpecialOrder& specialOrder, const std::vector<SpecialOrderRequest*>& requests,
                                   const OnHintHidden& onHidden) {
    m_OnHidden = onHidden;
    // The blocker goes on before the card is loaded, so touches are held back during the slide in
    // as well.
    SetBlocker(true);
    // The card's root is its frame.
    auto* frame = RecipeAssetsLoader::LoadAssetItem<OrvikSprite>(ITEM_TEMPLATE, ITEM_FOLDER);
    if (frame == nullptr) {
        // With no card to show, the hint ends at once: the blocker goes off again and the callback
        // still runs, given the hint's own object in place of a card. A caller waiting for the
        // callback is therefore not left hanging.
        OnGone(Owner());
        return;
    }
    SceneObject* item = &frame->Owner();
    SceneObject& anchor = m_CardAnchor ? *m_CardAnchor : Owner();
    item->SetParent(&anchor, false);
    // Positions are local to the anchor: the card starts 800 units above it and slides to zero,
    // which is the anchor itself.
    item->GetTransform().SetLocalPosition(Vector3(0.0f, ABOVE_SCREEN, 0.0f));
    m_SpecialOrderItem = item;
    FillItem(specialOrder, requests);
    InterpolationAnimation::InterpolateObject(*item, Vector3(0.0f), Vector3(0.0f), item->GetTransform().LocalScale(),
                                              SLIDE_DURATION, InterpolationAnimation::Quad,
                                              {this, &SpecialOrderHint::OnArrived})
        .StartAnimation();
}

void SpecialOrderHint::FillItem(const SpecialOrder& specialOrder, const std::vector<SpecialOrderRequest*>& requests) {
    m_PulsingRequests.clear();
    if (SceneObject* friendPicture = m_SpecialOrderItem->FindChild("Friend")) {
        if (auto* sprite = friendPicture->GetComponent<OrvikSprite>()) {
            sprite->SwitchSprite(specialOrder.Friend());
        }
    }
    const std::span<SpecialOrderRequest* const> orderRequests = specialOrder.Requests();
    // Rows are found by name, "Request0" to "Request2". An order with two requests fills the first
    // two and switches the third off; a request past the third is not shown.
    for (int row = 0; row < MAX_ROWS; ++row) {
        SceneObject* rowObject = m_SpecialOrderItem->FindChild(fmt::format("Request{}", row));
        if (rowObject == nullptr) {
            continue;
        }
        const bool hasRequest = row < static_cast<int>(orderRequests.size());
        rowObject->SetActive(hasRequest);
        if (!hasRequest) {
            continue;
        }
        const SpecialOrderRequest& request = *orderRequests[row];
        if (SceneObject* icon = rowObject->FindChild("Icon")) {
            if (auto* sprite = icon->GetComponent<OrvikSprite>()) {
                const std::string atlas = ICON_ATLAS_PREFIX + request.IconPath();
                // If the atlas is missing, the icon keeps the sprite that the template gave it.
                if (Assets::Exists(atlas)) {
                    sprite->SwitchCollectionAndSprite(Assets::Load<OrvikSpriteAtlasData>(atlas),
                                                      request.RequestValue());
                }
            }
        }
        if (SceneObject* tick = rowObject->FindChild("Tick")) {
            tick->SetActive(request.IsAccomplished());
        }
        // Compares pointers, not contents, so the caller must pass the order's own request
        // objects; an equal copy would not pulse.
        if (std::ranges::find(requests, orderRequests[row]) != requests.end()) {
            m_PulsingRequests.emplace_back(rowObject);
        }
    }
}

void SpecialOrderHint::OnArrived(SceneObject&) {
    Pulse(true);
    m_CurrentDisplayedDuration = DISPLAY_TIME;
    m_IsHintDisplayed = true;
}

void SpecialOrderHint::OnUpdate() {
    // A pause freezes the countdown, so the card keeps its remaining time.
    if (!m_IsHintDisplayed || PauseManager::IsPaused()) {
        return;
    }
    m_CurrentDisplayedDuration -= Time::Delta();
    if (m_CurrentDisplayedDuration <= 0.0f) {
        HideItem();
    }
}

void SpecialOrderHint::OnNotify(ISubject& sender, const Boxed& args) {
    Observer::OnNotify(sender, args);
    if (m_TouchBlocker && m_TouchBlocker->IsFired(sender, args) && m_IsHintDisplayed) {
        HideItem();
    }
}

void SpecialOrderHint::HideItem() {
    // A second call during the slide out would start another slide and run OnGone twice.
    if (m_IsHiding || !m_SpecialOrderItem) {
        return;
    }
    m_IsHiding = true;
    m_IsHintDisplayed = false;
    Pulse(false);
    InterpolationAnimation::InterpolateObject(*m_SpecialOrderItem, Vector3(0.0f, ABOVE_SCREEN, 0.0f), Vector3(0.0f),
                                              m_SpecialOrderItem->GetTransform().LocalScale(), SLIDE_DURATION,
                                              InterpolationAnimation::Quad, {this, &SpecialOrderHint::OnGone})
        .StartAnimation();
}

void SpecialOrderHint::OnGone(SceneObject& item) {
    SetBlocker(false);
    // The member is emptied before the callback runs, so a callback that shows a new hint can
    // store its own without having it wiped afterwards.
    std::exchange(m_OnHidden, {})(item);
}

void SpecialOrderHint::SetBlocker(bool isOn) {
    m_TouchBlocker->Owner().SetActive(isOn);
    if (isOn) {
        m_TouchBlocker->RegisterObserver(*this);
    }
}

void SpecialOrderHint::Pulse(bool isPulsing) {
    for (const Ref<SceneObject>& row : m_PulsingRequests) {
        if (auto* pulse = row ? row->GetComponent<PulseHint>() : nullptr) {
            if (isPulsing) {
                pulse->StartPulsing(true, false);
            } else {
                pulse->StopPulsing(true);
            }
        }
    }
}
