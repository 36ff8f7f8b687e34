/*
 * Keeps named values in a nested table and stores a salted digest beside them. The keyed Save,
 * Remove and SetSignedData change only the table in memory; the keyless Save signs it and writes
 * it out, while Seal signs it and returns the text. The keyless Load reads a table, computes its
 * digest again and takes the table over when the two agree or UpgradeFormat accepts it. All this
 * depends on PrepareHashInput giving the same text before writing and after reading, which is why
 * AsStored adjusts values on their way in.
 */
#include "persistence/save/signed_save_file.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/extensions/hashtable_extensions.h"
#include "core/json/orvik_json.h"
#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "persistence/save/invalid_signature_exception.h"
#include "persistence/save/save_manager_settings.h"

using HashtableExtensions::GetValue;

namespace {

constexpr const char* SIGNATURE_KEY = "Signature";
constexpr const char* SIGNED_KEY = "Signed";
constexpr const char* DATA_KEY = "Data";
constexpr const char* VERSION_KEY = "Version";
constexpr int CURRENT_VERSION = 2;
constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";

TablePtr GetSigned(const TablePtr& content) {
    return GetValue<TablePtr>(content, SIGNED_KEY);
}

TablePtr GetSignedDataHashtable(const TablePtr& content) {
    return GetValue<TablePtr>(GetSigned(content), DATA_KEY);
}

std::optional<std::string> GetSignedDataJson(const TablePtr& content) {
    const TablePtr data = GetSignedDataHashtable(content);
    return data ? OrvikJson::jsonEncode(data) : std::nullopt;
}

// Gives -1 when there is no signed part; that is no format number, so UpgradeFormat turns such
// content down.
int GetVersion(const TablePtr& content) {
    const TablePtr signedPart = GetSigned(content);
    return signedPart ? GetValue<int>(signedPart, VERSION_KEY) : -1;
}

// Gives the decoded digest, ready to compare with ComputeSignature. Empty text gives nullopt,
// which equals no string, so it fails the check in Load.
std::optional<std::string> GetEmbeddedSignature(const TablePtr& content) {
    const auto text = GetValue<std::string>(content, SIGNATURE_KEY);
    return text.empty() ? std::nullopt : Encoding::FromBase64(text);
}

/// Without regard to case; of two keys that differ only in case, the lower-case one first.
bool ComesFirst(const std::string& a, const std::string& b) {
    // For "coins" and "Coins" the folded texts are equal, so a > b decides: 'c' (99) is above 'C'
    // (67) and "coins" comes first. Without this tie-break the order of such a pair, and with it
    // the digest, could vary.
    const int order = Strings::ToLower(a).compare(Strings::ToLower(b));
    return order != 0 ? order < 0 : a > b;
}

/// Integers and whole doubles give the same text, so the digest survives writing and reading.
std::string HashText(const Boxed& value) {
    return value.IsNumber() ? Invariant::ToRoundTripString(value.Number()) : value.ToString();
}

/// What the value will be once it has been written and read again.
Boxed AsStored(const Boxed& value) {
    if (value.GetKind() != Boxed::Kind::REAL) {
        return value;
    }
    // JSON has no form for infinity or NaN, so they are replaced before signing; otherwise the
    // digest would cover a value that the file cannot give back.
    return std::isfinite(value.Number()) ? Boxed(value.Number()) : Boxed();
}

// Gives null for a missing file, which Load takes as nothing to do. Errors in reading or decoding
// come out as a FileError that names the path.
TablePtr ReadContentFromFile(const Files::Path& path) {
    try {
        return Files::Exists(path) ? OrvikJson::jsonDecode(Files::ReadText(path)).Table() : nullptr;
    } catch (const std::exception& error) {
        throw FileError(fmt::format("Failed to read content from file (\"{0}\"): {1}", path.string(), error.what()));
    }
}

FileError WriteFailure(const Files::Path& path, const std::exception& error) {
    return FileError(fmt::format("Failed to write content to file (\"{0}\"): {1}", path.string(), error.what()));
}

/// What the file holds for the content.
std::string ContentText(const TablePtr& content) {
    const std::optional<std::string> json = OrvikJson::jsonEncode(content);
    if (!json) {
        throw FileError("A value has no JSON form.");
    }
    // The mark plays no part in the digest, which is taken over keys and values and not over this
    // text.
    return BYTE_ORDER_MARK + *json;
}

void WriteContentToFile(const Files::Path& path, const TablePtr& content) {
    try {
        Files::Write(path, ContentText(content));
    } catch (const std::exception& error) {
        throw WriteFailure(path, error);
    }
}

} // namespace

// Starts with an empty data table at the current version, so values can be set and saved without
// loading a file first. The salts are joined in the order given, so their order counts as well as
// their text.
SignedSaveFile::SignedSaveFile(std::filesystem::path filePath, std::vector<std::string> salts)
    : m_FilePath(std::move(filePath)),
      m_Salts(std::move(salts)),
      m_Content(MakeTable({{SIGNED_KEY, MakeTable({{DATA_KEY, MakeTable()}, {VERSION_KEY, CURRENT_VERSION}})}})) {}

int SignedSaveFile::Version() const {
    return GetVersion(m_Content);
}

