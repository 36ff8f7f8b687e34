/*
 * Keeps a ClipState for each named clip and moves the playing ones once per CLIPS phase. Clips
 * read from fields wait in two lists until the first call that needs states builds them. Play,
 * Queue and Stop change which states play, while Advance moves their time, hands them to the
 * ClipPoser, stops those that ran out, sends their events and last starts what was queued. Layers
 * tie this together: Play stops the others on its layer, a queued clip waits for its layer, and
 * poses are written from the lowest layer up.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/clip_poser.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"

#include <algorithm>

/// Reads a <clip> element, or "path" or "Name=path". Copies share the clip.
template <>
struct FieldCodec<ClipPlayer::NamedClip> {
    static void Read(ClipPlayer::NamedClip& entry, const FieldSource& source) {
        auto clip = std::make_shared<Clip>();
        if (source.Element() != nullptr && source.Text().empty()) {
            Fields::Of(*clip).Read(source);
        } else {
            std::string_view path = source.Text();
            // The first '=' splits, so "Run=a=b" gives the name "Run" and the path "a=b". Without
            // one the entry's name is left alone, and AddClip falls back on the clip's own if it
            // is empty.
            if (const size_t equals = path.find('='); equals != std::string_view::npos) {
                entry.name = Strings::Trim(path.substr(0, equals));
                path = Strings::Trim(path.substr(equals + 1));
            }
            FieldCodec<std::shared_ptr<Clip>>::Read(clip, FieldSource(path, source.Context(), 0));
        }
        entry.clip = std::move(clip);
    }

    static void Copy(ClipPlayer::NamedClip& to, const ClipPlayer::NamedClip& from, const CopyMap&) { to = from; }
};

ClipPlayer::ClipPlayer() : m_Poser(std::make_unique<ClipPoser>()) {}

// Defined here because the header only declares ClipPoser, and the unique_ptr needs the full type
// to delete it.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clips", m_ListedClips);
    fields.AddEach("clip", m_InlineClips);
    fields.Add("default", m_DefaultClip);
    fields.Add("autoplay", m_Autoplay);
    fields.Add("culling", m_Culling);
    fields.AddMethod("PlayClip", this, &ClipPlayer::Play);
}

void ClipPlayer::OnEnable() {
    FramePhase(eFramePhase::CLIPS).Add(this, &ClipPlayer::Advance);
    // Clips that were frozen by a mere disable are still playing and go on, so the default clip
    // must not cut in on them.
    if (m_Autoplay && !IsPlaying()) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    FramePhase(eFramePhase::CLIPS).Remove(this, &ClipPlayer::Advance);
    // Its own switch is still on when the object was deactivated. With the switch off, the states
    // keep their time and go on when it is enabled again.
    const bool wasDeactivated = IsEnabled();
    if (wasDeactivated) {
        Stop();
    }
}

/// On first use rather than on creation: callers set up clips on objects that have never been active.
void ClipPlayer::CreateStates() {
    // The flag is set before the loop, because AddClip calls back here and would otherwise recurse
    // without end.
    if (std::exchange(m_HasStates, true)) {
        return;
    }
    for (const auto* entries : {&m_ListedClips, &m_InlineClips}) {
        for (const NamedClip& entry : *entries) {
            AddClip(entry.clip, entry.name);
        }
    }
}

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip, std::string name) {
    // The listed and inline clips must go in first. Coming later, they would replace a clip of the
    // same name added by code.
    CreateStates();
    if (!clip) {
        return;
    }
    if (name.empty()) {
        name = clip->Name();
    }
    // The place is looked up before the name is moved into the new state. A replacement keeps its
    // place, so the first clip stays the default, but it begins stopped at time 0 even if the old
    // one was playing.
    const auto place = std::ranges::find(m_States, name, &ClipState::Name);
    auto state = std::make_shared<ClipState>(std::move(name), std::move(clip));
    if (place != m_States.end()) {
        *place = std::move(state);
    } else {
        m_States.push_back(std::move(state));
    }
}

// The player keeps ownership, so a pointer should not be held past an AddClip of the same name.
std::vector<ClipState*> ClipPlayer::States() {
    CreateStates();
    std::vector<ClipState*> states;
    for (const auto& state : m_States) {
        states.push_back(state.get());
    }
    return states;
}

ClipState* ClipPlayer::Find(std::string_view name) {
    CreateStates();
    const auto found = std::ranges::find(m_States, name, &ClipState::Name);
    return found != m_States.end() ? found->get() : nullptr;
}

ClipState* ClipPlayer::DefaultState() {
    CreateStates();
    // A default name that matches nothing gives null; it does not fall back on the first clip.
    return m_DefaultClip.empty() && !m_States.empty() ? m_States.front().get() : Find(m_DefaultClip);
}

ClipState* ClipPlayer::FindOrReport(std::string_view name) {
    ClipState* state = name.empty() ? DefaultState() : Find(name);
    if (state == nullptr) {
        Log::Error("{} has no clip \"{}\"", Owner().Path(), name.empty() ? m_DefaultClip : name);
    }
    return state;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* wanted = FindOrReport(name);
    if (wanted == nullptr) {
        return false;
    }
    if (wanted->IsPlaying()) {
        return true;
    }
    const int layer = wanted->GetClip().Layer();
    // The wanted clip is known to be stopped here, so the loop cannot hit it.
    for (const auto& state : m_States) {
        if (state->IsPlaying() && state->GetClip().Layer() == layer) {
            state->Stop();
        }
    }
    // Clips waiting for this layer go too, or they would start as soon as this one ended. Other
    // layers keep their queue.
    std::erase_if(m_Queue, [layer](const auto& queued) { return !queued || queued->GetClip().Layer() == layer; });
    wanted->Start();
    return true;
}

bool ClipPlayer::Queue(std::string_view name) {
    ClipState* wanted = FindOrReport(name);
    if (wanted == nullptr) {
        return false;
    }
    // On a free layer it starts within this call. A clip that is playing may be queued as well,
    // and then plays once more after it ends.
    m_Queue.emplace_back(wanted);
    StartQueued();
    return true;
}

void ClipPlayer::StartQueued() {
    // The queue is taken out and refilled with what must still wait. With A and B queued for one
    // free layer, A starts, which makes the layer busy, so B goes back. Entries whose state is
    // gone drop out.
    for (const Ref<ClipState>& state : std::exchange(m_Queue, {})) {
        if (state && IsLayerBusy(state->GetClip().Layer())) {
            m_Queue.push_back(state);
        } else if (state) {
            state->Start();
        }
    }
}

bool ClipPlayer::IsLayerBusy(int layer) const {
    return std::ranges::any_of(
        m_States, [layer](const auto& state) { return state->IsPlaying() && state->GetClip().Layer() == layer; });
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(m_States, &ClipState::IsPlaying);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    // It need not create the states: before they exist nothing can play.
    const auto found = std::ranges::find(m_States, name, &ClipState::Name);
    return found != m_States.end() && (*found)->IsPlaying();
}

void ClipPlayer::Stop() {
    // Left in place, the waiting clips would start at the next Advance, their layers being free.
    m_Queue.clear();
    std::ranges::for_each(m_States, &ClipState::Stop);
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = Find(name)) {
        std::erase(m_Queue, Ref(state));
        state->Stop();
    }
}

void ClipPlayer::Rewind() {
    for (const auto& state : m_States) {
        // The state goes on playing; the objects show the change at the next pose.
        state->SetTime(0.0f);
    }
}

void ClipPlayer::Rewind(std::string_view name) {
    if (ClipState* state = Find(name)) {
        state->SetTime(0.0f);
    }
}

// Gives shared copies rather than a view, so the list stays valid while event handlers add or
// replace clips.
std::vector<std::shared_ptr<ClipState>> ClipPlayer::PlayingByLayer() const {
    std::vector<std::shared_ptr<ClipState>> playing;
    std::ranges::copy_if(m_States, std::back_inserter(playing), &ClipState::IsPlaying);
    std::ranges::sort(playing, {}, [](const auto& state) { return state->GetClip().Layer(); });
    return playing;
}

void ClipPlayer::Pose() {
    for (const auto& state : PlayingByLayer()) {
        m_Poser->Pose(Owner(), *state);
    }
}

bool ClipPlayer::PoseAt(std::string_view name, float normalizedTime) {
    ClipState* state = Find(name);
    if (state == nullptr) {
        return false;
    }
    if (!IsPlaying(name)) {
        // This also stops the other clips of its layer.
        Play(name);
    }
    state->SetSpeed(0.0f);
    // Once clamps the time where a loop would wrap it: at a share of 1 a loop of 2 seconds would
    // show its start, not its end. Speed 0 keeps the state from running out. Both settings stay on
    // the state afterwards.
    state->SetWrap(eClipWrap::Once);
    state->SetNormalizedTime(normalizedTime);
    Pose();
    return true;
}

bool ClipPlayer::IsCulled() const {
    return m_Culling == eClipCulling::BasedOnRenderers && !Camera::AnySees(Owner());
}

void ClipPlayer::Advance() {
    const std::vector<std::shared_ptr<ClipState>> playing = PlayingByLayer();
    // The cameras are asked once per step, and only when something plays.
    const bool isCulled = !playing.empty() && IsCulled();
    for (const auto& state : playing) {
        // An event of an earlier clip in this list may have stopped this one or disabled the
        // player.
        if (!state->IsPlaying() || !IsActiveAndEnabled()) {
            continue;
        }
        const std::vector<const ClipEvent*> events = state->Advance(Time::Delta());
        // What moves out of sight must still come to rest where its clip leaves it.
        if (!isCulled || state->HasRunOut()) {
            m_Poser->Pose(Owner(), *state);
        }
        // It ends before its events are sent, so that the last of them can play it again.
        if (state->HasRunOut()) {
            state->Stop();
        }
        for (const ClipEvent* event : events) {
            Send(*event, *state);
        }
    }
    // Comes after the stops and events, so a layer freed in this step is taken at once. The new
    // clip first moves at the next Advance.
    StartQueued();
}

void ClipPlayer::Send(const ClipEvent& event, const ClipState& state) {
    // An earlier event of the same clip may have ended this player; the rest are then dropped.
    if (!IsAlive()) {
        return;
    }
    SceneObject* receiver = event.path.empty() ? &Owner() : Owner().FindChild(event.path);
    if (receiver == nullptr || !receiver->SendMessage(event.method, event.text)) {
        Log::Error("The clip \"{}\" on {}: nothing takes the event \"{}\"", state.Name(), Owner().Path(), event.method);
    }
}
