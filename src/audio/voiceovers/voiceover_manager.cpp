/*
 * Schedules the narrator's lines so that one speaks at a time. Play puts a line on the pending
 * list; each update measures time on the audio clock, ends lines that have run their length, lifts
 * expired blocks on repeats and then decides whether each due line starts, waits in the queue,
 * interrupts or is ignored. The end of a line leads on to the next child of a sequence or to the
 * queue. Handlers may call back in and change the lists at many points, which is why loops walk
 * copies and entries are passed by value.
 */
#include "audio/voiceovers/voiceover_manager.h"

#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_collections.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace OrvikStudios::Voiceovers {

namespace {

using Entry = std::shared_ptr<ManagedVoiceover>;
using List = std::vector<Entry>;

// Looks for this very entry, whereas FindEqual accepts any entry whose line is equal.
bool Holds(const List& list, const Entry& entry) {
    return std::ranges::find(list, entry) != list.end();
}

Entry FindEqual(const List& list, const VoiceoverResourcePtr& resource) {
    const auto found = std::ranges::find_if(list, [&](const Entry& entry) { return entry->Plays(resource.get()); });
    return found != list.end() ? *found : nullptr;
}

void RemoveEqual(List& list, const VoiceoverResourcePtr& resource) {
    std::erase_if(list, [&](const Entry& entry) { return entry->Plays(resource.get()); });
}

void AddUnlessEqual(List& list, const Entry& entry) {
    if (!FindEqual(list, entry->Resource())) {
        list.push_back(entry);
    }
}

} // namespace

void VoiceoverManager::Initialize() {
    SingletonComponent::Initialize();
    m_DefaultAudioSource = AudioManager::Instance().NarratorAudioSource();
    // Without this the first update would count all the time the output clock had already run.
    m_PreviousDspTime = AudioOutput::Current().Clock();
    Scenes::SceneLoaded().Add(this, &VoiceoverManager::OnSceneLoaded);
}

void VoiceoverManager::Play(const VoiceoverResourcePtr& resource, const VoiceoverCallbacks& callbacks,
                            AudioSource* audioSource, const std::string& localeOverride) {
    if (!resource) {
        return;
    }
    resource->Reset();
    const bool isCollection = std::dynamic_pointer_cast<VoiceoverResourceCollection>(resource) != nullptr;
    // A cached collection is used again with its private copy, so a random pool or a place in a
    // sequence outlives a single submission.
    Entry voiceover = isCollection ? FindEqual(m_CachedVoiceovers, resource) : nullptr;
    if (!voiceover) {
        voiceover = std::make_shared<ManagedVoiceover>(*resource, localeOverride);
        if (isCollection) {
            m_CachedVoiceovers.push_back(voiceover);
        }
    }
    voiceover->SetAudioSource(audioSource != nullptr ? audioSource : m_DefaultAudioSource.Get());
    // Replaces rather than adds, so a reused entry does not call the handlers of its earlier
    // submission.
    voiceover->SetCallbacks(callbacks);
    // An equal line that is already pending keeps its place and its waiting time.
    AddUnlessEqual(m_PendingVoiceovers, voiceover);
}

void VoiceoverManager::Stop() {
    std::ranges::for_each(m_ActiveVoiceovers, &ManagedVoiceover::Stop);
    Clear(m_ActiveVoiceovers);
    // Waiting lines go before StopCurrent, since the end it reports would otherwise start the next
    // one in the queue.
    ClearDelayed();
    ClearQueued();
    StopCurrent();
}

void VoiceoverManager::Stop(const VoiceoverResourcePtr& resource) {
    if (!resource) {
        Log::Warning("Passed null resource into Stop()");
        return;
    }
    while (const Entry active = FindEqual(m_ActiveVoiceovers, resource)) {
        active->Stop();
        std::erase(m_ActiveVoiceovers, active);
    }
    Cancel(resource);
}

void VoiceoverManager::StopCurrent() {
    if (m_CurrentVoiceover) {
        m_CurrentVoiceover->Stop();
        // The flag keeps a sequence from going on to its next child.
        OnVoiceoverEnded(m_CurrentVoiceover, true);
    }
}

void VoiceoverManager::Cancel(const VoiceoverResourcePtr& resource) {
    CancelDelayed(resource);
    CancelQueued(resource);
}

void VoiceoverManager::CancelDelayed(const VoiceoverResourcePtr& resource) {
    RemoveEqual(m_PendingVoiceovers, resource);
}

void VoiceoverManager::CancelQueued(const VoiceoverResourcePtr& resource) {
    RemoveEqual(m_QueuedVoiceovers, resource);
}

