#pragma once

#include "flow/views/view.h"

class ApplianceButton;

/// The screen on which the child chooses the appliance of a step: one round button per appliance of "ApplianceList",
/// in a row. It closes with "CLOSE", handing back "SelectedAppliance".
class ApplianceMenu : public View {
public:
    enum class eScreenRatio { iPhone_16_9, iPhone_3_2, iPad_4_3 };

    static constexpr const char* APPLIANCE_LIST_KEY = "ApplianceList";
    static constexpr const char* SELECTED_APPLIANCE_KEY = "SelectedAppliance";
    static constexpr const char* EXIT_KEY = "CLOSE";
    static constexpr const char* DEFAULT_BUTTON_TEMPLATE_NAME = "ApplianceButton";
    static constexpr const char* ENHANCED_SUFFIX = "Enhanced";

    void OnViewLoaded(const TablePtr& parameters) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] static eScreenRatio ScreenRatio();
    /// Makes, under `parent` and out of sight, the buttons that the menu will show for these appliances, so that
    /// drawing them is readied while the loading screen still hides the step that opens the menu: the menu itself
    /// opens without one. The object made is for the caller to destroy once the step has opened.
    static SceneObject& WarmUp(SceneObject& parent, const std::vector<std::string>& applianceList);
    [[nodiscard]] Vector3 OffSet() const { return m_OffSet; }
    void SetOffSet(Vector3 offset) { m_OffSet = offset; }
    [[nodiscard]] const std::vector<Ref<ApplianceButton>>& Buttons() const { return m_Buttons; }

    void Describe(Fields& fields) override;

protected:
    void OnViewOpened() override;

    virtual void OnValidApplianceButtonClicked(ApplianceButton& button);
    virtual void InitApplianceMenu(const std::vector<std::string>& applianceList);
    virtual void LoadApplianceButtons(const std::vector<std::string>& applianceList);
    virtual void OnApplianceButtonLoaded(ApplianceButton& button, int index, int count);

    Vector3 m_OffSet;
    float m_OffsetBetweenIcons = 200.0f;
    std::string m_ApplianceButtonTemplateName = DEFAULT_BUTTON_TEMPLATE_NAME;
    float m_ButtonScale = 1.0f;
    Vector3 m_ApplianceButtonOffset;

private:
    /// The first appliance has the plain button; the others the one with its little scene.
    static ApplianceButton* MakeButton(const std::string& templateName, int index);

    std::vector<Ref<ApplianceButton>> m_Buttons;
};
