#pragma once

#include "core/web/www_headers.h"
#include "engine/platform/app_info.h"

class AssetBundle;
class AudioClip;
class Texture;

namespace OrvikStudios::Core::Compatibility {

namespace Application {

inline constexpr std::string_view identifier = AppInfo::IDENTIFIER;

inline std::string GetIdentifier() {
    return std::string(identifier);
}

} // namespace Application

namespace LegacyWrappers {

/// How soon a download wants its bytes; every download here runs alike.
enum class eThreadPriority { LOW, BELOW_NORMAL, NORMAL, HIGH };

/// A download as one object: making it starts the request, and its owner polls it or awaits it in a routine. A request
/// that failed is done too, and has an `error`.
class WWW {
public:
    static std::string EscapeURL(std::string_view text, const std::string& encoding = "UTF-8");
    static std::string UnEscapeURL(std::string_view text, const std::string& encoding = "UTF-8");
    /// There is no cache: it always downloads.
    static WWW LoadFromCacheOrDownload(const std::string& url, int version = 0, uint32_t crc = 0) { return WWW(url); }
    /// Starts a download and gives its picture at once, which is none while it runs.
    [[deprecated("await a WWW and read its texture")]] static std::shared_ptr<Texture>
    GetTextureFromURL(const std::string& url);
    [[deprecated("construct a WWW")]] static std::optional<std::string> GetURL(const std::string&) { return {}; }

    /// A POST when there is data, even empty; else a GET. See `WWWHeaders::Sendable` for the headers.
    explicit WWW(const std::string& url, std::optional<std::string> postData = {}, const HttpHeaders& headers = {});
    /// Starts another request; the earlier one runs on.
    void InitWWW(const std::string& url, std::optional<std::string> postData, const HttpHeaders& headers);
    /// Aborts the request and forgets it.
    void Dispose();

    bool isDone() const { return !m_Request || m_Request->IsDone(); }
    bool IsDone() const { return isDone(); }
    std::string url() const { return m_Request ? m_Request->Url() : std::string(); }
    std::string error() const { return m_Request ? m_Request->Response().error : std::string(); }
    float progress() const;
    float uploadProgress() const { return m_Request ? m_Request->UploadProgress() : 0.0f; }
    int bytesDownloaded() const { return m_Request ? static_cast<int>(m_Request->DownloadedBytes()) : 0; }

    // Nothing while the request is in progress.
    std::optional<std::string_view> bytes() const;
    int size() const { return static_cast<int>(bytes().value_or("").size()); }
    std::shared_ptr<Texture> texture() const;
    /// Drawing never reads a picture's pixels back, so this is `texture()`.
    std::shared_ptr<Texture> textureNonReadable() const { return texture(); }
    void LoadImageIntoTexture(Texture& tex) const;
    std::shared_ptr<AssetBundle> assetBundle() const;
    eThreadPriority threadPriority() const { return m_ThreadPriority; }
    void SetThreadPriority(eThreadPriority priority) { m_ThreadPriority = priority; }

    // Sound is not decoded from downloads: these throw std::logic_error.
    std::shared_ptr<AudioClip> audioClip() const;
    std::shared_ptr<AudioClip> GetAudioClip(bool threeD, bool stream = false) const;
    std::shared_ptr<AudioClip> GetAudioClipCompressed(bool threeD = false) const;
    std::shared_ptr<AudioClip> oggVorbis() const { return nullptr; }

    // These throw while the request is in progress.
    /// Decoded from the response's character set.
    std::string text() const;
    std::string data() const { return text(); }
    WWWHeaders::Table responseHeaders() const;

private:
    std::shared_ptr<HttpTransfer> m_Request;
    eThreadPriority m_ThreadPriority = eThreadPriority::NORMAL;
};

} // namespace LegacyWrappers
} // namespace OrvikStudios::Core::Compatibility
