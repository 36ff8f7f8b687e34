/*
 * Runs the dressing room: category buttons fill the tray, and an item chosen there is worn after a
 * short twirl. A choice only stores m_SelectedItemId and starts m_SelectionTimer; when the timer
 * ends, SwapCloth updates the step and the character together. m_BodyPart holds the open category
 * and decides how ids are translated, so a pending choice has to be settled before it changes. A
 * wish from the current request sets the starting category and the hints. Next also settles a
 * pending choice, then plays the payoff, if there is one, before the step moves on.
 */
#include "activities_party/dress_up/dress_up_step_view.h"

#include "activities_party/customization/character_customization_component.h"
#include "activities_party/customization/character_step_item.h"
#include "activities_party/dress_up/dress_up_step.h"
#include "activities_party/payoff/minigame_payoff_sequence.h"
#include "activities_party/wardrobe/dress_up_assets.h"
#include "audio/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/pulse_alpha_hint.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request.h"
#include "goals/requests/request_manager.h"
#include "input_ui/scene_ui/toggle_button_group.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/step_tray/tray_controller.h"
#include "trays/step_tray/tray_data_controller.h"

#include <limits>

namespace {

// The accessory name shared by all children's dresses, whereas the component ID differs from child
// to child.
constexpr const char* DRESS_ACCESSORY = "Dress";
constexpr const char* DRESS_UP_ACTIVITY = "DressUp";
constexpr const char* SFX_FOLDER = "Audio/SFX/";
// The values are the ids that the button group sends: 0 for hat, 1 for glasses, 2 for dress and 3
// for shoes. A new order here would open the wrong categories.
enum eCategoryButton { HAT_BUTTON, GLASSES_BUTTON, DRESS_BUTTON, SHOES_BUTTON };

const std::string& RunningCharacter() {
    return MinigameManager::Instance().CurrentCharacterEntityId();
}

} // namespace

DressUpStep* DressUpStepView::GetStep() const {
    return dynamic_cast<DressUpStep*>(StepView::GetStep());
}

void DressUpStepView::Describe(Fields& fields) {
    StepView::Describe(fields);
    fields.Add("m_ClothingAppeareasSFXName", m_ClothingAppeareasSFXName);
    fields.Add("m_ToggleButtonGroup", m_ToggleButtonGroup, Required);
    fields.Add("m_CharacterAnchor", m_CharacterAnchor, Required);
    fields.Add("m_PulseAlphaHints", m_PulseAlphaHints);
    fields.Add("m_Payoff", m_Payoff);
}

// Loading and leaving.

void DressUpStepView::LoadStep() {
    // The general "Dress" type is replaced by the running child's own before the base class loads
    // the step with it.
    if (m_Step && m_Step->CurrentComponentType() == DressUpStep::DRESS_ID) {
        m_Step->SetCurrentComponentType(DRESS + RunningCharacter());
    }
    StepView::LoadStep();
}

void DressUpStepView::OnViewLoaded(const TablePtr& parameters) {
    StepView::OnViewLoaded(parameters);
    if (CharacterCustomizationComponent* character = FirstComponent()) {
        Transform& transform = character->Owner().GetTransform();
        // Local values are copied, so the character meets the anchor only when both parents share
        // the same space.
        transform.SetLocalPosition(m_CharacterAnchor->GetTransform().LocalPosition());
        transform.SetLocalScale(m_CharacterAnchor->GetTransform().LocalScale());
    }
    if (TrayController* tray = RetrieveSelectionTray()) {
        tray->m_OnTrayOpenEvent.Add(this, &DressUpStepView::OnTrayOpened);
    }
    m_ToggleButtonGroup->RegisterObserver(*this);
    // Both timers exist only from here until OnDestroy. StartVFX and PlayCheerfulAnimation use
    // them without a test, so the view must be loaded before an item is chosen.
    m_SelectionTimer = std::make_unique<Timer>(SELECTION_VFX_DELAY);
    m_SelectionTimer->m_OnDone = {this, &DressUpStepView::OnSelectionTimerDone};
    m_JoyTimer = std::make_unique<Timer>(JOY_DELAY_TIMER);
    m_JoyTimer->m_OnDone = {this, &DressUpStepView::OnJoyDelayDone};
}

