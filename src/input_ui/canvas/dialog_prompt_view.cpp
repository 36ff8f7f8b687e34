/*
 * Shows the standard dialog from a flow parameter table and reports back through the callbacks in
 * it. OnViewLoaded reads the callbacks first, then sets up buttons and content, and last starts
 * following the connection if asked to. Button releases, opening and closing later run the stored
 * callbacks. The message can be rewritten while the dialog is open, when the connection changes,
 * so its source text is read again from the parameters.
 */
#include "input_ui/canvas/dialog_prompt_view.h"

#include "core/singletons/core_services.h"
#include "core/state/i_flow_actions.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/rich_text/oui_text_content.h"
#include "localization/i_localization_service.h"
#include "native/device/hardware_manager.h"
#include "native/device/orvik_internet_reachability.h"

#include <fmt/format.h>

namespace OrvikStudios::OrvikUI {

namespace {

// Without a HardwareManager the device counts as a phone, so the phone text size applies.
bool IsTablet() {
    return !HardwareManager::IsInstanceNull() && HardwareManager::Instance().IsTablet();
}

// A missing table, a missing key or a value of another type all give an empty callback, which Run
// then skips.
Callback<> CallbackAt(const TablePtr& parameters, std::string_view key) {
    const Boxed value = parameters ? parameters->Get(key) : Boxed();
    const auto* callback = value.TryAs<Callback<>>();
    return callback ? *callback : Callback<>();
}

void Run(const Callback<>& callback) {
    if (callback) {
        callback();
    }
}

// An unknown key or a missing service gives an empty text, not the key itself.
std::string LocalizedOrNothing(const std::string& key) {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    return localization ? localization->FindText(key).value_or("") : std::string();
}

} // namespace

std::string DialogPromptView::GetFlowParameterText(const TablePtr& parameters, std::string_view key) {
    const Boxed value = parameters ? parameters->Get(key) : Boxed();
    const auto* text = value.TryAs<std::string>();
    if (!text) {
        return {};
    }
    // Texts may carry a line break as a backslash followed by the letter n. The four characters
    // a\nb become three, with a real break in the middle.
    return Strings::Replace(*text, "\\n", "\n");
}

void DialogPromptView::Describe(Fields& fields) {
    OUIView::Describe(fields);
    fields.Add("m_BackgroundButton", m_BackgroundButton);
    fields.Add("m_CancelButton", m_CancelButton);
    fields.Add("m_ConfirmButton", m_ConfirmButton);
    fields.Add("m_CloseButton", m_CloseButton);
    fields.Add("m_Message", m_Message);
    fields.Add("m_Title", m_Title);
    fields.Add("m_ButtonsContainer", m_ButtonsContainer);
    fields.Add("m_MessageContainer", m_MessageContainer);
    fields.Add("m_ScrollableMessageContainer", m_ScrollableMessageContainer);
    fields.Add("m_ScrollableMessage", m_ScrollableMessage);
    fields.Add("m_TitleContainer", m_TitleContainer);
    fields.Add("m_MessageBelowTitle", m_MessageBelowTitle);
    fields.Add("m_Overlay", m_Overlay);
    fields.Add("m_ShouldCloseOnFocusGain", m_ShouldCloseOnFocusGain);
}

// Blanks the captions, message and title, so that text already in the layout does not show before
// the parameters are read.
void DialogPromptView::OnCreate() {
    OUIView::OnCreate();
    for (OUIButton* button : {m_CancelButton.Get(), m_ConfirmButton.Get()}) {
        if (button) {
            SetText(button->Text(), "", false);
        }
    }
    SetText(m_Message.Get(), "", false);
    SetText(m_Title.Get(), "", false);
}

// Covers a view that is destroyed without having been closed. After a normal close the flag is
// already false and this changes nothing.
void DialogPromptView::OnDestroy() {
    StopFollowingReachability();
    OUIView::OnDestroy();
}

// A key goes to the text's localization, a finished value is shown as it is. A null text is
// allowed, because the dialog's fields are optional.
void DialogPromptView::SetText(OUIText* text, const std::string& value, bool isLocalizationKey) {
    if (!text) {
        return;
    }
    if (isLocalizationKey) {
        text->SetLocalizationKey(value);
    } else {
        text->SetValue(value);
    }
}

void DialogPromptView::SetActive(RectTransform* container, bool isActive) {
    if (container) {
        container->Owner().SetActive(isActive);
    }
}

void DialogPromptView::OnViewLoaded(const TablePtr& parameters) {
    OUIView::OnViewLoaded(parameters);
    const Boxed localized = parameters ? parameters->Get(Keys::IS_LOCALIZED) : Boxed();
    // The type is tested before the value is read, so a missing or non-boolean entry counts as not
    // localized.
    const bool isLocalized = localized.TryAs<bool>() && localized.As<bool>();
    ReadCallbacks(parameters);
    SetUpButtons(parameters, isLocalized);
    // Zero counts as an override; the builder's default of -1 selects PHONE_TEXT_SIZE.
    const int override = GetParameterValue<int>(Keys::TEXT_SIZE_OVERRIDE);
    SetUpContent(parameters, isLocalized, override >= 0 ? override : PHONE_TEXT_SIZE);
    if (GetParameterValue<bool>(Keys::IS_INTERNET_ENABLED) && !OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().RegisterCallback(
            Callback<bool>(this, &DialogPromptView::OnInternetStatusChanged));
        // Remembered so that StopFollowingReachability only removes a callback that was really
        // registered.
        m_IsFollowingReachability = true;
    }
}

// Kept in members because they run long after loading, from button releases and from opening and
// closing.
void DialogPromptView::ReadCallbacks(const TablePtr& parameters) {
    m_Cancelled = CallbackAt(parameters, Keys::CANCELLED_ACTION);
    m_Closed = CallbackAt(parameters, Keys::CLOSED_ACTION);
    m_Confirmed = CallbackAt(parameters, Keys::CONFIRMED_ACTION);
    m_Opened = CallbackAt(parameters, Keys::OPENED_ACTION);
}

void DialogPromptView::SetUpButtons(const TablePtr& parameters, bool isLocalized) {
    if (m_BackgroundButton) {
        m_BackgroundButton->SetInteractable(GetParameterValue<bool>(Keys::IS_BACKGROUND_BUTTON_ENABLED));
    }
    const std::string cancelCaption = GetFlowParameterText(parameters, Keys::NO_BUTTON);
    const bool isCancelEnabled = GetParameterValue<bool>(Keys::IS_CANCEL_BUTTON_ENABLED);
    const std::string confirmCaption = GetFlowParameterText(parameters, Keys::YES_BUTTON);
    const bool isConfirmEnabled = GetParameterValue<bool>(Keys::IS_CONFIRM_BUTTON_ENABLED);
    const Boxed dynamicValue = parameters ? parameters->Get(Keys::DYNAMIC_BUTTONS) : Boxed();
    const TablePtr dynamicButtons = dynamicValue.Table();
    const bool hasDynamicButtons = dynamicButtons && !dynamicButtons->empty();

    // With no button to show, the whole container is hidden and the fixed buttons are left as they
    // are.
    if (!isCancelEnabled && !isConfirmEnabled && !hasDynamicButtons) {
        SetActive(m_ButtonsContainer.Get(), false);
    } else {
        const int override = GetParameterValue<int>(Keys::TEXT_SIZE_OVERRIDE);
        const int size = override >= 0 ? override : PHONE_TEXT_SIZE;
        if (hasDynamicButtons) {
            // The extra buttons are copies of the confirm button, so they are made before
            // SetUpFixedButton below can hide it, caption it, resize it or give it a handler.
            for (const auto& [caption, value] : *dynamicButtons) {
                const auto* callback = value.TryAs<Callback<>>();
                // An entry without a usable callback passes an empty one, for which CreateButton
                // makes no button.
                static_cast<void>(CreateButton(caption, callback ? *callback : Callback<>(), isLocalized));
            }
        }
        SetUpFixedButton(m_CancelButton.Get(), isCancelEnabled, cancelCaption, isLocalized, size,
                         &DialogPromptView::OnCancelButtonReleased);
        SetUpFixedButton(m_ConfirmButton.Get(), isConfirmEnabled, confirmCaption, isLocalized, size,
                         &DialogPromptView::OnConfirmButtonReleased);
    }
    if (OUIButton* close = m_CloseButton.Get()) {
        close->Owner().SetActive(GetParameterValue<bool>(Keys::IS_CLOSE_BUTTON_ACTIVE));
        const IOUIButton::ButtonCallback handler(this, &DialogPromptView::OnCloseButtonReleased);
        // Removing first keeps a single handler if the view is loaded again; otherwise one release
        // would trigger the close twice.
        close->RemoveReleased(handler);
        close->AddReleased(handler);
    }
}

// Hides a disabled button, or captions it, sizes it and connects its handler. Cancel and confirm
// share this and differ only in the arguments.
void DialogPromptView::SetUpFixedButton(OUIButton* button, bool isEnabled, const std::string& caption, bool isLocalized,
                                        int size, void (DialogPromptView::*handler)(IOUIButton&)) {
    if (!button) {
        return;
    }
    if (!isEnabled) {
        button->Owner().SetActive(false);
        return;
    }
    // An empty caption leaves the button's current text alone, as happens when only a handler
    // enabled the button.
    if (!caption.empty()) {
        SetText(button->Text(), caption, isLocalized);
    }
    ApplyPhoneSize(button->Text(), size);
    const IOUIButton::ButtonCallback callback(this, handler);
    button->RemoveReleased(callback);
    button->AddReleased(callback);
}

// Sets the largest size on phones only; a tablet keeps the size from the layout.
void DialogPromptView::ApplyPhoneSize(OUIText* text, int size) const {
    if (text && !IsTablet()) {
        text->SetMaxSize(size);
    }
}

// Copies the confirm button under the same parent. Returns null for an empty caption, an empty
// callback or a dialog without a confirm button.
OUIButton* DialogPromptView::CreateButton(const std::string& text, const Callback<>& callback, bool isLocalized) {
    if (text.empty() || !callback || !m_ConfirmButton) {
        return nullptr;
    }
    OUIButton& original = *m_ConfirmButton;
    SceneObject* parent = original.Owner().Parent();
    OUIButton& copy = Instantiate(original, parent);
    // A caption "Retry" names the object RetryButton. For a localized dialog the name is built
    // from the key, not from the translation.
    copy.Owner().SetName(fmt::format("{}Button", text));
    copy.GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    // The lambda holds its own copy of the callback, so the button does not depend on the
    // parameter table.
    copy.AddReleased(IOUIButton::ButtonCallback::Unowned([callback](IOUIButton&) { callback(); }));
    SetText(copy.Text(), text, isLocalized);
    return &copy;
}

void DialogPromptView::SetUpContent(const TablePtr& parameters, bool isLocalized, int size) {
    const std::string message = GetFlowParameterText(parameters, Keys::MESSAGE);
    if (message.empty()) {
        SetActive(m_MessageContainer.Get(), false);
        SetText(m_Message.Get(), "", false);
    } else {
        SetActive(m_MessageContainer.Get(), true);
        SetText(m_Message.Get(), message, isLocalized);
        ApplyPhoneSize(m_Message.Get(), size);
    }
    const std::string scrollable = GetFlowParameterText(parameters, Keys::SCROLLABLE_MESSAGE);
    SetActive(m_ScrollableMessageContainer.Get(), !scrollable.empty());
    if (OUITextContent* rich = m_ScrollableMessage.Get()) {
        // Rich content has no key setter in use here, so a key is resolved to its text first. An
        // unknown key gives empty content.
        rich->SetContent(scrollable.empty() || !isLocalized ? scrollable : LocalizedOrNothing(scrollable));
    }

    const std::string title = GetFlowParameterText(parameters, Keys::TITLE);
    if (title.empty()) {
        SetActive(m_TitleContainer.Get(), false);
    } else {
        SetText(m_Title.Get(), title, isLocalized);
        ApplyPhoneSize(m_Title.Get(), size);
        // Only a dialog with a title moves the message; without one it keeps its place from the
        // layout.
        PlaceMessageBelowTitle();
    }

    const Boxed contentValue = parameters ? parameters->Get(Keys::DYNAMIC_CONTENT) : Boxed();
    if (const ListPtr content = contentValue.List()) {
        for (const Boxed& item : *content) {
            RectTransform* rect = item.Object<RectTransform>();
            if (!rect) {
                // Entries that do not yield a RectTransform are skipped and the rest are still
                // placed.
                continue;
            }
            if (m_MessageContainer) {
                // The local position is saved before the parent changes and set again afterwards,
                // so the content keeps the same offset under the message container.
                const Vector3 local = rect->GetTransform().LocalPosition();
                rect->Owner().SetParent(&m_MessageContainer->Owner(), false);
                rect->GetTransform().SetLocalPosition(local);
            }
            // The dialog's style is passed to the stylable elements of the added content, which
            // came from outside the dialog's own layout.
            for (IOUIStylable* stylable : rect->Owner().GetComponentsInChildren<IOUIStylable>()) {
                stylable->SetStyle(Style());
            }
        }
    }
    if (m_Overlay) {
        m_Overlay->SetActive(GetParameterValue<bool>(Keys::IS_OVERLAY_ENABLED));
    }
}

// Takes position and size from the marker m_MessageBelowTitle. Without the marker or the container
// nothing moves.
void DialogPromptView::PlaceMessageBelowTitle() {
    const RectTransform* place = m_MessageBelowTitle.Get();
    RectTransform* container = m_MessageContainer.Get();
    if (place == nullptr || container == nullptr) {
        return;
    }
    container->GetTransform().SetLocalPosition(place->GetTransform().LocalPosition());
    container->SetSize(place->Size());
    // The text has its own rectangle, so it is given the same size as its container.
    if (auto* text = m_Message ? m_Message->GetComponent<RectTransform>() : nullptr) {
        text->SetSize(place->Size());
    }
}

void DialogPromptView::OnViewOpened() {
    OUIView::OnViewOpened();
    Run(m_Opened);
}

void DialogPromptView::OnFocusGain() {
    OUIView::OnFocusGain();
    // The dialog opened another view from one of its callbacks: once that view has gone, so does the dialog.
    IFlowActions* flow = IFlowActions::Find();
    // If the last active view is the one the dialog was opened from, no other view came in between
    // and the dialog stays open.
    if (m_ShouldCloseOnFocusGain && flow && flow->LastActiveViewKey() != FromViewKey()) {
        flow->Trigger(IFlowActions::CLOSE, nullptr);
    }
}

// Runs the closed callback for every way of closing that ends here, whichever button or flow
// action started it.
void DialogPromptView::OnViewClosed() {
    OUIView::OnViewClosed();
    Run(m_Closed);
    StopFollowingReachability();
}

void DialogPromptView::StopFollowingReachability() {
    // The singleton may already be gone when the view is destroyed, so it is tested before use.
    // The flag is cleared in either case.
    if (m_IsFollowingReachability && !OrvikInternetReachability::IsInstanceNull()) {
        // A new callback with the same object and method stands for the one registered in
        // OnViewLoaded.
        OrvikInternetReachability::Instance().UnRegisterCallback(
            Callback<bool>(this, &DialogPromptView::OnInternetStatusChanged));
    }
    m_IsFollowingReachability = false;
}

// Only runs the stored action and, unlike the close button, triggers no CLOSE itself. Confirm
// works the same way.
void DialogPromptView::OnCancelButtonReleased(IOUIButton&) {
    Run(m_Cancelled);
}

void DialogPromptView::OnConfirmButtonReleased(IOUIButton&) {
    Run(m_Confirmed);
}

// Asks the flow to close instead of hiding the view directly; m_Closed is run later, from
// OnViewClosed.
void DialogPromptView::OnCloseButtonReleased(IOUIButton&) {
    if (IFlowActions* flow = IFlowActions::Find()) {
        flow->Trigger(IFlowActions::CLOSE, nullptr);
    }
}

void DialogPromptView::CloseView() {
    if (IFlowActions* flow = IFlowActions::Find()) {
        flow->Trigger(IFlowActions::CLOSE, nullptr);
    }
}

void DialogPromptView::OnInternetStatusChanged(bool isReachable) {
    // Starts from the parameter and not from the text on screen, so repeated losses do not stack
    // notices. "Try again" becomes the notice, an empty line and "Try again", then plain "Try
    // again" once the connection is back.
    std::string text = GetFlowParameterText(m_Parameters, Keys::MESSAGE);
    if (!text.empty() && GetParameterValue<bool>(Keys::IS_LOCALIZED)) {
        text = LocalizedOrNothing(text);
    }
    if (!isReachable) {
        text = LocalizedOrNothing(std::string(NO_INTERNET_POPUP_MSG)) + "\n\n" + text;
    }
    // The text is already translated by now, so it is set as a value and not as a key.
    SetText(m_Message.Get(), text, false);
    // The confirm button follows the connection only if it was given a caption; one enabled by a
    // handler alone is left as it is.
    if (m_ConfirmButton && !GetFlowParameterText(m_Parameters, Keys::YES_BUTTON).empty()) {
        m_ConfirmButton->SetInteractable(isReachable);
    }
    if (m_CloseButton && GetParameterValue<bool>(Keys::IS_CLOSE_BUTTON_ACTIVE)) {
        if (Graphic* image = m_CloseButton->TargetGraphic()) {
            // Only the graphic of the close button changes size. Its interactable state is not
            // touched, and the scale goes back to 1 when the connection returns.
            const float scale = isReachable ? 1.0f : UNREACHABLE_CLOSE_SCALE;
            image->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }
}

} // namespace OrvikStudios::OrvikUI
