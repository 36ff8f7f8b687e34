#include "engine/render/layer_cache.h"

#include "engine/base/per_app.h"
#include "engine/render/counted_draw.h"
#include "engine/render/material.h"
#include "engine/render/material_state.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

/// A margin of an eighth of the view's longer side lets a quick flick uncover a strip a frame rather than all.
constexpr int MARGIN_SHARE = 8;
constexpr int LEAST_MARGIN = 64;
/// A resting view fills its margin by strips of at most this share of its own pixels a frame.
constexpr int64_t MARGIN_STRIP_SHARE = 8;
/// Two positions within this share of a pixel fall alike on the grid.
constexpr double SAME_PHASE = 1e-3;
/// A zoom that eases to its end creeps on by the least steps a float takes for many frames, and now and then stays
/// alike for a frame or two between them: its picture, drawn at a scale nearly the same, is drawn anew at its own only
/// once the scale has kept still this many frames.
constexpr int FRAMES_FOR_SCALE_AT_REST = 8;
/// A view whose picture is made anew all at once is drawn directly, and the picture takes its pixels from the screen
/// where an opaque member covers them, if that is at least this share of the view: the rest is drawn at the next frame.
constexpr int64_t KEPT_SHARE_DIVISOR = 2;
/// In pixels, what the position of an edge may be out by through rounding.
constexpr double EDGE_ROUNDING = 1.0 / 1024.0;
/// A view under a cover reads its pictures coarser than the screen shows them, and its picture holds a texel for each
/// two of the screen's pixels across, laid over the view smoothly: a quarter of the memory, which looks alike under
/// the cover. A texel more round the view lets the smoothing at its edges read only what was drawn.
constexpr double COVERED_TEXELS_PER_PIXEL = 0.5;
constexpr int64_t COVERED_BORDER = 1;

/// Of the picture for a view read at `detailScale`, its texels for each of the screen's pixels across.
double TexelsPerPixel(float detailScale) {
    return detailScale < 1.0f ? COVERED_TEXELS_PER_PIXEL : 1.0;
}

struct EnabledLayerCaches {
    std::vector<LayerCache*> list;
};

bool IsAxisAligned(const Matrix4& worldToClip) {
    return worldToClip[0][1] == 0.0f && worldToClip[1][0] == 0.0f && worldToClip[0][0] > 0.0f &&
           worldToClip[1][1] > 0.0f;
}

/// A view whose scale moves by less than this share of a pixel anywhere in it from one frame to the next creeps, as
/// the end of an eased zoom does: its steps are not seen, and a picture made at one of them is shown for the next.
constexpr float CREEPING_DRIFT = 1.0f / 4.0f;
/// A picture made at one scale is shown at another while it is out by less than this share of a pixel anywhere in the
/// view, no more than the nearest pixel a gliding view is shown at; further out, it is made anew.
constexpr float HELD_DRIFT = 1.0f / 2.0f;

bool PhasesDiffer(glm::dvec2 first, glm::dvec2 second) {
    const glm::dvec2 apart = glm::abs(first - second);
    return glm::any(glm::greaterThan(glm::min(apart, 1.0 - apart), glm::dvec2(SAME_PHASE)));
}

/// What the painter's view takes in, in world units.
Rect ViewArea(const Painter& painter) {
    const Matrix4& toClip = painter.WorldToClip();
    const Vector2 scale(toClip[0][0], toClip[1][1]);
    const Vector2 offset(toClip[3][0], toClip[3][1]);
    return Rect::FromCorners((Vector2(-1.0f) - offset) / scale, (Vector2(1.0f) - offset) / scale);
}

bool Overlaps(const Renderer& renderer, const Rect& area) {
    const Bounds bounds = renderer.WorldBounds();
    return area.Overlaps(Rect::FromCorners(bounds.Min(), bounds.Max()));
}

int64_t FloorDivided(int64_t value, int64_t by) {
    const int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

} // namespace

