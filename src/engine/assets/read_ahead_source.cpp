#include "engine/assets/read_ahead_source.h"

#include <algorithm>

namespace {

constexpr std::string_view XML = ".xml";

} // namespace

ReadAheadSource::ReadAheadSource(std::shared_ptr<const AssetSource> source,
                                 std::span<const std::string_view> startsKept,
                                 std::span<const std::string_view> keptByTaker)
    : m_Source(std::move(source)),
      m_Files(m_Source->ListFiles()),
      m_StartsKept(startsKept.begin(), startsKept.end()),
      m_KeptByTaker(keptByTaker.begin(), keptByTaker.end()) {
    // Scenes, templates and settings first, which frames cannot wait for; then what measures the pictures, then the
    // rest.
    const auto turn = [this](const std::string& file) { return file.ends_with(XML) ? 0 : IsStartKept(file) ? 1 : 2; };
    for (const std::string& file : m_Files) {
        m_Entries.try_emplace(file);
        if (!IsKeptByTaker(file)) {
            m_Queue.push_back(file);
        }
    }
    std::ranges::stable_sort(m_Queue, {}, turn);
    m_Reader = std::thread(&ReadAheadSource::ReadInTurn, this);
}

ReadAheadSource::~ReadAheadSource() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsEnding = true;
    }
    m_Queued.notify_all();
    m_Reader.join();
}

std::string ReadAheadSource::Read(const std::string& path) const {
    if (const std::shared_ptr<const std::string> kept = TakeKept(path)) {
        return *kept;
    }
    return ReadNow(path, std::nullopt);
}

std::shared_ptr<const std::string> ReadAheadSource::ReadShared(const std::string& path) const {
    if (std::shared_ptr<const std::string> kept = TakeKept(path)) {
        return kept;
    }
    auto bytes = std::make_shared<const std::string>(ReadNow(path, std::nullopt));
    const std::scoped_lock lock(m_Mutex);
    if (const auto found = m_Entries.find(path); found != m_Entries.end()) {
        found->second.handedOver = bytes;
    }
    return bytes;
}

std::shared_ptr<const std::string> ReadAheadSource::TakeKept(const std::string& path) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Entries.find(path);
    if (found == m_Entries.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.bytes && entry.isWhole && !entry.isHandedOnce) {
        return entry.bytes;
    }
    if (entry.bytes && entry.isWhole) {
        std::shared_ptr<const std::string> whole = std::move(entry.bytes);
        if (IsStartKept(path)) {
            entry.bytes = std::make_shared<const std::string>(whole->substr(0, KEPT_START_BYTES));
        }
        entry.isWhole = false;
        entry.isHandedOnce = false;
        entry.handedOver = whole;
        return whole;
    }
    if (std::shared_ptr<const std::string> held = entry.handedOver.lock()) {
        return held;
    }
    // Wanted now, it is read by the caller rather than waited for.
    entry.isWanted = false;
    return nullptr;
}

std::string ReadAheadSource::ReadStart(const std::string& path, size_t bytes) const {
    {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_Entries.find(path);
        if (found != m_Entries.end()) {
            const Entry& entry = found->second;
            if (entry.bytes && (entry.isWhole || bytes <= entry.bytes->size())) {
                return entry.bytes->substr(0, bytes);
            }
        }
    }
    return ReadNow(path, bytes);
}

std::string ReadAheadSource::ReadNow(const std::string& path, std::optional<size_t> bytes) const {
    {
        const std::scoped_lock lock(m_Mutex);
        ++m_ReadsWanted;
    }
    struct Done {
        const ReadAheadSource& source;
        ~Done() {
            {
                const std::scoped_lock lock(source.m_Mutex);
                --source.m_ReadsWanted;
            }
            source.m_Queued.notify_all();
        }
    } done{*this};
    return bytes ? m_Source->ReadStart(path, *bytes) : m_Source->Read(path);
}

bool ReadAheadSource::IsStartKept(const std::string& file) const {
    return std::ranges::any_of(m_StartsKept, [&file](std::string_view extension) { return file.ends_with(extension); });
}

bool ReadAheadSource::IsKeptByTaker(const std::string& file) const {
    return std::ranges::any_of(m_KeptByTaker, [&file](std::string_view extension) { return file.ends_with(extension); });
}

void ReadAheadSource::ReadAhead(const std::vector<std::string>& paths) const {
    {
        const std::scoped_lock lock(m_Mutex);
        // A screen that asks for these now needs them soon: they go ahead of the files read only on the chance of use.
        for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
            const auto found = m_Entries.find(*path);
            // Bytes still held by the one they were handed to are shared when asked for again.
            if (found == m_Entries.end() || found->second.isWhole || !found->second.handedOver.expired()) {
                continue;
            }
            found->second.isWanted = true;
            m_Queue.push_front(*path);
        }
    }
    m_Queued.notify_all();
}

bool ReadAheadSource::IsIdle() const {
    const std::scoped_lock lock(m_Mutex);
    return m_ReadsUnderWay == 0 && std::ranges::none_of(m_Queue, [this](const std::string& path) {
               const Entry& entry = m_Entries.at(path);
               return !entry.bytes || entry.isWanted;
           });
}

void ReadAheadSource::ReadInTurn() const {
    std::unique_lock lock(m_Mutex);
    while (true) {
        // A read that a frame waits for goes first.
        m_Queued.wait(lock, [this] { return m_IsEnding || (!m_Queue.empty() && m_ReadsWanted == 0); });
        if (m_IsEnding) {
            return;
        }
        const std::string path = std::move(m_Queue.front());
        m_Queue.pop_front();
        const Entry& queued = m_Entries.at(path);
        const bool readsWhole = queued.isWanted;
        // One that its taker read itself meanwhile is not read again on the chance of use.
        if (!readsWhole && (queued.bytes || IsKeptByTaker(path))) {
            continue;
        }
        ++m_ReadsUnderWay;
        lock.unlock();
        const size_t kept = KEPT_BYTES;
        std::optional<std::string> bytes;
        try {
            bytes = readsWhole ? m_Source->Read(path) : m_Source->ReadStart(path, kept);
        } catch (const std::exception&) {
            // What cannot be read is said when it is asked for, by the source itself.
            bytes.reset();
        }
        lock.lock();
        --m_ReadsUnderWay;
        if (!bytes) {
            continue;
        }
        Entry& entry = m_Entries.at(path);
        // One read meanwhile where it was wanted leaves only its start to keep.
        const bool isHandedOnce = readsWhole && entry.isWanted && (bytes->size() >= kept || IsKeptByTaker(path));
        if (readsWhole || bytes->size() < kept) {
            entry.isWanted = false;
        }
        const bool isWhole = isHandedOnce || bytes->size() < kept;
        if (!isWhole) {
            if (!IsStartKept(path)) {
                continue;
            }
            bytes->resize(KEPT_START_BYTES);
            // Kept for ever, the start would otherwise hold the memory of the whole file.
            bytes->shrink_to_fit();
        }
        if (entry.bytes && !isHandedOnce) {
            continue;
        }
        entry.isWhole = isWhole;
        entry.isHandedOnce = isHandedOnce;
        entry.bytes = std::make_shared<const std::string>(std::move(*bytes));
    }
}
