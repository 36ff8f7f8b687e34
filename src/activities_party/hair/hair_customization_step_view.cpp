/*
 * Runs the choice of a hairstyle and its change under a tool. A hairstyle picked or dropped from
 * the tray goes to ArmHairstyle, which brings the matching tool and cancels a change in progress.
 * The first touch on the hair starts a timer, the sparkles and the animation together, and when
 * the timer ends SwapHair exchanges the theme and the step's items, removes the tool and shows the
 * Next button. The flags m_IsChanging and m_IsSwapped keep repeated touches from starting this
 * again.
 */
#include "activities_party/hair/hair_customization_step_view.h"

#include "activities_party/hair/hair_customization_component.h"
#include "activities_party/hair/hair_customization_step.h"
#include "activities_party/hair/hair_tool.h"
#include "activities_party/wardrobe/hair_assets.h"
#include "core/loader/game_asset_loader.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "input_ui/touch/touchable_component.h"
#include "input_ui/touch/touchable_object.h"
#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/step_tray/tray_controller.h"
#include "trays/step_tray/tray_data_controller.h"

namespace {

using TouchState = TouchableComponent::TouchableComponentState;

constexpr const char* HAT_ACCESSORY = "Hat";
constexpr const char* STREAK_ACCESSORY = "Streak";
/// The hair's change lasts a second longer than the tool's work.
constexpr float HAIR_ANIMATION_EXTRA_SECONDS = 1.0f;

const std::string& RunningCharacter() {
    return MinigameManager::Instance().CurrentCharacterEntityId();
}

} // namespace

HairCustomizationStep* HairCustomizationStepView::GetStep() const {
    // Null when the step is of another type.
    return dynamic_cast<HairCustomizationStep*>(StepView::GetStep());
}

void HairCustomizationStepView::Describe(Fields& fields) {
    StepView::Describe(fields);
    fields.Add("m_TimeToChangeHair", m_TimeToChangeHair);
    fields.Add("m_HairSelectionToolAnchor", m_HairSelectionToolAnchor, Required);
    fields.Add("m_HairSparkles", m_HairSparkles);
    fields.Add("m_CharacterAnchor", m_CharacterAnchor, Required);
    fields.Add("m_HairAnimations", m_HairAnimations);
    fields.Add("m_HairTouchArea", m_HairTouchArea, Required);
}

// Loading.

void HairCustomizationStepView::OnCreate() {
    StepView::OnCreate();
    // Holds the animations on their first frame until the hair is worked on.
    InitHairAnimation();
}

void HairCustomizationStepView::LoadStep() {
    // Must come before the base loads the step, which then works with the id of the running
    // character.
    if (m_Step && m_Step->CurrentComponentType() == HAIR_COMPONENT_ID) {
        m_Step->SetCurrentComponentType(RunningCharacter() + HAIR_COMPONENT_ID);
    }
    StepView::LoadStep();
}

void HairCustomizationStepView::OnViewLoaded(const TablePtr& parameters) {
    StepView::OnViewLoaded(parameters);
    // Only the first step component is considered; an empty list or another type leaves the
    // reference null, which later methods test for.
    m_CharacterComponent =
        m_StepComponents.empty() ? nullptr : dynamic_cast<HairCustomizationComponent*>(m_StepComponents[0].Get());
    if (!m_CharacterComponent) {
        Log::Error("{}: the step has no hair component of the child on screen to style", Owner().Path());
    } else {
        Transform& character = m_CharacterComponent->Owner().GetTransform();
        // The character takes over the anchor's local scale and position, so it is placed by
        // moving the anchor.
        character.SetLocalScale(m_CharacterAnchor->GetTransform().LocalScale());
        character.SetLocalPosition(m_CharacterAnchor->GetTransform().LocalPosition());
        m_CurrentHairstyle = m_CharacterComponent->CurrentTheme();
        m_CharacterComponent->HideAccessory(HAT_ACCESSORY);
        m_CharacterComponent->HideAccessory(STREAK_ACCESSORY);
    }
    m_HairTouchArea->RegisterObserver(*this);
    InitTray();
    // The timer is made here and not in a member initialiser because its length is a described
    // field, filled in after construction.
    m_SwapTimer = std::make_unique<Timer>(m_TimeToChangeHair);
    m_SwapTimer->SetIsHandlingPauseManager(true);
    // SwapHair is reached through this callback, and the timer advances only because OnUpdate
    // calls its Update.
    m_SwapTimer->m_OnDone = {this, &HairCustomizationStepView::SwapHair};
}

void HairCustomizationStepView::InitHairTrayIcon() {
    TrayController* tray = RetrieveSelectionTray();
    if (TrayDataController* data = tray != nullptr ? tray->GetTrayDataController() : nullptr) {
        // The tray is filled under the same character and component id that LoadStep gives the
        // step.
        data->SetScrollData(RunningCharacter() + HAIR_COMPONENT_ID);
    }
}

