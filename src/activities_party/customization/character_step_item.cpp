/*
 * Moves a child's outfit between its persistent record and the customization components of the
 * activity. On creation the item can instantiate the child's own puppet, then it loads: the
 * customizer dresses the puppet and the components are told their saved themes. Saving goes the
 * other way, from the components back into the record. Both directions derive the record key from
 * a component's ID with the same function, so what one writes the other finds again.
 */
#include "activities_party/customization/character_step_item.h"

#include "activities_party/customization/character_customization_component.h"
#include "activities_party/customization/character_customizer.h"
#include "activities_party/hair/hair_customization_component.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/character_entity_data.h"

namespace {

// Looked up afresh at each call by the child that is current at that moment. The callers take null
// to mean that there is nothing to save or to show.
std::shared_ptr<CharacterEntityData> CurrentRecord() {
    const std::string& entityId = MinigameManager::Instance().CurrentCharacterEntityId();
    return DataManager::Instance().GetPersistentData<CharacterEntityData>(entityId);
}

/// The IDs of hair and dress components also name the child: "KirsaHair", "DressesKirsa".
std::string OutfitKeyOf(const std::string& componentId) {
    // The dress key is tried first, so an ID that held both keys would count as a dress.
    for (const char* key :
         {CharacterEntityData::ENTITY_DRESS_CATEGORY_KEY, CharacterEntityData::ENTITY_HAIR_CATEGORY_KEY}) {
        if (Strings::Contains(componentId, key)) {
            return key;
        }
    }
    // An ID with neither key stands for itself, so such a component has an entry of its own in the
    // outfit.
    return componentId;
}

} // namespace

void CharacterStepItem::Describe(Fields& fields) {
    StepItem::Describe(fields);
    fields.Add("m_CharacterCustomizer", m_CharacterCustomizer, Required);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_PuppetTemplateFolder", m_PuppetTemplateFolder);
}

void CharacterStepItem::Save() {
    const auto record = CurrentRecord();
    if (!record) {
        return;
    }
    // A working copy, handed back whole at the end. Keys that no component here answers for go
    // back unchanged.
    CharacterEntityData::Outfit outfit = record->ComponentCategories();
    for (const CharacterCustomizationComponent* component : CustomizationComponents()) {
        // An empty theme means that the component has nothing to report. Writing it would blank
        // the saved choice.
        if (!component->CurrentTheme().empty()) {
            outfit[OutfitKeyOf(component->ID())] = component->CurrentTheme();
        }
        // Only a visit that reached the streaks gives them a colour; any other keeps the saved one.
        const auto* hair = dynamic_cast<const HairCustomizationComponent*>(component);
        if (hair != nullptr && Strings::Contains(component->ID(), CharacterEntityData::ENTITY_HAIR_CATEGORY_KEY) &&
            !hair->CurrentStreaksColor().empty()) {
            outfit[CharacterEntityData::ENTITY_STREAKS_COLOR_CATEGORY_KEY] = hair->CurrentStreaksColor();
        }
    }
    record->SetComponentCategories(std::move(outfit));
    record->SetIsDirty(true);
}

void CharacterStepItem::Load() {
    // Initialize has to come first, since it loads the table that the next call reads. It also
    // switches the listed parts off, which EnableAllAccessories reverses before the child's outfit
    // is applied.
    m_CharacterCustomizer->Initialize();
    m_CharacterCustomizer->EnableAllAccessories();
    m_CharacterCustomizer->SetupCharacter(MinigameManager::Instance().CurrentCharacterEntityId());
    SetComponentsTheme();
}

void CharacterStepItem::PlayAnimation(std::string_view name) {
    // HasClip is tested first because it also makes sure that m_Animation is set before the second
    // test uses it.
    if (HasClip(name) && !m_Animation->IsPlaying(name)) {
        m_Animation->Play(name);
    }
}

void CharacterStepItem::PlayIdleAnimation() {
    PlayAnimation(IDLE_ANIMATION_NAME);
}

void CharacterStepItem::PlayCheerfulAnimation() {
    PlayThenIdle(CHEERFUL_ANIMATION_NAME);
}

void CharacterStepItem::PlayVeryCheerfulAnimation() {
    PlayThenIdle(VERY_CHEERFUL_ANIMATION_NAME);
}

void CharacterStepItem::SetComponentsTheme() {
    const auto record = CurrentRecord();
    if (!record) {
        return;
    }
    const CharacterEntityData::Outfit& outfit = record->ComponentCategories();
    for (CharacterCustomizationComponent* component : CustomizationComponents()) {
        // A component without a saved entry keeps the theme it has; it is not cleared.
        if (const auto entry = outfit.find(OutfitKeyOf(component->ID())); entry != outfit.end()) {
            component->SetCurrentTheme(entry->second);
        }
    }
}

void CharacterStepItem::OnCreate() {
    StepItem::OnCreate();
    // The salon and the dressing room show whichever child came, in its own looks, under one set of components.
    if (!m_PuppetTemplateFolder.empty()) {
        // The two are joined as they stand, so the folder must bring its own separator: "A/" and
        // "x" give "A/x".
        const std::string path = m_PuppetTemplateFolder + MinigameManager::Instance().CurrentCharacterEntityId();
        if (const SceneObject* puppet = Assets::LoadTemplate(path)) {
            SceneObject& copy = Instantiate(*puppet, &Owner());
            // A player that was already assigned wins over the one on the copy.
            if (!m_Animation) {
                m_Animation = copy.GetComponent<ClipPlayer>();
            }
        } else {
            // Creation goes on without the puppet, and Load still runs.
            Log::Error("No puppet {}", path);
        }
    }
    // Comes after the copy is in place and before Load, whose last step walks the components.
    RefreshComponentList();
    Load();
}

std::vector<CharacterCustomizationComponent*> CharacterStepItem::CustomizationComponents() const {
    std::vector<Component*> firsts;
    for (const auto& [id, components] : Components()) {
        if (!components.empty()) {
            // Only the front one is a candidate. If it is of another type, the ID yields nothing,
            // even when a later component would fit.
            firsts.push_back(components.front().Get());
        }
    }
    return SceneObject::OfType<CharacterCustomizationComponent>(firsts);
}

bool CharacterStepItem::HasClip(std::string_view name) const {
    return m_Animation && m_Animation->Find(name) != nullptr;
}

void CharacterStepItem::PlayThenIdle(std::string_view name) {
    PlayAnimation(name);
    // Does not depend on the clip before it, so a puppet that lacks the reaction still goes to its
    // idle.
    if (HasClip(IDLE_ANIMATION_NAME)) {
        m_Animation->Queue(IDLE_ANIMATION_NAME);
    }
}
