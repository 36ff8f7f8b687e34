/*
 * Draws the level of a liquid, and in the second class of a solid layer too, inside a bowl that
 * can tilt. A level first moves a marker along the reference outline; PlaceSurface then stretches
 * the surface sprite from the marker towards the facing outline, and ShowBody cuts the body at the
 * marker's height, so the marker has to move first. The world outlines must be fresh before that,
 * which the base SetMixtureRatio sees to. Finding the marker's place also decides whether the
 * liquid spills, because GetPositionAtRatio sets the pouring flag.
 */
#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float RIGHT_ANGLE = 90.0f;
constexpr float SMALLEST_SURFACE_SCALE = 0.0001f;
constexpr std::string_view POSITION_MAX = "_PositionMax";

Renderer* RendererOf(OrvikSprite* sprite) {
    return sprite != nullptr ? &sprite->GetMeshRenderer() : nullptr;
}

float HalfWidth(OrvikSprite* sprite) {
    Renderer* renderer = RendererOf(sprite);
    return renderer != nullptr ? renderer->WorldBounds().Extents().x : 0.0f;
}

void SwitchRenderer(OrvikSprite* sprite, bool isEnabled) {
    if (Renderer* renderer = RendererOf(sprite)) {
        renderer->SetEnabled(isEnabled);
    }
}

/// The back copy follows the front in x and y, and stays at its own depth.
void FollowInPlane(OrvikSprite* back, const Transform& front) {
    if (back == nullptr) {
        return;
    }
    Transform& transform = back->GetTransform();
    const Vector3 at = front.LocalPosition();
    transform.SetLocalPosition({at.x, at.y, transform.LocalPosition().z});
}

} // namespace

void DynamicLiquidMixture::Describe(Fields& fields) {
    DynamicMixture::Describe(fields);
    fields.Add("m_LiquidTopObject", m_LiquidTopObject, Required);
    fields.Add("m_LiquidTopAsset", m_LiquidTopAsset, Required);
    fields.Add("m_LiquidAsset", m_LiquidAsset);
    fields.Add("m_BackLiquidTopAsset", m_BackLiquidTopAsset);
    fields.Add("m_BackLiquidAsset", m_BackLiquidAsset);
    fields.Add("m_ResetMixtureOnStart", m_ResetMixtureOnStart);
    fields.Add("m_ExceedingDegreesToComplete", m_ExceedingDegreesToComplete);
    fields.Add("m_MixtureStartRatio", m_MixtureStartRatio);
    fields.Add("m_UpdateLiquidColors", m_UpdateLiquidColors);
    fields.Add("m_ColourLiquidAsset", m_ColourLiquidAsset);
    fields.Add("m_ColourLiquidTopAsset", m_ColourLiquidTopAsset);
    fields.Add("m_ColourLiquidBackTopAsset", m_ColourLiquidBackTopAsset);
    fields.Add("m_ColourLiquidBackAsset", m_ColourLiquidBackAsset);
}

// PlaceSurface divides by this product while the level is below the threshold, so it has to be
// measured before OnStart sets the first level.
void DynamicLiquidMixture::OnCreate() {
    DynamicMixture::OnCreate();
    m_InitialLiquidTopExtentsX = HalfWidth(m_LiquidTopAsset.Get()) * m_LiquidTopAsset->GetTransform().LocalScale().x;
}

void DynamicLiquidMixture::OnStart() {
    DynamicMixture::OnStart();
    SetMixtureRatio(m_ResetMixtureOnStart ? 0.0f : m_MixtureStartRatio);
}

void DynamicLiquidMixture::UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) {
    SetMixtureRatio(liquidRatio);
    if (m_UpdateLiquidColors) {
        UpdateLiquidColors(tint);
    }
}

// The base call comes first, since it refreshes the world outlines and stores the level the rest
// reads. The surface is placed again even when the level has not changed: during a pour the same
// level is set at each update while the tilt moves on.
void DynamicLiquidMixture::SetMixtureRatio(float ratio) {
    DynamicMixture::SetMixtureRatio(ratio);
    UpdateLiquidTop(Math::Clamp01(ratio));
    UpdateLiquid();
}

float DynamicLiquidMixture::GetTopAssetHeight() const {
    return m_LiquidTopObject ? m_LiquidTopObject->GetTransform().Position().y : 0.0f;
}

