#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/values/loose_table.h"

/// Addresses by key, with a "DEFAULT" entry for keys that have none.
class UrlMap {
public:
    static constexpr std::string_view DEFAULT_KEY = "DEFAULT";
    static constexpr std::string_view DEFAULT_URL = "";

    UrlMap() = default;
    explicit UrlMap(const TablePtr& table) { Load(table); }
    virtual ~UrlMap() = default;

    /// Replaces all entries by those of the table that are non-empty texts.
    void Load(const TablePtr& table);
    std::optional<std::string> GetValue(std::string_view key) const;
    std::string GetUrl() const;
    std::string Url() const { return GetUrl(); }

protected:
    virtual std::string GetKey() const = 0;

private:
    std::map<std::string, std::string, std::less<>> m_UrlMap;
};

/// Keyed by the current locale's identifier.
class LocalizedUrl : public UrlMap {
public:
    using UrlMap::UrlMap;

protected:
    std::string GetKey() const override;
};

/// Keyed by the store that the game came from.
class PlatformSpecificUrl : public UrlMap {
public:
    struct Platforms {
        static constexpr std::string_view AMAZON = "AMAZON";
        static constexpr std::string_view GOOGLEPLAY = "GOOGLEPLAY";
        static constexpr std::string_view IOS = "IOS";
        static constexpr std::string_view TVOS = "TVOS";
        static constexpr std::string_view SAMSUNG = "SAMSUNG";
    };

    using UrlMap::UrlMap;

protected:
    std::string GetKey() const override { return std::string(Platforms::GOOGLEPLAY); }
};
