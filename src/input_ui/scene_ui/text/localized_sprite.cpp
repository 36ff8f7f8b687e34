/*
 * Chooses pictures by joining a base name and a language part. LocalizedSprite tries several names
 * against the sprite's atlas, and its scaled variant then sets a scale for the camera's aspect
 * ratio. CustomLocalizedSprite instead reduces the locale to a few suffixes and does not consult
 * the atlas.
 */
#include "input_ui/scene_ui/text/localized_sprite.h"

#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "localization/i_localization_service.h"
#include "localization/text/content_providers.h"

#include <algorithm>

namespace {

std::optional<Locale> CurrentLocale() {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    return localization != nullptr ? localization->GetLocale() : std::nullopt;
}

// With no atlas data a name does not count as missing, so the first one tried is kept.
bool IsMissing(const OrvikSprite& sprite, const std::string& name) {
    return sprite.AtlasData() && !sprite.AtlasData()->FindSpriteId(name);
}

} // namespace

void LocalizedSprite::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_SpriteBaseName", m_SpriteBaseName);
    fields.Add("m_FallbackLanguage", m_FallbackLanguage);
}

std::string LocalizedSprite::GetLocalizedName(const std::string& spriteBaseName, bool useOldLocale) {
    const std::optional<Locale> locale = CurrentLocale();
    // Without a service or a locale the bare base name is the result, in either form.
    if (!locale) {
        return spriteBaseName;
    }
    return spriteBaseName + (useOldLocale ? XmlContentProvider::GetOrvikLocaleID(*locale) : locale->ID());
}

void LocalizedSprite::Localize(std::optional<std::string> spriteName) {
    if (spriteName) {
        m_SpriteBaseName = std::move(*spriteName);
    }
    auto* sprite = GetComponent<OrvikSprite>();
    if (sprite == nullptr || m_SpriteBaseName.empty()) {
        return;
    }
    // The old form comes first, then the tag, then the fallback language. The last name is not
    // checked but goes to the sprite as it is. With base "Title_" and folder "ES_LA" the first try
    // is "Title_ES_LA".
    std::string name = GetLocalizedName(m_SpriteBaseName, true);
    if (IsMissing(*sprite, name)) {
        name = GetLocalizedName(m_SpriteBaseName, false);
    }
    if (IsMissing(*sprite, name) && !m_FallbackLanguage.empty()) {
        name = m_SpriteBaseName + m_FallbackLanguage;
    }
    sprite->SwitchSprite(name);
}

void ScaledLocalizedSprite::ScaleInfo::Describe(Fields& fields) {
    fields.Add("SpriteID", SpriteID);
    fields.Add("ScreenSize", ScreenSize);
    fields.Add("ScaleX", ScaleX);
    fields.Add("ScaleY", ScaleY);
}

void ScaledLocalizedSprite::Describe(Fields& fields) {
    LocalizedSprite::Describe(fields);
    fields.Add("m_ScaleInfo", m_ScaleInfo);
}

void ScaledLocalizedSprite::OnCreate() {
    // Has to come first: the scale depends on the sprite that this call selects.
    LocalizedSprite::OnCreate();
    ScaleLocalizedSprite();
}

void ScaledLocalizedSprite::ScaleLocalizedSprite() {
    const Camera* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance().MainCamera();
    const auto* sprite = GetComponent<OrvikSprite>();
    if (camera == nullptr || sprite == nullptr) {
        return;
    }
    // The search runs from the back, so of several entries with the same ratio the last one
    // counts. A screen size of 1920 by 1080 gives 1.7778, which an aspect of 1.7775 matches within
    // the buffer.
    const auto chosen = std::find_if(m_ScaleInfo.rbegin(), m_ScaleInfo.rend(), [camera](const ScaleInfo& info) {
        return std::abs(camera->Aspect() - info.Ratio()) < RATIO_CHECK_BUFFER;
    });
    // The scale stays untouched unless the chosen entry also names the sprite now shown.
    if (chosen != m_ScaleInfo.rend() && chosen->SpriteID == sprite->CurrentSprite()) {
        GetTransform().SetLocalScale({chosen->ScaleX, chosen->ScaleY, 1.0f});
    }
}

void CustomLocalizedSprite::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_SpriteBaseName", m_SpriteBaseName);
    fields.Add("m_SpriteDefaultLang", m_SpriteDefaultLang);
}

void CustomLocalizedSprite::Localize() {
    if (auto* sprite = GetComponent<OrvikSprite>()) {
        sprite->SwitchSprite(m_SpriteBaseName + LanguageSuffix());
    }
}

std::string CustomLocalizedSprite::LanguageSuffix() const {
    const std::optional<Locale> locale = CurrentLocale();
    // Upper case makes the comparison ignore the case of the tag, and a missing locale counts as
    // English.
    const std::string code = Strings::ToUpper(locale ? locale->ID() : DEFAULT_LOCALE);
    if (code == "FR" || code == "FR-CA") {
        return "FR";
    }
    if (code == "ES" || code == "ES-419") {
        return "ES";
    }
    // Whole codes are compared: "fr-CA" gives "FR" and "en" gives "EN", but "en-GB" and "de" both
    // get the default language.
    return code == DEFAULT_LOCALE ? code : m_SpriteDefaultLang;
}
