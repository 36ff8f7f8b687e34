/*
 * Supplies voice clips from an asset bundle chosen by the current locale and its fallbacks.
 * GetAudioClip asks CurrentBundle for the shared bundle, which is opened on first need and
 * replaced when the first locale of the chain changes. Each line then keeps its clip until that
 * bundle is no longer the one it came from.
 */
#include "audio/voiceovers/asset_bundle_voiceover.h"

#include "audio/audio_manager.h"
#include "audio/voiceovers/voice_over_initializer.h"
#include "core/extensions/path_helper.h"
#include "engine/base/strings.h"
#include "engine/platform/asset_bundle.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

namespace OrvikStudios::Voiceovers {

namespace {

using Initialization::AssetBundleSettings;
using Initialization::VoiceOverSettings;

struct OpenBundle {
    std::shared_ptr<AssetBundle> m_AssetBundle;
    std::string m_LocaleID;
};

/// For each locale in turn, a downloaded bundle before a shipped one.
std::optional<Files::Path> FindBundle(const AssetBundleSettings& settings, const std::vector<std::string>& localeIDs) {
    const std::string platform = PlatformDirectoryResolver::GetPlatformName(ePlatformKind::LinuxPlayer);
    const Files::Path folder = Files::Path(settings.RelativePath()) / platform;
    const std::string extension = settings.FileExtension().empty() ? "" : "." + settings.FileExtension();
    // Locale outranks place: a shipped bundle for the first locale wins over a downloaded one for
    // the second. With base name vo, locale es-419 and extension bundle the file is
    // vo.es-419.bundle.
    for (const std::string& localeID : localeIDs) {
        const Files::Path file = folder / fmt::format("{}.{}{}", settings.BaseFileName(), localeID, extension);
        if (Files::Exists(Folders::PersistentData() / file)) {
            return Folders::PersistentData() / file;
        }
        if (AssetBundleVoiceover::FileExistsInStreamingAssets(Folders::StreamingAssets() / file)) {
            return Folders::StreamingAssets() / file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<AssetBundle> CurrentBundle() {
    const std::vector<std::string> chain = AudioManager::GetFallbackLocaleIdentifiers();
    const std::string localeID = chain.empty() ? "" : chain.front();
    OpenBundle& open = PerApp<OpenBundle>::Get();
    // The exchange stands first so that the new locale is recorded even when no bundle is open.
    // The slot is emptied before Unload, and the search below then starts afresh.
    if (std::exchange(open.m_LocaleID, localeID) != localeID && open.m_AssetBundle) {
        std::exchange(open.m_AssetBundle, nullptr)->Unload();
    }
    if (open.m_AssetBundle || FrameworkSettings::IsInstanceNull()) {
        return open.m_AssetBundle;
    }
    // If nothing is found the slot stays empty and the next call searches again, so a bundle
    // downloaded meanwhile is picked up.
    if (const auto settings = FrameworkSettings::Instance()->Get<VoiceOverSettings>()) {
        if (const auto path = FindBundle(settings->GetAssetBundleSettings(), chain)) {
            open.m_AssetBundle = AssetBundle::Open(*path);
        }
    }
    return open.m_AssetBundle;
}

} // namespace

void AssetBundleVoiceover::Describe(Fields& fields) {
    VoiceoverResource::Describe(fields);
    fields.Add("m_AudioClipName", m_AudioClipName);
}

bool AssetBundleVoiceover::FileExistsInStreamingAssets(const std::string& uri) {
    return Files::Exists(uri);
}

// The two special cases must precede the general rule, which would turn ES_LA into es-la; EN_US
// becomes en-us.
std::string AssetBundleVoiceover::ConvertLegacyLocaleID(std::string_view localeID) {
    if (Strings::EqualsIgnoringCase(localeID, "ES_LA")) {
        return "es-419";
    }
    if (Strings::EqualsIgnoringCase(localeID, "PT_BR")) {
        return "pt";
    }
    return Strings::Replace(Strings::ToLower(localeID), "_", "-");
}

AudioClipPtr AssetBundleVoiceover::GetAudioClip() {
    const std::shared_ptr<AssetBundle> bundle = CurrentBundle();
    if (!bundle) {
        // The weak pointer notices a replaced bundle without keeping the old one alive; once
        // expired it locks to null, which differs from the open bundle and forces a reload.
        m_AudioClip = nullptr;
    } else if (!m_AudioClip || m_BundleOfClip.lock() != bundle) {
        m_AudioClip = bundle->Load<AudioClip>(m_AudioClipName.empty() ? Name() : m_AudioClipName);
        m_BundleOfClip = bundle;
    }
    return m_AudioClip;
}

void AssetBundleVoiceover::OnEnded() {
    // Only the samples are released; the clip object stays cached for the next request.
    if (m_AudioClip) {
        m_AudioClip->ReleaseSamples();
    }
}

} // namespace OrvikStudios::Voiceovers
