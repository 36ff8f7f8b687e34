#pragma once

#include "engine/scene/component.h"

/// What makes an object a sticker of the stage: the sheet it belongs to.
class Sticker : public Component {
public:
    static constexpr const char* DEFAULT_SHEET_NAME = "DefaultSheet";

    void Describe(Fields& fields) override;

    /// "DefaultSheet" while it has none.
    [[nodiscard]] std::string SheetName() const;
    void SetSheetName(std::string sheetName) { m_SheetName = std::move(sheetName); }

private:
    std::string m_SheetName;
};

/// The stickers of one sheet, the front-most (the newest or last touched) first.
class StickerSheet {
public:
    explicit StickerSheet(std::string name) : m_Name(std::move(name)) {}

    void AddSticker(Sticker& sticker);
    void RemoveSticker(Sticker& sticker);
    [[nodiscard]] bool Contains(const Sticker& sticker) const;

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::vector<Ref<Sticker>>& Stickers() const { return m_Stickers; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_Stickers.size()); }

private:
    std::string m_Name;
    std::vector<Ref<Sticker>> m_Stickers;
};

/// Marks the bin of a sticker scene; a sticker let go over it is deleted.
class StickerDeletionArea : public Component {};
