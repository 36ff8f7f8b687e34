/*
 * Describes an atlas as one list of sprite names and several resolutions, each with its own
 * dictionary from name to record. The list gives sprites their ids, and the dictionaries give them
 * their geometry and material at one scale. Callers reach records through the resolution that
 * suits the screen, or through the default at the end of the list.
 */
#pragma once

#include "engine/assets/asset.h"
#include "flow/presentation/sprites/orvik_sprite_dictionary.h"
#include "flow/presentation/sprites/sprite_data.h"

#include <optional>

class AssetBundle;

using DictionaryStringSpriteData = OrvikSpriteDictionary<std::string, SpriteData>;

/// An atlas's sprites at one pixel density.
class AtlasDataResolution {
public:
    explicit AtlasDataResolution(float scale = 1.0f) : m_Scale(scale) {}

    [[nodiscard]] float Scale() const { return m_Scale; }
    void SetScale(float scale) { m_Scale = scale; }
    [[nodiscard]] const DictionaryStringSpriteData& SpriteDataList() const { return m_SpriteDataList; }
    // Empties the records but keeps the scale.
    void ClearData() { m_SpriteDataList.Clear(); }
    [[nodiscard]] std::string ToString() const;

    void Describe(Fields& fields);

private:
    float m_Scale;
    DictionaryStringSpriteData m_SpriteDataList;
};

/// The record of one atlas. A sprite's id is the index of its name.
class OrvikSpriteAtlasData : public Asset {
public:
    using LegacyList = std::vector<Orvik::Sprites::Legacy::LegacySpriteData>;

    // Lies outside the valid indices, and is also what GetCurrentResolutionIndex returns when
    // there are no resolutions.
    static constexpr int INVALID_RESOLITION_INDEX = -1;

    [[nodiscard]] const std::string& AtlasName() const { return m_AtlasName; }
    void SetAtlasName(std::string name) { m_AtlasName = std::move(name); }
    [[nodiscard]] const std::string& CreatedVersion() const { return m_CreatedVersion; }
    [[nodiscard]] const std::string& GeneratedVersion() const { return m_GeneratedVersion; }

    /// Where its materials come from; null for the game's own resources.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& SourceBundle() const { return m_SourceBundle; }
    void SetSourceBundle(std::shared_ptr<AssetBundle> bundle) { m_SourceBundle = std::move(bundle); }

    [[nodiscard]] const std::vector<std::string>& Sprites() const { return m_Sprites; }
    [[nodiscard]] int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    [[nodiscard]] std::optional<int> FindSpriteId(std::string_view name) const;
    /// For those who name a sprite in content: throws when the atlas has none of that name.
    void RequireSprite(std::string_view name) const;

    /// Highest scale first; the last is the default.
    [[nodiscard]] const std::vector<AtlasDataResolution>& Resolutions() const { return m_Resolutions; }
    [[nodiscard]] virtual int GetCurrentResolutionIndex() const;
    [[nodiscard]] virtual std::span<const SpriteData> GetCurrentResolutionSpriteDatas() const;
    // Goes through the virtual call, so an override of it changes this list as well.
    [[nodiscard]] std::span<const SpriteData> SpriteDataList() const { return GetCurrentResolutionSpriteDatas(); }
    // Not const, because the first call stores the resolution it chose.
    [[nodiscard]] virtual SpriteData GetCurrentResolutionSpriteDataByIndex(int index);
    // Reads from the default resolution, whatever the screen.
    [[nodiscard]] SpriteData GetSpriteDataByIndex(int index) const;
    [[nodiscard]] SpriteData GetSpriteDataByIndex(int resolution, int index) const;

    // A separate list in the older form. The lookups by id and by name do not read it.
    [[nodiscard]] const LegacyList& LegacySpriteDataList() const { return m_SpriteDataList; }
    void SetLegacySpriteDataList(LegacyList list) { m_SpriteDataList = std::move(list); }

    void Describe(Fields& fields) override;

private:
    // The searches start at the back and stop at the first scale finer than the screen, so an
    // entry out of order would hide those before it.
    std::vector<AtlasDataResolution> m_Resolutions;
    // Order matters: sprites stored by index take their name from here, so moving an entry changes
    // which sprite they show.
    std::vector<std::string> m_Sprites;
    std::string m_AtlasName;
    // Left out of Describe, as is the bundle below, so neither is among the described fields.
    int m_CurrentResolutionIndex = INVALID_RESOLITION_INDEX;
    std::shared_ptr<AssetBundle> m_SourceBundle;
    std::string m_CreatedVersion;
    std::string m_GeneratedVersion;
    LegacyList m_SpriteDataList;
};

using AtlasPtr = std::shared_ptr<OrvikSpriteAtlasData>;