void HairCustomizationStepView::OnViewOpened() {
    StepView::OnViewOpened();
    OpenTrays();
    HighlightItemInTray();
}

void HairCustomizationStepView::HighlightItemInTray() {
    const std::string worn =
        m_StepComponents.empty() || !m_CharacterComponent ? std::string() : m_CharacterComponent->CurrentTheme();
    // When no theme is worn, the character's own id is turned into the item id, so the tray still
    // has an entry to look for.
    const std::string itemId = HairAssets::HairIdToItemId(worn.empty() ? RunningCharacter() : worn);
    TrayController* tray = RetrieveSelectionTray();
    TrayDataController* data = tray != nullptr ? tray->GetTrayDataController() : nullptr;
    if (data == nullptr) {
        return;
    }
    data->HighlightItem(itemId);
    if (BaseItemController* scroller = data->ScrollItemController()) {
        scroller->SnapToItem(itemId);
    }
}

void HairCustomizationStepView::OnUpdate() {
    StepView::OnUpdate();
    // Updates can arrive before OnViewLoaded has made the timer.
    if (m_SwapTimer) {
        m_SwapTimer->Update();
    }
}

void HairCustomizationStepView::OnDestroy() {
    StepView::OnDestroy();
    if (m_HairTool) {
        DestroyNow(&m_HairTool->Owner());
    }
    m_HairTool = nullptr;
}

// Choosing a hairstyle.

void HairCustomizationStepView::OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {
    StepView::OnItemSelected(trayName, itemContainer);
    ArmHairstyle(itemContainer.m_ItemId);
}

void HairCustomizationStepView::OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) {
    StepView::OnItemDropped(trayName, itemContainer);
    // A hairstyle dropped after a swap must change the hair again, as a tapped one does.
    ArmHairstyle(itemContainer.m_ItemId);
}

void HairCustomizationStepView::ArmHairstyle(const std::string& itemId) {
    LoadHairTool(itemId);
    if (m_SwapTimer) {
        // A change already running belongs to the previous choice; left alone, its timer would
        // swap the hair without a touch for the new one.
        m_SwapTimer->Stop();
    }
    StopSparkles();
    StopHairTransitionAnimation();
    // Allows a new change: while this is set, OnTouchBegan starts nothing.
    m_IsSwapped = false;
    HideNextButton();
}

void HairCustomizationStepView::LoadHairTool(const std::string& itemId) {
    // The old tool goes before the lookup, so a hairstyle without a tool, or a failed load, leaves
    // none in place and touches on the hair start no change.
    DestroyCurrentTool();
    const std::optional<HairTool::eToolType> toolType = HairTool::GetToolType(itemId);
    if (!toolType) {
        Log::Warning("No hair tool makes {}", itemId);
        return;
    }
    m_HairTool = GameAssetLoader::LoadAssetItem<HairTool>(EnumName(*toolType), HAIR_TOOLS_FOLDER);
    if (!m_HairTool) {
        return;
    }
    Transform& tool = m_HairTool->Owner().GetTransform();
    m_HairTool->Owner().SetParent(&Owner());
    // The tool carries the chosen item id; SwapHair reads it back from there to know which
    // hairstyle to apply.
    m_HairTool->SetToolStyle(itemId);
    tool.SetPosition(m_HairSelectionToolAnchor->GetTransform().Position());
    tool.SetLocalScale(m_HairSelectionToolAnchor->GetTransform().LocalScale());
    m_HairTool->StartPulsing();
    m_IsChanging = false;
    SendEvent(EVENT_HAIR_TOOL_SELECTED);
}

void HairCustomizationStepView::DestroyCurrentTool() {
    if (m_HairTool) {
        DestroyNow(&m_HairTool->Owner());
    }
    m_HairTool = nullptr;
}

// Working the hair.

void HairCustomizationStepView::OnNotify(ISubject& sender, const Boxed& args) {
    StepView::OnNotify(sender, args);
    const auto* hair = dynamic_cast<TouchableObject*>(&sender);
    const auto* state = args.TryAs<TouchState>();
    // Touches on the tool itself are left out, so only other touchable objects, such as the hair
    // area, steer it.
    if (hair == nullptr || state == nullptr || hair == m_HairTool.Get()) {
        return;
    }
    if (*state == TouchState::TouchMoved) {
        PositionHairTool(hair->LastTouchWorldPosition());
    } else if (*state == TouchState::TouchBegan && m_HairTool) {
        OnTouchBegan(*m_HairTool);
        // The tool jumps to the finger at once, without waiting for the first movement.
        PositionHairTool(hair->LastTouchWorldPosition());
        if (m_HairTool) {
            m_HairTool->StartToolAnimation();
        }
    }
}

