#pragma once

#include "flow/views/view.h"
#include "input_ui/canvas/dialog_prompt_view.h"
#include "settings/legal/legal_popup_configuration.h"

class RectTransform;

namespace OrvikStudios::OrvikUI {
class OUIImage;
}

namespace Orvik::LegalRequirements {

namespace Popup::UI {
class LegalLink;
}

/// Stands in the flow where the legal popup may show: opens it when it is due, and in any case goes on to the
/// flow's "NEXT_ACTION" once it is done.
class LegalView : public View {
public:
    static constexpr std::string_view NEXT_ACTION_KEY = "NEXT_ACTION";
    static constexpr std::string_view ACTION_KEY = "GO_TO_LEGAL_PROMPT";

    void Describe(Fields& fields) override;

    void OnConfirmed();
    void OnClose();
    [[nodiscard]] const std::string& ActionKey() const { return m_ActionKey; }

protected:
    void OnViewOpened() override;

private:
    void ShowPopup(const std::shared_ptr<LegalPopupConfiguration>& configuration);

    std::string m_ActionKey;
};

/// The popup itself: the standard dialog with the configuration's links and the rating board's logo.
class LegalPromptView : public OrvikStudios::OrvikUI::DialogPromptView {
public:
    static constexpr std::string_view CONFIG_KEY = "LEGAL_CONFIG";
    static constexpr std::string_view CLOSE_ACTION = "CLOSE_LEGAL_PROMPT";
    static constexpr std::string_view CONFIRM_BUTTON = "LEGAL_POPUP_CONFIRM";

    using DialogPromptView::CloseView;

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;
    void CloseView(const TablePtr& parameters) override;
    void OnCloseButtonReleased(OrvikStudios::OrvikUI::IOUIButton& button) override;

private:
    void SetupElements(const std::vector<LegalPopupConfiguration::PopupItem>& links);

    Ref<RectTransform> m_LinkParent;
    Ref<RectTransform> m_LinkAnchor;
    std::string m_LinkTemplate;
    Ref<OrvikStudios::OrvikUI::OUIImage> m_ESRBLogo;
    bool m_HandleMultiTouchCachedValue = true;
};

} // namespace Orvik::LegalRequirements
