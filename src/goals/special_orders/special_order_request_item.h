/*
 * Declares the component that draws one request, with virtual steps a subclass can replace and a
 * pulse driven by OnUpdate. The icon is required, while the star may be absent. The request is
 * kept as plain strings, so no SpecialOrderRequest has to outlive the call that passed it.
 */
#pragma once

#include "engine/scene/component.h"

class OrvikSprite;
class SpecialOrderRequest;

/// One column of an order card: the picture of what the friend asked for, and a star once it is in.
class SpecialOrderRequestItem : public Component {
public:
    static constexpr float PULSE_SPEED = 5.0f;
    // Largest offset added to or taken from the icon's scale on both axes.
    static constexpr float PULSE_SIZE = 0.05f;
    static constexpr const char* ICON_ATLAS_PREFIX = "SpriteCollections/Tray/Icons/";

    void Describe(Fields& fields) override;

    virtual void UpdateRequest(const std::string& type, const std::string& value, const std::string& iconPath,
                               bool isAccomplished, Vector2 cellSize, bool resize);
    virtual void UpdateRequest(const SpecialOrderRequest& request);
    // Shrinks the object to the cell if needed and makes the result the rest scale of the pulse.
    virtual void ResizeToFit(SceneObject& object, Vector2 cellSize);
    virtual void SetSprite(const std::string& type, const std::string& value, const std::string& iconPath, bool resize,
                           Vector2 cellSize);
    virtual void ActivateCompletion(bool isAccomplished);
    // Hook for subclasses, called by the longer UpdateRequest before the star is switched.
    virtual void OnAccomplishedStatusChanged(bool isAccomplished) {}

    /// No cycle limit with 0.
    void StartPulsing(int numPulses);
    // Puts the icon back to its rest scale, even if no pulse was running.
    void StopPulsing();
    [[nodiscard]] bool IsPulsing() const { return m_IsPulsing; }

    [[nodiscard]] const std::string& RequestType() const { return m_RequestType; }
    void SetRequestType(std::string type) { m_RequestType = std::move(type); }
    [[nodiscard]] const std::string& RequestValue() const { return m_RequestValue; }
    void SetRequestValue(std::string value) { m_RequestValue = std::move(value); }
    [[nodiscard]] SceneObject* RequestIcon() const { return m_RequestIcon.Get(); }
    [[nodiscard]] Vector3 InitialScale() const { return m_InitialScale; }

protected:
    void OnUpdate() override;

private:
    void SetIconScale(Vector2 scale);

    Ref<SceneObject> m_RequestIcon;
    Ref<OrvikSprite> m_CompletionStar;
    std::string m_RequestType;
    std::string m_RequestValue;
    // Stays 1 until ResizeToFit has run.
    Vector3 m_InitialScale{1.0f};
    // Status last seen by the longer UpdateRequest; the other overload neither reads nor writes
    // it.
    bool m_PreviousAccomplishedStatus = false;
    bool m_IsPulsing = false;
    float m_CurrentPulseVelocity = 0.0f;
    int m_NumPulses = 0;
};
