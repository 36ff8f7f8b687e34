#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/ref.h"
#include "engine/render/camera.h"
#include "engine/render/layer_cache.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/work_budget.h"

#include <algorithm>
#include <chrono>

namespace {

/// In no order. A renderer leaves when it is disabled, which always comes before its end.
struct EnabledRenderers {
    std::vector<Renderer*> list;
    uint32_t createdCount = 0;
};

/// What a frame may spend warming up renderers; a program that the driver compiles may take longer on its own.
constexpr std::chrono::microseconds WARM_UP_TIME_A_FRAME{3000};
/// What readying a renderer counts as headless.
constexpr std::chrono::microseconds WARM_UP_STEP_TIME{300};
/// Half a second, however slowly the programs compile.
constexpr int64_t MOST_FRAMES_WAITING_FOR_WARM_UP = 30;

struct RenderersToWarmUp {
    std::vector<Ref<Renderer>> list;
    uint32_t warmedCount = 0;
    /// How many frames the first of the list has waited for its pictures.
    int64_t framesWaitedForPictures = 0;
    /// Counted as warmed up, though not readied yet: each lies out of sight under a cover, as the map's far parts
    /// under the menu's veil, and is readied once the cover lifts or it comes into sight, whichever comes first.
    std::vector<Ref<Renderer>> putOff;
};

/// Numbers the calls that gather renderers, so that each can tell those that a layer cache draws.
struct GatheringPasses {
    uint64_t last = 0;
};

struct Candidate {
    float z;
    uint32_t creationNumber;
    Renderer* renderer;
};

/// Whether only cameras under an all but opaque cover would draw it, and none of them sees it now: readying its
/// programs can wait until the cover lifts, which keeps the driver's compiling out of the screen above the cover.
bool IsOutOfSightUnderCover(const Renderer& renderer, const std::vector<Camera*>& cameras) {
    bool isDrawn = false;
    for (const Camera* camera : cameras) {
        if (!camera->CullingMask().Has(renderer.Owner().Layer())) {
            continue;
        }
        if (camera->DetailScale() >= 1.0f) {
            return false;
        }
        const Bounds bounds = renderer.WorldBounds();
        if (camera->VisibleArea().Overlaps(Rect::FromCorners(bounds.Min(), bounds.Max()))) {
            return false;
        }
        isDrawn = true;
    }
    return isDrawn;
}

bool DrawsBefore(const Candidate& a, const Candidate& b) {
    return a.z != b.z ? a.z > b.z : a.creationNumber < b.creationNumber;
}

bool HasMaterial(const Renderer* renderer) {
    return renderer != nullptr && renderer->SharedMaterial();
}

/// The first camera that a screen's opaque cover does not hide; the cameras before it draw unseen beneath the cover.
std::vector<Camera*>::const_iterator FirstSeen(const std::vector<Camera*>& cameras) {
    const auto cover = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->IsActiveAndEnabled() && camera->HidesScreen();
    });
    return cover == cameras.rend() ? cameras.begin() : std::prev(cover.base());
}

/// Readies its programs through each camera that would draw it. False while a picture it draws is on its way.
bool WarmUpThrough(Renderer& renderer, const std::vector<Camera*>& cameras,
                   std::vector<Camera*>::const_iterator firstSeen) {
    bool isWarm = true;
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        if ((*camera)->CullingMask().Has(renderer.Owner().Layer())) {
            // Under a screen's opaque cover, as behind a loading screen, a frame may take longer unseen.
            const bool isHidden = camera < firstSeen && !(*camera)->Target();
            Guarded(renderer.Owner().Path(), [&] { isWarm = (*camera)->WarmUp(renderer, isHidden) && isWarm; });
        }
    }
    return isWarm;
}

/// Readies those put off that have come into sight or lost their cover, as long as the frame has time; all of them
/// when pictures are not waited for. Those destroyed or left without a material are dropped.
void WarmUpBroughtIntoSight(std::vector<Ref<Renderer>>& putOff, const std::vector<Camera*>& cameras, WorkBudget& time,
                            bool waitsForPictures) {
    std::erase_if(putOff, [&](const Ref<Renderer>& renderer) {
        if (renderer == nullptr || !renderer->SharedMaterial()) {
            return true;
        }
        if (waitsForPictures && (!time.HasTimeLeft() || IsOutOfSightUnderCover(*renderer, cameras))) {
            return false;
        }
        (void)WarmUpThrough(*renderer, cameras, cameras.begin());
        time.Spend();
        return true;
    });
}

/// Readies the renderers in the order they were made, one at least and more while the frame has time, and says how
/// many of the list are done with: readied, put off, or gone.
size_t WarmUpInOrderMade(RenderersToWarmUp& waiting, const std::vector<Camera*>& cameras, WorkBudget& time,
                         bool waitsForPictures) {
    const auto firstSeen = FirstSeen(cameras);
    size_t done = 0;
    while (done < waiting.list.size() && (done == 0 || time.HasTimeLeft())) {
        Renderer* renderer = waiting.list[done];
        if (waitsForPictures && HasMaterial(renderer) && IsOutOfSightUnderCover(*renderer, cameras)) {
            waiting.putOff.emplace_back(renderer);
            ++done;
            continue;
        }
        const bool isWarm = !HasMaterial(renderer) || WarmUpThrough(*renderer, cameras, firstSeen);
        // Readied with the blank that stands in for a picture on its way, a program would be compiled again at the
        // picture's first draw: the renderer, and those made after it, wait for it a while.
        if (!isWarm && waitsForPictures && waiting.framesWaitedForPictures++ < MOST_FRAMES_WAITING_FOR_WARM_UP) {
            break;
        }
        waiting.framesWaitedForPictures = 0;
        ++done;
        time.Spend();
    }
    return done;
}

