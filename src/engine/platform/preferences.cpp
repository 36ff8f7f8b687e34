#include "engine/platform/preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/write_queue.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr const char* FILE_NAME = "preferences.txt";
constexpr const char* BACKUP_FILE_NAME = "preferences.backup";
/// The last line holds a digest of the lines above it, under an empty key and a kind that no value has.
constexpr std::string_view DIGEST_KIND = "digest";
constexpr double WRITE_DELAY_SECONDS = 0.5;
constexpr double RETRY_DELAY_SECONDS = 30.0;
/// In the order of Value's alternatives.
constexpr std::string_view KIND_NAMES[] = {"int", "float", "text"};

/// Escapes only what would break a line apart, so that the file can be read by eye.
std::string Escape(std::string_view text) {
    return Encoding::Escape(text, '%',
                            [](char character) { return character != '%' && character != '\n' && character != '\t'; });
}

template <class Number>
std::optional<Value> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional<Value>(number) : std::nullopt;
}

std::optional<Value> ParseValue(std::string_view kind, std::string_view text) {
    if (kind == KIND_NAMES[0]) {
        return ParseNumber<int>(text);
    }
    if (kind == KIND_NAMES[1]) {
        return ParseNumber<float>(text);
    }
    return kind == KIND_NAMES[2] ? std::optional<Value>(Encoding::PercentDecode(text)) : std::nullopt;
}

std::string DigestLine(std::string_view lines) {
    return fmt::format("\t{}\t{}\n", DIGEST_KIND, Encoding::ToLowerHex(Crypto::Sha256(lines)));
}

/// What one copy of the preferences holds, as far as it could be read.
struct Reading {
    std::map<std::string, Value, std::less<>> values;
    bool exists = false;
    /// It ends with a digest of what it holds.
    bool isSealed = false;
    /// It ends with a digest, and the digest does not match.
    bool isBroken = false;
    int damagedLineCount = 0;
    /// Why the disk would not give the copy, when it would not.
    std::optional<std::string> readError;

    /// A copy from before the files were sealed is trusted as far as its lines can be read.
    [[nodiscard]] bool IsSound() const { return exists && !readError && !isBroken && damagedLineCount == 0; }
};

Reading ReadCopy(const Files::Path& file) {
    Reading reading;
    if (!Files::Exists(file)) {
        return reading;
    }
    reading.exists = true;
    std::string text;
    try {
        text = Files::ReadBytes(file);
    } catch (const FileError& error) {
        reading.readError = error.what();
        return reading;
    }
    // Every line ends with a line break: a last line without one was cut short, and its value with it.
    if (!text.empty() && !text.ends_with('\n')) {
        ++reading.damagedLineCount;
    }
    const std::size_t lastLine = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
    const std::size_t digestStart = lastLine == std::string::npos ? 0 : lastLine + 1;
    if (text.compare(digestStart, 1 + DIGEST_KIND.size(), fmt::format("\t{}", DIGEST_KIND)) == 0) {
        reading.isSealed = true;
        reading.isBroken = text.substr(digestStart) != DigestLine(std::string_view(text).substr(0, digestStart));
        text.resize(digestStart);
    }
    std::vector<std::string> lines = Strings::Split(text, '\n');
    lines.resize(lines.size() - 1);
    for (const std::string& line : lines) {
        const std::vector<std::string> columns = Strings::Split(line, '\t');
        if (auto value = columns.size() == 3 ? ParseValue(columns[1], columns[2]) : std::nullopt) {
            reading.values.insert_or_assign(Encoding::PercentDecode(columns[0]), std::move(*value));
        } else if (!line.empty()) {
            ++reading.damagedLineCount;
        }
    }
    return reading;
}

/// The file has a line for each key: key, kind and value, parted by tabs, and a digest of them all at the end. It is
/// written twice, the second copy as a backup.
class Store : public Referable {
public:
    Store() {
        Guarded("Reading the preferences", [this] { Read(); });
        FramePhase(eFramePhase::END_OF_FRAME).Add(this, &Store::WriteIfDue);
        Application::Current().PauseChanged.Add(this, [this](bool) { Write(); });
        Application::Current().Quitting.Add(this, &Store::Write);
    }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// Objects still save things while they are torn down.
    ~Store() override { Write(); }

    const Value* Find(std::string_view key) const {
        const auto entry = m_Values.find(key);
        return entry != m_Values.end() ? &entry->second : nullptr;
    }

    void Set(std::string_view key, Value value) {
        if (const Value* old = Find(key); old == nullptr || *old != value) {
            m_Values.insert_or_assign(std::string(key), std::move(value));
            MarkChanged();
        }
    }

    void Delete(std::string_view key) {
        if (m_Values.erase(std::string(key)) > 0) {
            MarkChanged();
        }
    }

    void Clear() {
        m_Values.clear();
        MarkChanged();
    }

    /// Starts writing any change at once, beside the frames; after a write under way, once that is done.
    void WriteSoon() {
        if (!m_SecondsUntilWrite) {
            return;
        }
        if (m_Writes.IsBusy()) {
            m_SecondsUntilWrite = 0.0;
        } else {
            WriteCopies(TakeText());
        }
    }

    /// A change already due that waited only for the writes under way follows them: the disk then holds what a free
    /// disk would hold by now, however long the writes before took.
    void AwaitWrites() {
        FinishWrites();
        if (m_SecondsUntilWrite && *m_SecondsUntilWrite <= 0.0) {
            WriteCopies(TakeText());
            FinishWrites();
        }
    }

