#pragma once

#include "activities_party/dragging/draggable_item_zone.h"

class OrvikSprite;

/// One place of the bouquet, with the outline of the balloon that belongs there.
class BalloonDraggableItemZone : public DraggableItemZone {
public:
    static constexpr float DEFAULT_SILHOUETTE_ALPHA = 0.0f;
    static constexpr float SILHOUETTE_FADE_DURATION = 0.2f;

    void ShowSilhouette();
    void HideSilhouette();
    void SetSilhouetteAlpha(float alpha);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void FadeSilhouette(float alpha);

    Ref<OrvikSprite> m_Silhouette;
};
