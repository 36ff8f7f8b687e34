#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/base/per_app.h"

#include <future>
#include <vector>

namespace {

/// Ended with the Application, which waits for the reads still under way.
struct SoundsReadAhead {
    std::vector<std::future<void>> reads;
};

} // namespace

AudioClipPtr AudioClip::Decode(const AssetFile& file) {
    return std::make_shared<AudioClip>(std::make_shared<Sound>(file.Read()));
}

AudioClipPtr AudioClip::FromFileData(std::string name, std::string fileData) {
    auto clip = std::make_shared<AudioClip>(std::make_shared<Sound>(std::move(fileData)));
    clip->SetName(std::move(name));
    return clip;
}

AudioClipPtr AudioClip::CreateSilent(std::string name, int samples, int channels, int rate) {
    auto clip = std::make_shared<AudioClip>(std::make_shared<Sound>(SoundFormat{samples, channels, rate}));
    clip->SetName(std::move(name));
    return clip;
}

void AudioClip::ReadAhead(std::string_view folder) {
    std::vector<AssetFile> files;
    for (const std::string& path : Assets::Library().List(folder)) {
        for (const std::string_view extension : EXTENSIONS) {
            if (const AssetFile* file = Assets::Library().FindFile(path + std::string(extension))) {
                files.push_back(*file);
            }
        }
    }
    std::vector<std::future<void>>& reads = PerApp<SoundsReadAhead>::Get().reads;
    std::erase_if(reads, [](const std::future<void>& read) {
        return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // What is read stays with the system's file cache; a file that cannot be read is reported when it is loaded.
    reads.push_back(std::async(std::launch::async, [files = std::move(files)] {
        for (const AssetFile& file : files) {
            try {
                static_cast<void>(file.Read());
            } catch (const std::exception&) {
                continue;
            }
        }
    }));
}

float AudioClip::Length() const {
    return static_cast<float>(m_Sound->Seconds());
}

int AudioClip::SampleCount() const {
    return static_cast<int>(m_Sound->Format().frames);
}

int AudioClip::Channels() const {
    return m_Sound->Format().channels;
}

int AudioClip::Rate() const {
    return m_Sound->Format().rate;
}

void AudioClip::ReadSamples(int firstSample, std::span<float> samples) const {
    m_Sound->Read(firstSample, samples);
}

void AudioClip::WriteSamples(int firstSample, std::span<const float> samples) {
    m_Sound->Write(firstSample, samples);
}

void AudioClip::ReleaseSamples() {
    m_Sound->Release();
}
