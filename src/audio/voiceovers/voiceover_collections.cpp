/*
 * Lets several lines act as one, by passing clip and duration requests on to the child in use. The
 * random kind draws that child from a pool which its mode refills or shrinks, while the sequence
 * keeps an index that its user moves on. Both hold their place between calls, and Reset takes them
 * back to the beginning.
 */
#include "audio/voiceovers/voiceover_collections.h"

#include "engine/platform/random.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace OrvikStudios::Voiceovers {

namespace {

bool IsSameLine(const VoiceoverResourcePtr& a, const VoiceoverResourcePtr& b) {
    return VoiceoverResource::AreEqual(a.get(), b.get());
}

} // namespace

void VoiceoverResourceCollection::Describe(Fields& fields) {
    VoiceoverResource::Describe(fields);
    fields.Add("m_Voiceovers", m_Voiceovers);
}

void VoiceoverResourceCollection::Reset() {
    for (const VoiceoverResourcePtr& child : m_Voiceovers) {
        if (child) {
            child->Reset();
        }
    }
}

bool VoiceoverResourceCollection::Equals(const VoiceoverResource& other) const {
    // Children are compared in pairs, so both order and number count: A, B is not equal to B, A.
    return VoiceoverResource::Equals(other) &&
           std::ranges::equal(m_Voiceovers, static_cast<const VoiceoverResourceCollection&>(other).m_Voiceovers,
                              IsSameLine);
}

void RandomVoiceover::Describe(Fields& fields) {
    VoiceoverResourceCollection::Describe(fields);
    fields.Add("m_DisableMode", m_DisableMode);
    fields.Add("m_RandomMode", m_RandomMode);
}

VoiceoverResourcePtr RandomVoiceover::Next() {
    // Must precede PreparePool, which takes the previous child out of the pool.
    m_PreviousVoiceover = m_CurrentVoiceover;
    PreparePool();
    if (m_RandomPool.empty()) {
        return nullptr;
    }
    m_CurrentVoiceover = Random::Pick(m_RandomPool);
    return m_CurrentVoiceover;
}

AudioClipPtr RandomVoiceover::GetAudioClip() {
    // Draws only if nothing is chosen yet, so repeated calls for clip and duration concern the
    // same child.
    if (!m_CurrentVoiceover) {
        Next();
    }
    return m_CurrentVoiceover ? m_CurrentVoiceover->GetAudioClip() : nullptr;
}

float RandomVoiceover::PlaybackDuration() {
    if (HasFixedDuration()) {
        return VoiceoverResource::PlaybackDuration();
    }
    // The takes differ in length: counted by the first one, a longer take would be cut off by the next line.
    return GetAudioClip() ? m_CurrentVoiceover->PlaybackDuration() : 0.0f;
}

void RandomVoiceover::Reset() {
    VoiceoverResourceCollection::Reset();
    m_CurrentVoiceover = nullptr;
    m_PreviousVoiceover = nullptr;
    m_RandomPool.clear();
}

void RandomVoiceover::OnStarted() {
    if (m_CurrentVoiceover) {
        m_CurrentVoiceover->OnStarted();
    }
}

void RandomVoiceover::OnEnded() {
    if (m_CurrentVoiceover) {
        m_CurrentVoiceover->OnEnded();
    }
}

bool RandomVoiceover::Equals(const VoiceoverResource& other) const {
    if (!VoiceoverResourceCollection::Equals(other)) {
        return false;
    }
    const auto& random = static_cast<const RandomVoiceover&>(other);
    return m_DisableMode == random.m_DisableMode && m_RandomMode == random.m_RandomMode;
}

// Exhaustive mode uses up the pool before refilling it. With A, B, C and draws A, then B, the pool
// is down to C; after C it is refilled and C taken out again, leaving A and B, so no child is
// spoken twice running across the refill. A single child is exempt, or the pool would stay empty.
void RandomVoiceover::PreparePool() {
    const bool avoidsRepeats = m_RandomMode != eRandomMode::PREVIOUS_INCLUDED && Voiceovers().size() > 1;
    if (m_RandomMode == eRandomMode::EXHAUSTIVE) {
        std::erase(m_RandomPool, m_PreviousVoiceover);
    }
    if (m_RandomPool.empty() || m_RandomMode == eRandomMode::PREVIOUS_EXCLUDED) {
        m_RandomPool = Voiceovers();
    }
    if (avoidsRepeats) {
        std::erase(m_RandomPool, m_PreviousVoiceover);
    }
}

void VoiceoverSequence::Describe(Fields& fields) {
    VoiceoverResourceCollection::Describe(fields);
    fields.Add("m_IsLooping", m_IsLooping);
}

void VoiceoverSequence::SetCurrent(const VoiceoverResourcePtr& voiceover) {
    // Goes by equality, so a copy of a child finds its place too; without a match the index stays
    // put.
    const auto found = std::ranges::find_if(Voiceovers(), std::bind_front(IsSameLine, voiceover));
    if (found != Voiceovers().end()) {
        m_CurrentIndex = static_cast<int>(found - Voiceovers().begin());
    }
}

AudioClipPtr VoiceoverSequence::GetAudioClip() {
    return Current() ? Current()->GetAudioClip() : nullptr;
}

float VoiceoverSequence::PlaybackDuration() {
    return Current() ? Current()->PlaybackDuration() : 0.0f;
}

void VoiceoverSequence::Reset() {
    VoiceoverResourceCollection::Reset();
    m_CurrentIndex = 0;
}

bool VoiceoverSequence::Equals(const VoiceoverResource& other) const {
    return VoiceoverResourceCollection::Equals(other) &&
           m_IsLooping == static_cast<const VoiceoverSequence&>(other).m_IsLooping;
}

int VoiceoverSequence::Wrapped(int index) const {
    // Adding the count first keeps -1 from giving a negative remainder: with 3 children, -1
    // becomes 2 and 3 becomes 0. Without looping the index passes unchanged, and At answers null
    // outside the range.
    return m_IsLooping && Count() > 0 ? (index + Count()) % Count() : index;
}

VoiceoverResourcePtr VoiceoverSequence::At(int index) const {
    return index >= 0 && index < Count() ? Voiceovers()[index] : nullptr;
}

} // namespace OrvikStudios::Voiceovers
