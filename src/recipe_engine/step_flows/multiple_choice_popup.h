#pragma once

#include "flow/views/view.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/step_flows/multiple_choice.h"

/// One big button of the multiple-choice popup. Its template sets the id it reports.
class MultipleChoiceUIButton : public UIButton {
public:
    [[nodiscard]] const std::string& Id() const { return m_Id; }
    void SetId(std::string id) { m_Id = std::move(id); }
    [[nodiscard]] MultipleChoice::eActionType Action() const { return m_Action; }
    void SetAction(MultipleChoice::eActionType action) { m_Action = action; }

    void Describe(Fields& fields) override;

private:
    std::string m_Id;
    MultipleChoice::eActionType m_Action = MultipleChoice::eActionType::SKIP_STEP;
};

/// Asks the child to choose between the buttons of "MultipleChoices", spread across the screen, and closes with
/// "CLOSE", handing back the chosen id and action.
class MultipleChoicePopup : public View {
public:
    static constexpr const char* MULTIPLE_CHOICE_BUTTON_TEMPLATE_PATH = "MultipleChoices/";
    static constexpr const char* EXIT_ACTION = "CLOSE";

    void OnViewLoaded(const TablePtr& parameters) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] const std::vector<Ref<MultipleChoiceUIButton>>& Buttons() const { return m_Buttons; }

protected:
    void OnViewOpened() override;
    virtual void CreateButtons();
    virtual void OnItemAvailableClicked(const std::string& buttonId, MultipleChoice::eActionType buttonAction);

    std::vector<MultipleChoice> m_MultipleChoices;

private:
    std::vector<Ref<MultipleChoiceUIButton>> m_Buttons;
};
