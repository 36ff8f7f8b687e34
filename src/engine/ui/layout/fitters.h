/*
 * Lets an object set the size of its own rectangle as part of the layout passes, from its content
 * or from a fixed ratio.
 */
#pragma once

#include "engine/ui/layout/layout_element.h"

/// Gives its own rectangle the least or the preferred size of what is on it.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    // Chosen for each axis on its own. Unconstrained leaves the size on that axis alone.
    enum class eFitMode { Unconstrained, MinSize, PreferredSize };

    void Describe(Fields& fields) override;

    [[nodiscard]] eFitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(eFitMode mode);
    [[nodiscard]] eFitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(eFitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    [[nodiscard]] bool IsSelfController() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Fit(int axis, eFitMode mode);

    eFitMode m_HorizontalFit = eFitMode::Unconstrained;
    eFitMode m_VerticalFit = eFitMode::Unconstrained;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    // The two Controls modes derive one side from the other. FitInParent takes the largest size of
    // that ratio inside the parent, EnvelopeParent the smallest that covers it.
    enum class eAspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    void Describe(Fields& fields) override;

    [[nodiscard]] eAspectMode AspectMode() const { return m_AspectMode; }
    void SetAspectMode(eAspectMode mode);
    [[nodiscard]] float AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    [[nodiscard]] bool IsSelfController() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Fit();

    eAspectMode m_AspectMode = eAspectMode::None;
    // Width divided by height: at 2, a width of 200 gives a height of 100. At 0 or below nothing
    // is resized.
    float m_AspectRatio = 1.0f;
};
