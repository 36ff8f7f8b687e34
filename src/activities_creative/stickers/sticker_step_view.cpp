/*
 * Turns tray taps and drops into stickers on the stage, then keeps the picture's list and the
 * step's items in line with them. An add runs from the tray handler to the stage manager, then to
 * the picture, the step and the added event. Removal runs the other way: the stage manager raises
 * its event and the handler subscribed in OnStart updates step and picture. Both kinds of add use
 * the same sheet.
 */
#include "activities_creative/stickers/sticker_step_view.h"

#include "activities_creative/stickers/sticker_game_manager.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_touch_controller.h"
#include "trays/step_tray/tray_controller.h"
#include "trays/step_tray/tray_data_controller.h"

namespace {

// The scroll data's id takes precedence; the container's own id serves only when it has no data
// item.
std::string ItemIdOf(const ItemContainer& container) {
    const ScrollDataItem* item = container.GetScrollDataItem();
    return item != nullptr ? item->ItemId() : container.m_ItemId;
}

} // namespace

void StickerStepView::Describe(Fields& fields) {
    StepView::Describe(fields);
    fields.Add("m_MaxStickerCount", m_MaxStickerCount);
    fields.Add("m_StageManager", m_StageManager, Required);
}

// The first match in the step components' order is the picture; others after it are ignored.
StickerStepComponent* StickerStepView::PictureComponent() const {
    for (StepComponent* component : m_StepComponents) {
        if (auto* picture = dynamic_cast<StickerStepComponent*>(component)) {
            return picture;
        }
    }
    return nullptr;
}

void StickerStepView::OnStart() {
    StepView::OnStart();
    m_StageManager->SetMaxNbSticker(m_MaxStickerCount);
    // Subscribes to the event that carries the object, so that the picture can drop exactly that
    // sticker even when several share an id.
    m_StageManager->OnStickerRemovedObject.Add(
        this, [this](SceneObject& sticker, const std::string& id) { OnStickerRemoved(sticker, id); });
}

void StickerStepView::OnViewOpened() {
    StepView::OnViewOpened();
    OpenTrays();
    TrayController* tray = RetrieveSelectionTray();
    const TrayDataController* data = tray != nullptr ? tray->GetTrayDataController() : nullptr;
    const ScrollTouchController* touchArea = data != nullptr ? data->GetScrollTouchController() : nullptr;
    // The box collider of the tray's scroll area doubles as a deletion area. If any link from tray
    // to collider is missing, this stays null and no area is registered.
    auto* area = touchArea != nullptr ? touchArea->GetComponent<BoxCollider>() : nullptr;
    if (StickerGameManager* game = StickerGameManager::Instance(); game != nullptr && area != nullptr) {
        game->AddDeletionArea(*area);
    }
}

// Takes the front of the stage list as the sticker just added, so call it straight after the add,
// before anything else can reorder the stage.
void StickerStepView::GiveNewestStickerToPicture(const std::string& id) {
    const std::vector<SceneObject*> stickers = m_StageManager->StickersOnStage();
    if (StickerStepComponent* picture = PictureComponent()) {
        picture->SetItem(id, stickers.empty() ? nullptr : stickers.front());
    }
    OnStickerAdded(id);
}

void StickerStepView::OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {
    const std::string id = ItemIdOf(itemContainer);
    m_StageManager->AddStickerFromTap(id, STICKER_SHEET);
    GiveNewestStickerToPicture(id);
}

void StickerStepView::OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) {
    StickerStepComponent* picture = PictureComponent();
    Collider2D* collider = picture != nullptr ? picture->StickerCollider() : nullptr;
    const Vector3 touched = itemContainer.CurrentTouchedPosition();
    // Tested before the sticker is made, so a drop off the picture, or a picture without a
    // collider, leaves stage and counts unchanged. Only x and y matter: a touch at (3, 4, 10) is
    // tested as (3, 4).
    if (collider == nullptr || !collider->Contains({touched.x, touched.y})) {
        return;
    }
    m_StageManager->AddStickerDragged(itemContainer, STICKER_SHEET);
    GiveNewestStickerToPicture(ItemIdOf(itemContainer));
}

void StickerStepView::OnStickerAdded(const std::string& id) {
    // The leading :: is needed because the class has a method named Step that hides the type.
    // Without a step nothing is counted, but the event is still sent.
    if (::Step* step = GetStep()) {
        step->AddItem(id, 1.0f);
    }
    SendEvent(STICKER_ADDED_EVENT);
}

void StickerStepView::OnStickerRemoved(const std::string& id) {
    if (::Step* step = GetStep()) {
        step->RemoveItem(id, 1.0f);
    }
    const std::vector<SceneObject*> stickers =
        m_StageManager ? m_StageManager->StickersOnStage() : std::vector<SceneObject*>();
    if (StickerStepComponent* picture = PictureComponent(); picture != nullptr && !stickers.empty()) {
        picture->RemoveItem(id, *stickers.back());
    }
}

// Mirrors the add: the view's own step is told here, and the picture tells the flow's current
// sticker step when it finds the object in its list. A change to how adds are counted needs the
// same change here.
void StickerStepView::OnStickerRemoved(SceneObject& stickerObject, const std::string& id) {
    if (::Step* step = GetStep()) {
        step->RemoveItem(id, 1.0f);
    }
    if (StickerStepComponent* picture = PictureComponent()) {
        picture->RemoveItem(id, stickerObject);
    }
}