void DressUpStepView::OnViewOpened() {
    StepView::OnViewOpened();
    PlayIdleAnimation();
    // Sets m_BodyPart and the wish, which the tray highlight and the hints below depend on.
    SelectStartingCategory();
    if (TrayController* tray = RetrieveSelectionTray(); tray != nullptr && m_Step) {
        if (TrayDataController* data = tray->GetTrayDataController()) {
            data->SetScrollData(m_Step->CurrentComponentType());
        }
    }
    HighlightItemInTray();
    if (m_WishCategory.empty()) {
        ShowAllHints();
    } else {
        ShowHint(m_WishCategory);
    }
    // No button looks pressed at first, although a category is loaded. Should -1 come back through
    // OnNotify, CategoryOf gives an empty name and the press is ignored.
    m_ToggleButtonGroup->SetActiveButton(-1);
}

void DressUpStepView::SelectStartingCategory() {
    m_BodyPart = m_Step ? m_Step->CurrentComponentType() : std::string();
    const RequestPtr request = RequestManager::CurrentRequest();
    // Only a request for this activity counts, and only its first item. Otherwise m_WishCategory
    // is left as it was, and while it is empty OnViewOpened shows every hint.
    if (request && request->ActivityName() == DRESS_UP_ACTIVITY && !request->RequestItems().empty()) {
        m_WishItem = request->RequestItems().front();
        m_BodyPart = m_WishItem->RequestType();
        m_WishCategory = m_WishItem->RequestType();
    }
    LoadStepComponents(m_BodyPart);
}

void DressUpStepView::OnUpdate() {
    StepView::OnUpdate();
    if (m_SelectionTimer) {
        m_SelectionTimer->Update();
    }
    if (m_JoyTimer) {
        m_JoyTimer->Update();
    }
}

void DressUpStepView::OnDestroy() {
    StepView::OnDestroy();
    for (std::unique_ptr<Timer>* timer : {&m_SelectionTimer, &m_JoyTimer}) {
        // The callback is cleared before the timer stops, so it can no longer call into a view
        // that is going away.
        if (*timer) {
            (*timer)->m_OnDone = {};
            (*timer)->Stop();
            timer->reset();
        }
    }
    // The effect was created under Owner, so only the references are dropped here.
    m_Effect = nullptr;
    m_EffectAnimation = nullptr;
}

void DressUpStepView::OnNextButtonFired() {
    // Next during the twirl must not save the outfit without the item that is coming.
    if (IsTwirling()) {
        m_SelectionTimer->Stop();
        // Finishing the swap by hand puts the chosen item into the step before it closes.
        OnSelectionTimerDone();
    }
    // Further presses are ignored, since OnOutfitCelebrated already moves the step on.
    if (m_IsCelebrating) {
        return;
    }
    // The payoff needs the character as its centrepiece; without either one, the step moves on at
    // once.
    if (m_Payoff && FirstComponent() != nullptr) {
        CelebrateOutfit();
        return;
    }
    StepView::OnNextButtonFired();
}

void DressUpStepView::CelebrateOutfit() {
    // The child shows off the outfit before the room closes; nothing more can be chosen meanwhile.
    m_IsCelebrating = true;
    HideNextButton();
    HideHint();
    // Together with m_IsCelebrating, which OnCategoryPressed and OnItemSelected test, this keeps
    // the outfit as it is during the show.
    SetClosetEnable(false);
    CloseTrays({});
    PlayVeryCheerfulAnimation();
    // Relies on OnNextButtonFired having checked that there is a first component.
    m_Payoff->SetCenterpiece(FirstComponent()->Owner().GetTransform());
    m_Payoff->Play({this, &DressUpStepView::OnOutfitCelebrated});
}