/// The first of the list leave it, counted as warmed up.
void CountAsWarmedUp(RenderersToWarmUp& waiting, size_t count) {
    waiting.list.erase(waiting.list.begin(), waiting.list.begin() + static_cast<std::ptrdiff_t>(count));
    waiting.warmedCount += static_cast<uint32_t>(count);
}

} // namespace

std::vector<Renderer*> Renderer::InDrawOrder(LayerMask layers, const Rect& area, float nearZ, float farZ) {
    uint64_t pass = 0;
    if (!LayerCache::All().empty()) {
        pass = ++PerApp<GatheringPasses>::Get().last;
        for (const LayerCache* cache : LayerCache::All()) {
            for (Renderer* member : cache->Members()) {
                member->m_CachedPass = pass;
            }
        }
    }
    std::vector<Candidate> seen;
    for (Renderer* renderer : PerApp<EnabledRenderers>::Get().list) {
        if (!renderer->m_Material || !layers.Has(renderer->Owner().Layer()) ||
            (pass != 0 && renderer->m_CachedPass == pass)) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        const float z = bounds.center.z;
        if (z >= nearZ && z <= farZ && area.Overlaps(Rect::FromCorners(bounds.Min(), bounds.Max()))) {
            seen.push_back({z, renderer->m_CreationNumber, renderer});
        }
    }
    std::ranges::sort(seen, DrawsBefore);
    std::vector<Renderer*> renderers(seen.size());
    std::ranges::transform(seen, renderers.begin(), &Candidate::renderer);
    return renderers;
}

void Renderer::SortInDrawOrder(std::vector<Renderer*>& renderers) {
    std::vector<Candidate> candidates;
    candidates.reserve(renderers.size());
    for (Renderer* renderer : renderers) {
        candidates.push_back({renderer->WorldBounds().center.z, renderer->m_CreationNumber, renderer});
    }
    std::ranges::sort(candidates, DrawsBefore);
    std::ranges::transform(candidates, renderers.begin(), &Candidate::renderer);
}

void Renderer::WarmUpMade() {
    WarmUpMadeWithin(WARM_UP_TIME_A_FRAME, true);
}

void Renderer::WarmUpAllMade() {
    WarmUpMadeWithin(std::chrono::hours(1), false);
}

bool Renderer::WaitsForWarmUp() {
    if (m_IsWarm) {
        return false;
    }
    const int64_t frame = Time::FrameCount();
    if (!m_FirstWaitFrame) {
        m_FirstWaitFrame = frame;
        m_WarmUpMark = MadeCount();
    }
    m_IsWarm = WarmedUpCount() >= m_WarmUpMark || frame - *m_FirstWaitFrame > MOST_FRAMES_WAITING_FOR_WARM_UP;
    return !m_IsWarm;
}

void Renderer::WarmUpMadeWithin(std::chrono::microseconds budget, bool waitsForPictures) {
    RenderersToWarmUp& waiting = PerApp<RenderersToWarmUp>::Get();
    // Undrawn, nothing is compiled at all.
    if (!Screen::IsDrawing()) {
        CountAsWarmedUp(waiting, waiting.list.size());
        return;
    }
    if (waiting.list.empty() && waiting.putOff.empty()) {
        return;
    }
    WorkBudget time(budget, WARM_UP_STEP_TIME);
    const std::vector<Camera*> cameras = Camera::All();
    // Those put off earlier that a lifted cover or a moved camera has brought into sight come first.
    WarmUpBroughtIntoSight(waiting.putOff, cameras, time, waitsForPictures);
    CountAsWarmedUp(waiting, WarmUpInOrderMade(waiting, cameras, time, waitsForPictures));
}

uint32_t Renderer::MadeCount() {
    return PerApp<EnabledRenderers>::Get().createdCount;
}

uint32_t Renderer::WarmedUpCount() {
    return PerApp<RenderersToWarmUp>::Get().warmedCount;
}

std::optional<Rect> Renderer::OpaqueArea() const {
    return std::nullopt;
}

bool Renderer::HidesAll(const Rect& area) const {
    const std::optional<Rect> opaque = OpaqueArea();
    return opaque && opaque->x <= area.x && opaque->y <= area.y && opaque->Max().x >= area.Max().x &&
           opaque->Max().y >= area.Max().y;
}

void Renderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("material", m_Material);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
}

Material* Renderer::OwnMaterial() {
    if (m_Material && m_Material != m_OwnCopy.lock()) {
        m_Material = m_Material->Clone();
        m_OwnCopy = m_Material;
    }
    return m_Material.get();
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void Renderer::OnCreate() {
    m_CreationNumber = PerApp<EnabledRenderers>::Get().createdCount++;
    PerApp<RenderersToWarmUp>::Get().list.emplace_back(this);
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& list = PerApp<EnabledRenderers>::Get().list;
    m_ListIndex = list.size();
    list.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& list = PerApp<EnabledRenderers>::Get().list;
    list.back()->m_ListIndex = m_ListIndex;
    list[m_ListIndex] = list.back();
    list.pop_back();
}
