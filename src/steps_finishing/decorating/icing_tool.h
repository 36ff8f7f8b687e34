#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "steps_finishing/revealing/revealing_tool.h"

/// The bag or the pen that spreads an icing; it carries the icing's colour.
class IcingTool : public RevealingTool {
public:
    enum class eIcingTool { IcingBag, IcingPen };

    void Describe(Fields& fields) override;

    /// The swap is always at once. The tool's own white parts take the colour, so that it looks filled with it.
    virtual void SetBrushColor(const Color& color, bool isSwapProgressive);

    [[nodiscard]] eIcingTool Kind() const { return m_IcingTool; }
    [[nodiscard]] const Color& BrushColor() const { return m_BrushColor; }

protected:
    eIcingTool m_IcingTool = eIcingTool::IcingBag;
    Color m_BrushColor = Color::WHITE;
    std::vector<Ref<SpriteRenderer>> m_TintedParts;
};

/// A tool with a part that goes down and up while the finger moves, as a bag being squeezed.
class IcingPressTool : public IcingTool {
public:
    void Describe(Fields& fields) override;
    void OnTouchMoved(const TouchEvent& evt) override;

    [[nodiscard]] float AnimationRatio() const { return m_AnimationRatio; }
    [[nodiscard]] bool IsPressing() const { return m_Pressing; }

protected:
    /// One step of the press, for one move of the finger.
    virtual void PlayAnimation();

    Ref<Transform> m_ObjectToMove;
    Ref<Transform> m_PressedPosition;
    Ref<Transform> m_UnpressedPosition;
    /// Ratio a second.
    float m_AnimationPressSpeed = 1.0f;
    float m_AnimationUnpressSpeed = 4.0f;
    bool m_Pressing = true;
    float m_AnimationRatio = 0.0f;
};

/// The press tool of this game, which may take the finger from whatever touched before it.
class LumaGalaIcingPressTool : public IcingPressTool {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    bool m_CancelPreviousTouches = false;
};
