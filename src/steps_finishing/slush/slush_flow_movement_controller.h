#pragma once

#include "core/observer/subject.h"
#include "core/timing/timer.h"
#include "engine/math/color.h"

class Material;
class SlushCurveRenderer;
class SlushFlowRenderer;
class SlushLineRenderer;

/// One moving stream: its head runs along the path, and after a stop its tail follows at the same speed, so that the
/// stream always runs out whole. It destroys itself once its tail is at the end.
class SlushFlowMovementController : public Subject {
public:
    enum class eSlushFlowMovementEvent { STARTED = 0, STOPPED = 1 };

    static constexpr float LINE_SPEED = 150.0f;
    static constexpr float MINIMUM_LINE_LENGTH_DURATION = 0.25f;

    void Describe(Fields& fields) override;

    virtual void Initialize(const std::vector<Vector3>& linePositions, const Color& color, float lineWidth,
                            float lineTime);
    [[nodiscard]] Color GetColor() const { return m_LineColor; }
    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive) { m_IsActive = isActive; }
    [[nodiscard]] float LineSpeed() const { return m_LineSpeed; }
    [[nodiscard]] bool HasReached() const { return m_HasReached; }
    [[nodiscard]] bool IsReleased() const { return m_IsReleased; }

    void StartSlush();
    void StopSlush();
    void Release();

protected:
    void OnUpdate() override;

    virtual void MoveLine() {}

    Ref<SlushFlowRenderer> m_PieceTemplate;
    std::shared_ptr<Material> m_LineMaterial;
    std::vector<Vector3> m_LinePoints;
    Color m_LineColor = Color::WHITE;
    int m_FrontLineIndex = 0;
    int m_BackLineIndex = 0;
    bool m_IsReleased = false;
    bool m_HasReached = false;
    bool m_IsActive = false;
    float m_LineSpeed = LINE_SPEED;
    std::unique_ptr<Timer> m_MinimumTimer;
};

/// A stream drawn as one straight ribbon per path segment.
class SlushLineMovementController : public SlushFlowMovementController {
public:
    void Describe(Fields& fields) override;

    void Initialize(const std::vector<Vector3>& linePositions, const Color& color, float lineWidth,
                    float lineTime) override;
    void ChangeColor(const Color& color);
    /// Moves one end of a piece along its segment, on into the next ones; `index` and `displacement` tell where it
    /// got to and what is left of the distance.
    void SetDisplacement(int& lineRendererIndex, int pointIndex, float& displacement);

    [[nodiscard]] const std::vector<Ref<SlushLineRenderer>>& LineRenderers() const { return m_LineRenderers; }

protected:
    void MoveLine() override;

private:
    std::vector<Ref<SlushLineRenderer>> m_LineRenderers;
};

/// A stream drawn as a row of blobs, shown one after another.
class SlushCurveMovementController : public SlushFlowMovementController {
public:
    void Describe(Fields& fields) override;

    void Initialize(const std::vector<Vector3>& linePositions, const Color& color, float lineWidth,
                    float lineTime) override;

    [[nodiscard]] const std::vector<Ref<SlushCurveRenderer>>& CurveRenderers() const { return m_CurveRenderers; }

protected:
    void MoveLine() override;

private:
    /// How many blobs an end that has run `displacement` has passed.
    [[nodiscard]] int PassedPieces(float displacement) const;

    std::vector<Ref<SlushCurveRenderer>> m_CurveRenderers;
    float m_FrontDisplacement = 0.0f;
    float m_BackDisplacement = 0.0f;
    float m_TotalDistance = 0.0f;
};