// Adds the share used up by the tilt to the share filled by the level, measured from the bottom of
// the outline to its rim. With a side angle of 30 the room is 60 degrees, so a tilt of 15 gives
// 0.25; a level of 0.525 with threshold 0.05 and full ratio 0.45 adds 0.225, making 0.475. A
// result of 1 or more means the surface has reached the rim.
float DynamicLiquidMixture::SurfaceShare(float level, float threshold, float fullRatio) const {
    const float room = RIGHT_ANGLE - m_BowlSideAngle;
    const float tilt = room != 0.0f ? TiltAngle() / room : 0.0f;
    return tilt + fullRatio * (level - threshold) / (1.0f - threshold);
}

// Up to the threshold the marker rests on the lowest point, and only the width of the surface
// shows the level. Above it the marker climbs the outline. The marker keeps its own depth in both
// cases.
void DynamicLiquidMixture::UpdateLiquidTop(float ratio) {
    Transform& marker = m_LiquidTopObject->GetTransform();
    const float depth = marker.Position().z;
    if (ratio <= m_FillLiquidTreshold) {
        marker.SetPosition({GetLowestPoint(), depth});
    } else {
        // GetPositionAtRatio turns a share into a length with this total, so it is taken from the
        // outlines that SetMixtureRatio has just refreshed.
        m_RefPathDistance = GetPathDistance(m_UpdatedSegmentsRef);
        const Vector2 at = GetPositionAtRatio(SurfaceShare(m_CurrentMixRatio, m_FillLiquidTreshold, m_LiquidFullRatio));
        marker.SetPosition({at, depth});
    }
    UpdateLiquidTopAsset(ratio);
}

void DynamicLiquidMixture::UpdateLiquidTopAsset(float ratio) {
    PlaceSurface({m_LiquidTopObject.Get(), &m_LiquidTopAsset->GetTransform(), m_LiquidTopAsset.Get(),
                  m_BackLiquidTopAsset.Get(), m_FillLiquidTreshold, &m_InitialLiquidTopExtentsX, true},
                 ratio);
}

// Works in two ways. If the facing outline has a segment at the marker's height, the surface spans
// the bowl between the two outlines. If it has none, the tilt may have passed the room the side
// angle leaves, and the surface shrinks towards the rim until it is hidden. An early return leaves
// the scale of both front and back as it was.
void DynamicLiquidMixture::PlaceSurface(const SurfaceParts& parts, float ratio) {
    if (parts.marker == nullptr || parts.moved == nullptr) {
        return;
    }
    const float tilt = TiltAngle();
    const float room = RIGHT_ANGLE - m_BowlSideAngle;
    const Vector3 marker = parts.marker->GetTransform().Position();
    Transform& moved = *parts.moved;
    OrvikSprite* back = parts.back;
    const float halfWidth = HalfWidth(parts.measured);
    const Line* facing = FindSegment(m_UpdatedSegmentsFacingPath, marker.y);
    if (facing != nullptr) {
        const Vector2 edge(facing->GetX(marker.y), marker.y);
        // The marker sits on one wall and this edge on the other, so the sprite is centred
        // halfway. With walls at x = -2 and x = 2 the centre is 0, and the distance kept below is
        // 2, which is half the opening and so comparable with a half width.
        const Vector2 centre = (Vector2(marker) + edge) * 0.5f;
        moved.SetPosition({centre, moved.Position().z});
        FollowInPlane(back, moved);
        // Clearing the world rotation keeps the surface level however far the bowl is turned.
        moved.SetRotation({});
        if (back != nullptr) {
            back->GetTransform().SetRotation({});
        }
        m_DistanceBetweenEdges = glm::distance(Vector2(marker), centre);
        // The surface is at its full height when upright and flattens as the tilt uses up the
        // room: half the room gives 0.52, all of it 0.04. A room of zero counts as used up, which
        // avoids the division.
        const float flattening =
            Math::Lerp(LIQUID_TOP_Y_SCALE_MIN, 1.0f, 1.0f - Math::Clamp01(room != 0.0f ? tilt / room : 1.0f));
        float width = 0.0f;
        if (ratio >= parts.threshold) {
            // Measured afresh, because clearing the rotation can change the world bounds that were
            // read above.
            const float measured = RendererOf(parts.measured) != nullptr ? HalfWidth(parts.measured) : 0.0f;
            if (measured <= 0.0f) {
                return;
            }
            // Corrects the present scale by the ratio of wanted to measured half width: scale 1.5,
            // distance 2 and half width 3 give 1.
            width = moved.LocalScale().x * m_DistanceBetweenEdges / measured;
        } else if (*parts.initialExtentsX != 0.0f) {
            // Below the threshold the width grows in proportion to the level: ratio 0.025 of
            // threshold 0.05, distance 2 and initial extent 4 give 0.25. The liquid never goes
            // down to a scale of zero, because a sprite without width measures zero, and the
            // branch above would then return before giving it one.
            const float shown = parts.hasLowerBound && ratio <= 0.0f ? SMALLEST_SURFACE_SCALE : ratio;
            const float grown = shown / parts.threshold * m_DistanceBetweenEdges / *parts.initialExtentsX;
            width = parts.hasLowerBound && grown <= 0.0f ? SMALLEST_SURFACE_SCALE : grown;
        } else {
            // A surface that had no width when the bowl was made is measured now, for the next level.
            *parts.initialExtentsX = halfWidth * moved.LocalScale().x;
            width = parts.hasLowerBound ? SMALLEST_SURFACE_SCALE : std::numeric_limits<float>::denorm_min();
        }
        moved.SetLocalScale({width, flattening * width, moved.LocalScale().z});
    } else {
        // No facing segment lies at this height. Up to the room there is nothing to adjust; beyond
        // it, the excess degrees drive the shrinking.
        const float exceeding = tilt - room;
        if (exceeding <= 0.0f) {
            return;
        }
        // This return also keeps a setting of zero from reaching the division below.
        if (exceeding >= m_ExceedingDegreesToComplete) {
            ShowSurface(parts, false);
            return;
        }
        // Shows the surface again when the bowl tilts back after having been hidden.
        ShowSurface(parts, true);
        if (m_UpdatedSegmentsRef.empty() || m_UpdatedSegmentsFacingPath.empty()) {
            return;
        }
        const Vector2 rim = m_UpdatedSegmentsRef.front().P1();
        const Vector2 end = m_UpdatedSegmentsFacingPath.back().P2();
        // The far edge of the remaining liquid slides from the end of the facing outline to the
        // rim. With 4 degrees to complete, an excess of 1 puts it three quarters of the way from
        // the rim to the end, and an excess of 3 one quarter.
        const Vector2 pool = Math::LerpUnclamped(rim, end, 1.0f - exceeding / m_ExceedingDegreesToComplete);
        const Vector2 centre = (Vector2(marker) + pool) * 0.5f;
        moved.SetPosition({centre, moved.Position().z});
        FollowInPlane(back, moved);
        const float distance = glm::distance(Vector2(marker), centre);
        if (halfWidth <= 0.0f) {
            return;
        }
        const Vector3 scale = moved.LocalScale();
        // Only the width follows the shrinking pool; the height keeps its last flattening.
        moved.SetLocalScale({scale.x * distance / halfWidth, scale.y, scale.z});
    }
    if (back != nullptr) {
        back->GetTransform().SetLocalScale(moved.LocalScale());
    }
}