bool LayerCache::IsNearly(const View& first, const View& second, float reach, float drift) {
    return first.viewportSize == second.viewportSize && first.target == second.target &&
           first.detailScale == second.detailScale &&
           glm::all(glm::lessThan(glm::abs(first.pixelsPerUnit - second.pixelsPerUnit) * reach, Vector2(drift)));
}

const std::vector<LayerCache*>& LayerCache::All() {
    return PerApp<EnabledLayerCaches>::Get().list;
}

LayerCache::LayerCache() {
    // Without a material a renderer is never drawn; this one draws with its members' own.
    SetSharedMaterial(Material::Default());
}

void LayerCache::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("m_KeepsMargin", m_KeepsMargin);
}

void LayerCache::OnEnable() {
    Renderer::OnEnable();
    PerApp<EnabledLayerCaches>::Get().list.push_back(this);
}

void LayerCache::OnDisable() {
    Renderer::OnDisable();
    // The picture stays: what it shows is checked again at the next frame that draws it.
    std::erase(PerApp<EnabledLayerCaches>::Get().list, this);
}

std::vector<Renderer*> LayerCache::Members() const {
    std::vector<Renderer*> members = Owner().GetComponentsInChildren<Renderer>();
    std::erase_if(members, [this](const Renderer* renderer) {
        return renderer == this || !renderer->IsActiveAndEnabled() || !renderer->SharedMaterial();
    });
    return members;
}

std::vector<Renderer*> LayerCache::MembersInDrawOrder(bool forScreen) const {
    std::vector<Renderer*> members = Members();
    if (forScreen) {
        std::erase_if(members, [](Renderer* renderer) { return renderer->WaitsForWarmUp(); });
    }
    SortInDrawOrder(members);
    return members;
}

Bounds LayerCache::WorldBounds() const {
    std::optional<Bounds> reach;
    float farthest = GetTransform().Position().z;
    for (const Renderer* member : Members()) {
        const Bounds bounds = member->WorldBounds();
        farthest = reach ? std::max(farthest, bounds.center.z) : bounds.center.z;
        if (reach) {
            reach->Encapsulate(bounds);
        } else {
            reach = bounds;
        }
    }
    if (!reach) {
        return {GetTransform().Position(), Vector3(0.0f)};
    }
    const Vector3 min(Vector2(reach->Min()), farthest);
    const Vector3 max(Vector2(reach->Max()), farthest);
    return Bounds::FromCorners(min, max);
}

Bounds LayerCache::LocalBounds() const {
    return WorldBounds().Transformed(glm::inverse(GetTransform().LocalToWorld()));
}

std::optional<Rect> LayerCache::OpaqueArea() const {
    return LargestOpaqueArea(Members());
}

std::optional<Rect> LayerCache::LargestOpaqueArea(const std::vector<Renderer*>& members) {
    std::optional<Rect> largest;
    for (const Renderer* member : members) {
        const std::optional<Rect> opaque = member->OpaqueArea();
        if (opaque && (!largest || opaque->width * opaque->height > largest->width * largest->height)) {
            largest = opaque;
        }
    }
    return largest;
}

