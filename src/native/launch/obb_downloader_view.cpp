/*
 * Leads the player through the permission prompts and then loads the target scene. OnCreate either
 * checks at once, starts the requests or explains first; dismissing an alert starts the requests
 * again or quits. RequestPermissions ends in CheckPermissions, and from then on OnLateUpdate keeps
 * trying to continue until the permissions are granted.
 */
#include "native/launch/obb_downloader_view.h"

#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "native/utilities/utils.h"
#include "persistence/save/save_manager.h"

namespace {

constexpr const char* RESULT_MESSAGE = "OnRequestPermissionsResult";

bool IsFirstExplanationDue() {
    // True when nothing is saved yet; the first dismissed alert saves false, which also holds for
    // later runs.
    return SaveManager::Instance().Load(OBBDownloaderView::INITIAL_EXPLANATION_KEY, true);
}

} // namespace

void OBBDownloaderView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("ListOfRequiredPermissions", ListOfRequiredPermissions);
    fields.Add("m_TargetedView", m_TargetedView);
    fields.Add("m_UseAPKExpansionFiles", m_UseAPKExpansionFiles);
    fields.AddMethod(RESULT_MESSAGE, this, &OBBDownloaderView::OnRequestPermissionsResult);
    fields.AddMethod("OnNativePopupCancel", this, &OBBDownloaderView::OnNativePopupCancel);
    fields.AddMethod("OnNativePopupOtherButton", this, &OBBDownloaderView::OnNativePopupOtherButton);
}

void OBBDownloaderView::OnCreate() {
    Owner().KeepAcrossLoads();
    // Must come before any alert, because ShowAlert takes its title and button from these texts.
    LocalizeStrings();
    if (m_UseAPKExpansionFiles) {
        CheckPermissions();
    } else if (Permissions::AreRequiredPermissionsGranted() || !IsFirstExplanationDue()) {
        // The explanation was given before or is not needed, so a refusal now leads to the
        // settings message, and dismissing that quits.
        m_AskedPermissionsTwice = true;
        StartRoutine(RequestPermissions());
    } else {
        ShowAlert(m_Texts.justificationMessage);
    }
}

void OBBDownloaderView::OnLateUpdate() {
    // The player may grant the permission in the system's settings while an alert waits.
    if (m_AllPermissionPromptsAsked) {
        ContinueToTargetedView();
    }
}

void OBBDownloaderView::OnNativePopupCancel(std::string_view) {
    if (IsFirstExplanationDue()) {
        // Starting with the flag unset, the first dismissal lands here and asks again, the second
        // sets m_AskedPermissionsTwice and asks once more, and the third quits.
        SaveManager::Instance().Save(INITIAL_EXPLANATION_KEY, false);
    } else if (std::exchange(m_AskedPermissionsTwice, true)) {
        Application::Current().RequestQuit();
        return;
    }
    StartRoutine(RequestPermissions());
}

Routine OBBDownloaderView::RequestPermissions() {
    if (!Permissions::AreRequiredPermissionsGranted()) {
        for (const Permissions::eMediaType permission : ListOfRequiredPermissions) {
            // Raised before the request, so that a result arriving at once is not overwritten and
            // the loop below does not wait for ever.
            m_Processing = true;
            Permissions::RequestPermission(permission, Owner().Name(), RESULT_MESSAGE);
            while (m_Processing) {
                co_await NextFixedStep();
            }
        }
    }
    CheckPermissions();
}

void OBBDownloaderView::CheckPermissions() {
    // Lets OnLateUpdate begin to watch for permissions granted elsewhere.
    m_AllPermissionPromptsAsked = true;
    if (Permissions::AreRequiredPermissionsGranted()) {
        ContinueToTargetedView();
        return;
    }
    // Marks an alert as shown, so that the next OnLateUpdate does not put a second one on top.
    m_ConfirmationPopup = true;
    ShowAlert(m_AskedPermissionsTwice ? m_Texts.goToSettingsMessage : m_Texts.justificationMessage);
}

void OBBDownloaderView::ContinueToTargetedView() {
    // OnLateUpdate may call again before the object is gone; this keeps the scene from being
    // loaded twice.
    if (m_HasContinued) {
        return;
    }
    if (Permissions::AreRequiredPermissionsGranted()) {
        m_HasContinued = true;
        Scenes::Load("Scenes/" + m_TargetedView, eSceneLoadMode::Single);
        // The object was kept across loads, so loading the new scene would not remove it.
        Destroy(&Owner());
    } else if (!std::exchange(m_ConfirmationPopup, true)) {
        ShowAlert(m_Texts.goToSettingsMessage, true);
    }
}

void OBBDownloaderView::LocalizeStrings() {
    m_Texts = PermissionTexts::For(DeviceFacts::Current().Language());
}

void OBBDownloaderView::ShowAlert(const std::string& message, bool isCancellable) const {
    // The owner is passed along as the object that hears which button was pressed.
    Utils::ShowNativePopup(m_Texts.title, message, m_Texts.confirmButton, {}, &Owner(), isCancellable);
}
