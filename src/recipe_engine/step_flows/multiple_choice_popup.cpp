/*
 * Shows a row of answer buttons and returns the pressed one's id and action to the flow.
 * OnViewLoaded collects the choices and builds the buttons, each button notifies the popup, and
 * OnNotify passes a press on to OnItemAvailableClicked, which triggers the closing action. With
 * fewer than two choices the popup closes itself as soon as it opens.
 */
#include "recipe_engine/step_flows/multiple_choice_popup.h"

#include "core/loader/game_asset_loader.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "recipe_engine/step_flows/step_view.h"

void MultipleChoiceUIButton::Describe(Fields& fields) {
    UIButton::Describe(fields);
    fields.Add("m_Id", m_Id);
}

void MultipleChoicePopup::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    // Without a list in the parameters, m_MultipleChoices keeps what it already held; entries of
    // another type are skipped.
    if (const ListPtr choices = parameters ? parameters->Get(StepView::MULTIPLE_CHOICES_KEY).List() : nullptr) {
        m_MultipleChoices.clear();
        for (const Boxed& choice : *choices) {
            if (const auto* multipleChoice = choice.TryAs<MultipleChoice>()) {
                m_MultipleChoices.push_back(*multipleChoice);
            }
        }
    }
    if (m_MultipleChoices.size() < 2) {
        Log::Error("Multiple Choice Popup requires at least 2 choices !");
    }
    CreateButtons();
}

void MultipleChoicePopup::OnViewOpened() {
    View::OnViewOpened();
    if (m_MultipleChoices.size() < 2) {
        // Through the flow, which would otherwise keep the popup on its stack; it takes actions once the view is open.
        FlowManager::Instance().TriggerAction(EXIT_ACTION);
    }
}

void MultipleChoicePopup::CreateButtons() {
    const Camera* camera = CameraManager::Instance().GUICamera();
    // Full visible width in world units. With no GUI camera it is 0 and every button lands at x =
    // 0.
    const float width = camera != nullptr ? 2.0f * camera->OrthographicSize() * camera->Aspect() : 0.0f;
    const float count = static_cast<float>(m_MultipleChoices.size());
    for (size_t i = 0; i < m_MultipleChoices.size(); ++i) {
        const MultipleChoice& choice = m_MultipleChoices[i];
        auto* button =
            GameAssetLoader::LoadAssetItem<MultipleChoiceUIButton>(choice.Id(), MULTIPLE_CHOICE_BUTTON_TEMPLATE_PATH);
        // A template that fails to load leaves a gap, because positions come from the index and
        // the full count.
        if (button == nullptr) {
            continue;
        }
        button->SetAction(choice.Action());
        button->Owner().SetParent(&Owner(), false);
        // Splits the width into count + 1 equal gaps around the centre. With width 20 and 3
        // choices, x is -5, 0 and 5.
        const float x = width * static_cast<float>(i + 1) / (count + 1.0f) - width / 2.0f;
        button->GetTransform().SetLocalPosition(Vector3(x, 0.0f, 0.0f));
        button->RegisterObserver(*this);
        m_Buttons.emplace_back(button);
    }
}

void MultipleChoicePopup::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    auto* button = dynamic_cast<MultipleChoiceUIButton*>(&sender);
    if (button != nullptr && args == UIButton::ButtonState::ButtonFire) {
        // The id is the button's own, described by its template, while the action was copied from
        // the choice.
        OnItemAvailableClicked(button->Id(), button->Action());
    }
}

void MultipleChoicePopup::OnItemAvailableClicked(const std::string& buttonId,
                                                 MultipleChoice::eActionType buttonAction) {
    FlowManager::Instance().TriggerAction(EXIT_ACTION,
                                          MakeTable({{StepView::MULTIPLE_CHOICE_CHOSEN_ID_KEY, buttonId},
                                                     {StepView::MULTIPLE_CHOICE_ACTION_KEY, buttonAction}}));
}