void LayerCache::Draw(Painter& painter) {
    m_PixelsRedrawn = 0.0;
    m_PixelsKept = 0.0;
    m_DrewDirectly = false;
    const bool forScreen = &painter.Target() == Screen::Surface().get();
    const Matrix4& toClip = painter.WorldToClip();
    const Rect& viewport = painter.Viewport();
    const View view{{toClip[0][0] * viewport.width * 0.5f, toClip[1][1] * viewport.height * 0.5f},
                    glm::ivec2(glm::round(viewport.Size())),
                    &painter.Target(),
                    painter.DetailScale()};
    if (painter.Mode() != Painter::eMode::PAINT) {
        const std::vector<Renderer*> members = MembersInDrawOrder(false);
        DrawDirectly(painter, members);
        if (forScreen && IsAxisAligned(toClip) && view.viewportSize.x > 0 && view.viewportSize.y > 0) {
            if (!m_Picture) {
                Prepare(view);
            }
            Show(painter, glm::i64vec2(0), LargestOpaqueArea(members));
            // Hidden, as behind a loading screen, the view's picture is made now, at no cost to a frame that shows.
            if (painter.Mode() == Painter::eMode::WARM_UP_FADES && !painter.MetPicturesOnTheirWay()) {
                PaintAhead(painter, view, members);
            }
        }
        return;
    }
    const std::vector<Renderer*> members = MembersInDrawOrder(forScreen);
    const Rect area = ViewArea(painter);
    const float reach = std::max({std::abs(area.x), std::abs(area.Max().x), std::abs(area.y), std::abs(area.Max().y)});
    // A view whose scale changes at every frame by steps that show would have its picture made anew at every frame.
    // One that only creeps has a picture made at a step, taken from what its members draw directly then, and shown
    // for the steps that follow until it is out by half a pixel. At its first frame a view is taken as steady where
    // the picture was readied for just it while its members warmed up: drawing them directly first would make the
    // picture a frame later all the same, at the cost of a second heavy frame.
    const bool isSteady =
        m_LastView ? IsNearly(*m_LastView, view, reach, CREEPING_DRIFT) : m_Picture != nullptr && m_View == view;
    m_FramesAtScale = m_LastView && m_LastView->pixelsPerUnit == view.pixelsPerUnit ? m_FramesAtScale + 1 : 0;
    const bool isScaleAtRest = m_FramesAtScale >= FRAMES_FOR_SCALE_AT_REST;
    m_LastView = view;
    const bool isHeldScale = m_Picture && IsNearly(m_View, view, reach, HELD_DRIFT);
    if (!forScreen || !IsAxisAligned(toClip) || !isSteady || view.viewportSize.x <= 0 || view.viewportSize.y <= 0) {
        m_Held = {};
        DrawDirectly(painter, members);
        return;
    }
    if (!isHeldScale) {
        Prepare(view);
    }
    std::vector<Painter::Batch> recorded = Record(painter, members);
    NoteShown(recorded);
    // A member's sheet that is read again, as one let go and drawn once more, would leave its blank stand-in in the
    // picture: the picture as it was shows until every sheet is in, unless the view needs what it does not hold.
    const bool waitsForPictures = recorded != m_Recorded && !m_Held.IsEmpty() &&
                                  DiffersInPicturesAlone(recorded, m_Recorded) && AreAnyOnTheirWay(recorded);
    if (recorded != m_Recorded && !waitsForPictures) {
        m_Recorded = std::move(recorded);
        m_Held = {};
    }

    const glm::dvec2 origin = WorldOrigin(painter, TexelsPerPixel(view.detailScale));
    const glm::dvec2 phase = origin - glm::floor(origin);
    // A view that moves by parts of a pixel, or whose scale still creeps towards its aim, is shown from the picture
    // to the nearest pixel; once it rests, its own pixels are drawn.
    const bool isAtRest = isScaleAtRest && !PhasesDiffer(phase, m_LastPhase);
    if (!m_Held.IsEmpty() && isAtRest && (m_View.pixelsPerUnit != view.pixelsPerUnit || PhasesDiffer(phase, m_Phase))) {
        m_Held = {};
    }
    m_LastPhase = phase;
    if (m_Held.IsEmpty()) {
        m_View = view;
        m_Phase = phase;
    }
    glm::i64vec2 shift(glm::round(origin - m_Phase));
    PixelBox shown = Shown(painter, view, shift);
    if (waitsForPictures) {
        if (m_Held.Holds(shown)) {
            Show(painter, shift, LargestOpaqueArea(members));
            return;
        }
        m_Recorded = std::move(recorded);
        m_Held = {};
        m_View = view;
        m_Phase = phase;
        shift = glm::i64vec2(glm::round(origin - m_Phase));
        shown = Shown(painter, view, shift);
    }
    // Made anew all at once, the picture would cost its members drawn once into it and once more the picture laid over
    // the view: they are drawn directly instead, and the picture keeps what they drew where nothing behind shows.
    if (m_Held.Meet(shown).IsEmpty() && DrawAndKeep(painter, view, members)) {
        return;
    }

    // The margin is filled while the view rests: a moving one has drawn only what it uncovers.
    PixelBox held = shown;
    if (m_Held.Holds(shown)) {
        held = shown == m_LastShown ? Grown(shown) : m_Held;
    } else if (!m_Held.IsEmpty()) {
        held = Kept(shown);
    }
    m_LastShown = shown;
    for (const PixelBox& box : Missing(held, held.Meet(m_Held))) {
        Redraw(box, members);
    }
    m_Held = held;
    Show(painter, shift, LargestOpaqueArea(members));
}

