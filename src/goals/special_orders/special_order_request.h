#pragma once

#include <string>

class RecipeStep;

/// One item that a friend's order asks for: met once any step of the running recipe has added it.
class SpecialOrderRequest {
public:
    /// Met as soon as a recipe is loaded.
    static constexpr const char* RECIPE_REQUEST_TYPE = "Recipe";

    SpecialOrderRequest(std::string requestType, std::string requestValue, std::string iconPath, int positionIndex = 0)
        : m_RequestType(std::move(requestType)),
          m_RequestValue(std::move(requestValue)),
          m_IconPath(std::move(iconPath)),
          m_PositionIndex(positionIndex) {}

    [[nodiscard]] const std::string& RequestType() const { return m_RequestType; }
    [[nodiscard]] const std::string& RequestValue() const { return m_RequestValue; }
    [[nodiscard]] const std::string& IconPath() const { return m_IconPath; }
    [[nodiscard]] int PositionIndex() const { return m_PositionIndex; }
    [[nodiscard]] bool IsAccomplished() const { return m_IsAccomplished; }

    void UpdateRequestAccomplishment();
    /// Open, and of the step's type.
    [[nodiscard]] bool IsRequestAccomplishable(const RecipeStep* step) const;
    [[nodiscard]] bool IsRequestAccomplished(const RecipeStep* step) const;
    void Reset() { m_IsAccomplished = false; }
    [[nodiscard]] std::string GetText() const;

private:
    std::string m_RequestType;
    std::string m_RequestValue;
    std::string m_IconPath;
    int m_PositionIndex = 0;
    bool m_IsAccomplished = false;
};