void HairCustomizationStepView::OnTouchBegan(HairTool& tool) {
    // While a change runs, another touch does not restart it: with a three-second timer, touching
    // at 0 and again at 2 seconds still swaps at 3.
    if (!m_IsChanging) {
        m_SwapTimer->Stop();
        StopSparkles();
        StopHairTransitionAnimation();
        // Once the hair is swapped, a touch only clears the effects; a new choice from the tray is
        // needed for another change.
        if (m_IsSwapped) {
            return;
        }
        m_SwapTimer->Start();
        if (m_HairSparkles) {
            m_HairSparkles->Play();
        }
        PlayHairTransitionAnimation();
    }
    m_IsChanging = true;
}

void HairCustomizationStepView::PositionHairTool(Vector3 point) {
    if (!m_HairTool) {
        return;
    }
    Transform& tool = m_HairTool->Owner().GetTransform();
    // Only x and y follow the finger; the tool keeps its depth.
    tool.SetPosition({point.x, point.y, tool.Position().z});
}

void HairCustomizationStepView::SwapHair() {
    SendEvent(EVENT_HAIR_TRANSFORMED);
    StopSparkles();
    if (!m_HairTool || !m_CharacterComponent || !m_Step) {
        return;
    }
    // Read now, since the tool that holds it is destroyed at the end of this method.
    const std::string itemId = m_HairTool->ToolStyle();
    m_CurrentHairstyle = HairAssets::ItemIdToHairId(itemId);
    m_HairTool->StopToolAnimation();
    // The item to remove is worked out from the theme still worn, so this must precede
    // SwapCharacterTheme. On a first styling with no theme there is nothing to take out.
    if (!m_CharacterComponent->CurrentTheme().empty()) {
        m_Step->RemoveItem(HairAssets::HairIdToItemId(m_CharacterComponent->CurrentTheme()), 1.0f);
    }
    const std::string& componentId = m_CharacterComponent->ID();
    // An id that contains HAIR_COMPONENT_ID, like the one prefixed with the character, is passed
    // on as the bare name; any other id goes through unchanged.
    m_CharacterComponent->SwapCharacterTheme(
        m_CurrentHairstyle, Strings::Contains(componentId, HAIR_COMPONENT_ID) ? HAIR_COMPONENT_ID : componentId);
    m_Step->AddItem(itemId, 1.0f);
    // Hidden again after the change of theme, as it was on loading.
    m_CharacterComponent->HideAccessory(STREAK_ACCESSORY);
    m_IsSwapped = true;
    ShowNextButton();
    m_IsChanging = false;
    // Comes last because the steps above still use the tool.
    DestroyCurrentTool();
}

void HairCustomizationStepView::StopSparkles() {
    if (m_HairSparkles) {
        m_HairSparkles->Stop();
    }
}

// The hair's own change.

void HairCustomizationStepView::InitHairAnimation() {
    for (const Ref<ClipPlayer>& animation : m_HairAnimations) {
        // Missing players and players without this clip are passed over.
        ClipState* state = animation ? animation->Find(HAIR_TRANSFORMATION_ANIM_NAME) : nullptr;
        if (state == nullptr) {
            continue;
        }
        // Playing at zero speed from time zero shows the first frame and holds it.
        state->SetSpeed(0.0f);
        state->SetTime(0.0f);
        animation->Play(HAIR_TRANSFORMATION_ANIM_NAME);
    }
}

void HairCustomizationStepView::SetHairAnimationSpeed() {
    for (const Ref<ClipPlayer>& animation : m_HairAnimations) {
        if (ClipState* state = animation ? animation->Find(HAIR_TRANSFORMATION_ANIM_NAME) : nullptr) {
            // The speed stretches or squeezes the clip to fit the change: a 2-second clip with 3
            // seconds to change gets 2 / (3 + 1) = 0.5 and so lasts 4 seconds.
            state->SetSpeed(state->Length() / (m_TimeToChangeHair + HAIR_ANIMATION_EXTRA_SECONDS));
        }
    }
}

void HairCustomizationStepView::PlayHairTransitionAnimation() {
    if (m_HairAnimations.empty()) {
        return;
    }
    // InitHairAnimation left the speed at zero, so without this the clips would stay on their
    // first frame.
    SetHairAnimationSpeed();
    for (const Ref<ClipPlayer>& animation : m_HairAnimations) {
        if (animation) {
            animation->Play(HAIR_TRANSFORMATION_ANIM_NAME);
        }
    }
}

void HairCustomizationStepView::StopHairTransitionAnimation() {
    // Stopping means rewinding to the held first frame, the same state as at creation.
    InitHairAnimation();
}