void LayerCache::NoteShown(const std::vector<Painter::Batch>& recorded) {
    for (const Painter::Batch& batch : recorded) {
        if (batch.mainTexture != nullptr) {
            batch.mainTexture->NoteShownInPicture();
        }
        for (const std::shared_ptr<Texture>& texture : batch.state->textures) {
            if (texture) {
                texture->NoteShownInPicture();
            }
        }
    }
}

bool LayerCache::AreAnyOnTheirWay(const std::vector<Painter::Batch>& recorded) {
    return std::ranges::any_of(recorded, [](const Painter::Batch& batch) {
        return (batch.mainTexture != nullptr && batch.mainTexture->IsOnItsWay()) ||
               std::ranges::any_of(batch.state->textures, [](const std::shared_ptr<Texture>& texture) {
                   return texture && texture->IsOnItsWay();
               });
    });
}

bool LayerCache::DiffersInPicturesAlone(const std::vector<Painter::Batch>& first,
                                        const std::vector<Painter::Batch>& second) {
    return std::ranges::equal(first, second, [](Painter::Batch one, const Painter::Batch& other) {
        one.textureVersions = other.textureVersions;
        return one == other;
    });
}

void LayerCache::PaintAhead(const Painter& painter, const View& view, const std::vector<Renderer*>& members) {
    // Only a picture readied for just this view and still empty: one that holds pixels is kept as it is.
    if (!(m_View == view) || !m_Held.IsEmpty()) {
        return;
    }
    const glm::dvec2 origin = WorldOrigin(painter, TexelsPerPixel(view.detailScale));
    m_Phase = origin - glm::floor(origin);
    m_LastPhase = m_Phase;
    const PixelBox shown = Shown(painter, view, glm::i64vec2(glm::round(origin - m_Phase)));
    m_Recorded = Record(painter, members);
    Redraw(shown, members);
    m_Held = shown;
    m_LastShown = shown;
}

glm::dvec2 LayerCache::WorldOrigin(const Painter& painter, double texelsPerPixel) {
    // The screen's pixel at the origin holds the world's origin at its bottom left corner.
    const Matrix4& toClip = painter.WorldToClip();
    const Rect& viewport = painter.Viewport();
    return glm::dvec2(viewport.x + (toClip[3][0] + 1.0) * viewport.width * 0.5,
                      viewport.y + (toClip[3][1] + 1.0) * viewport.height * 0.5) *
           texelsPerPixel;
}

LayerCache::PixelBox LayerCache::Shown(const Painter& painter, const View& view, glm::i64vec2 shift) {
    const glm::i64vec2 first(glm::round(glm::dvec2(painter.Viewport().Min())));
    const double texels = TexelsPerPixel(view.detailScale);
    if (texels < 1.0) {
        const glm::i64vec2 least(glm::floor(glm::dvec2(first) * texels));
        const glm::i64vec2 most(glm::ceil(glm::dvec2(first + glm::i64vec2(view.viewportSize)) * texels));
        return {least - COVERED_BORDER - shift, most + COVERED_BORDER - shift};
    }
    return {first - shift, first + glm::i64vec2(view.viewportSize) - shift};
}