void SignedSaveFile::Load() {
    const TablePtr content = ReadContentFromFile(m_FilePath);
    if (!content) {
        return;
    }
    // Computed from the content just read and not from m_Content, so a file that is turned down
    // leaves the values in memory as they were.
    const std::string signature = ComputeSignature(content);
    m_IsTrusted = GetEmbeddedSignature(content) == signature;
    if (m_IsTrusted) {
        m_Content = content;
        FileLoaded.Raise(*this);
    } else if (!UpgradeFormat(content)) {
        throw InvalidSignatureException(signature, GetEmbeddedSignature(content), GetSignedDataJson(content));
    }
}

bool SignedSaveFile::Save() {
    // Cleared first, so that an exception from signing or writing leaves the object untrusted.
    // Failure shows only as an exception, since every normal return gives true.
    m_IsTrusted = false;
    Sign();
    WriteContentToFile(m_FilePath, m_Content);
    m_IsTrusted = true;
    FileSaved.Raise(*this);
    return true;
}

// Signs as the keyless Save does but leaves the writing to the caller, so FileSaved is not raised.
std::string SignedSaveFile::Seal() {
    m_IsTrusted = false;
    Sign();
    std::string text;
    try {
        text = ContentText(m_Content);
    } catch (const std::exception& error) {
        throw WriteFailure(m_FilePath, error);
    }
    m_IsTrusted = true;
    return text;
}

// The signature lies beside the signed part, outside what PrepareHashInput reads, so an old one
// does not affect the new one. It has to run after the last change to the data, as a later keyed
// Save does not renew it.
void SignedSaveFile::Sign() {
    m_Content->Set(SIGNATURE_KEY, Encoding::ToBase64(ComputeSignature(m_Content)));
}

bool SignedSaveFile::ContainsKey(std::string_view key) const {
    const TablePtr data = GetSignedDataHashtable(m_Content);
    return data && data->Contains(key);
}

float SignedSaveFile::Load(std::string_view key, float defaultValue) const {
    return GetValue<float>(GetSignedDataHashtable(m_Content), key, defaultValue);
}

int SignedSaveFile::Load(std::string_view key, int defaultValue) const {
    return GetValue<int>(GetSignedDataHashtable(m_Content), key, defaultValue);
}

std::string SignedSaveFile::Load(std::string_view key, std::string_view defaultValue) const {
    return GetValue<std::string>(GetSignedDataHashtable(m_Content), key, std::string(defaultValue));
}

void SignedSaveFile::Save(std::string_view key, const Boxed& value) {
    Data().Set(key, AsStored(value));
    ValueSet.Raise(*this, key);
}

void SignedSaveFile::Remove(std::string_view key) {
    if (Data().Remove(key)) {
        KeyRemoved.Raise(*this, key);
    }
}

void SignedSaveFile::Clear() {
    Data().clear();
}

// Replaces all entries but keeps the version, and raises neither KeyRemoved nor ValueSet.
void SignedSaveFile::SetSignedData(const LooseTable& data) {
    Clear();
    for (const auto& [key, value] : data) {
        Data().Set(key, AsStored(value));
    }
}

// Joins the prefix, version, sorted entries, salts and suffix. With version 2 and the keys b and
// A, the middle is 2, A, the text of A's value, b, the text of b's value. A change to any of these
// parts, or to their order, means that files signed before no longer match.
std::string SignedSaveFile::PrepareHashInput(const TablePtr& content) const {
    const auto settings = SaveManagerSettings::Current();
    std::string input = settings->SignedFileSalts().prefix;
    if (GetSigned(content)) {
        input += std::to_string(GetVersion(content));
    }
    if (const TablePtr data = GetSignedDataHashtable(content)) {
        std::vector<std::string> keys = data->Keys();
        std::ranges::sort(keys, ComesFirst);
        for (const std::string& key : keys) {
            input += key + HashText(data->Get(key));
        }
    }
    return input + Strings::Join(m_Salts, "") + settings->SignedFileSalts().suffix;
}

std::string SignedSaveFile::ComputeSignature(const TablePtr& content) const {
    return Crypto::Sha256(PrepareHashInput(content));
}

bool SignedSaveFile::UpgradeFormat(const TablePtr& content) {
    // Version 1 signed numbers in a form that reading does not give back, so its mismatch proves nothing.
    const TablePtr data = GetSignedDataHashtable(content);
    const auto holdsNumber = [](const auto& entry) { return entry.second.IsNumber(); };
    if (GetVersion(content) != 1 || !data || std::none_of(data->begin(), data->end(), holdsNumber)) {
        return false;
    }
    m_Content = content;
    // The version is part of the digest input, so it has to change before Save signs. Both
    // pointers lead to the same table here, so the change reaches the file.
    GetSigned(content)->Set(VERSION_KEY, CURRENT_VERSION);
    return Save();
}

// Content taken from a file may lack the data table; a fresh signed part at the current version
// then takes its place, so there is a table to refer to. The const readers use
// GetSignedDataHashtable instead, which adds nothing.
LooseTable& SignedSaveFile::Data() {
    if (!GetSignedDataHashtable(m_Content)) {
        m_Content->Set(SIGNED_KEY, MakeTable({{DATA_KEY, MakeTable()}, {VERSION_KEY, CURRENT_VERSION}}));
    }
    return *GetSignedDataHashtable(m_Content);
}
