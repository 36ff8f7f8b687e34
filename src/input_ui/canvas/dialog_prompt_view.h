#pragma once

#include "input_ui/canvas/oui_view.h"

class RectTransform;

namespace OrvikStudios::OrvikUI {

class OUITextContent;

class IOUIButton;
class OUIButton;
class OUIText;

/// The standard dialog: title, message, up to three fixed buttons, buttons added by the caller, and the dimming.
/// It reads everything from the flow parameters that a DialogBuilder made, and answers through their callbacks.
class DialogPromptView : public OUIView {
public:
    struct Keys {
        static constexpr std::string_view STYLE = "STYLE";
        static constexpr std::string_view DYNAMIC_BUTTONS = "DYNAMIC_BUTTONS";
        static constexpr std::string_view DYNAMIC_CONTENT = "DYNAMIC_CONTENT";
        static constexpr std::string_view IS_BACKGROUND_BUTTON_ENABLED = "IS_BACKGROUND_BUTTON_ENABLED";
        static constexpr std::string_view IS_OVERLAY_ENABLED = "IS_OVERLAY_ENABLED";
        static constexpr std::string_view IS_LOCALIZED = "IS_LOCALIZED";
        static constexpr std::string_view IS_CLOSE_BUTTON_ACTIVE = "IS_CLOSE_BUTTON_ACTIVE";
        static constexpr std::string_view IS_INTERNET_ENABLED = "IS_INTERNET_ENABLED";
        static constexpr std::string_view IS_CONFIRM_BUTTON_ENABLED = "IS_CONFIRM_BUTTON_ENABLED";
        static constexpr std::string_view IS_CANCEL_BUTTON_ENABLED = "IS_CANCEL_BUTTON_ENABLED";
        static constexpr std::string_view CANCELLED_ACTION = "CANCELLED_ACTION";
        static constexpr std::string_view CLOSED_ACTION = "CLOSED_ACTION";
        static constexpr std::string_view CONFIRMED_ACTION = "CONFIRMED_ACTION";
        static constexpr std::string_view OPENED_ACTION = "OPENED_ACTION";
        static constexpr std::string_view NO_BUTTON = "NO_BUTTON";
        static constexpr std::string_view YES_BUTTON = "YES_BUTTON";
        static constexpr std::string_view MESSAGE = "MESSAGE";
        static constexpr std::string_view SCROLLABLE_MESSAGE = "SCROLLABLE_MESSAGE";
        static constexpr std::string_view TITLE = "TITLE";
        static constexpr std::string_view TEXT_SIZE_OVERRIDE = "TEXT_SIZE_OVERRIDE";
    };

    static constexpr std::string_view NO_INTERNET_POPUP_MSG = "NO_INTERNET_POPUP_MSG";
    static constexpr int PHONE_TEXT_SIZE = 50;
    static constexpr float UNREACHABLE_CLOSE_SCALE = 1.25f;

    /// Empty unless the table holds a text there; "\n" written out becomes a line feed.
    [[nodiscard]] static std::string GetFlowParameterText(const TablePtr& parameters, std::string_view key);

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    virtual void OnCloseButtonReleased(IOUIButton& button);
    void CloseView();
    /// A copy of the confirm button that runs the callback when released; null without a caption or a callback.
    OUIButton* CreateButton(const std::string& text, const Callback<>& callback, bool isLocalized);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;

private:
    void ReadCallbacks(const TablePtr& parameters);
    void SetUpButtons(const TablePtr& parameters, bool isLocalized);
    void SetUpFixedButton(OUIButton* button, bool isEnabled, const std::string& caption, bool isLocalized, int size,
                          void (DialogPromptView::*handler)(IOUIButton&));
    void SetUpContent(const TablePtr& parameters, bool isLocalized, int size);
    void ApplyPhoneSize(OUIText* text, int size) const;
    void PlaceMessageBelowTitle();
    static void SetText(OUIText* text, const std::string& value, bool isLocalizationKey);
    static void SetActive(RectTransform* container, bool isActive);

    void OnCancelButtonReleased(IOUIButton& button);
    void OnConfirmButtonReleased(IOUIButton& button);
    void OnInternetStatusChanged(bool isReachable);
    void StopFollowingReachability();

    Ref<OUIButton> m_BackgroundButton;
    Ref<OUIButton> m_CancelButton;
    Ref<OUIButton> m_ConfirmButton;
    Ref<OUIButton> m_CloseButton;
    Ref<OUIText> m_Message;
    Ref<OUIText> m_Title;
    Ref<RectTransform> m_ButtonsContainer;
    Ref<RectTransform> m_MessageContainer;
    Ref<RectTransform> m_ScrollableMessageContainer;
    Ref<OUITextContent> m_ScrollableMessage;
    Ref<RectTransform> m_TitleContainer;
    /// Where the message goes, and how large it may be, when a title takes the top of the board.
    Ref<RectTransform> m_MessageBelowTitle;
    Ref<SceneObject> m_Overlay;
    bool m_ShouldCloseOnFocusGain = true;
    Callback<> m_Cancelled;
    Callback<> m_Closed;
    Callback<> m_Confirmed;
    Callback<> m_Opened;
    bool m_IsFollowingReachability = false;
};

} // namespace OrvikStudios::OrvikUI