void LayerCache::DrawDirectly(Painter& painter, const std::vector<Renderer*>& members) {
    m_DrewDirectly = true;
    Screen::Statistics().layersDrawnDirectly = true;
    const Rect area = ViewArea(painter);
    for (Renderer* member : members) {
        if (!Overlaps(*member, area)) {
            continue;
        }
        if (Screen::IsCountingByObject()) {
            DrawCounted(painter, *member);
        } else {
            member->Draw(painter);
        }
    }
}

bool LayerCache::DrawAndKeep(Painter& painter, const View& view, const std::vector<Renderer*>& members) {
    // The screen's pixels are finer than a covered view's picture, which cannot take them as they are.
    const std::optional<Rect> opaque = LargestOpaqueArea(members);
    if (!opaque || TexelsPerPixel(view.detailScale) != 1.0) {
        return false;
    }
    const glm::dvec2 origin = WorldOrigin(painter, 1.0);
    const glm::dvec2 phase = origin - glm::floor(origin);
    const glm::i64vec2 shift(glm::round(origin - phase));
    const PixelBox shown = Shown(painter, view, shift);
    const PixelBox covered = CoveredPixels(painter, *opaque);
    const PixelBox kept = PixelBox{covered.min - shift, covered.max - shift}.Meet(shown);
    if (kept.Area() * KEPT_SHARE_DIVISOR < shown.Area()) {
        return false;
    }
    DrawDirectly(painter, members);
    painter.Flush();
    m_View = view;
    m_Phase = phase;
    m_LastPhase = phase;
    for (const PeriodPart& piece : SplitByPeriod(kept, glm::i64vec2(m_Picture->Size()))) {
        const PixelBox& part = piece.part;
        m_Picture->CopyPixels(painter.Target(), glm::ivec2(part.min + shift), glm::ivec2(part.max - part.min),
                              glm::ivec2(part.min - piece.period));
    }
    m_PixelsKept = static_cast<double>(kept.Area());
    m_Held = kept;
    m_LastShown = shown;
    return true;
}

LayerCache::PixelBox LayerCache::CoveredPixels(const Painter& painter, const Rect& opaque) {
    const Matrix4& toClip = painter.WorldToClip();
    const Rect& viewport = painter.Viewport();
    const auto toPixels = [&](Vector2 world) {
        const glm::dvec2 clip =
            glm::dvec2(toClip[0][0], toClip[1][1]) * glm::dvec2(world) + glm::dvec2(toClip[3][0], toClip[3][1]);
        return glm::dvec2(viewport.Min()) + (clip + 1.0) * 0.5 * glm::dvec2(viewport.Size());
    };
    // A pixel short of its edges, which may cut a pixel, as where the picture is laid without blending; an edge on a
    // pixel's side, within rounding, cuts none.
    const PixelBox inside{glm::i64vec2(glm::ceil(toPixels(opaque.Min()) - EDGE_ROUNDING)) + glm::i64vec2(1),
                          glm::i64vec2(glm::floor(toPixels(opaque.Max()) + EDGE_ROUNDING)) - glm::i64vec2(1)};
    const glm::ivec4 reached = painter.ReachedPixels();
    return inside.Meet({{reached.x, reached.y}, {reached.x + reached.z, reached.y + reached.w}});
}

