#pragma once

#include "native/launch/permission_texts.h"
#include "native/permissions/permissions.h"
#include "native/utilities/native_popup_proxy.h"

/// The very first thing to run. It asks for the required permissions, twice at most and with an explanation each time,
/// then loads the target scene; a player who refuses to the end is told where to grant them, and the game quits.
class OBBDownloaderView : public Component, public INativePopupListener {
public:
    /// True until the first explanation has been acknowledged.
    static constexpr std::string_view INITIAL_EXPLANATION_KEY = "INITIAL_EXPLANATION_KEY";
    static constexpr const char* DEFAULT_TARGET_VIEW = "AppLauncher";

    std::vector<Permissions::eMediaType> ListOfRequiredPermissions = {Permissions::eMediaType::STORAGE};

    void Describe(Fields& fields) override;
    void OnNativePopupCancel(std::string_view message) override;
    void OnNativePopupOtherButton(std::string_view message) override {}

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

    virtual Routine RequestPermissions();
    virtual void OnRequestPermissionsResult() { m_Processing = false; }
    virtual void CheckPermissions();
    virtual void ContinueToTargetedView();

private:
    void LocalizeStrings();
    void ShowAlert(const std::string& message, bool isCancellable = false) const;

    std::string m_TargetedView = DEFAULT_TARGET_VIEW;
    bool m_UseAPKExpansionFiles = false;

    PermissionTexts m_Texts;
    bool m_Processing = false;
    bool m_ConfirmationPopup = false;
    bool m_AskedPermissionsTwice = false;
    bool m_AllPermissionPromptsAsked = false;
    bool m_HasContinued = false;
};
