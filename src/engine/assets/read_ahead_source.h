#pragma once

#include "engine/assets/asset_source.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>

/// Another source's files, read on a loading thread of its own so that a frame which wants one takes it from memory
/// however busy the disk is: a single read can hold a frame for half a second while another program writes.
///
/// From the start, every small file is read whole and kept; of a large picture just its first bytes are kept, which is
/// all that measuring it takes. A larger file, such as a spoken line or a song, is kept by no one until it is wanted:
/// kept for ever, the game's sounds alone would hold some thirty megabytes that no screen plays. Sounds are so whatever
/// their size: the small effects would hold five megabytes from the start, though a screen plays a few of them, each
/// held by its sound once loaded. A file that will soon be wanted can be read ahead whole, to be handed over once
/// (`ReadAhead`), as a screen does with its sounds. A
/// file asked for before the loading thread reached it is read at once, as the source would, and the loading thread
/// waits meanwhile: the frame's reads do not queue behind its own.
class ReadAheadSource final : public AssetSource {
public:
    /// Up to this size, a file is kept whole.
    static constexpr size_t KEPT_BYTES = size_t{64} << 10U;
    /// Of a larger picture, as many of its first bytes: its size and its texts, which come before its pixels.
    static constexpr size_t KEPT_START_BYTES = size_t{4} << 10U;

    /// Of large files with the extensions of `startsKept`, the first bytes are kept; files with the extensions of
    /// `keptByTaker` are read only when wanted, however small.
    ReadAheadSource(std::shared_ptr<const AssetSource> source, std::span<const std::string_view> startsKept,
                    std::span<const std::string_view> keptByTaker = {});
    ReadAheadSource(const ReadAheadSource&) = delete;
    ReadAheadSource& operator=(const ReadAheadSource&) = delete;
    /// Waits for the read under way, if any.
    ~ReadAheadSource() override;

    [[nodiscard]] std::vector<std::string> ListFiles() const override { return m_Files; }
    [[nodiscard]] std::string Read(const std::string& path) const override;
    [[nodiscard]] std::string ReadStart(const std::string& path, size_t bytes) const override;
    /// A kept file's own bytes, not a copy: a sound holds them as long as it is loaded.
    [[nodiscard]] std::shared_ptr<const std::string> ReadShared(const std::string& path) const override;
    void ReadAhead(const std::vector<std::string>& paths) const override;
    [[nodiscard]] std::filesystem::path PathOnDisk(const std::string& path) const override {
        return m_Source->PathOnDisk(path);
    }

    /// True once every file queued so far has been read, or could not be.
    [[nodiscard]] bool IsIdle() const;

private:
    struct Entry {
        /// The whole file, or the first `KEPT_START_BYTES` of a picture; none until it has been read, or when not kept.
        std::shared_ptr<const std::string> bytes;
        bool isWhole = false;
        /// Asked for whole and not yet read so.
        bool isWanted = false;
        /// Read whole on request: handed over once, its first bytes are kept as for any large file.
        bool isHandedOnce = false;
        /// What was handed over, while its taker still holds it: asked for again, it is shared rather than read again.
        std::weak_ptr<const std::string> handedOver;
    };

    void ReadInTurn() const;
    /// The whole file when it is in memory, else null.
    [[nodiscard]] std::shared_ptr<const std::string> TakeKept(const std::string& path) const;
    [[nodiscard]] std::string ReadNow(const std::string& path, std::optional<size_t> bytes) const;
    [[nodiscard]] bool IsStartKept(const std::string& file) const;
    [[nodiscard]] bool IsKeptByTaker(const std::string& file) const;

    std::shared_ptr<const AssetSource> m_Source;
    std::vector<std::string> m_Files;
    std::vector<std::string_view> m_StartsKept;
    std::vector<std::string_view> m_KeptByTaker;

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Queued;
    mutable std::deque<std::string> m_Queue;
    mutable std::unordered_map<std::string, Entry> m_Entries;
    mutable size_t m_ReadsUnderWay = 0;
    /// Reads under way that a caller waits for.
    mutable size_t m_ReadsWanted = 0;
    bool m_IsEnding = false;
    std::thread m_Reader;
};
