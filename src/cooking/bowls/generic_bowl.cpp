/*
 * Gives a bowl access to two components, the one that holds its contents and the one that pours it
 * elsewhere, and forwards sub-container queries to the contents. Each getter searches again while
 * its cached reference is empty, so OnCreate merely fills the cache early, and a component that
 * turns up later is still found.
 */
#include "cooking/bowls/generic_bowl.h"

#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/i_bowl_transfer.h"
#include "engine/scene/fields.h"

void GenericBowl::Describe(Fields& fields) {
    RecipeItem::Describe(fields);
    fields.Add("m_IsTransfering", m_IsTransfering);
}

void GenericBowl::OnCreate() {
    RecipeItem::OnCreate();
    m_BowlContentController = GetComponent<BowlContentController>();
    m_BowlTransferController = GetComponent<IBowlTransfer>();
}

BowlContentController* GenericBowl::GetBowlContentController() const {
    if (!m_BowlContentController) {
        m_BowlContentController = GetComponent<BowlContentController>();
    }
    return m_BowlContentController.Get();
}

IBowlTransfer* GenericBowl::GetBowlTransferController() const {
    if (!m_BowlTransferController) {
        m_BowlTransferController = GetComponent<IBowlTransfer>();
    }
    return m_BowlTransferController.Get();
}

// With no content controller the count is 0 and the index is 0, and setting an index does nothing,
// so callers need no null check.
int GenericBowl::SubContainerCount() const {
    const BowlContentController* controller = GetBowlContentController();
    return controller != nullptr ? controller->SubContainerCount() : 0;
}

int GenericBowl::SubContainerIndex() const {
    const BowlContentController* controller = GetBowlContentController();
    return controller != nullptr ? controller->SubContainerIndex() : 0;
}

void GenericBowl::SetSubContainerIndex(int index) {
    if (BowlContentController* controller = GetBowlContentController()) {
        controller->SetSubContainerIndex(index);
    }
}

void GenericBowl::OnDestroy() {
    m_BowlContentController = nullptr;
    m_BowlTransferController = nullptr;
    RecipeItem::OnDestroy();
}
