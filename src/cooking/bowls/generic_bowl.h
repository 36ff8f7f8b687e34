#pragma once

#include "recipe_engine/items/recipe_item.h"

class BowlContentController;
class IBowlTransfer;

/// The recipe item that ingredients go into. The recipe keeps every bowl across step scenes by its item id.
class GenericBowl : public RecipeItem {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsBowl() const override { return true; }

    [[nodiscard]] virtual bool IsTransfering() const { return m_IsTransfering; }
    virtual void SetIsTransfering(bool isTransfering) { m_IsTransfering = isTransfering; }

    /// Looked up when first needed, so that a neighbour's creation hook may already ask for it.
    [[nodiscard]] BowlContentController* GetBowlContentController() const;
    /// May be null: not every bowl pours into another.
    [[nodiscard]] IBowlTransfer* GetBowlTransferController() const;
    [[nodiscard]] int SubContainerCount() const;
    [[nodiscard]] int SubContainerIndex() const;
    void SetSubContainerIndex(int index);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_IsTransfering = false;
    mutable Ref<BowlContentController> m_BowlContentController;
    mutable Ref<IBowlTransfer> m_BowlTransferController;
};