std::vector<Painter::Batch> LayerCache::Record(const Painter& painter, const std::vector<Renderer*>& members) {
    // The same scale without the view's position, so that only a change of the members tells.
    Matrix4 scale(1.0f);
    scale[0][0] = painter.WorldToClip()[0][0];
    scale[1][1] = painter.WorldToClip()[1][1];
    Painter recorder(painter.Target(), Rect(0.0f, 0.0f, painter.Viewport().width, painter.Viewport().height), scale,
                     Painter::eMode::RECORD);
    for (Renderer* member : members) {
        member->Draw(recorder);
    }
    recorder.Flush();
    return recorder.Batches();
}

void LayerCache::Prepare(const View& view) {
    // A view read coarser lies under a cover, as the map under the menu's veil, and waits there until it is shown in
    // full detail, which readies its picture anew: meanwhile a margin would be memory for moves it does not make.
    const bool isCovered = view.detailScale < 1.0f;
    const glm::i64vec2 margin(
        m_KeepsMargin && !isCovered
            ? std::max<int64_t>(LEAST_MARGIN, std::max(view.viewportSize.x, view.viewportSize.y) / MARGIN_SHARE)
            : 0);
    const double texels = TexelsPerPixel(view.detailScale);
    // The view's texels, and one more across for where its edges fall within a texel.
    const glm::ivec2 size = texels < 1.0 ? glm::ivec2(glm::ceil(glm::dvec2(view.viewportSize) * texels)) +
                                               glm::ivec2(static_cast<int>(1 + COVERED_BORDER * 2))
                                         : view.viewportSize + glm::ivec2(margin) * 2;
    m_View = view;
    m_Margin = margin;
    m_Held = {};
    if (!m_Picture || m_Picture->Size() != Vector2(size)) {
        m_Picture = std::make_shared<RenderTexture>(size.x, size.y);
        m_Picture->SetRepeats(true);
    }
    m_Picture->SetSmooth(texels < 1.0);
}

LayerCache::PixelBox LayerCache::Kept(const PixelBox& shown) const {
    if (m_Held.Meet(shown).IsEmpty()) {
        return shown;
    }
    const glm::i64vec2 size(m_Picture->Size());
    PixelBox kept{glm::min(m_Held.min, shown.min), glm::max(m_Held.max, shown.max)};
    for (const int axis : {0, 1}) {
        if (kept.max[axis] - kept.min[axis] <= size[axis]) {
            continue;
        }
        // What lies behind the view's way goes.
        if (shown.min[axis] < m_Held.min[axis]) {
            kept.max[axis] = kept.min[axis] + size[axis];
        } else {
            kept.min[axis] = kept.max[axis] - size[axis];
        }
    }
    return kept;
}

LayerCache::PixelBox LayerCache::Grown(const PixelBox& shown) const {
    const PixelBox goal{shown.min - m_Margin, shown.max + m_Margin};
    PixelBox grown = m_Held;
    // A strip of one side a frame, so that a resting view fills its margin at little cost to any frame: the long
    // sides of a wide screen's margin are more than twice its short ones.
    const int64_t budget = std::max<int64_t>(1, shown.Area() / MARGIN_STRIP_SHARE);
    for (const int axis : {0, 1}) {
        const int64_t size = goal.max[axis] - goal.min[axis];
        const int64_t across = std::max<int64_t>(1, grown.max[1 - axis] - grown.min[1 - axis]);
        const int64_t thickness = std::max<int64_t>(1, budget / across);
        if (grown.min[axis] > goal.min[axis]) {
            grown.min[axis] = std::max(goal.min[axis], grown.min[axis] - thickness);
            grown.max[axis] = std::min(grown.max[axis], goal.max[axis]);
            return grown;
        }
        if (grown.max[axis] < goal.max[axis]) {
            grown.max[axis] = std::min(goal.max[axis], grown.max[axis] + thickness);
            grown.min[axis] = std::max(grown.min[axis], grown.max[axis] - size);
            return grown;
        }
    }
    return grown;
}

