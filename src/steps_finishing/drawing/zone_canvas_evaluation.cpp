/*
 * Ties each checkpoint to the green of its zone, so that a stroke counts only where its own zone
 * is. Each way of generating checkpoints empties the list of greens and lets the base class do the
 * work; CreateCheckpoint then fills the list again. The autofill reads that list to know which
 * zones to sweep.
 */
#include "steps_finishing/drawing/zone_canvas_evaluation.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "steps_finishing/drawing/zone_canvas.h"

#include <algorithm>

namespace OrvikStudios::Drawing {

void ZoneCanvasEvaluation::GenerateCheckpoints() {
    m_AllZoneGreenValues.clear();
    CanvasEvaluation::GenerateCheckpoints();
}

void ZoneCanvasEvaluation::GenerateReadableTextureCheckpoints(Renderer& objectRenderer, std::string_view textureName,
                                                              bool ignoreTiling, bool deleteOldPoints) {
    m_AllZoneGreenValues.clear();
    CanvasEvaluation::GenerateReadableTextureCheckpoints(objectRenderer, textureName, ignoreTiling, deleteOldPoints);
}

void ZoneCanvasEvaluation::GenerateDynamicCheckpoints(SceneObject& source, int layer) {
    m_AllZoneGreenValues.clear();
    CanvasEvaluation::GenerateDynamicCheckpoints(source, layer);
}

const std::shared_ptr<Texture>& ZoneCanvasEvaluation::ZoneTexture() {
    if (!m_ZoneTexture && m_TextureRenderer) {
        std::shared_ptr<Texture> texture = m_TextureRenderer->SharedMaterial()->GetTexture(m_TextureName);
        // A render texture is not kept as the map, so the next call looks again. Any other texture
        // stays for good once found.
        if (!std::dynamic_pointer_cast<RenderTexture>(texture)) {
            m_ZoneTexture = std::move(texture);
        }
    }
    return m_ZoneTexture;
}

ZoneCanvas* ZoneCanvasEvaluation::GetZoneCanvas() const {
    return dynamic_cast<ZoneCanvas*>(GetCanvas());
}

CanvasEvaluation::CheckpointPtr ZoneCanvasEvaluation::CreateCheckpoint(Vector2 worldPosition, Vector2 textureCoord) {
    if (!ZoneTexture()) {
        // A plain checkpoint carries no green and so counts in any zone.
        return CanvasEvaluation::CreateCheckpoint(worldPosition, textureCoord);
    }
    const float green = ZoneCanvas::GreenValueAt(*m_ZoneTexture, textureCoord);
    // The match is exact, and the order is that of first meeting: greens 0.2, 0.5 and 0.2 leave
    // 0.2 and 0.5.
    if (std::ranges::find(m_AllZoneGreenValues, green) == m_AllZoneGreenValues.end()) {
        m_AllZoneGreenValues.push_back(green);
    }
    return std::make_unique<ZoneCanvasEvaluationCheckpoint>(worldPosition, green);
}

bool ZoneCanvasEvaluation::IsCheckpointAValidHit(const CanvasEvaluationCheckpoint& checkpoint) const {
    const ZoneCanvas* canvas = GetZoneCanvas();
    const auto* zoned = dynamic_cast<const ZoneCanvasEvaluationCheckpoint*>(&checkpoint);
    // Without a zone canvas or a zoned checkpoint there is nothing to compare, so the hit is
    // allowed.
    return canvas == nullptr || zoned == nullptr ||
           std::abs(zoned->ZoneGreenValue() - canvas->CurrentZoneGreenValue()) < ZONE_GREEN_VALUE_EPSILON;
}

bool ZoneCanvasEvaluation::IsCheckpointHit(CanvasEvaluationCheckpoint& checkpoint, Vector2 hitPosition,
                                           float squareMagnitudeBrushRadius, const Boxed& pointID) {
    // The zone is checked first, so a brush that overlaps a neighbouring zone never reaches
    // TestHit for the points there.
    return IsCheckpointAValidHit(checkpoint) && checkpoint.TestHit(hitPosition, squareMagnitudeBrushRadius, pointID);
}

} // namespace OrvikStudios::Drawing
