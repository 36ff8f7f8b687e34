#pragma once

#include "core/observer/subject.h"
#include "engine/math/color.h"
#include "steps_finishing/drawing/canvas_evaluation_checkpoint.h"

class Camera;
class Renderer;

namespace OrvikStudios::Drawing {

class Canvas;

/// Measures how much of a surface is painted without reading its texture back: strokes are replayed over a grid of
/// checkpoints. All positions are in the world, so make the checkpoints once the surface is at rest. Observers are
/// notified after each stroke.
class CanvasEvaluation : public Subject {
public:
    /// Each point id with its share of all checkpoints, in the order of first appearance.
    using PointValues = std::vector<std::pair<Boxed, float>>;

    static constexpr float MIN_DISTANCE_BETWEEN_CHECKPOINTS = 6.0f;
    static constexpr float MIN_DISTANCE_BETWEEN_CHECKPOINTS_SQR_MAG =
        MIN_DISTANCE_BETWEEN_CHECKPOINTS * MIN_DISTANCE_BETWEEN_CHECKPOINTS;
    static constexpr int ANY_LAYER = -1;

    void Describe(Fields& fields) override;
    void CheckFields() const override;

    // The generators leave the hit count and the completion alone: Reset first.
    /// Over the box colliders at and below this object.
    virtual void GenerateCheckpoints();
    virtual void GenerateReadableTextureCheckpoints();
    /// Where the texture is paintable. Old points that are not deleted are moved, and keep their hits.
    virtual void GenerateReadableTextureCheckpoints(Renderer& objectRenderer, std::string_view textureName,
                                                    bool ignoreTiling, bool deleteOldPoints);
    /// Over the renderers at and below `source`.
    virtual void GenerateDynamicCheckpoints(SceneObject& source, int layer);

    /// Without an id, tells whether anything new was hit; with one, whether anything is hit at all.
    virtual bool TestHits(Vector2 start, Vector2 end, const Boxed& pointID = {});
    /// Erases. A completed evaluation stays completed.
    virtual bool ReverseHits(Vector2 start, Vector2 end, const Boxed& pointID = {});
    virtual void SetHits(const Boxed& pointID = {});
    /// The checkpoints and their ids stay.
    virtual void Reset();

    [[nodiscard]] virtual PointValues GetPointValues() const;
    [[nodiscard]] virtual Boxed GetHighestPointValue() const { return HighestPoint().first; }
    [[nodiscard]] virtual float GetHighestPointValuePercent() const { return HighestPoint().second; }

    /// From 0 to 1, which it reaches at the complete ratio.
    [[nodiscard]] float Percentage() const { return m_Percentage; }
    [[nodiscard]] bool IsCompleted() const { return m_IsCompleted; }
    [[nodiscard]] int HitCount() const { return m_HitCount; }
    [[nodiscard]] int CheckPointCount() const { return static_cast<int>(m_Checkpoints.size()); }
    [[nodiscard]] bool CheckpointsHaveBeenGenerated() const { return !m_Checkpoints.empty(); }
    [[nodiscard]] Canvas* GetCanvas() const;

    [[nodiscard]] float CompleteRatio() const { return m_CompleteRatio; }
    void SetCompleteRatio(float ratio) { m_CompleteRatio = ratio; }
    /// Whether strokes still count after completion.
    [[nodiscard]] bool ForceTestHits() const { return m_ForceTestHits; }
    void SetForceTestHits(bool force) { m_ForceTestHits = force; }
    [[nodiscard]] const Boxed& ForcedEvaluationCheckpointPointID() const { return m_ForcedEvaluationCheckpointPointID; }
    /// Marks every checkpoint with it, later ones too, without counting them as hits. Empty text forces nothing.
    void SetForcedEvaluationCheckpointPointID(const Boxed& pointID);

protected:
    using CheckpointPtr = std::unique_ptr<CanvasEvaluationCheckpoint>;

    void OnStart() override;
    void OnUpdate() override;

    [[nodiscard]] virtual bool IsValidTexturePixel(const Color& pixel) const { return pixel.a > 0.0f; }
    virtual CheckpointPtr CreateCheckpoint(Vector2 worldPosition, Vector2 textureCoord);
    [[nodiscard]] virtual bool IsCheckpointAValidHit(const CanvasEvaluationCheckpoint& checkpoint) const {
        return true;
    }
    [[nodiscard]] virtual bool IsCheckpointInBrush(const CanvasEvaluationCheckpoint& checkpoint, Vector2 hitPosition,
                                                   float squareMagnitudeBrushRadius) const;
    virtual bool IsCheckpointHit(CanvasEvaluationCheckpoint& checkpoint, Vector2 hitPosition,
                                 float squareMagnitudeBrushRadius, const Boxed& pointID);
    /// In world units; 0 until the canvas's texture has been set.
    [[nodiscard]] virtual float CalculateBrushWidth() const;
    void UpdatePercentage();

    Ref<Renderer> m_TextureRenderer;
    std::string m_TextureName = "_MainTex";
    std::vector<CheckpointPtr> m_Checkpoints;

private:
    void AddCheckpoint(Vector2 worldPosition, Vector2 textureCoord = {});
    [[nodiscard]] bool HasForcedPointID() const { return !m_ForcedEvaluationCheckpointPointID.ToString().empty(); }
    [[nodiscard]] float SquareBrushRadius() const;
    [[nodiscard]] std::pair<Boxed, float> HighestPoint() const;

    float m_Interval = 10.0f;
    float m_HitPixelStep = 10.0f;
    float m_CompleteRatio = 0.8f;
    Ref<Canvas> m_Canvas;
    float m_BrushWidthApproximation = 1.0f;
    bool m_IsGeneratePointsAtStart = true;
    bool m_IsCompleted = false;
    float m_Percentage = 0.0f;
    int m_HitCount = 0;
    Boxed m_ForcedEvaluationCheckpointPointID = "";
    bool m_ForceTestHits = false;
};

} // namespace OrvikStudios::Drawing
