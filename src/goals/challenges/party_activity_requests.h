/*
 * Declares the activity requests that restrict what may be drawn. The outfit base class fixes the
 * steps of a draw and leaves its subclasses to say which outfit key a category falls under, which
 * theme an item has and which type the request item carries. The music stage class only replaces
 * the category filter.
 */
#pragma once

#include "goals/challenges/activity_request.h"

/// Asks for something that the wishing character can wear and does not wear yet. No category is forced here.
class OutfitActivityRequest : public ActivityRequest {
public:
    RequestPtr GenerateRequest(const RequestPtr& previousRequest, const std::string& requestName) override;
    /// Of the character whose request is being drawn.
    [[nodiscard]] const std::string& EntityID() const { return m_EntityID; }

protected:
    RequestItemPtr GetNewRequestItem() override;
    CategoryPtr GetRandomCategory() override;

    // The key under which the worn theme is looked up; several categories may share one.
    [[nodiscard]] virtual std::string OutfitKey(const RequestItemCategory& category) const = 0;
    // The result is compared for equality with the worn theme, so it has to use the same form of
    // id as the saved outfit.
    [[nodiscard]] virtual std::string ThemeOf(const std::string& outfitKey, const std::string& itemId) const = 0;
    // This becomes the category type of the drawn request item.
    [[nodiscard]] virtual std::string TypeOf(const RequestItemCategory& category) const = 0;

private:
    void LeaveOutWornItem(RequestItemCategory& category) const;
    [[nodiscard]] std::string WornTheme(const std::string& outfitKey) const;

    // Empty until the first GenerateRequest, and replaced by each later one.
    std::string m_EntityID;
};

class HairSalonActivityRequest : public OutfitActivityRequest {
protected:
    [[nodiscard]] bool IsUsable(const RequestItemCategory& category) const override;
    [[nodiscard]] std::string OutfitKey(const RequestItemCategory& category) const override;
    [[nodiscard]] std::string ThemeOf(const std::string& outfitKey, const std::string& itemId) const override;
    [[nodiscard]] std::string TypeOf(const RequestItemCategory& category) const override { return category.Name(); }
};

class DressUpActivityRequest : public OutfitActivityRequest {
protected:
    [[nodiscard]] bool IsUsable(const RequestItemCategory& category) const override;
    [[nodiscard]] std::string OutfitKey(const RequestItemCategory& category) const override;
    [[nodiscard]] std::string ThemeOf(const std::string& outfitKey, const std::string& itemId) const override;
    [[nodiscard]] std::string TypeOf(const RequestItemCategory& category) const override { return category.Category(); }
};

/// The tutorial shows only the piano.
class MusicStageActivityRequest : public ActivityRequest {
protected:
    [[nodiscard]] bool IsUsable(const RequestItemCategory& category) const override;
};
