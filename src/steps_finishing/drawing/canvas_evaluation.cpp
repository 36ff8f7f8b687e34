/*
 * Lays a grid of checkpoints over colliders, renderers or the paintable part of a texture, then
 * samples each stroke and marks the checkpoints within the brush radius. TestHits, ReverseHits and
 * SetHits keep m_HitCount in step with the marks they change, and UpdatePercentage turns that
 * count into progress, completion and a notification. Separately, the ids left on the checkpoints
 * give the share of each paint. Subclasses can change what counts as paintable, in reach or hit
 * through the virtual checks.
 */
#include "steps_finishing/drawing/canvas_evaluation.h"

#include "engine/math/math.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "steps_finishing/drawing/canvas.h"
#include "steps_finishing/drawing/drawing_helper.h"

#include <algorithm>

namespace OrvikStudios::Drawing {

namespace {

// Points start at the minimum corner and both loops include the last step, so even bounds smaller
// than the interval give one point. A size of 25 by 10 at interval 10 has 2 and 1 steps, hence 3 *
// 2 = 6 points, and the last 5 units in x get none.
std::vector<Vector2> GridOver(const Bounds& bounds, float interval) {
    const Vector2Int steps = glm::floor(Vector2(bounds.size) / interval);
    std::vector<Vector2> points;
    for (int column = 0; column <= steps.x; ++column) {
        for (int row = 0; row <= steps.y; ++row) {
            points.push_back(Vector2(bounds.Min()) + Vector2(column, row) * interval);
        }
    }
    return points;
}

} // namespace

void CanvasEvaluation::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_Interval", m_Interval);
    fields.Add("m_HitPixelStep", m_HitPixelStep);
    fields.Add("m_CompleteRatio", m_CompleteRatio);
    fields.Add("m_Canvas", m_Canvas, Required);
    fields.Add("m_BrushWidthApproximation", m_BrushWidthApproximation);
    fields.Add("m_TextureRenderer", m_TextureRenderer);
    fields.Add("m_TextureName", m_TextureName);
    fields.Add("m_IsGeneratePointsAtStart", m_IsGeneratePointsAtStart);
    fields.Add("m_ForceTestHits", m_ForceTestHits);
}

void CanvasEvaluation::CheckFields() const {
    // GridOver divides by the interval: 0 has no usable quotient, and a negative one gives
    // negative steps and so no points for bounds of any real size.
    if (m_Interval <= 0.0f) {
        throw std::invalid_argument("m_Interval must be above 0");
    }
}

void CanvasEvaluation::OnStart() {
    if (m_IsGeneratePointsAtStart) {
        GenerateReadableTextureCheckpoints();
    }
}

void CanvasEvaluation::OnUpdate() {
    if (!DebugLines::IsShown()) {
        return;
    }
    for (const CheckpointPtr& checkpoint : m_Checkpoints) {
        checkpoint->DrawGizmos();
    }
}

Canvas* CanvasEvaluation::GetCanvas() const {
    return m_Canvas;
}

void CanvasEvaluation::SetForcedEvaluationCheckpointPointID(const Boxed& pointID) {
    // Null is stored as empty text, the value that HasForcedPointID reads as nothing forced.
    // Checkpoints marked by an earlier id keep that mark.
    m_ForcedEvaluationCheckpointPointID = pointID.IsNull() ? Boxed("") : pointID;
    if (!HasForcedPointID()) {
        return;
    }
    for (const CheckpointPtr& checkpoint : m_Checkpoints) {
        checkpoint->SetHit(pointID);
    }
}

void CanvasEvaluation::GenerateCheckpoints() {
    m_Checkpoints.clear();
    for (const BoxCollider* box : Owner().GetComponentsInChildren<BoxCollider>()) {
        // Each box gets its own grid, so ground shared by overlapping boxes can carry more
        // checkpoints than the rest.
        for (const Vector2& point : GridOver(box->WorldBounds(), m_Interval)) {
            AddCheckpoint(point);
        }
    }
}

void CanvasEvaluation::GenerateReadableTextureCheckpoints() {
    if (m_TextureRenderer) {
        GenerateReadableTextureCheckpoints(*m_TextureRenderer, m_TextureName, false, true);
    }
}

