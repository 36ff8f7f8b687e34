/*
 * Loads a JSON configuration into one loose table and answers typed lookups by key. Both ways in,
 * `Initialize` and `ParseFromString`, end in `ParseData`, which decodes character references and
 * then replaces the whole table. The typed getters rest on `GetObjectValue`, so a default stands
 * in for an absent key and not for a value of the wrong kind. The table may be null until
 * something is parsed, set or asked for through `Values`.
 */
#include "core/json/json_file.h"

#include "core/json/nested_value.h"
#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "core/metadata/unique_project_identifier.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/unicode.h"
#include "engine/platform/files.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr std::string_view LOG_TAG = "JSONFile";
constexpr std::string_view STORE_SUFFIX = "_GooglePlay";
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

/// Appends the character of the reference whose digits open `text`, and returns their length with the ";"; 0 when
/// there is no complete reference.
size_t AppendReference(std::string& output, std::string_view text, int base) {
    uint32_t code = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), code, base);
    const auto length = static_cast<size_t>(stop - text.data());
    // Missing digits and numbers too big for 32 bits show up in `error`. The checks come before
    // the first append, because the caller puts the opening back itself when it gets 0.
    if (error != std::errc() || !text.substr(length).starts_with(';') || code > LAST_CODE_POINT) {
        return 0;
    }
    // Surrogate halves lie in this range, so a character written as two references arrives as two
    // UTF-16 units.
    if (code <= std::numeric_limits<char16_t>::max()) {
        Unicode::AppendUtf16Unit(output, static_cast<char16_t>(code));
    } else {
        Unicode::AppendUtf8(output, code);
    }
    return length + 1;
}

} // namespace

std::optional<std::string> JSONFile::DefaultPathWithKey(std::string_view key, bool appendPlatform) {
    std::string plainPath = std::string(RESOURCES_FILE_PATH).append(key);
    const std::string identifier = UniqueProjectIdentifier::GlobalIdentifier();
    // With the key `shop` and the identifier `x` this is `Configs/shop_GooglePlay_x`; with no
    // identifier the last part is left out.
    std::string storePath = plainPath + std::string(STORE_SUFFIX) + (identifier.empty() ? "" : "_" + identifier);
    if (appendPlatform && CheckResourcesFileExists(storePath)) {
        return storePath;
    }
    if (CheckResourcesFileExists(plainPath)) {
        return plainPath;
    }
    return std::nullopt;
}

bool JSONFile::CheckResourcesFileExists(std::string_view path) {
    return Assets::Exists(path);
}

std::string JSONFile::DecodeChars(std::string_view text) {
    // The decimal pass leaves `&#x41;` alone, since `x` is no decimal digit. The hexadecimal pass
    // also sees what the first one produced: `&#38;#x41;` becomes `&#x41;` and then `A`.
    return DecodeHtmlChars(DecodeHtmlChars(text, false), true);
}

std::string JSONFile::DecodeHtmlChars(std::string_view text, bool hexadecimal) {
    const std::string_view opening = hexadecimal ? "&#x" : "&#";
    std::string output;
    for (size_t start = text.find(opening); start != std::string_view::npos; start = text.find(opening)) {
        output += text.substr(0, start);
        text.remove_prefix(start + opening.size());
        const size_t length = AppendReference(output, text, hexadecimal ? 16 : 10);
        // An incomplete reference stays in the text as it was; the search goes on right after its
        // opening.
        if (length == 0) {
            output += opening;
        }
        text.remove_prefix(length);
    }
    return output.append(text);
}

void JSONFile::SetNestedValue(std::string_view keyPath, LooseTable& table, const Boxed& value) {
    NestedValue::Set(keyPath, table, value);
}

void JSONFile::Initialize(std::string_view filePath) {
    if (filePath.empty()) {
        return;
    }
    m_DataFilePath = filePath;
    const std::string fileName = Files::Path(filePath).stem();
    // Cuts off the suffixes of the store's copy: `shop_GooglePlay_x` and `shop` both give `shop`.
    // Without a `_`, `find` returns `npos` and the whole stem is kept.
    m_FileKey = fileName.substr(0, fileName.find('_'));

    // When nothing is found at the path, the earlier values stay, although the key and the path
    // have already changed.
    if (filePath.starts_with(RESOURCES_FILE_PATH)) {
        if (const auto resource = Assets::Load<TextAsset>(filePath)) {
            ParseData(resource->Text());
        } else {
            Deorvik::Log(LOG_TAG, "There is no configuration resource at " + m_DataFilePath);
        }
    } else if (Files::Exists(m_DataFilePath)) {
        ParseData(Files::ReadText(m_DataFilePath));
    } else {
        Log::Info("Could not Load json Data File: {}", m_DataFilePath);
    }
}

void JSONFile::ParseFromString(std::string_view json) {
    if (!json.empty()) {
        ParseData(json);
    }
}

const TablePtr& JSONFile::Values() const {
    if (!m_Values) {
        m_Values = MakeTable();
    }
    return m_Values;
}

std::string JSONFile::GetStringValue(std::string_view key, std::string_view defaultValue) const {
    const Boxed value = GetObjectValue(key, defaultValue);
    // A stored null gives an empty string, not the default.
    return value.IsNull() ? std::string() : value.As<std::string>();
}

int JSONFile::GetIntValue(std::string_view key, int defaultValue) const {
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    // Clamped before the cast, since casting a double outside the range of int is undefined: 5e9
    // gives 2147483647.
    return static_cast<int>(std::clamp(GetDoubleValue(key, defaultValue), LOWEST, HIGHEST));
}

float JSONFile::GetFloatValue(std::string_view key, float defaultValue) const {
    return static_cast<float>(GetDoubleValue(key, defaultValue));
}

double JSONFile::GetDoubleValue(std::string_view key, double defaultValue) const {
    const Boxed value = GetObjectValue(key, defaultValue);
    if (!value.IsNumber()) {
        value.ThrowInvalidCast(typeid(double));
    }
    return value.Number();
}

bool JSONFile::GetBoolValue(std::string_view key, bool defaultValue) const {
    return GetObjectValue(key, defaultValue).As<bool>();
}

Boxed JSONFile::GetObjectValue(std::string_view key, Boxed defaultValue) const {
    if (const Boxed* value = TableView(m_Values).Find(key)) {
        return *value;
    }
    return defaultValue;
}

std::vector<std::string> JSONFile::GetAllKeys() const {
    return m_Values ? m_Values->Keys() : std::vector<std::string>();
}

bool JSONFile::ContainsKey(std::string_view key) const {
    return m_Values && m_Values->Contains(key);
}

std::string JSONFile::GetHash() const {
    return GetStringValue(HASH_KEY);
}

std::optional<std::string> JSONFile::ToJson(bool sortKeysAlphabetically) const {
    return m_Values ? OrvikJsonExtensions::toJson(m_Values, sortKeysAlphabetically) : std::string();
}

std::optional<std::string> JSONFile::JSONDataFromSwrve(std::string_view) const {
    return ToJson();
}

bool JSONFile::UpdateFromSwrve(std::string_view) const {
    return false;
}

void JSONFile::ParseData(std::string_view json) {
    // Decoding covers the whole text before parsing, so `&#34;` reaches the parser as a real
    // quotation mark.
    m_Values = OrvikJsonExtensions::hashtableFromJson(DecodeChars(json));
}
