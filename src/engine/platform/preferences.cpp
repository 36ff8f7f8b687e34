#include "engine/platform/preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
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
constexpr double WRITE_DELAY_SECONDS = 0.5;
constexpr double RETRY_DELAY_SECONDS = 30.0;
/// In the order of Value's alternatives.
constexpr std::string_view KIND_NAMES[] = {"int", "float", "text"};

/// Escapes only what would break a line apart, so that the file can be read by eye.
std::string Escape(std::string_view text) {
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "%", "%25"), "\n", "%0A"), "\t", "%09");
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

/// The file has a line for each key: key, kind and value, parted by tabs. A damaged line loses only its own key.
class Store : public Referable {
public:
    Store() {
        Guarded("Reading the preferences", [this] { Read(); });
        FramePhase(eFramePhase::EndOfFrame).Add(this, &Store::WriteIfDue);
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
            m_Writes.Add(m_File, TakeText());
        }
    }

    void AwaitWrites() {
        m_Writes.Finish();
        TakeOutcomes();
    }

    /// Writes any change, and is done once it is on the disk.
    void Write() {
        AwaitWrites();
        if (m_SecondsUntilWrite) {
            m_Writes.Add(m_File, TakeText());
            AwaitWrites();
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
        return text;
    }

    void TakeOutcomes() {
        for (const WriteQueue::Finished& finished : m_Writes.TakeFinished()) {
            OnWritten(finished.error);
        }
    }

    void OnWritten(const std::optional<std::string>& error) {
        if (!error) {
            m_IsFailing = false;
            return;
        }
        // A full or read-only disk fails every retry in the same way; once is enough to say so.
        if (!std::exchange(m_IsFailing, true)) {
            Log::Error("The preferences cannot be kept: {}. The game goes on and tries again later.", *error);
        }
        m_SecondsUntilWrite = RETRY_DELAY_SECONDS;
    }

    void Read() {
        if (!Files::Exists(m_File)) {
            return;
        }
        const std::string text = Files::ReadBytes(m_File);
        std::vector<std::string> lines = Strings::Split(text, '\n');
        // Every line ends with a line break: a last line without one was cut short, and its value with it.
        int damagedCount = !text.empty() && !text.ends_with('\n') ? 1 : 0;
        lines.resize(lines.size() - 1);
        for (const std::string& line : lines) {
            const std::vector<std::string> columns = Strings::Split(line, '\t');
            if (auto value = columns.size() == 3 ? ParseValue(columns[1], columns[2]) : std::nullopt) {
                m_Values.insert_or_assign(Encoding::PercentDecode(columns[0]), std::move(*value));
            } else if (!line.empty()) {
                ++damagedCount;
            }
        }
        if (damagedCount > 0) {
            Log::Error("The preferences in \"{}\" were damaged: {} of their lines could not be read and are left out.",
                       m_File.string(), damagedCount);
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
            m_Writes.Add(m_File, TakeText());
        }
    }

    Files::Path m_File = Folders::Data() / FILE_NAME;
    bool m_IsFailing = false;
    std::map<std::string, Value, std::less<>> m_Values;
    /// None while the file is up to date.
    std::optional<double> m_SecondsUntilWrite;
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
