#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

/// An item of a tray or a request, and the theme that shows it on the character sheets.
struct ItemTheme {
    std::string_view itemId;
    std::string_view themeId;
};

/// A look-up that misses gives its key back.
namespace ThemeTable {

inline std::string ThemeOf(std::span<const ItemTheme> table, std::string_view itemId) {
    const auto row = std::ranges::find(table, itemId, &ItemTheme::itemId);
    return std::string(row != table.end() ? row->themeId : itemId);
}

inline std::string ItemOf(std::span<const ItemTheme> table, std::string_view themeId) {
    const auto row = std::ranges::find(table, themeId, &ItemTheme::themeId);
    return std::string(row != table.end() ? row->itemId : themeId);
}

} // namespace ThemeTable
