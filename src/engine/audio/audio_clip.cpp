/*
 * Makes clips from files, from bytes in memory or as silence, and passes sample access on to the
 * Sound that each clip wraps. The size of a file on disk decides its way: a large one is streamed
 * through a FileSoundSource, another is read whole through its asset source. Reading ahead chooses
 * by the same helper as decoding, so what is fetched early is what decoding asks for later.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/audio/file_sound_source.h"
#include "engine/audio/sound.h"

#include <map>
#include <vector>

namespace {

/// Where a song lies on the disk, to be streamed from there; empty for a short sound, which is read whole.
std::filesystem::path StreamedPath(const AssetSource& source, const std::string& path) {
    std::filesystem::path onDisk = source.PathOnDisk(path);
    // A source may have no disk path to give; such a sound counts as short and is read whole.
    if (onDisk.empty() || !FileSoundSource::IsStreamed(onDisk)) {
        return {};
    }
    return onDisk;
}

} // namespace

AudioClipPtr AudioClip::Decode(const AssetFile& file) {
    if (const std::filesystem::path onDisk = StreamedPath(*file.source, file.path); !onDisk.empty()) {
        return std::make_shared<AudioClip>(std::make_shared<Sound>(std::make_shared<FileSoundSource>(onDisk)));
    }
    // Shared rather than copied, so that a source which already holds the bytes can lend them to
    // the sound.
    return std::make_shared<AudioClip>(std::make_shared<Sound>(file.source->ReadShared(file.path)));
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
    std::map<const AssetSource*, std::vector<std::string>> filesBySource;
    std::vector<std::string> paths = Assets::Library().List(folder);
    // The argument may itself name one sound, so it is tried along with what the folder lists.
    paths.emplace_back(folder);
    for (const std::string& path : paths) {
        for (const std::string_view extension : EXTENSIONS) {
            // Paths carry no extension here, so each is tried with all of them, and those that
            // find no file are passed over.
            const AssetFile* file = Assets::Library().FindFile(path + std::string(extension));
            if (!file) {
                continue;
            }
            // A song is streamed: of its file, only the start is wanted soon.
            if (const std::filesystem::path onDisk = StreamedPath(*file->source, file->path); !onDisk.empty()) {
                FileSoundSource::ReadAhead(onDisk);
            } else {
                filesBySource[file->source.get()].push_back(file->path);
            }
        }
    }
    // Grouped by source, so that each source gets its files in a single call.
    for (const auto& [source, files] : filesBySource) {
        source->ReadAhead(files);
    }
}

float AudioClip::Length() const {
    return static_cast<float>(m_Sound->Seconds());
}

int AudioClip::SampleCount() const {
    // Frames, not single values: two seconds of stereo at 44100 give 88200, though 176400 floats
    // are read for them.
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
