// When a sheet held finer than it is drawn now is read again at the detail it is drawn at: what it has been drawn at is
// counted by `DetailCount` and noted for its scene by `DrawnDetail`; this is only the choice of the moment.

#include "engine/render/drawn_detail.h"
#include "engine/render/texture.h"
#include "engine/render/texture_internal.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_stack.h"

#include <algorithm>
#include <mutex>

using namespace TextureInternal;

namespace {

/// How long a sheet's detail is counted after a close view before it is read again at it: the view at rest draws it
/// from afar by then, and a pan across the screen shows every part of it that it draws.
constexpr float SECONDS_COUNTED_SETTLED = 1.0f;

/// The most that the pictures have held in the graphics memory at once so far.
struct MostGraphicsBytes {
    size_t bytes = 0;
};

/// Whether the scene named so, as a scene being read is, is loaded.
bool IsSceneOpen(std::string_view name) {
    return Scenes::FindLoaded(name.substr(name.rfind('/') + 1)) != nullptr;
}

} // namespace

bool Texture::ReadAgainAtDetailCounted(eSettling settling, size_t graphicsBytesHeld) {
    // Closed scenes and a close view gone leave nothing of theirs to count: the count begins afresh. A screen settled
    // is counted on, as it goes on drawing.
    std::optional<int> finest =
        settling == eSettling::SCREEN_SETTLED ? m_DetailCount.FinestSteps() : m_DetailCount.Restart();
    float finestPixelsPerUnit = m_DetailCount.FinestPixelsPerUnit();
    // A view on its way closer, as the map's zooming in on the heroine as the menu closes over it, draws it finer at
    // the end than it has so far: it is settled at that end's detail, not coarser on the way and finer again there.
    if (finest) {
        const float aimed = AimedPixelsPerUnit(m_DetailCount.LastPixelsPerUnit());
        if (const int aimedSteps = StepsToSkip(aimed); aimedSteps < *finest) {
            finest = aimedSteps;
            finestPixelsPerUnit = aimed;
        }
    }
    // Sent beside the one shown, the coarser picture replaces it unseen; a scene that draws it finer again has it read
    // finer again.
    if (!finest || *finest <= m_StepsSkipped || !m_File || !m_GlTexture || m_Decoding.valid() || m_Sending) {
        return false;
    }
    if (settling != eSettling::SCREEN_SETTLED) {
        DrawnDetail::Note(m_NamedBy, m_File->path, finestPixelsPerUnit);
        if (settling == eSettling::CLOSE_VIEW_GONE) {
            DrawnDetail::NoteAtRest(m_NamedBy, m_File->path, finestPixelsPerUnit);
        }
        m_StepsToSkip = *finest;
        DecodeInBackground();
        return true;
    }
    // A detail that a closed scene asked for is given back, as the stand's for the balloons' sheet, and so is one that
    // the scene shown asked for itself as its view came close, as the map's for the booths as a child was led to one:
    // drawn so again, it is read finer again then, and only as long as that view lasts. One that only a closed scene
    // named, as the main menu the cast's sheet, which the map's characters draw without naming it, is drawn now by
    // what stayed after it.
    if (IsAnyShownBeingReplaced()) {
        return false;
    }
    // Sent beside the one shown, which shows until the coarser one is whole: both are held meanwhile, and so sheets
    // take their turns, as those drawn finer do, and wait for a time with room for that. The pictures, with the coarser
    // one beside, must hold no more than they have held at once, or it would make the peak that it is read again to
    // lower; the few bands decoded on its way are fewer than those of any finer reading that raised that most. Their
    // own count, rather than the process's, makes the same choice at every play.
    const int stepsHeld = std::exchange(m_StepsToSkip, *finest);
    if (graphicsBytesHeld + DecodedBytes() > PerApp<MostGraphicsBytes>::Get().bytes) {
        m_StepsToSkip = stepsHeld;
        return false;
    }
    // Only the scene that draws it now tells what it draws it at: the main menu's detail for the cast is not the map's.
    if (IsSceneOpen(m_NamedBy)) {
        DrawnDetail::NoteAtRest(m_NamedBy, m_File->path, finestPixelsPerUnit);
    }
    DecodeInBackground();
    return true;
}

