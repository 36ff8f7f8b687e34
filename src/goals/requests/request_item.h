#pragma once

#include "core/values/loose_table.h"

/// One thing that a character wishes for.
class RequestItem {
public:
    RequestItem(std::string type, std::string value);
    RequestItem(std::string type, std::string value, std::string itemPath, bool usesTemplate, int positionIndex,
                std::string categoryType);
    /// Throws for a value that does not read.
    explicit RequestItem(const LooseTable& saved) { BuildInstanceFromTable(saved); }

    /// The name of its category, which is also the type of the step that serves it.
    [[nodiscard]] const std::string& RequestType() const { return m_RequestType; }
    [[nodiscard]] const std::string& RequestValue() const { return m_RequestValue; }
    /// The folder of its template, or else the atlas of its sprite.
    [[nodiscard]] const std::string& ItemPath() const { return m_ItemPath; }
    [[nodiscard]] bool UsesTemplate() const { return m_UsesTemplate; }
    [[nodiscard]] int PositionIndex() const { return m_PositionIndex; }
    /// Never saved.
    [[nodiscard]] const std::string& CategoryType() const { return m_CategoryType; }

    [[nodiscard]] bool IsAccomplished() const { return m_IsAccomplished; }
    void SetIsAccomplished(bool isAccomplished) { m_IsAccomplished = isAccomplished; }
    void Reset() { m_IsAccomplished = false; }

    /// Adds its saved form under its value.
    void RetrieveTable(LooseTable& table) const;

private:
    void BuildInstanceFromTable(const LooseTable& saved);

    std::string m_RequestType;
    std::string m_RequestValue;
    std::string m_ItemPath;
    bool m_UsesTemplate = false;
    int m_PositionIndex = -1;
    std::string m_CategoryType;
    bool m_IsAccomplished = false;
};

/// Shared, because trays and views go on watching an item after its request has been replaced.
using RequestItemPtr = std::shared_ptr<RequestItem>;
using RequestItemList = std::vector<RequestItemPtr>;
