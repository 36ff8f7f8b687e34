#pragma once

#include "recipe_engine/recipes/recipe_step.h"

#include <typeinfo>

/// Tray items put on the scene's anchors of one type.
class AddToAnchorsRecipeStep : public RecipeStep {
public:
    static constexpr const char* ANCHOR_TYPE_TAG = "anchorType";
    static constexpr const char* ITEM_TYPE_TAG = "itemType";
    static constexpr const char* RECIPE_MANAGER_TYPE_TAG = "addToRecipeManager";
    static constexpr const char* ITEM_PREFAB_PATH_TAG = "itemPrefabPath";
    static constexpr const char* REMOVE_ITEM_ON_RESET_TAG = "removeItemOnReset";
    static constexpr const char* USE_SAME_ITEM_FOR_ALL_ANCHORS_ATTRIBUTE_KEY = "useSameItemForAllAnchors";

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] const std::string& AnchorType() const { return m_AnchorType; }
    /// The component class taken from each loaded item; null when the item is its scene object.
    [[nodiscard]] const std::type_info* ItemType() const { return m_ItemType; }
    /// The class's name as the file gives it, empty without a class.
    [[nodiscard]] const std::string& ItemTypeName() const { return m_ItemTypeName; }
    [[nodiscard]] bool AddToRecipeManager() const { return m_AddToRecipeManager; }
    [[nodiscard]] const std::string& ItemPrefabPath() const { return m_ItemPrefabPath; }
    [[nodiscard]] bool RemoveAnchorItemOnReset() const { return m_RemoveAnchorItemOnReset; }
    [[nodiscard]] const std::string& SelectedItem() const { return m_SelectedItem; }
    void SetSelectedItem(std::string itemId) { m_SelectedItem = std::move(itemId); }
    [[nodiscard]] bool UseSameItemForAllAnchors() const { return m_UseSameItemForAllAnchors; }

private:
    std::string m_AnchorType;
    const std::type_info* m_ItemType = nullptr;
    std::string m_ItemTypeName;
    bool m_AddToRecipeManager = false;
    std::string m_ItemPrefabPath;
    bool m_RemoveAnchorItemOnReset = true;
    std::string m_SelectedItem;
    bool m_UseSameItemForAllAnchors = false;
};
