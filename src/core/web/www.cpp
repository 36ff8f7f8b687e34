#include "core/web/www.h"

#include "core/web/www_transcoder.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/unicode_text.h"
#include "engine/platform/asset_bundle.h"
#include "engine/render/texture.h"

namespace OrvikStudios::Core::Compatibility::LegacyWrappers {

std::string WWW::EscapeURL(std::string_view text, const std::string& encoding) {
    return WWWTranscoder::URLEncode(text, encoding);
}

std::string WWW::UnEscapeURL(std::string_view text, const std::string& encoding) {
    const bool isEscaped = text.find_first_of("%+") != std::string_view::npos;
    return isEscaped ? WWWTranscoder::URLDecode(text, encoding) : std::string(text);
}

namespace {

std::logic_error NoSound() {
    return std::logic_error("A WWW does not decode sound: download the bytes and read them as a clip.");
}

} // namespace

std::shared_ptr<Texture> WWW::GetTextureFromURL(const std::string& url) {
    return WWW(url).texture();
}

WWW::WWW(const std::string& url, std::optional<std::string> postData, const HttpHeaders& headers) {
    InitWWW(url, std::move(postData), headers);
}

void WWW::InitWWW(const std::string& url, std::optional<std::string> postData, const HttpHeaders& headers) {
    m_Request = Http::Send({.url = url,
                            .method = postData ? "POST" : "GET",
                            .headers = WWWHeaders::Sendable(headers),
                            .body = std::move(postData)});
}

void WWW::Dispose() {
    if (const std::shared_ptr<HttpTransfer> request = std::exchange(m_Request, nullptr)) {
        request->Abort();
    }
}

float WWW::progress() const {
    if (!m_Request) {
        return 0.0f;
    }
    return m_Request->IsDone() ? 1.0f : m_Request->DownloadProgress();
}

std::optional<std::string_view> WWW::bytes() const {
    if (!m_Request || !m_Request->IsDone()) {
        return std::nullopt;
    }
    return m_Request->Response().body;
}

std::shared_ptr<Texture> WWW::texture() const {
    auto picture = std::make_shared<Texture>();
    return size() > 0 && picture->LoadImage(*bytes()) ? picture : nullptr;
}

void WWW::LoadImageIntoTexture(Texture& tex) const {
    if (size() > 0) {
        tex.LoadImage(*bytes());
    }
}

std::shared_ptr<AssetBundle> WWW::assetBundle() const {
    return size() > 0 ? AssetBundle::FromBytes(std::string(*bytes())) : nullptr;
}

std::shared_ptr<AudioClip> WWW::audioClip() const {
    throw NoSound();
}

std::shared_ptr<AudioClip> WWW::GetAudioClip(bool, bool) const {
    throw NoSound();
}

std::shared_ptr<AudioClip> WWW::GetAudioClipCompressed(bool) const {
    throw NoSound();
}

std::string WWW::text() const {
    if (!isDone()) {
        throw std::logic_error("WWW is not ready downloading yet");
    }
    if (size() == 0) {
        return {};
    }
    const std::string charset = WWWHeaders::CharsetOf(m_Request->Response().Header("CONTENT-TYPE").value_or(""));
    const std::optional<std::string> decoded = UnicodeText::Decode(*bytes(), charset);
    if (!decoded && !charset.empty()) {
        Log::Info("Unsupported encoding: '{}'", charset);
    }
    return decoded.value_or(std::string(*bytes()));
}

WWWHeaders::Table WWW::responseHeaders() const {
    if (!isDone()) {
        throw std::logic_error("WWW is not finished downloading yet");
    }
    WWWHeaders::Table table;
    if (m_Request) {
        for (const auto& [name, value] : m_Request->Response().headers) {
            table[Strings::ToUpper(name)] = value;
        }
    }
    return table;
}

} // namespace OrvikStudios::Core::Compatibility::LegacyWrappers
