#pragma once

#include "engine/scene/component.h"

#include <optional>

/// Shows the picture whose name is a base name followed by the locale. It chooses once, on creation.
class LocalizedSprite : public Component {
public:
    /// The old form of a locale is its string-table folder, such as "ES_LA"; the new one is its tag.
    static std::string GetLocalizedName(const std::string& spriteBaseName, bool useOldLocale);

    /// A given name becomes the base name.
    void Localize(std::optional<std::string> spriteName = {});
    [[nodiscard]] const std::string& SpriteBaseName() const { return m_SpriteBaseName; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { Localize(); }

private:
    std::string m_SpriteBaseName;
    std::string m_FallbackLanguage;
};

/// Also scales one language's picture to suit the shape of the screen.
class ScaledLocalizedSprite : public LocalizedSprite {
public:
    static constexpr float RATIO_CHECK_BUFFER = 0.001f;

    struct ScaleInfo {
        void Describe(Fields& fields);
        [[nodiscard]] float Ratio() const { return ScreenSize.y > 0.0f ? ScreenSize.x / ScreenSize.y : 0.0f; }

        std::string SpriteID;
        Vector2 ScreenSize;
        float ScaleX = 1.0f;
        float ScaleY = 1.0f;
    };

    void ScaleLocalizedSprite();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::vector<ScaleInfo> m_ScaleInfo;
};

/// For pictures that exist only in English, French and Spanish.
class CustomLocalizedSprite : public Component {
public:
    static constexpr std::string_view DEFAULT_LOCALE = "EN";

    void Localize();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { Localize(); }

private:
    [[nodiscard]] std::string LanguageSuffix() const;

    std::string m_SpriteBaseName;
    std::string m_SpriteDefaultLang;
};
