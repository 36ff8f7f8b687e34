/*
 * Holds clip data and the lookups that the animated sprite relies on. A frame stores its sprite by
 * name and works out the id on each call, so it follows the sprite if its place in the atlas
 * changes. A clip's id is its position in the list, so reordering the clips changes what a stored
 * id means.
 */
#include "flow/animation/sprite_sheet/orvik_sprite_animation_data.h"

#include <algorithm>

OrvikSpriteAnimationFrame::OrvikSpriteAnimationFrame(AtlasPtr atlas, int spriteId) : m_SpriteAtlas(std::move(atlas)) {
    // Needs the atlas already in place, to turn the id into a name.
    SetSpriteId(spriteId);
}

// A result of 0 can mean the first sprite, a missing atlas or a name the atlas does not have.
int OrvikSpriteAnimationFrame::SpriteId() const {
    return m_SpriteAtlas ? m_SpriteAtlas->FindSpriteId(m_SpriteName).value_or(0) : 0;
}

void OrvikSpriteAnimationFrame::SetSpriteId(int id) {
    // An id outside the atlas leaves the old name in place. With 4 sprites, 0 to 3 are accepted.
    if (m_SpriteAtlas && id >= 0 && id < m_SpriteAtlas->SpriteCount()) {
        m_SpriteName = m_SpriteAtlas->Sprites()[id];
    }
}

void OrvikSpriteAnimationFrame::Describe(Fields& fields) {
    fields.Add("m_SpriteAtlas", m_SpriteAtlas, Required);
    fields.Add("m_SpriteName", m_SpriteName, Required);
    fields.Add("m_TriggerEvent", m_TriggerEvent);
    fields.Add("m_EventInfo", m_EventInfo);
    fields.Add("m_EventInt", m_EventInt);
    fields.Add("m_EventFloat", m_EventFloat);
}

void OrvikSpriteAnimationFrame::CheckFields() const {
    if (m_SpriteAtlas) {
        // Goes by the stored name, since SpriteId would answer 0 for a missing one.
        m_SpriteAtlas->RequireSprite(m_SpriteName);
    }
}

void OrvikSpriteAnimationClip::Describe(Fields& fields) {
    fields.Add("m_ClipFrames", m_ClipFrames);
    fields.Add("m_ClipName", m_ClipName);
    fields.Add("m_FPS", m_FPS);
    fields.Add("m_LoopIndexStart", m_LoopIndexStart);
    fields.Add("m_NumberOfFrameToIncrementBy", m_NumberOfFrameToIncrementBy);
    fields.Add("m_WrapMode", m_WrapMode);
}

int OrvikSpriteAnimationData::GetClipIdByName(std::string_view name) const {
    // The first of several clips with the same name wins.
    const auto found = std::ranges::find(m_AnimationClips, name, &OrvikSpriteAnimationClip::ClipName);
    return found == m_AnimationClips.end() ? NO_CLIP : static_cast<int>(found - m_AnimationClips.begin());
}

const OrvikSpriteAnimationClip* OrvikSpriteAnimationData::FindClip(int clipId) const {
    // The pointer leads into the list itself, so it holds only while the list is unchanged.
    return clipId >= 0 && clipId < std::ssize(m_AnimationClips) ? &m_AnimationClips[clipId] : nullptr;
}

void OrvikSpriteAnimationData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AnimationClips", m_AnimationClips);
}

void OrvikSpriteAnimationData::CheckFields() const {
    for (const OrvikSpriteAnimationClip& clip : m_AnimationClips) {
        std::ranges::for_each(clip.ClipFrames(), &OrvikSpriteAnimationFrame::CheckFields);
    }
}
