#pragma once

#include "audio/narrators/vo_controller.h"
#include "core/values/loose_table.h"
#include "recipe_engine/step_flows/multiple_choice.h"
#include "recipe_engine/step_flows/step_action.h"
#include "recipe_engine/step_flows/step_item_data.h"
#include "trays/step_tray/tray_data.h"

/// What a flow file says of one step, and what the child has added in it. A kind of step is a registered class named
/// after its element: <DressUp> makes a DressUpStep, whose scene GO_TO_DRESS_UP_STEP opens.
class Step : public Object {
public:
    /// Alternative lines, of which one is spoken.
    using VOGroup = std::vector<VOController::sVOInfo>;
    using TrayTable = OrderedMap<std::string, std::shared_ptr<TrayData>>;
    /// By component type, then by item id.
    using AddedItemTable = OrderedMap<std::string, OrderedMap<std::string, float>>;

    static constexpr const char* TRAYS_TAG = "Trays";
    static constexpr const char* STEP_OBJECTS_TAG = "StepObjects";
    static constexpr const char* INSTRUCTION_SAVE_ENTITY_DATA_ID = "saveEntityDataID";
    static constexpr const char* INSTRUCTION_LOAD_ENTITY_DATA_ID = "loadEntityDataID";

    /// An override calls its base first.
    virtual void LoadStep(const XmlElement& child);

    [[nodiscard]] const std::string& StepName() const { return m_StepName; }
    [[nodiscard]] const std::string& StepSceneName() const { return m_StepSceneName; }
    /// What has been selected so far, as lists of item ids by component type. May be null.
    [[nodiscard]] const TablePtr& StepParameters() const { return m_StepParameters; }
    void SetStepParameters(TablePtr parameters) { m_StepParameters = std::move(parameters); }
    [[nodiscard]] virtual bool AreRequirementsMet(const TablePtr& currentStepParameters) const;
    [[nodiscard]] virtual bool ShouldSkipStepOnPrevious() const { return false; }
    [[nodiscard]] bool RequiresSelection() const { return m_RequiresSelection; }
    [[nodiscard]] const std::string& RequiredSelectionKey() const { return m_RequiredSelectionKey; }
    [[nodiscard]] const std::string& RequiredSelectionValue() const { return m_RequiredSelectionValue; }

    [[nodiscard]] virtual bool ShowPausePanel() const { return true; }
    [[nodiscard]] virtual bool CanShowMoreApps() const { return m_CanShowMoreApps; }
    [[nodiscard]] virtual std::vector<std::string> ComponentTypes() const { return {m_CurrentComponentType}; }
    [[nodiscard]] const std::string& CurrentComponentType() const { return m_CurrentComponentType; }
    void SetCurrentComponentType(std::string type) { m_CurrentComponentType = std::move(type); }
    [[nodiscard]] bool IsStepOptional() const { return m_IsStepOptional; }
    void SetIsStepOptional(bool isOptional) { m_IsStepOptional = isOptional; }
    [[nodiscard]] const std::vector<std::string>& CategoryTypes() const { return m_CategoryTypes; }
    [[nodiscard]] const std::string& AchievementRequirementType() const { return m_AchievementRequirementType; }
    [[nodiscard]] const TrayTable& TrayDatas() const { return m_TrayDatas; }
    [[nodiscard]] const OrderedMap<std::string, StepItemData>& StepItemDatas() const { return m_StepItemDatas; }
    [[nodiscard]] const std::vector<StepAction>& Actions() const { return m_Actions; }
    [[nodiscard]] const std::vector<MultipleChoice>& MultipleChoices() const { return m_MultipleChoices; }

    [[nodiscard]] const std::vector<VOGroup>& FirstCycleIntroVOs() const { return m_FirstCycleIntroVOS; }
    [[nodiscard]] const std::vector<VOGroup>& IntroVOs() const { return m_IntroVOs; }
    [[nodiscard]] const std::vector<VOGroup>& OutroVOs() const { return m_OutroVOs; }
    [[nodiscard]] const OrderedMap<std::string, VOGroup>& CustomVOs() const { return m_CustomVOs; }
    [[nodiscard]] const std::string& CustomVOPromptKey() const { return m_CustomVOPromptKey; }
    [[nodiscard]] bool CustomVOPromptOnceOnly() const { return m_CustomVOPromptOnceOnly; }
    [[nodiscard]] float CustomVOPromptTime() const { return m_CustomVOPromptTime; }

    virtual void AddItem(const std::string& item, float quantity);
    virtual void RemoveItem(const std::string& item, float quantity);
    virtual void ClearAddedItems() { m_AddedItems.clear(); }
    [[nodiscard]] const AddedItemTable& AddedItems() const { return m_AddedItems; }
    /// Ticks the flow's achievement; a removal unticks it only once the item is gone from the step.
    virtual void OnItemAdded(const std::string& item);
    virtual void OnItemRemoved(const std::string& item);
    void SaveEntityData() const;
    void LoadEntityData() const;

protected:
    // Each is given the step's own element.
    virtual void LoadAttributes(const XmlElement& child);
    virtual void LoadStepVOs(const XmlElement& child);
    virtual void LoadTrayDatas(const XmlElement& child);
    virtual void LoadStepObjects(const XmlElement& child);
    virtual void LoadStepActions(const XmlElement& child);
    virtual void LoadMultipleChoices(const XmlElement& child);

    /// Set before loading by a kind that has an intro of its own for the first time round.
    bool m_IsFirstCycle = false;

private:
    std::string m_StepName;
    std::string m_StepSceneName;
    TrayTable m_TrayDatas;
    AddedItemTable m_AddedItems;
    OrderedMap<std::string, StepItemData> m_StepItemDatas;
    std::vector<VOGroup> m_FirstCycleIntroVOS;
    std::vector<VOGroup> m_IntroVOs;
    std::vector<VOGroup> m_OutroVOs;
    OrderedMap<std::string, VOGroup> m_CustomVOs;
    std::string m_CustomVOPromptKey;
    bool m_CustomVOPromptOnceOnly = true;
    float m_CustomVOPromptTime = 0.0f;
    TablePtr m_StepParameters = MakeTable();
    std::vector<StepAction> m_Actions;
    std::vector<MultipleChoice> m_MultipleChoices;
    std::vector<std::string> m_CategoryTypes;
    std::string m_CurrentComponentType;
    bool m_IsStepOptional = false;
    bool m_RequiresSelection = false;
    std::string m_RequiredSelectionKey;
    std::string m_RequiredSelectionValue;
    std::string m_AchievementRequirementType;
    bool m_CanShowMoreApps = true;
    std::string m_SaveEntityDataID;
    std::string m_LoadEntityDataID;
};

namespace StepBuilder {

/// Null, with an error, for a tag that names no kind of step.
std::shared_ptr<Step> BuildStep(const XmlElement& child);

} // namespace StepBuilder
