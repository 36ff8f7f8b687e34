/*
 * Keeps the order of a sheet and the sheet name stored in its stickers in step: adding puts a
 * sticker first and writes the name, removing clears the name again.
 */
#include "activities_creative/stickers/sticker.h"

#include "engine/scene/fields.h"

#include <algorithm>

void Sticker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("SheetName", m_SheetName);
}

std::string Sticker::SheetName() const {
    return m_SheetName.empty() ? DEFAULT_SHEET_NAME : m_SheetName;
}

void StickerSheet::AddSticker(Sticker& sticker) {
    // Erasing first makes a second add a move to the front: with A, B, C on the sheet, adding C
    // gives C, A, B.
    std::erase_if(m_Stickers, [&sticker](const Ref<Sticker>& kept) { return kept == &sticker; });
    m_Stickers.insert(m_Stickers.begin(), Ref<Sticker>(&sticker));
    sticker.SetSheetName(m_Name);
}

void StickerSheet::RemoveSticker(Sticker& sticker) {
    sticker.SetSheetName({});
    std::erase_if(m_Stickers, [&sticker](const Ref<Sticker>& kept) { return kept == &sticker; });
}

bool StickerSheet::Contains(const Sticker& sticker) const {
    return std::ranges::any_of(m_Stickers, [&sticker](const Ref<Sticker>& kept) { return kept == &sticker; });
}