std::vector<LayerCache::PixelBox> LayerCache::Missing(const PixelBox& goal, const PixelBox& held) {
    if (held.IsEmpty()) {
        return {goal};
    }
    const std::vector<PixelBox> bands = {
        {goal.min, {goal.max.x, held.min.y}},
        {{goal.min.x, held.max.y}, goal.max},
        {{goal.min.x, held.min.y}, {held.min.x, held.max.y}},
        {{held.max.x, held.min.y}, {goal.max.x, held.max.y}},
    };
    std::vector<PixelBox> missing;
    std::ranges::copy_if(bands, std::back_inserter(missing), [](const PixelBox& band) { return !band.IsEmpty(); });
    return missing;
}

std::vector<LayerCache::PeriodPart> LayerCache::SplitByPeriod(const PixelBox& box, glm::i64vec2 size) {
    std::vector<PeriodPart> parts;
    if (box.IsEmpty()) {
        return parts;
    }
    const glm::i64vec2 first(FloorDivided(box.min.x, size.x), FloorDivided(box.min.y, size.y));
    const glm::i64vec2 last(FloorDivided(box.max.x - 1, size.x), FloorDivided(box.max.y - 1, size.y));
    for (int64_t y = first.y; y <= last.y; ++y) {
        for (int64_t x = first.x; x <= last.x; ++x) {
            const glm::i64vec2 period = glm::i64vec2(x, y) * size;
            if (const PixelBox part = box.Meet({period, period + size}); !part.IsEmpty()) {
                parts.push_back({part, period});
            }
        }
    }
    return parts;
}

void LayerCache::Redraw(const PixelBox& box, const std::vector<Renderer*>& members) {
    for (const PeriodPart& piece : SplitByPeriod(box, glm::i64vec2(m_Picture->Size()))) {
        RedrawPart(piece.part, piece.period, members);
    }
}

void LayerCache::RedrawPart(const PixelBox& box, glm::i64vec2 period, const std::vector<Renderer*>& members) {
    const glm::dvec2 size(m_Picture->Size());
    const double texels = TexelsPerPixel(m_View.detailScale);
    const glm::dvec2 perUnit = glm::dvec2(m_View.pixelsPerUnit) * texels;
    // The picture's texel at `period` plus one is the grid's pixel one.
    Matrix4 toClip(1.0f);
    toClip[0][0] = static_cast<float>(2.0 * perUnit.x / size.x);
    toClip[1][1] = static_cast<float>(2.0 * perUnit.y / size.y);
    toClip[3][0] = static_cast<float>(2.0 * (m_Phase.x - static_cast<double>(period.x)) / size.x - 1.0);
    toClip[3][1] = static_cast<float>(2.0 * (m_Phase.y - static_cast<double>(period.y)) / size.y - 1.0);
    Painter painter(*m_Picture, Rect(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)), toClip);
    painter.SetDetailScale(m_View.detailScale, static_cast<float>(texels));
    const glm::i64vec2 texel = box.min - period;
    painter.LimitTo(Rect(static_cast<float>(texel.x), static_cast<float>(texel.y),
                         static_cast<float>(box.max.x - box.min.x), static_cast<float>(box.max.y - box.min.y)));
    painter.Clear(Color::CLEAR);
    const Rect area = WorldArea(box);
    for (Renderer* member : members) {
        if (Overlaps(*member, area)) {
            member->Draw(painter);
        }
    }
    m_PixelsRedrawn += static_cast<double>(box.Area());
    Screen::Statistics().pixelsRedrawnInLayers += static_cast<double>(box.Area());
}

Rect LayerCache::WorldArea(const PixelBox& box) const {
    const glm::dvec2 perUnit = glm::dvec2(m_View.pixelsPerUnit) * TexelsPerPixel(m_View.detailScale);
    const glm::dvec2 min = (glm::dvec2(box.min) - m_Phase) / perUnit;
    const glm::dvec2 max = (glm::dvec2(box.max) - m_Phase) / perUnit;
    return Rect::FromCorners(Vector2(min), Vector2(max));
}