void VoiceoverManager::ClearCached() {
    std::ranges::for_each(std::exchange(m_CachedVoiceovers, {}), &ManagedVoiceover::Destroy);
}

void VoiceoverManager::ClearSpecificVOFromCache(const VoiceoverResourcePtr& resource) {
    if (const Entry cached = FindEqual(m_CachedVoiceovers, resource)) {
        cached->Destroy();
        std::erase(m_CachedVoiceovers, cached);
    }
}

void VoiceoverManager::UnloadAllVoiceovers(bool unloadUnusedAssets) {
    if (const Entry current = std::exchange(m_CurrentVoiceover, nullptr)) {
        current->Stop();
        current->Destroy();
    }
    // The cache goes first, because Clear spares entries that have an equal there.
    ClearCached();
    for (List* list : {&m_ActiveVoiceovers, &m_PendingVoiceovers, &m_DisabledVoiceovers, &m_QueuedVoiceovers}) {
        Clear(*list);
    }
    // Comes last, when the entries have let go of their resources.
    if (unloadUnusedAssets) {
        Assets::UnloadUnused();
    }
}

void VoiceoverManager::Pause() {
    m_IsPaused = true;
    // Walks a copy, as a pause handler may stop or submit lines.
    std::ranges::for_each(List(m_ActiveVoiceovers), &ManagedVoiceover::Pause);
}

void VoiceoverManager::Resume() {
    m_IsPaused = false;
    std::ranges::for_each(List(m_ActiveVoiceovers), &ManagedVoiceover::Resume);
}

void VoiceoverManager::AddCallback(std::string_view clipName, const VoiceoverCallbacks& callbacks) {
    if (ManagedVoiceover* voiceover = FindByClipName(clipName)) {
        voiceover->AddCallbacks(callbacks);
        return;
    }
    Log::Warning("The VO: {} is not currently playing, pending, or queued. VO OnEnd fired immediately.", clipName);
    // A caller waiting for the end is not left hanging, but its handler must cope with a null
    // resource.
    callbacks.onEnd(nullptr);
}

void VoiceoverManager::RemoveCallback(std::string_view clipName, const VoiceoverCallbacks& callbacks) {
    if (ManagedVoiceover* voiceover = FindByClipName(clipName)) {
        voiceover->RemoveCallbacks(callbacks);
    }
}

void VoiceoverManager::ClearCallbacks(const VoiceoverResource& resource) {
    // A collection's entry is found by the clip of the child in use, so the search goes down to
    // the single lines.
    if (const auto* collection = dynamic_cast<const VoiceoverResourceCollection*>(&resource)) {
        for (const VoiceoverResourcePtr& item : collection->Voiceovers()) {
            if (item) {
                ClearCallbacks(*item);
            }
        }
    } else if (ManagedVoiceover* voiceover = FindByClipName(resource.Name())) {
        voiceover->ClearCallbacks();
    }
}

bool VoiceoverManager::IsPlaying() const {
    return std::ranges::any_of(m_ActiveVoiceovers, &ManagedVoiceover::IsPlaying);
}

void VoiceoverManager::OnUpdate() {
    const double now = AudioOutput::Current().Clock();
    // The clock is noted even while paused, so a pause of 30 s is not added to the lines' times on
    // resuming.
    const auto step = static_cast<float>(now - std::exchange(m_PreviousDspTime, now));
    if (m_IsPaused) {
        return;
    }
    UpdateActive(step);
    UpdateDisabled(step);
    // Runs after UpdateActive, so a line that has just ended no longer stands in the way of a
    // pending one.
    UpdatePending(step);
}

void VoiceoverManager::UpdateActive(float step) {
    for (const Entry& voiceover : List(m_ActiveVoiceovers)) {
        // The end of an earlier line in this loop may have removed this one, which must not end
        // twice.
        if (!Holds(m_ActiveVoiceovers, voiceover)) {
            continue;
        }
        voiceover->PlaybackTime += step;
        if (!m_IsEnabled) {
            voiceover->Stop();
        }
        // The end follows the counted time, not the source: at steps of 0.5 s, a line of 2 s ends
        // on the fourth update. With voice-overs switched off, it ends at once.
        if (!m_IsEnabled || voiceover->PlaybackTime >= voiceover->PlaybackDuration()) {
            OnVoiceoverEnded(voiceover, false);
        }
    }
}

void VoiceoverManager::UpdateDisabled(float step) {
    for (const Entry& voiceover : List(m_DisabledVoiceovers)) {
        // The block covers the playback too: a line of 3 s with a disable duration of 5 s is
        // blocked for about 8 s from its start.
        if (!m_IsEnabled || voiceover->DisableTime >= voiceover->PlaybackDuration() + voiceover->DisableDuration()) {
            std::erase(m_DisabledVoiceovers, voiceover);
            RemoveEqual(m_CachedVoiceovers, voiceover->Resource());
        }
        voiceover->DisableTime += step;
    }
}