void DynamicLiquidMixture::ShowSurface(const SurfaceParts& parts, bool isShown) {
    SwitchRenderer(parts.measured, isShown);
    SwitchRenderer(parts.back, isShown);
}

// The cut height is passed on only while the body is shown, so a hidden body keeps its old value
// until the next call that shows it. Without a marker the cut is at height 0.
void DynamicLiquidMixture::ShowBody(OrvikSprite* body, OrvikSprite* back, SceneObject* marker, bool isShown) {
    const float top = marker != nullptr ? marker->GetTransform().Position().y : 0.0f;
    for (OrvikSprite* sprite : {body, back}) {
        Renderer* renderer = RendererOf(sprite);
        if (renderer == nullptr) {
            continue;
        }
        renderer->SetEnabled(isShown);
        if (Material* material = isShown ? renderer->OwnMaterial() : nullptr) {
            material->SetFloat(POSITION_MAX, top);
        }
    }
}

// Runs after UpdateLiquidTop, whose marker supplies the cut height. At or below the threshold the
// body is hidden and the surface alone stands for the liquid.
void DynamicLiquidMixture::UpdateLiquid() {
    ShowBody(m_LiquidAsset.Get(), m_BackLiquidAsset.Get(), m_LiquidTopObject.Get(),
             m_CurrentMixRatio > m_FillLiquidTreshold);
}

// Each sprite has its own switch, so one can keep its authored colour while the others follow the
// tint. The particles always take it, so that the stream matches the liquid.
void DynamicLiquidMixture::UpdateLiquidColors(const Color& color) {
    const std::pair<OrvikSprite*, bool> sprites[] = {{m_LiquidAsset.Get(), m_ColourLiquidAsset},
                                                     {m_LiquidTopAsset.Get(), m_ColourLiquidTopAsset},
                                                     {m_BackLiquidAsset.Get(), m_ColourLiquidBackAsset},
                                                     {m_BackLiquidTopAsset.Get(), m_ColourLiquidBackTopAsset}};
    for (const auto& [sprite, isColoured] : sprites) {
        if (sprite != nullptr && isColoured) {
            SetColor(RendererOf(sprite), color);
        }
    }
    UpdateParticleColors(color);
}