void LayerCache::Show(Painter& painter, glm::i64vec2 shift, const std::optional<Rect>& opaque) const {
    // Beyond its members' reach the picture is clear, and is not laid over what was drawn before.
    Rect area = ViewArea(painter);
    if (painter.Mode() == Painter::eMode::PAINT) {
        const Bounds reach = WorldBounds();
        area =
            Rect::FromCorners(glm::max(area.Min(), Vector2(reach.Min())), glm::min(area.Max(), Vector2(reach.Max())));
        if (area.width <= 0.0f || area.height <= 0.0f) {
            return;
        }
    }
    const Matrix4& toClip = painter.WorldToClip();
    const Rect& viewport = painter.Viewport();
    const glm::dvec2 size(m_Picture->Size());
    const double texels = TexelsPerPixel(m_View.detailScale);
    const auto toPicture = [&](Vector2 world) {
        const glm::dvec2 clip =
            glm::dvec2(toClip[0][0], toClip[1][1]) * glm::dvec2(world) + glm::dvec2(toClip[3][0], toClip[3][1]);
        const glm::dvec2 pixel = glm::dvec2(viewport.Min()) + (clip + 1.0) * 0.5 * glm::dvec2(viewport.Size());
        return Vector2((pixel * texels - glm::dvec2(shift)) / size);
    };
    const auto inPicture = [&](const Rect& part) {
        return Rect::FromCorners(toPicture(part.Min()), toPicture(part.Max()));
    };
    painter.Use(*Material::Default(), m_Picture.get());
    // Where an opaque member covers them, a pixel short of its edges that may cut a pixel, the picture's pixels are
    // opaque too: they are laid without blending, and what was drawn behind them goes unseen. Laid smoothly, a pixel
    // reads the texels round it too: it stays short of the edges by a texel more.
    const float shortBy = texels < 1.0 ? static_cast<float>(2.0 / texels) : 1.0f;
    const Vector2 pixel = Vector2(2.0f * shortBy) / (Vector2(toClip[0][0], toClip[1][1]) * viewport.Size());
    const Rect inner = opaque ? Rect::FromCorners(glm::max(area.Min(), opaque->Min() + pixel),
                                                  glm::min(area.Max(), opaque->Max() - pixel))
                              : Rect();
    if (!opaque || inner.width <= 0.0f || inner.height <= 0.0f) {
        painter.DrawRect(area, Color::WHITE, inPicture(area));
        return;
    }
    const std::array<Rect, 4> bands = {
        Rect::FromCorners(area.Min(), {area.Max().x, inner.y}),
        Rect::FromCorners({area.x, inner.Max().y}, area.Max()),
        Rect::FromCorners({area.x, inner.y}, {inner.x, inner.Max().y}),
        Rect::FromCorners({inner.Max().x, inner.y}, {area.Max().x, inner.Max().y}),
    };
    for (const Rect& band : bands) {
        if (band.width > 0.0f && band.height > 0.0f) {
            painter.DrawRect(band, Color::WHITE, inPicture(band));
        }
    }
    Mesh cover = Mesh::Quad(inner, inPicture(inner));
    cover.SetOpaqueIndices(cover.Indices());
    cover.SetIndices({});
    painter.DrawMesh(cover, Matrix4(1.0f));
}

bool LayerCache::PixelBox::Holds(const PixelBox& other) const {
    return !IsEmpty() && glm::all(glm::lessThanEqual(min, other.min)) &&
           glm::all(glm::greaterThanEqual(max, other.max));
}

LayerCache::PixelBox LayerCache::PixelBox::Meet(const PixelBox& other) const {
    const PixelBox met{glm::max(min, other.min), glm::min(max, other.max)};
    return met.IsEmpty() ? PixelBox() : met;
}

long long LayerCache::PixelBox::Area() const {
    return IsEmpty() ? 0 : (max.x - min.x) * (max.y - min.y);
}
