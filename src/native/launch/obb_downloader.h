#pragma once

#include <optional>
#include <string>

#include "core/singletons/singleton_component.h"

/// Finds the app's expansion files, and has the store's downloader fetch the main one when it is missing.
class OBBDownloader : public SingletonComponent<OBBDownloader> {
public:
    enum class eDOWNLOADFAILEDREASON { CANCELED, UNKNOWN, FETCHING_URL };

    Callback<> m_DownloadSucceeded;
    /// Given the name of the reason.
    Callback<const std::string&> m_DownloadFailed;

    static bool IsInitialized() { return !IsInstanceNull(); }

    /// None while the shared storage is not mounted.
    std::optional<std::string> GetExpansionFilePath() const;
    /// None unless the file exists.
    std::optional<std::string> GetMainOBBPath() const;
    std::optional<std::string> GetPatchOBBPath(const std::optional<std::string>& expansionFilePath) const;
    void DownloadOBB() const;

    // The downloader's messages.
    void DownloadCompleted() { m_DownloadSucceeded(); }
    void DownloadFailed(int reason);

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    std::optional<std::string> FindFile(const std::optional<std::string>& folder, std::string_view kind) const;

    std::string m_OBBPackage;
    int m_OBBVersion = 0;
};
