#pragma once

#include "engine/math/vectors.h"
#include "localization/locales/locale.h"

#include <memory>
#include <vector>

class Fields;
class Font;

/// A font that stands in for the design fonts in some locales.
class LocalizedFont {
public:
    LocalizedFont() = default;
    /// Throws `std::invalid_argument` without a font.
    LocalizedFont(std::shared_ptr<Font> font, std::vector<Locale> locales);

    void Describe(Fields& fields);
    void OnBeforeStore();

    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }
    /// Added to the position of an in-scene text.
    Vector3 Offset() const { return m_Offset; }
    void SetOffset(Vector3 offset) { m_Offset = offset; }
    /// Multiplies the character size of an in-scene text.
    float Scale() const { return m_Scale; }
    void SetScale(float scale) { m_Scale = scale; }
    const std::vector<Locale>& Locales() const { return m_Locales; }
    /// Empty stands for every font.
    const std::vector<std::shared_ptr<Font>>& ReplacedFonts() const { return m_ReplacedFonts; }
    bool Replaces(const Font* font) const;

private:
    std::string GetName() const;

    std::string m_Name;
    std::shared_ptr<Font> m_Font;
    Vector3 m_Offset{1.0f, 1.0f, 1.0f};
    float m_Scale = 1.0f;
    std::vector<Locale> m_Locales;
    std::vector<std::shared_ptr<Font>> m_ReplacedFonts;
};