void DressUpStepView::OnOutfitCelebrated() {
    // Calls the base version directly, because this class's own would return early while
    // m_IsCelebrating is set.
    StepView::OnNextButtonFired();
}

void DressUpStepView::OnNextStep() {
    // A choice still pending here is dropped, not worn, so the timer cannot change the outfit once
    // the step has moved on. OnNextButtonFired is where a pending choice is completed.
    if (m_SelectionTimer) {
        m_SelectionTimer->Stop();
    }
    if (m_JoyTimer) {
        m_JoyTimer->Stop();
    }
    StepView::OnNextStep();
}

// Categories.

void DressUpStepView::OnNotify(ISubject& sender, const Boxed& args) {
    StepView::OnNotify(sender, args);
    // The cast gives the group's ISubject address, so that two pointers of the same type are
    // compared. Other senders and values that are not an int are left to the base class.
    if (m_ToggleButtonGroup && &sender == static_cast<ISubject*>(m_ToggleButtonGroup.Get()) && args.Is<int>()) {
        OnCategoryPressed(args.As<int>());
    }
}

std::string DressUpStepView::CategoryOf(int buttonId) const {
    switch (buttonId) {
    case HAT_BUTTON:
        return HAT;
    case GLASSES_BUTTON:
        return GLASSES;
    case DRESS_BUTTON:
        // Dresses are listed per child, so the running child's id is part of the category name.
        return DRESS + RunningCharacter();
    case SHOES_BUTTON:
        return SHOES;
    default:
        return {};
    }
}

void DressUpStepView::OnCategoryPressed(int buttonId) {
    if (m_IsCelebrating) {
        return;
    }
    const std::string category = CategoryOf(buttonId);
    TrayController* tray = RetrieveSelectionTray();
    // A missing tray counts as closed.
    const bool isTrayClosed = tray == nullptr || tray->TrayState() == TrayController::eState::CLOSED;
    // Pressing the open category again does nothing while its tray is open, but with a closed tray
    // it goes on and opens it again.
    if (category.empty() || (!m_BodyPart.empty() && category == m_BodyPart && !isTrayClosed)) {
        return;
    }
    // The pending item must be worn while m_BodyPart still names its category. If a hat is chosen
    // and shoes are pressed during the twirl, the hat's id would otherwise be translated as a
    // shoe.
    if (IsTwirling()) {
        m_SelectionTimer->Stop();
        OnSelectionTimerDone();
    }
    ShowCategory(category);
    if (isTrayClosed) {
        ShowNextButton();
        OpenTrays();
    }
    // Hints go away when there is no wish or its category has been opened. In another category
    // they point back to the wish until it is fulfilled, and after that they are left as they are.
    if (m_WishCategory.empty() || m_WishCategory == category) {
        HideHint();
    } else if (!IsWishItemAccomplished()) {
        ShowHint(m_WishCategory);
    }
}

void DressUpStepView::ShowCategory(const std::string& category) {
    m_BodyPart = category;
    SendEvent(EVENT_CATEGORY_CHANGED, category);
    LoadStepComponents(category);
    if (TrayController* tray = RetrieveSelectionTray()) {
        if (TrayDataController* data = tray->GetTrayDataController()) {
            // CategoryOf already adds the child's id, so only the bare dress name is completed
            // here.
            data->SetScrollData(category == DRESS ? category + RunningCharacter() : category);
        }
    }
    // Comes after the new list is set, so the worn item is looked up in the category now shown.
    HighlightItemInTray();
}

void DressUpStepView::SetClosetEnable(bool enable) {
    // Only the touch areas are switched; the buttons themselves stay visible.
    for (BoxCollider* area : m_ToggleButtonGroup->Owner().GetComponentsInChildren<BoxCollider>(true)) {
        area->SetEnabled(enable);
    }
}