void CanvasEvaluation::GenerateReadableTextureCheckpoints(Renderer& objectRenderer, std::string_view textureName,
                                                          bool ignoreTiling, bool deleteOldPoints) {
    const Material& material = *objectRenderer.SharedMaterial();
    const std::shared_ptr<Texture> texture = DrawingHelper::TextureToTexture2D(material.GetTexture(textureName));
    // A missing texture removes the old points even when they were to be kept, since no point can
    // then be called paintable.
    if (deleteOldPoints || !texture) {
        m_Checkpoints.clear();
    }
    if (!texture) {
        return;
    }
    const bool isUntiled = ignoreTiling && textureName == Material::MAIN_TEXTURE;
    const Vector2 tiling = isUntiled ? Vector2(1.0f) : material.GetTextureScale(textureName);
    const Camera* camera = CameraManager::Instance().MainCamera();
    const Image& pixels = texture->Pixels();
    size_t used = 0;
    for (const Vector2& point : GridOver(objectRenderer.WorldBounds(), m_Interval)) {
        bool isInside = false;
        const Vector2Int pixel = DrawingHelper::WorldPositionToTexturePosition(
            WithZ(point, 0), camera, isInside, texture->Width(), texture->Height(), tiling, &objectRenderer);
        if (!IsValidTexturePixel(pixels.Pixel(pixel.x, pixel.y).ToColor())) {
            continue;
        }
        // Old checkpoints are reused by index: the nth paintable point moves the nth checkpoint,
        // whatever place that one had before. Only points beyond the old count create new ones.
        if (used < m_Checkpoints.size()) {
            m_Checkpoints[used]->SetPosition(point);
        } else {
            AddCheckpoint(point, pixel);
        }
        ++used;
    }
    // Drops old checkpoints that found no new place: with 50 old ones and 40 paintable points, 40
    // are moved and the last 10 go.
    m_Checkpoints.resize(used);
}

void CanvasEvaluation::GenerateDynamicCheckpoints(SceneObject& source, int layer) {
    m_Checkpoints.clear();
    for (const Renderer* renderer : source.GetComponentsInChildren<Renderer>()) {
        if (layer != ANY_LAYER && renderer->Owner().Layer() != layer) {
            continue;
        }
        for (const Vector2& point : GridOver(renderer->WorldBounds(), m_Interval)) {
            // Compared with every checkpoint accepted so far, from this renderer too, so
            // overlapping renderers don't crowd one place. With an interval of 5, points at 0, 5
            // and 10 in a row leave 0 and 10, because 5 lies within the minimum distance of 6.
            const auto isTooNear = [point](const CheckpointPtr& checkpoint) {
                return checkpoint->IsWithin(point, MIN_DISTANCE_BETWEEN_CHECKPOINTS_SQR_MAG);
            };
            if (std::ranges::none_of(m_Checkpoints, isTooNear)) {
                AddCheckpoint(point);
            }
        }
    }
}

void CanvasEvaluation::AddCheckpoint(Vector2 worldPosition, Vector2 textureCoord) {
    m_Checkpoints.push_back(CreateCheckpoint(worldPosition, textureCoord));
    if (HasForcedPointID()) {
        m_Checkpoints.back()->SetHit(m_ForcedEvaluationCheckpointPointID);
    }
}

// Only the position is kept here; an override also gets the texture pixel, or the default
// coordinate from generators that read no texture.
CanvasEvaluation::CheckpointPtr CanvasEvaluation::CreateCheckpoint(Vector2 worldPosition, Vector2 textureCoord) {
    return std::make_unique<CanvasEvaluationCheckpoint>(worldPosition);
}

bool CanvasEvaluation::TestHits(Vector2 start, Vector2 end, const Boxed& pointID) {
    // Leaves before UpdatePercentage, so observers hear nothing of strokes made after completion.
    if (m_IsCompleted && !m_ForceTestHits) {
        return false;
    }
    const float squareRadius = SquareBrushRadius();
    bool hasHit = false;
    for (const Vector2& sample : DrawingHelper::PointsAlong(start, end, m_HitPixelStep)) {
        for (const CheckpointPtr& checkpoint : m_Checkpoints) {
            // Read before IsCheckpointHit, which may set the mark; otherwise a new hit would look
            // old and never be counted.
            const bool wasHit = checkpoint->IsHit();
            // Without an id, checkpoints already hit are skipped and keep the id they have. With
            // one they are tested again, so new paint can replace the old id while the count stays
            // the same.
            if ((wasHit && pointID.IsNull()) || !IsCheckpointHit(*checkpoint, sample, squareRadius, pointID)) {
                continue;
            }
            hasHit = true;
            m_HitCount += wasHit ? 0 : 1;
        }
    }
    UpdatePercentage();
    return hasHit;
}

bool CanvasEvaluation::ReverseHits(Vector2 start, Vector2 end, const Boxed& pointID) {
    const float squareRadius = SquareBrushRadius();
    bool hasHit = false;
    for (const Vector2& sample : DrawingHelper::PointsAlong(start, end, m_HitPixelStep)) {
        for (const CheckpointPtr& checkpoint : m_Checkpoints) {
            const bool wasHit = checkpoint->IsHit();
            // Uses the plain distance check, because IsCheckpointHit would mark the checkpoint.
            // With an id, an unhit checkpoint under the brush also makes the result true, but
            // leaves the count alone.
            if ((!wasHit && pointID.IsNull()) || !IsCheckpointInBrush(*checkpoint, sample, squareRadius)) {
                continue;
            }
            hasHit = true;
            if (wasHit) {
                // The given id replaces the old one. GetPointValues looks at ids and not at marks,
                // so erasing with null takes the checkpoint out of the shares, while erasing with
                // an id counts it under that id.
                checkpoint->SetHit(false, pointID);
                --m_HitCount;
            }
        }
    }
    UpdatePercentage();
    return hasHit;
}

