#pragma once

#include "engine/audio/sound_stream.h"

#include <filesystem>

/// A long sound streamed from its file on disk, which the game never holds whole: each playback decodes it piece by
/// piece, and has the system read the file a stretch ahead of the decoder, and its start before a loop comes round, so
/// that the audio thread finds the bytes in memory. The file stays open while the sound lives: one removed meanwhile
/// still plays; one cut short plays silent from the cut, and the log says so.
class FileSoundSource final : public SoundStreamSource {
public:
    /// From this size, a sound file is streamed from the disk; the effects and the spoken lines, all smaller, are read
    /// whole, so that a screen that plays them often never waits for the disk.
    static constexpr uintmax_t STREAMED_BYTES = uintmax_t{1} << 20U;
    /// How far ahead of the decoder the system is asked to read.
    static constexpr int64_t READ_AHEAD_BYTES = int64_t{256} << 10U;

    /// Opens the file and reads its header. Throws when it cannot be opened or is not a sound.
    explicit FileSoundSource(const std::filesystem::path& path);

    /// Whether the sound in that file is streamed from it, by the file's size: not where the size cannot be told.
    [[nodiscard]] static bool IsStreamed(const std::filesystem::path& path);

    /// Has the system read the start of the file, which loading and playing it want first.
    static void ReadAhead(const std::filesystem::path& path);

    [[nodiscard]] const SoundFormat& Format() const override { return m_Format; }
    [[nodiscard]] std::unique_ptr<SoundStream> Open() const override;

    /// The open file, shared by the playbacks.
    struct File;

private:
    std::shared_ptr<const File> m_File;
    SoundFormat m_Format;
};