void DressUpStepView::OnTrayOpened() {
    TrayController* tray = RetrieveSelectionTray();
    TrayDataController* data = tray != nullptr ? tray->GetTrayDataController() : nullptr;
    BaseItemController* scroller = data != nullptr ? data->ScrollItemController() : nullptr;
    const CharacterCustomizationComponent* character = FirstComponent();
    if (scroller == nullptr) {
        return;
    }
    // With no theme worn, the child's id stands in for it and goes through the same translation.
    const std::string worn =
        character != nullptr && !character->CurrentTheme().empty() ? character->CurrentTheme() : RunningCharacter();
    // Snapping first lets the spin set off from the worn item.
    scroller->SnapToItem(GetScrollDataItemId(worn));
    scroller->Scroll360Momentum();
}

void DressUpStepView::HighlightItemInTray() {
    TrayController* tray = RetrieveSelectionTray();
    TrayDataController* data = tray != nullptr ? tray->GetTrayDataController() : nullptr;
    const CharacterCustomizationComponent* character = FirstComponent();
    if (data == nullptr) {
        return;
    }
    const std::string worn =
        character != nullptr && !character->CurrentTheme().empty() ? character->CurrentTheme() : RunningCharacter();
    const std::string itemId = GetScrollDataItemId(worn);
    data->HighlightItem(itemId);
    if (BaseItemController* scroller = data->ScrollItemController()) {
        // Brings the worn item into view without the spin that OnTrayOpened adds.
        scroller->SnapToItem(itemId);
    }
}

std::string DressUpStepView::GetScrollDataItemId(const std::string& currentTheme) const {
    const std::string type = m_Step ? m_Step->CurrentComponentType() : std::string();
    // The substring test covers both "Dress" and a child's own type such as "DressesKirsa". The
    // other categories go by m_BodyPart, and an unknown one returns the theme unchanged.
    if (Strings::Contains(type, DressUpStep::DRESS_ID)) {
        return DressUpAssets::ClothingIdToItemId(currentTheme, RunningCharacter());
    }
    if (m_BodyPart == HAT) {
        return DressUpAssets::HatIdToItemId(currentTheme);
    }
    if (m_BodyPart == GLASSES) {
        return DressUpAssets::GlassesIdToItemId(currentTheme);
    }
    if (m_BodyPart == SHOES) {
        return DressUpAssets::ShoeIdToItemId(currentTheme);
    }
    return currentTheme;
}

// The reverse of GetScrollDataItemId, from tray item to theme. Both must branch alike, or the item
// highlighted would not be the one worn.
std::string DressUpStepView::GetSelectionItemId(const std::string& itemId) const {
    const std::string type = m_Step ? m_Step->CurrentComponentType() : std::string();
    if (Strings::Contains(type, DressUpStep::DRESS_ID)) {
        return DressUpAssets::ItemIdToClothingId(itemId);
    }
    if (m_BodyPart == HAT) {
        return DressUpAssets::ItemIdToHatId(itemId);
    }
    if (m_BodyPart == GLASSES) {
        return DressUpAssets::ItemIdToGlassesId(itemId);
    }
    if (m_BodyPart == SHOES) {
        return DressUpAssets::ItemIdToShoeId(itemId);
    }
    return itemId;
}

// Hints.

void DressUpStepView::ShowHint(const std::string& category) {
    for (const Ref<PulseAlphaHint>& hint : m_PulseAlphaHints) {
        if (!hint) {
            continue;
        }
        // Hints are matched by the name of their scene object, which must equal the category. If
        // none matches, all of them are hidden.
        const bool isShown = hint->Owner().Name() == category;
        hint->Owner().SetActive(isShown);
        if (isShown) {
            hint->StartPulsing(true);
        }
    }
}

void DressUpStepView::ShowAllHints() {
    for (const Ref<PulseAlphaHint>& hint : m_PulseAlphaHints) {
        if (hint) {
            hint->Owner().SetActive(true);
            hint->StartPulsing(true);
        }
    }
}