    /// Writes any change, and is done once it is on the disk.
    void Write() {
        FinishWrites();
        if (m_SecondsUntilWrite) {
            WriteCopies(TakeText());
            FinishWrites();
        }
    }

private:
    std::string TakeText() {
        std::string text;
        for (const auto& [key, value] : m_Values) {
            const std::string spelled = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
            text += fmt::format("{}\t{}\t{}\n", Escape(key), KIND_NAMES[value.index()], Escape(spelled));
        }
        m_SecondsUntilWrite.reset();
        return text + DigestLine(text);
    }

    /// The file, then its backup: a game ended between the two leaves one copy whole, old or new. A copy that the disk
    /// would not give is left as it is, since what it holds is not known.
    void WriteCopies(const std::string& text) {
        if (!m_IsFileKept) {
            m_Writes.Add(m_File, text);
        }
        if (!m_IsBackupKept) {
            m_Writes.Add(m_Backup, text);
        }
    }

    void FinishWrites() {
        m_Writes.Finish();
        TakeOutcomes();
    }

    void TakeOutcomes() {
        for (const WriteQueue::Finished& finished : m_Writes.TakeFinished()) {
            OnWritten(finished.error);
        }
    }

    void OnWritten(const std::optional<std::string>& error) {
        if (!error) {
            return;
        }
        if (m_Writes.IsFirstFailure()) {
            Log::Error("The preferences cannot be kept: {}. The game goes on and tries again later.", *error);
        }
        m_SecondsUntilWrite = RETRY_DELAY_SECONDS;
    }

    /// A damaged file, or one that the disk would not give, gives way to its backup whole; without a sound backup,
    /// what can be read of it is kept.
    void Read() {
        Reading main = ReadCopy(m_File);
        if (main.IsSound() && (main.isSealed || !Files::Exists(m_Backup))) {
            m_Values = std::move(main.values);
            return;
        }
        Reading backup = ReadCopy(m_Backup);
        // A file without its digest beside a sealed backup was cut short at the end of a line.
        if (backup.IsSound() && backup.isSealed) {
            m_Values = std::move(backup.values);
            MarkChanged();
            ReportBackupUsed(main);
            return;
        }
        if (main.readError || backup.readError) {
            KeepUnreadCopies(main, backup);
        }
        Reading& best = main.exists && !main.readError ? main : backup;
        const std::string bestFile = (&best == &main ? m_File : m_Backup).string();
        m_Values = std::move(best.values);
        if (best.readError) {
            return;
        }
        if (best.damagedLineCount > 0) {
            Log::Error("The preferences in \"{}\" were damaged: {} of their lines could not be read and are left out.",
                       bestFile, best.damagedLineCount);
        } else if (best.isBroken || (best.exists && !best.isSealed && backup.exists)) {
            Log::Error("The preferences in \"{}\" were damaged and have no sound backup; what could be read is kept.",
                       bestFile);
        }
    }

    void ReportBackupUsed(const Reading& main) const {
        if (main.readError) {
            Log::Error("The preferences could not be read ({}); the game goes on from their backup.", *main.readError);
        } else if (main.exists) {
            Log::Error("The preferences in \"{}\" were damaged; the game goes on from their backup.", m_File.string());
        }
    }

    /// What the disk would not give may still be whole, once the disk or its owner is put right. Beside a backup that
    /// the disk would not give, a file that was not read whole is left too: written now, it would be whole at the next
    /// start and be taken over the backup, which may be the one copy of the child's progress.
    void KeepUnreadCopies(const Reading& main, const Reading& backup) {
        m_IsBackupKept = backup.readError.has_value();
        m_IsFileKept = main.readError.has_value() || (m_IsBackupKept && !main.IsSound());
        const std::string& error = main.readError ? *main.readError : *backup.readError;
        if (m_IsFileKept && (m_IsBackupKept || !backup.exists)) {
            Log::Error("Progress cannot be kept: the preferences could not be read ({}), and are left as they are on "
                       "the disk.",
                       error);
        } else {
            Log::Error(
                "The preferences could not be read whole ({}); the copy that could not be read is left as it is.",
                error);
        }
    }

    void MarkChanged() { m_SecondsUntilWrite = m_SecondsUntilWrite.value_or(WRITE_DELAY_SECONDS); }

    void WriteIfDue() {
        TakeOutcomes();
        if (!m_SecondsUntilWrite) {
            return;
        }
        *m_SecondsUntilWrite -= Time::UnscaledDelta();
        // One write at a time: a busy disk then gets the latest values once it is free, not every change in turn.
        if (*m_SecondsUntilWrite <= 0.0 && !m_Writes.IsBusy()) {
            WriteCopies(TakeText());
        }
    }

    Files::Path m_File = Folders::Data() / FILE_NAME;
    Files::Path m_Backup = Folders::Data() / BACKUP_FILE_NAME;
    std::map<std::string, Value, std::less<>> m_Values;
    /// None while the file is up to date.
    std::optional<double> m_SecondsUntilWrite;
    bool m_IsFileKept = false;
    bool m_IsBackupKept = false;
    /// Waiting for the disk can take longer than a frame, so the file is written beside the frames.
    WriteQueue m_Writes;
};

Store& Shared() {
    return PerApp<Store>::Get();
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    const T* value = std::get_if<T>(Shared().Find(key));
    return value != nullptr ? *value : defaultValue;
}

} // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void SetInt(std::string_view key, int value) {
    Shared().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Shared().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Shared().Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Shared().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Shared().Delete(key);
}

void DeleteAll() {
    Shared().Clear();
}

void Flush() {
    Shared().WriteSoon();
}

void AwaitWrites() {
    Shared().AwaitWrites();
}

} // namespace Preferences