void VoiceoverManager::UpdatePending(float step) {
    // The pause after a line holds back all pending lines, and their own delays do not count
    // meanwhile. A pause of 1 s at steps of 0.25 s lets them through on the fourth update.
    m_PostPlaybackDelay = std::max(m_PostPlaybackDelay - step, 0.0f);
    if (m_PostPlaybackDelay > 0.0f) {
        return;
    }
    for (const Entry& voiceover : List(m_PendingVoiceovers)) {
        // Part of this step passed before the submission, so only the earlier ones count.
        const bool isDue = !m_IsEnabled || voiceover->DelayTime >= voiceover->DelayDuration();
        voiceover->DelayTime += step;
        // Erasing nothing means that an earlier line's handlers have already cancelled this one,
        // so it is not processed.
        if (isDue && std::erase(m_PendingVoiceovers, voiceover) > 0) {
            ProcessVoiceover(voiceover);
        }
    }
}

void VoiceoverManager::FollowApplication(bool isAway) {
    if (isAway && !m_IsPaused) {
        // Marks the pause as the application's own, so coming back does not lift one that was
        // already in force.
        m_IsPausedOnAction = true;
        Pause();
    } else if (!isAway && std::exchange(m_IsPausedOnAction, false)) {
        Resume();
    }
}

void VoiceoverManager::OnSceneLoaded(Scene& /*scene*/, eSceneLoadMode mode) {
    if (mode == eSceneLoadMode::Single) {
        // Entries are let go without being destroyed, so one that is still playing keeps its
        // resource. Other load modes leave the cache as it is.
        m_CachedVoiceovers.clear();
    }
}

void VoiceoverManager::ProcessVoiceover(Entry voiceover) {
    // Null if the entry was destroyed while it waited.
    const VoiceoverResourcePtr resource = voiceover->Resource();
    if (!resource) {
        return;
    }
    if (FindEqual(m_DisabledVoiceovers, resource)) {
        Ignore(voiceover);
        return;
    }
    if (!m_CurrentVoiceover || !m_CurrentVoiceover->IsPlaying()) {
        Start(voiceover);
        return;
    }

    const VoiceoverResourcePtr current = m_CurrentVoiceover->Resource();
    const bool isOtherLine = !m_CurrentVoiceover->Plays(resource.get());
    // Only a higher priority takes over: 5 interrupts 3, but 3 does not interrupt 3. A line equal
    // to the current one is ignored whatever its priority, and a queueable one waits even when
    // forced.
    const bool takesOver = !current || resource->IsForced() || resource->Priority() > current->Priority();
    if (isOtherLine && resource->IsQueueable()) {
        m_QueuedVoiceovers.push_back(voiceover);
        // Remembers that something was queued, so that AdvanceQueue can report the queue running
        // dry once.
        m_PreviousQueuedVoiceoversCount = static_cast<int>(m_QueuedVoiceovers.size());
    } else if (isOtherLine && takesOver) {
        Interrupt(voiceover);
    } else {
        Ignore(voiceover);
    }
}

void VoiceoverManager::Start(Entry voiceover) {
    const VoiceoverResourcePtr resource = voiceover->Resource();
    if (auto* random = dynamic_cast<RandomVoiceover*>(resource.get())) {
        // Draws before the clip is asked for, so that clip, duration and hooks all belong to the
        // new child.
        random->Next();
    }
    if (!resource || !resource->GetAudioClip()) {
        if (resource) {
            Log::Error("The voice-over \"{}\" has no sound.", resource->Name());
        }
        // A line without sound still reports a start and an end, so callers waiting on either are
        // served.
        Ignore(voiceover);
        return;
    }
    m_CurrentVoiceover = voiceover;
    if (!Holds(m_ActiveVoiceovers, voiceover)) {
        m_ActiveVoiceovers.push_back(voiceover);
    }
    // A reused entry brings the times of its last run, which would end it early.
    voiceover->Reset();
    // When switched off, the line is still reported as started, and the next unpaused update ends
    // it.
    if (m_IsEnabled) {
        voiceover->Play();
    }
    ReportStarted(voiceover);
}

void VoiceoverManager::Ignore(Entry voiceover) {
    voiceover->OnIgnored();
    ReportStarted(voiceover);
    // A collection submitted while it speaks is the very entry that is playing; its end is still to come.
    if (!Holds(m_ActiveVoiceovers, voiceover)) {
        OnVoiceoverEnded(voiceover, false);
    }
}

