/*
 * Declares an evaluation that stores a green with each checkpoint and accepts a hit only if the
 * canvas is painting that green.
 */
#pragma once

#include "steps_finishing/drawing/canvas_evaluation.h"

class Texture;

namespace OrvikStudios::Drawing {

class ZoneCanvas;

/// Counts a stroke only in the zone that it began in.
class ZoneCanvasEvaluation : public CanvasEvaluation {
public:
    // The difference must stay below this: 0.5 and 0.503 are one zone, 0.5 and 0.504 are two.
    static constexpr float ZONE_GREEN_VALUE_EPSILON = 0.0038f;

    using CanvasEvaluation::GenerateReadableTextureCheckpoints;
    void GenerateCheckpoints() override;
    void GenerateReadableTextureCheckpoints(Renderer& objectRenderer, std::string_view textureName, bool ignoreTiling,
                                            bool deleteOldPoints) override;
    void GenerateDynamicCheckpoints(SceneObject& source, int layer) override;

    // Found on first use and then cached; null while there is no usable texture.
    const std::shared_ptr<Texture>& ZoneTexture();
    /// Those met while the checkpoints were made.
    [[nodiscard]] const std::vector<float>& AllZoneGreenValues() const { return m_AllZoneGreenValues; }
    /// Null when the canvas is of another kind.
    [[nodiscard]] ZoneCanvas* GetZoneCanvas() const;

protected:
    // Zero green marks no zone: an opaque pure red pixel is rejected, just as a fully transparent
    // one is.
    [[nodiscard]] bool IsValidTexturePixel(const Color& pixel) const override { return pixel.g > 0 && pixel.a > 0; }
    CheckpointPtr CreateCheckpoint(Vector2 worldPosition, Vector2 textureCoord) override;
    [[nodiscard]] bool IsCheckpointAValidHit(const CanvasEvaluationCheckpoint& checkpoint) const override;
    bool IsCheckpointHit(CanvasEvaluationCheckpoint& checkpoint, Vector2 hitPosition, float squareMagnitudeBrushRadius,
                         const Boxed& pointID) override;

private:
    std::shared_ptr<Texture> m_ZoneTexture;
    // Holds each green once; refilled whenever checkpoints are generated.
    std::vector<float> m_AllZoneGreenValues;
};

} // namespace OrvikStudios::Drawing
