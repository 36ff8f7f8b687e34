#pragma once

#include "audio/audio_manager.h"
#include "audio/audio_manager_initializer.h"
#include "audio/microphone/wav_file.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

/// A started mixer, sounds of any length, and a diary for callbacks to write in.
class AudioTest : public EngineTest, public Referable {
protected:
    AudioTest() { Assets::Create<AudioManagerInitializer>()->Initialize(); }

    static AudioManager& Audio() { return AudioManager::Instance(); }

    static AudioClipPtr Silence(float seconds) {
        constexpr float RATE = 1000;
        return AudioClip::CreateSilent("Silence", static_cast<int>(seconds * RATE), 1, RATE);
    }

    AudioClipPtr ProvideClip(const std::string& path, float seconds) {
        Provide(path + ".wav", EncodeWav(*Silence(seconds)));
        return Assets::Load<AudioClip>(path);
    }

    /// The source that holds the clip, if any does.
    static AudioSource* SourceOf(const AudioClipPtr& clip) {
        const auto sources = Audio().Owner().GetComponentsInChildren<AudioSource>();
        const auto found = std::ranges::find(sources, clip, &AudioSource::Clip);
        return found != sources.end() ? *found : nullptr;
    }

    /// How loud the clip is heard; -1 when it is not playing.
    static float Heard(const AudioClipPtr& clip) {
        const AudioSource* source = SourceOf(clip);
        return source != nullptr && source->IsPlaying() ? source->Volume() : -1.0f;
    }

    template <class... Ignored>
    Callback<Ignored...> Note(std::string entry) {
        return {this, [this, entry](Ignored...) { m_Diary.push_back(entry); }};
    }

    std::vector<std::string> TakeDiary() { return std::exchange(m_Diary, {}); }

    std::vector<std::string> m_Diary;
};