void VoiceoverManager::Interrupt(Entry interrupter) {
    // The temporary copy keeps the entry alive if a handler clears m_CurrentVoiceover.
    Entry(m_CurrentVoiceover)->OnInterrupted();
    StopCurrent();
    Start(interrupter);
}

void VoiceoverManager::ReportStarted(Entry voiceover) {
    VoiceoverStarted.Raise(*voiceover);
    voiceover->OnStarted();
    if (voiceover->DisableDuration() > 0.0f) {
        BlockRepeats(voiceover);
    }
}

void VoiceoverManager::BlockRepeats(Entry voiceover) {
    const auto random = std::dynamic_pointer_cast<RandomVoiceover>(voiceover->Resource());
    if (random && random->DisableMode() == RandomVoiceover::eDisableMode::INDIVIDUAL && random->Current()) {
        // Wraps the spoken child in an entry of its own, so the block matches that child and not
        // the whole collection.
        voiceover = std::make_shared<ManagedVoiceover>(*random->Current(), "");
        voiceover->SetAudioSource(m_DefaultAudioSource);
    }
    AddUnlessEqual(m_DisabledVoiceovers, voiceover);
    // Being in the cache keeps OnVoiceoverEnded from resetting the entry, whose DisableTime must
    // go on counting after the line ends.
    AddUnlessEqual(m_CachedVoiceovers, voiceover);
}

void VoiceoverManager::OnVoiceoverEnded(Entry voiceover, bool isStopRequested) {
    // Read before the handlers run, since a destroyed entry would give 0.
    m_PostPlaybackDelay = voiceover->PostPlaybackDelayDuration();
    std::erase(m_ActiveVoiceovers, voiceover);
    std::erase(m_PendingVoiceovers, voiceover);
    std::erase(m_QueuedVoiceovers, voiceover);
    if (!Holds(m_CachedVoiceovers, voiceover)) {
        voiceover->Reset();
    }
    // Lists and current line are put in order before the end is announced, so handlers find the
    // line gone and can submit or stop others.
    if (m_CurrentVoiceover == voiceover) {
        m_CurrentVoiceover = nullptr;
    }
    VoiceoverEnded.Raise(*voiceover);
    voiceover->OnEnded();
    if (!ContinueSequence(voiceover, isStopRequested)) {
        AdvanceQueue();
    }
}

// Sends the same entry round again for each child, so its start and end callbacks fire per child.
// With three children, index 0 moves to 1 and then 2; after that the sequence leaves the cache,
// goes back to 0 and gives way to the queue. A requested stop also rewinds it, but leaves it
// cached.
bool VoiceoverManager::ContinueSequence(Entry voiceover, bool isStopRequested) {
    const auto sequence = std::dynamic_pointer_cast<VoiceoverSequence>(voiceover->Resource());
    if (!sequence) {
        return false;
    }
    if (sequence->IsCurrentLast()) {
        RemoveEqual(m_CachedVoiceovers, sequence);
    } else if (!isStopRequested) {
        sequence->Advance();
        ProcessVoiceover(voiceover);
        return true;
    }
    sequence->Reset();
    return false;
}

void VoiceoverManager::AdvanceQueue() {
    if (m_QueuedVoiceovers.empty()) {
        // Reached when a line ends with nothing queued, so the event follows the end of the last
        // queued line, not its leaving the queue.
        if (std::exchange(m_PreviousQueuedVoiceoversCount, 0) > 0) {
            OnQueueEmpty.Raise();
        }
    } else if (!IsPlaying()) {
        const Entry next = m_QueuedVoiceovers.front();
        m_QueuedVoiceovers.erase(m_QueuedVoiceovers.begin());
        Start(next);
    }
}

void VoiceoverManager::Clear(List& list) {
    for (const Entry& voiceover : std::exchange(list, {})) {
        // An entry with an equal in the cache keeps its resource, because it may be the cached
        // entry itself.
        if (!FindEqual(m_CachedVoiceovers, voiceover->Resource())) {
            voiceover->Destroy();
        }
    }
}

ManagedVoiceover* VoiceoverManager::FindByClipName(std::string_view clipName) const {
    for (const List* list : {&m_ActiveVoiceovers, &m_PendingVoiceovers, &m_QueuedVoiceovers}) {
        for (const Entry& voiceover : *list) {
            // Asking for the clip can load it, or make a random collection draw its first child.
            const AudioClipPtr clip = voiceover->Resource() ? voiceover->Resource()->GetAudioClip() : nullptr;
            if (clip && clip->Name() == clipName) {
                // The lists own the entry, so the pointer is good only until it is taken out of
                // them.
                return voiceover.get();
            }
        }
    }
    return nullptr;
}

} // namespace OrvikStudios::Voiceovers
