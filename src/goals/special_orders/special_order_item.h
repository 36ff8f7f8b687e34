#pragma once

#include "trays/scroller/scroll_data_item.h"

class BoxCollider;
class BoundedText;
class OrvikSprite;
class SpecialOrder;
class SpecialOrderRequest;
class SpecialOrderRequestItem;

/// A friend's order card: the friend's picture and name, a star once it is done, and one column for each thing asked
/// for, shared out evenly over the row area.
class SpecialOrderItem : public ScrollDataItem {
public:
    static constexpr const char* TEXT_PREFIX = "SPECIAL_ORDER_";
    static constexpr const char* RECIPE_REQUEST_TYPE = "Recipe";
    static constexpr float SPACE_BETWEEN_REQUESTS = 25.0f;

    void Describe(Fields& fields) override;

    virtual void UpdateItem(SpecialOrder* order, bool updateStar);
    void UpdateItem(bool updateStar);
    virtual void ShowCompletionStar();
    virtual void UpdateCompletionStar(const SpecialOrder& order, bool updateStar);
    virtual void UpdateRequest(int index, const SpecialOrderRequest& request, Vector2 cellSize, bool resize);
    [[nodiscard]] virtual float CalculateColumnSize(const SpecialOrder& order, const std::string& type) const;
    [[nodiscard]] virtual int DisplayTotal(const SpecialOrder& order, const std::string& type) const;
    virtual void HandleUnusedContainer(const SpecialOrder& order, int index, float columnSize, Vector2 cellSize);

    void StartPulsingRequest(const SpecialOrderRequest& request);
    void StopPulsingRequest();
    void PulseUnaccomplishedRequests();
    void DisplayDecorations(bool show);
    [[nodiscard]] int ShowCount() const { return m_ShowCount; }
    [[nodiscard]] const std::vector<Ref<SpecialOrderRequestItem>>& RequestContainers() const {
        return m_RequestContainers;
    }

private:
    void CenterRequest(int index, bool isVisible, float columnSize);
    [[nodiscard]] SpecialOrder* ShownOrder() const;
    [[nodiscard]] static std::string CurrentStepType();

    Ref<OrvikSprite> m_FriendAsset;
    Ref<BoundedText> m_OrderName;
    Ref<SceneObject> m_Star;
    Ref<SceneObject> m_Decorations;
    std::vector<Ref<SpecialOrderRequestItem>> m_RequestContainers;
    std::vector<Ref<SceneObject>> m_RequestSeparators;
    Ref<BoxCollider> m_RequestContainerSize;
    bool m_ShowRecipeIcon = true;
    bool m_ShowOnlyCurrentChallenge = false;
    /// Found again by name, as the manager owns the orders.
    std::string m_SpecialOrderName;
    int m_ShowCount = 0;
    /// Left free between two columns, in the card's own units.
    float m_SpaceBetweenRequests = SPACE_BETWEEN_REQUESTS;
};
