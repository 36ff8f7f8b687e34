#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// A popup's panel and its text blurb, which grow or shrink with what the popup holds.
class UIContentContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void AdjustPanelHeight(float offSetHeight);
    void AdjustBlurbPosition(float offSetHeight);

private:
    Ref<RectTransform> m_PanelTransform;
    Ref<RectTransform> m_BlurbTransform;
};
