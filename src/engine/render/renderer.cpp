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
    WorkBudget time(budget, WARM_UP_STEP_TIME);
    size_t done = 0;
    // Undrawn, nothing is compiled at all.
    if (!Screen::IsDrawing()) {
        done = waiting.list.size();
    }
    const std::vector<Camera*> cameras = done < waiting.list.size() ? Camera::All() : std::vector<Camera*>();
    // Under a screen's opaque cover, as behind a loading screen, a frame may take longer unseen.
    const auto cover = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->IsActiveAndEnabled() && camera->HidesScreen();
    });
    const auto firstSeen = cover == cameras.rend() ? cameras.begin() : std::prev(cover.base());
    // Those put off earlier that a lifted cover or a moved camera has brought into sight come first.
    if (!waiting.putOff.empty() && Screen::IsDrawing()) {
        const std::vector<Camera*> all = Camera::All();
        std::erase_if(waiting.putOff, [&](const Ref<Renderer>& renderer) {
            if (renderer == nullptr || !renderer->m_Material) {
                return true;
            }
            if (waitsForPictures && (!time.HasTimeLeft() || IsOutOfSightUnderCover(*renderer, all))) {
                return false;
            }
            for (Camera* camera : all) {
                if (camera->CullingMask().Has(renderer->Owner().Layer())) {
                    Guarded(renderer->Owner().Path(), [&] { (void)camera->WarmUp(*renderer, false); });
                }
            }
            time.Spend();
            return true;
        });
    }
    while (done < waiting.list.size() && (done == 0 || time.HasTimeLeft())) {
        Renderer* renderer = waiting.list[done];
        bool isWarm = true;
        if (waitsForPictures && renderer != nullptr && renderer->m_Material &&
            IsOutOfSightUnderCover(*renderer, cameras)) {
            waiting.putOff.emplace_back(renderer);
            ++done;
            continue;
        }
        if (renderer != nullptr && renderer->m_Material) {
            for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
                if ((*camera)->CullingMask().Has(renderer->Owner().Layer())) {
                    const bool isHidden = camera < firstSeen && !(*camera)->Target();
                    Guarded(renderer->Owner().Path(),
                            [&] { isWarm = (*camera)->WarmUp(*renderer, isHidden) && isWarm; });
                }
            }
        }
        // Readied with the blank that stands in for a picture on its way, a program would be compiled again at the
        // picture's first draw: the renderer, and those made after it, wait for it a while.
        if (!isWarm && waitsForPictures && waiting.framesWaitedForPictures++ < MOST_FRAMES_WAITING_FOR_WARM_UP) {
            break;
        }
        waiting.framesWaitedForPictures = 0;
        ++done;
        time.Spend();
    }
    waiting.list.erase(waiting.list.begin(), waiting.list.begin() + static_cast<std::ptrdiff_t>(done));
    waiting.warmedCount += static_cast<uint32_t>(done);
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
