#pragma once

#include <vector>

#include "core/values/loose_table.h"
#include "engine/base/event.h"
#include "persistence/save/save_file.h"

/// {"Signed": {"Data": {...}, "Version": 2}, "Signature": "..."}, where the signature is a salted SHA-256 digest.
class SignedSaveFile : public ISaveFile {
public:
    Event<SignedSaveFile&> FileLoaded;
    Event<SignedSaveFile&> FileSaved;
    Event<SignedSaveFile&, std::string_view> KeyRemoved;
    Event<SignedSaveFile&, std::string_view> ValueSet;

    /// The file verifies only with the same `salts`.
    SignedSaveFile(std::filesystem::path filePath, std::vector<std::string> salts);

    const std::filesystem::path& FilePath() const override { return m_FilePath; }
    /// Whether what is in memory came from a verified file or was written by this object.
    bool IsTrusted() const { return m_IsTrusted; }
    int Version() const;

    /// A file that is missing or is no JSON object changes nothing. Throws InvalidSignatureException or FileError.
    void Load() override;
    /// Throws FileError.
    bool Save() override;
    std::string Seal() override;

    bool ContainsKey(std::string_view key) const override;
    float Load(std::string_view key, float defaultValue) const override;
    int Load(std::string_view key, int defaultValue) const override;
    std::string Load(std::string_view key, std::string_view defaultValue) const override;
    void Save(std::string_view key, const Boxed& value) override;
    void Remove(std::string_view key) override;
    void Clear();
    void SetSignedData(const LooseTable& data);

private:
    std::string PrepareHashInput(const TablePtr& content) const;
    std::string ComputeSignature(const TablePtr& content) const;
    void Sign();
    bool UpgradeFormat(const TablePtr& content);
    LooseTable& Data();

    std::filesystem::path m_FilePath;
    std::vector<std::string> m_Salts;
    TablePtr m_Content;
    bool m_IsTrusted = false;
};
