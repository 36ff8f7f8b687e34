/*
 * Fades the outline of one bouquet place in and out. Showing and hiding share one fade, which
 * starts from the alpha the sprite has at that moment and writes each value back through
 * SetSilhouetteAlpha.
 */
#include "activities_party/balloons/balloon_draggable_item_zone.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void BalloonDraggableItemZone::Describe(Fields& fields) {
    DraggableItemZone::Describe(fields);
    fields.Add("m_Silhouette", m_Silhouette);
}

void BalloonDraggableItemZone::OnCreate() {
    DraggableItemZone::OnCreate();
    SetSilhouetteAlpha(DEFAULT_SILHOUETTE_ALPHA);
}

void BalloonDraggableItemZone::ShowSilhouette() {
    FadeSilhouette(1.0f);
}

void BalloonDraggableItemZone::HideSilhouette() {
    FadeSilhouette(0.0f);
}

void BalloonDraggableItemZone::FadeSilhouette(float alpha) {
    if (!m_Silhouette) {
        Log::Error("m_Silhouette is null.");
        return;
    }
    // A fade still under way would go on writing its own alpha, so a hide soon after a show ends
    // it first.
    Tween::KillAll(Owner());
    Tween::Value(Owner(), m_Silhouette->Alpha(), alpha, SILHOUETTE_FADE_DURATION,
                 {this, &BalloonDraggableItemZone::SetSilhouetteAlpha})
        .Eased(eEase::InOutSine);
}

void BalloonDraggableItemZone::SetSilhouetteAlpha(float alpha) {
    if (m_Silhouette) {
        m_Silhouette->SetAlpha(alpha);
    }
}
