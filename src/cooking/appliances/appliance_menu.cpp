/*
 * Shows a row of appliance buttons and reports which one was pressed. OnViewLoaded takes the names
 * from the view's parameters, and LoadApplianceButtons makes, fills and places one button per
 * name. The menu registers as observer of each button, so a press comes back through OnNotify and
 * leaves through the flow manager with the chosen name. WarmUp makes the same kind of buttons
 * ahead of time, apart from any menu and without an observer.
 */
#include "cooking/appliances/appliance_menu.h"

#include "cooking/appliances/appliance_menu_buttons.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

void ApplianceMenu::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_OffSet", m_OffSet);
    fields.Add("m_OffsetBetweenIcons", m_OffsetBetweenIcons);
    fields.Add("m_ApplianceButtonTemplateName", m_ApplianceButtonTemplateName);
    fields.Add("m_ButtonScale", m_ButtonScale);
    fields.Add("m_ApplianceButtonOffset", m_ApplianceButtonOffset);
}

ApplianceMenu::eScreenRatio ApplianceMenu::ScreenRatio() {
    // The casts keep the fraction: 1024 by 768 gives 1.33 and the 4:3 case, 960 by 640 gives 1.5
    // and 3:2. The upper limit lies just under 16/9, so 1136 by 640, at 1.775, still counts as
    // 16:9.
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    if (ratio >= 1.775f) {
        return eScreenRatio::iPhone_16_9;
    }
    return ratio >= 1.5f ? eScreenRatio::iPhone_3_2 : eScreenRatio::iPad_4_3;
}

void ApplianceMenu::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    const Boxed list = parameters ? parameters->Get(APPLIANCE_LIST_KEY) : Boxed();
    if (list.IsNull()) {
        Log::Error("No Appliance List specified");
    } else {
        std::vector<std::string> names;
        // A value that is no list leaves the names empty, and InitApplianceMenu then logs its own
        // error.
        if (const ListPtr loose = list.List()) {
            for (const Boxed& name : *loose) {
                names.push_back(name.ToString());
            }
        }
        InitApplianceMenu(names);
    }
    // The instance is tested before it is used. The panel is hidden even when the list was
    // missing.
    if (!BakingPausePanelController::IsInstanceNull() && !BakingPausePanelController::Instance().IsHidden()) {
        BakingPausePanelController::Instance().Hide();
    }
}

void ApplianceMenu::OnViewOpened() {
    View::OnViewOpened();
}

void ApplianceMenu::InitApplianceMenu(const std::vector<std::string>& applianceList) {
    // With a single appliance there is nothing to choose, so no button is made.
    if (applianceList.size() > 1) {
        LoadApplianceButtons(applianceList);
    } else {
        Log::Error("Appliance Menu shouldnt be loaded if the number of appliances is under 2");
    }
}

SceneObject& ApplianceMenu::WarmUp(SceneObject& parent, const std::vector<std::string>& applianceList) {
    // Far beyond any camera's view, and so beyond any finger's reach.
    constexpr Vector3 OUT_OF_SIGHT(0.0f, 100000.0f, 0.0f);
    SceneObject& buttons = SceneObject::Create("ApplianceMenuWarmUp", &parent);
    buttons.GetTransform().SetLocalPosition(OUT_OF_SIGHT);
    for (int i = 0; i < static_cast<int>(applianceList.size()); ++i) {
        // Being static, this has no menu to ask for its template name and takes the default one; a
        // menu set to another template is not warmed up by it.
        if (ApplianceButton* button = MakeButton(DEFAULT_BUTTON_TEMPLATE_NAME, i)) {
            button->Init(applianceList[i]);
            button->Owner().SetParent(&buttons, false);
        }
    }
    return buttons;
}

ApplianceButton* ApplianceMenu::MakeButton(const std::string& templateName, int index) {
    // With the default template, index 0 loads "ApplianceButton" and later ones
    // "ApplianceButtonEnhanced".
    return RecipeAssetsLoader::LoadAssetItem<ApplianceButton>(index == 0 ? templateName
                                                                         : templateName + ENHANCED_SUFFIX);
}

void ApplianceMenu::LoadApplianceButtons(const std::vector<std::string>& applianceList) {
    const int count = static_cast<int>(applianceList.size());
    for (int i = 0; i < count; ++i) {
        ApplianceButton* button = MakeButton(m_ApplianceButtonTemplateName, i);
        if (button == nullptr) {
            // The index still moves on, so the other buttons keep their places and m_Buttons can
            // be shorter than the list.
            continue;
        }
        button->GetTransform().SetLocalScale(Vector3(m_ButtonScale));
        button->RegisterObserver(*this);
        button->Init(applianceList[i]);
        m_Buttons.emplace_back(button);
        OnApplianceButtonLoaded(*button, i, count);
    }
}

void ApplianceMenu::OnApplianceButtonLoaded(ApplianceButton& button, int index, int count) {
    button.Owner().SetParent(&Owner(), false);
    // Centres the row on the offset: three buttons 200 apart stand at -200, 0 and 200 from it, two
    // at -100 and 100. OffSet is then added on top.
    const float x = m_ApplianceButtonOffset.x + m_OffsetBetweenIcons * static_cast<float>(index) -
                    m_OffsetBetweenIcons * static_cast<float>(count - 1) * 0.5f;
    button.GetTransform().SetLocalPosition(Vector3(x, m_ApplianceButtonOffset.y, m_ApplianceButtonOffset.z) + m_OffSet);
}

void ApplianceMenu::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    auto* button = dynamic_cast<ApplianceButton*>(&sender);
    // Other senders give a null cast, and other button states are ignored.
    if (button != nullptr && args == UIButton::ButtonState::ButtonFire) {
        OnValidApplianceButtonClicked(*button);
    }
}

void ApplianceMenu::OnValidApplianceButtonClicked(ApplianceButton& button) {
    // The name is the one given to Init, so the caller gets back an entry of its own list.
    FlowManager::Instance().TriggerAction(EXIT_KEY, MakeTable({{SELECTED_APPLIANCE_KEY, button.ApplianceName()}}));
}