void DressUpStepView::HideHint() {
    for (const Ref<PulseAlphaHint>& hint : m_PulseAlphaHints) {
        if (hint) {
            hint->StopPulsing(true);
            hint->Owner().SetActive(false);
        }
    }
}

// Choosing and wearing.

void DressUpStepView::OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {
    StepView::OnItemSelected(trayName, itemContainer);
    if (m_IsCelebrating) {
        return;
    }
    // A second choice before the timer ends replaces this id, so only the later one is worn.
    m_SelectedItemId = itemContainer.m_ItemId;
    StartVFX();
    // Choosing "none" sends no event, yet it still twirls and goes through the swap.
    if (m_SelectedItemId != NONE_ITEM_ID) {
        SendEvent(EVENT_ITEM_SELECTED);
    }
    // Undoes the lock that OnItemDragged set. The early return above skips this, so the buttons
    // stay locked during the celebration.
    SetClosetEnable(true);
}

void DressUpStepView::OnItemDragged(const std::string& trayName, ItemContainer& itemContainer) {
    StepView::OnItemDragged(trayName, itemContainer);
    SetClosetEnable(false);
}

void DressUpStepView::OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) {
    StepView::OnItemDropped(trayName, itemContainer);
    // A drop counts as a choice, so it takes the same path as a tap and unlocks the buttons.
    OnItemSelected(trayName, itemContainer);
}

void DressUpStepView::StartVFX() {
    // The effect is created once and kept; later choices only resize, move and replay it.
    if (!m_Effect) {
        if (const SceneObject* original = Assets::LoadTemplate(TWIRL_TEMPLATE)) {
            m_Effect = &Instantiate(*original, &Owner());
            m_EffectAnimation = m_Effect->GetComponentInChildren<ClipPlayer>(true);
            if (!AudioManager::IsInstanceNull()) {
                AudioManager::Instance().PlaySFX(SFX_FOLDER + m_ClothingAppeareasSFXName, false, 0.0f, 1.0f);
            }
        }
    }
    if (m_Effect) {
        Vector2 low;
        Vector2 high;
        // The twirl takes its size from what is worn now, as the new item arrives only when the
        // timer ends.
        if (!MeasureGarment(low, high)) {
            // A garment with nothing drawn twirls at the child's feet, as wide as a child.
            const Vector3 anchor = m_CharacterAnchor->GetTransform().Position();
            low = Vector2(anchor) - Vector2(100.0f, 0.0f);
            high = Vector2(anchor) + Vector2(100.0f, 200.0f);
        }
        Transform& effect = m_Effect->GetTransform();
        effect.SetLocalScale({std::abs(high.x - low.x) * VFX_SCALE_FACTOR, std::abs(high.y - low.y) * VFX_SCALE_FACTOR,
                              effect.LocalScale().z});
        // Placed at the bottom centre of the measured box. With the fallback and an anchor at (0,
        // 0), the corners are (-100, 0) and (100, 200), giving x 0, y 0 and a size of 200 by 200
        // before the scale factor.
        effect.SetPosition({(low.x + high.x) * 0.5f, low.y, VFX_DEPTH});
        if (m_EffectAnimation) {
            // Stopping first makes a twirl that is still playing start over for the new choice.
            m_EffectAnimation->Stop();
            m_EffectAnimation->Play();
        }
    }
    // Without an effect the choice is still worn after the delay.
    m_SelectionTimer->Start();
}