void Texture::OnSceneLeft() {
    // A sheet sent with all its detail for a close-up keeps it as long as it stays loaded, which for one that the
    // next scenes show too, as the map shows the cakes of the kitchen, would be for good. A close view awaited to go
    // within the scenes closed has gone with them.
    m_SettlesFrom.reset();
    m_IsCountingSettled = false;
    ReadAgainAtDetailCounted(eSettling::SCENES_CLOSED);
    FollowOpenScene();
}

void Texture::FollowOpenScene() {
    // What it was drawn at until now was the closed scene's; what it is drawn at from now on is that of the scene left
    // open that named it last, as the map's for the balloons' sheet once their stand closes over it.
    if (m_NamedBy.empty() || IsSceneOpen(m_NamedBy)) {
        return;
    }
    std::erase_if(m_NamedBefore, [](const std::string& scene) { return !IsSceneOpen(scene); });
    if (!m_NamedBefore.empty()) {
        m_NamedBy = std::move(m_NamedBefore.back());
        m_NamedBefore.pop_back();
    }
}

void Texture::CountDetailAfresh() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    for (Texture* texture : live.textures) {
        texture->m_DetailCount.Restart();
    }
}

void Texture::SettleEveryDetailAfter(float seconds) {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    for (Texture* texture : live.textures) {
        // Only a sheet whose file says its density is read at the detail that it is drawn at.
        if (texture->m_File && texture->m_PixelsPerUnit > 0.0f && texture->m_GlTexture) {
            texture->SettleDetailAfter(seconds);
        }
    }
}

void Texture::SettleAfterScenesLeft() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    const size_t held = GraphicsBytesHeld(live);
    for (const Texture* texture : live.textures) {
        const_cast<Texture*>(texture)->ReadAgainAtDetailCounted(eSettling::SCREEN_SETTLED, held);
    }
}

void Texture::NoteGraphicsBytesHeld() {
    LiveTextures& live = PerApp<LiveTextures>::Get();
    const std::scoped_lock lock(live.guard);
    size_t& most = PerApp<MostGraphicsBytes>::Get().bytes;
    most = std::max(most, GraphicsBytesHeld(live));
}

size_t Texture::GraphicsBytesHeld(const TextureInternal::LiveTextures& live) {
    size_t bytes = 0;
    for (const Texture* texture : live.textures) {
        bytes += texture->GraphicsBytes();
    }
    return bytes;
}

void Texture::SettleDetailAfter(float seconds) {
    m_SettlesFrom = Time::UnscaledNow() + seconds;
    m_IsCountingSettled = false;
}

void Texture::FollowSettling() {
    if (!m_SettlesFrom) {
        return;
    }
    const float now = Time::UnscaledNow();
    if (!m_IsCountingSettled) {
        if (now >= *m_SettlesFrom) {
            m_DetailCount.Restart();
            m_IsCountingSettled = true;
        }
        return;
    }
    // One being read or sent anyway is settled once it is in. Large sheets settle one after another, as they are
    // refined: each holds its picture three times meanwhile, and the sheets that a close view drew settle at once.
    if (now >= *m_SettlesFrom + SECONDS_COUNTED_SETTLED && !m_Decoding.valid() && !m_Sending &&
        !(IsLarge() && IsAnyShownBeingReplaced())) {
        m_SettlesFrom.reset();
        m_IsCountingSettled = false;
        ReadAgainAtDetailCounted(eSettling::CLOSE_VIEW_GONE);
    }
}

void Texture::OnDisable() {
    // Unloaded with the scenes that drew it, it is read again at the detail they last drew it at, as one that stays
    // loaded is once they close, and not at the finest that any scene ever drew it at.
    if (m_DetailCount.FinestSteps() && m_File && m_PixelsPerUnit > 0.0f) {
        DrawnDetail::Note(m_NamedBy, m_File->path, m_DetailCount.FinestPixelsPerUnit());
    }
}