void DynamicLiquidMixture::UpdateParticleColors(const Color& color) {
    if (m_TransferParticleSystem) {
        m_TransferParticleSystem->SetStartColor(color);
    }
}

// Materials without a main colour property are left alone.
void DynamicLiquidMixture::SetColor(Renderer* renderer, const Color& color) {
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material != nullptr && material->HasProperty(Material::MAIN_COLOR)) {
        material->SetMainColor(color);
    }
}

void DynamicLiquidMixture::OnDestroy() {
    m_LiquidTopObject = nullptr;
    m_LiquidTopAsset = nullptr;
    m_LiquidAsset = nullptr;
    m_BackLiquidTopAsset = nullptr;
    m_BackLiquidAsset = nullptr;
    DynamicMixture::OnDestroy();
}

void DynamicLiquidSolidMixture::Describe(Fields& fields) {
    DynamicLiquidMixture::Describe(fields);
    fields.Add("m_SolidTopObject", m_SolidTopObject, Required);
    fields.Add("m_SolidAsset", m_SolidAsset, Required);
    fields.Add("m_SolidTopAssetContainer", m_SolidTopAssetContainer, Required);
    fields.Add("m_SolidTopAsset", m_SolidTopAsset, Required);
    fields.Add("m_BackSolidAsset", m_BackSolidAsset, Required);
    fields.Add("m_BackSolidTopAsset", m_BackSolidTopAsset, Required);
    fields.Add("m_FillSolidTreshold", m_FillSolidTreshold);
    fields.Add("m_SolidFullRatio", m_SolidFullRatio);
}

void DynamicLiquidSolidMixture::OnCreate() {
    DynamicLiquidMixture::OnCreate();
    if (m_SolidTopAsset && m_SolidTopAssetContainer) {
        m_InitialSolidTopExtentsX =
            HalfWidth(m_SolidTopAsset.Get()) * m_SolidTopAssetContainer->GetTransform().LocalScale().x;
    }
}

// The liquid goes first because SetMixtureRatio refreshes the outlines on which the solid is then
// placed. The tint goes to the liquid only.
void DynamicLiquidSolidMixture::UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) {
    SetMixtureRatio(liquidRatio);
    if (m_UpdateLiquidColors) {
        UpdateLiquidColors(tint);
    }
    // Keeping the maximum means the layer never sinks: 0.3 followed by 0.2 stays at 0.3.
    m_SolidRatio = std::max(m_SolidRatio, solidRatio);
    UpdateSolidTop(m_SolidRatio);
    UpdateSolid(m_SolidRatio);
}

// Draws this ratio over the current outlines without refreshing them. The next
// UpdateContentAverageTint goes back to the highest ratio it has been given.
void DynamicLiquidSolidMixture::SetSolidRatio(float ratio) {
    UpdateSolidTop(ratio);
    UpdateSolid(ratio);
}

void DynamicLiquidSolidMixture::UpdateSolidTop(float ratio) {
    Transform& marker = m_SolidTopObject->GetTransform();
    const float depth = marker.Position().z;
    if (ratio <= m_FillSolidTreshold) {
        marker.SetPosition({GetLowestPoint(), depth});
    } else {
        const Vector2 at = GetPositionAtRatio(SurfaceShare(ratio, m_FillSolidTreshold, m_SolidFullRatio));
        marker.SetPosition({at, depth});
    }
    UpdateSolidTopAsset(ratio);
}

// Here the container is moved and scaled while the sprite is measured, which is why the initial
// extent combines the sprite's width with the container's scale. There is no lower bound, so a
// ratio of zero gives a width of zero.
void DynamicLiquidSolidMixture::UpdateSolidTopAsset(float ratio) {
    PlaceSurface({m_SolidTopObject.Get(), &m_SolidTopAssetContainer->GetTransform(), m_SolidTopAsset.Get(),
                  m_BackSolidTopAsset.Get(), m_FillSolidTreshold, &m_InitialSolidTopExtentsX, false},
                 ratio);
}

void DynamicLiquidSolidMixture::UpdateSolid(float ratio) {
    ShowBody(m_SolidAsset.Get(), m_BackSolidAsset.Get(), m_SolidTopObject.Get(), ratio > m_FillSolidTreshold);
}

void DynamicLiquidSolidMixture::OnDestroy() {
    m_SolidTopObject = nullptr;
    m_SolidAsset = nullptr;
    m_SolidTopAssetContainer = nullptr;
    m_SolidTopAsset = nullptr;
    m_BackSolidAsset = nullptr;
    m_BackSolidTopAsset = nullptr;
    DynamicLiquidMixture::OnDestroy();
}