bool DressUpStepView::MeasureGarment(Vector2& low, Vector2& high) {
    CharacterCustomizationComponent* character = FirstComponent();
    if (character == nullptr) {
        return false;
    }
    const std::string& id = character->ID();
    const std::string accessory = Strings::Contains(id, DRESS) ? DRESS_ACCESSORY : id;
    // The corners start at opposite extremes, so the first renderer's bounds replace them. When
    // nothing is drawn they keep these values, and the caller must not use them after a false
    // result.
    low = Vector2(std::numeric_limits<float>::max());
    high = Vector2(std::numeric_limits<float>::lowest());
    bool hasRenderer = false;
    for (const Ref<SceneObject>& part : character->GetAllSceneObjectForAccessory(accessory)) {
        if (!part) {
            continue;
        }
        for (const Renderer* renderer : part->GetComponentsInChildren<Renderer>(true)) {
            const Bounds bounds = renderer->WorldBounds();
            low = glm::min(low, Vector2(bounds.Min()));
            high = glm::max(high, Vector2(bounds.Max()));
            hasRenderer = true;
        }
    }
    return hasRenderer;
}

void DressUpStepView::OnSelectionTimerDone() {
    // Reached from the timer and also directly, when Next or another category cuts the twirl
    // short.
    m_SelectionTimer->Stop();
    SwapCloth(m_SelectedItemId);
}

void DressUpStepView::SwapCloth(const std::string& itemId) {
    CharacterCustomizationComponent* character = FirstComponent();
    if (character == nullptr || !m_Step) {
        return;
    }
    // The wish is judged before the step receives the item, so the big cheer is for a choice that
    // meets a wish still open. Taking clothes off brings no cheer.
    if (m_WishItem && m_WishItem->RequestType() == m_BodyPart && m_WishItem->RequestValue() == itemId &&
        !m_WishItem->IsAccomplished()) {
        PlayVeryCheerfulAnimation();
    } else if (m_SelectedItemId != NONE_ITEM_ID) {
        PlayCheerfulAnimation();
    }
    if (!character->CurrentTheme().empty()) {
        // The old item is found through the current theme, so it has to be removed before
        // SwapCharacterTheme sets the new one.
        m_Step->RemoveItem(
            DressUpAssets::CharacterDressIdToItemId(character->ID(), character->CurrentTheme(), RunningCharacter()),
            1.0f);
    }
    m_Step->AddItem(itemId, 1.0f);
    // The step keeps tray item ids while the character takes theme ids, hence the translation.
    // Dresses go on the shared accessory name, other clothes on the component's own ID.
    character->SwapCharacterTheme(GetSelectionItemId(itemId),
                                  Strings::Contains(m_BodyPart, DRESS) ? DRESS_ACCESSORY : character->ID());
}

bool DressUpStepView::IsWishItemAccomplished() const {
    return m_WishItem && m_WishItem->IsAccomplished();
}

// The child's reactions.

CharacterCustomizationComponent* DressUpStepView::FirstComponent() const {
    // Null when nothing is loaded or the first component is of another type, so callers have to
    // test the result.
    return m_StepComponents.empty() ? nullptr
                                    : dynamic_cast<CharacterCustomizationComponent*>(m_StepComponents[0].Get());
}

CharacterStepItem* DressUpStepView::Character() const {
    return StepManager::IsInstanceNull()
               ? nullptr
               : dynamic_cast<CharacterStepItem*>(StepManager::Instance().GetMainActivePersistentObject());
}

void DressUpStepView::PlayIdleAnimation() {
    if (CharacterStepItem* character = Character()) {
        character->PlayIdleAnimation();
    }
}

void DressUpStepView::PlayCheerfulAnimation() {
    // Quick choices in a row get one cheer: the flag stays off until OnJoyDelayDone turns it on
    // again.
    if (!m_JoyEnabled) {
        return;
    }
    if (CharacterStepItem* character = Character()) {
        character->PlayCheerfulAnimation();
    }
    m_JoyEnabled = false;
    m_JoyTimer->Start();
}

void DressUpStepView::PlayVeryCheerfulAnimation() {
    // Leaves the joy delay aside, so a fulfilled wish or the final show is cheered even right
    // after an ordinary choice.
    if (CharacterStepItem* character = Character()) {
        character->PlayVeryCheerfulAnimation();
    }
}

void DressUpStepView::OnJoyDelayDone() {
    m_JoyEnabled = true;
}