void CanvasEvaluation::SetHits(const Boxed& pointID) {
    for (const CheckpointPtr& checkpoint : m_Checkpoints) {
        if (IsCheckpointAValidHit(*checkpoint)) {
            // Counted before SetHit, which would hide whether the checkpoint was new.
            m_HitCount += checkpoint->IsHit() ? 0 : 1;
            checkpoint->SetHit(pointID);
        }
    }
    UpdatePercentage();
}

void CanvasEvaluation::Reset() {
    m_IsCompleted = false;
    m_Percentage = 0.0f;
    m_HitCount = 0;
    for (const CheckpointPtr& checkpoint : m_Checkpoints) {
        checkpoint->Reset();
    }
}

CanvasEvaluation::PointValues CanvasEvaluation::GetPointValues() const {
    if (m_Checkpoints.empty()) {
        // With no checkpoints to divide by, the forced id gets the whole share.
        return {{m_ForcedEvaluationCheckpointPointID, 1.0f}};
    }
    PointValues values;
    for (const CheckpointPtr& checkpoint : m_Checkpoints) {
        if (checkpoint->PointID().IsNull()) {
            continue;
        }
        const auto known = std::ranges::find(values, checkpoint->PointID(), &PointValues::value_type::first);
        if (known == values.end()) {
            values.emplace_back(checkpoint->PointID(), 1.0f);
        } else {
            known->second += 1.0f;
        }
    }
    for (auto& [id, value] : values) {
        // Divides by all checkpoints, not just those with an id: of 10, 4 with one id and 2 with
        // another give 0.4 and 0.2, and the rest is unpainted.
        value /= static_cast<float>(m_Checkpoints.size());
    }
    return values;
}

std::pair<Boxed, float> CanvasEvaluation::HighestPoint() const {
    const PointValues values = GetPointValues();
    // On a tie max_element gives the first, so the id that appeared earliest wins. Without any ids
    // the result is a default id with share 0.
    const auto highest = std::ranges::max_element(values, {}, &PointValues::value_type::second);
    return highest != values.end() ? *highest : PointValues::value_type();
}

bool CanvasEvaluation::IsCheckpointInBrush(const CanvasEvaluationCheckpoint& checkpoint, Vector2 hitPosition,
                                           float squareMagnitudeBrushRadius) const {
    return checkpoint.IsWithin(hitPosition, squareMagnitudeBrushRadius);
}

bool CanvasEvaluation::IsCheckpointHit(CanvasEvaluationCheckpoint& checkpoint, Vector2 hitPosition,
                                       float squareMagnitudeBrushRadius, const Boxed& pointID) {
    return checkpoint.TestHit(hitPosition, squareMagnitudeBrushRadius, pointID);
}

float CanvasEvaluation::CalculateBrushWidth() const {
    if (!m_Canvas->CanvasTexture()) {
        return 0.0f;
    }
    const Renderer& surface = *m_Canvas->GetRenderer();
    const float tiling = surface.SharedMaterial()->GetTextureScale(Material::MAIN_TEXTURE).x;
    // Converts stamp pixels to world units: a 64 pixel stamp on a 512 pixel texture across a
    // surface 200 wide covers 64 * 200 / 512 = 25 units, or 12.5 if the texture is tiled twice.
    return m_Canvas->StampWidth() * surface.WorldBounds().size.x / (tiling * m_Canvas->CanvasTexture()->Size().x);
}

float CanvasEvaluation::SquareBrushRadius() const {
    const float radius = CalculateBrushWidth() * 0.5f * m_BrushWidthApproximation;
    return radius * radius;
}

void CanvasEvaluation::UpdatePercentage() {
    if (!m_Checkpoints.empty()) {
        const float share = static_cast<float>(m_HitCount) / static_cast<float>(m_Checkpoints.size());
        const bool isEnough = share >= m_CompleteRatio;
        // Progress is measured against the ratio: at 0.8, 4 hits of 10 give 0.4 / 0.8 = 0.5, and 8
        // give 1. Testing isEnough first also keeps a ratio of 0 from being divided by.
        m_Percentage = isEnough ? 1.0f : Math::Clamp01(share / m_CompleteRatio);
        // Stays set once reached, even if erasing lowers the percentage again; Reset clears it.
        m_IsCompleted = m_IsCompleted || isEnough;
    }
    NotifyObservers();
}

} // namespace OrvikStudios::Drawing
