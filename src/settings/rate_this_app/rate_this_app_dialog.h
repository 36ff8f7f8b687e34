#pragma once

#include "engine/base/event.h"
#include "engine/math/vectors.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_style.h"

class UIButton;

namespace OrvikStudios::OrvikUI {
class OUIImage;
}

namespace OrvikStudios::RateThisApp {

/// The game's own rating dialog: a question, and a yes that leads to the store page, behind the gate if asked.
class RateThisAppDialogBuilder {
public:
    static constexpr std::string_view TITLE = "RATE_APP_BTN";
    static constexpr std::string_view MESSAGE = "RATE_THIS_APP_MSG";
    static constexpr std::string_view CONFIRM_BUTTON = "RATE_THIS_APP_YES";
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";
    /// The standard dialog's scene with a row of stars for its yes.
    static constexpr std::string_view FLOW_ACTION = "GO_TO_RATE_THIS_APP_PROMPT";
    static constexpr int DEFAULT_MAX_AGE_GATE_ATTEMPTS = 2;

    RateThisAppDialogBuilder();

    [[nodiscard]] bool UseAgeGate() const { return m_State->useAgeGate; }
    void SetUseAgeGate(bool useAgeGate) { m_State->useAgeGate = useAgeGate; }
    [[nodiscard]] int MaxAgeGateAttempts() const { return m_State->maxAgeGateAttempts; }
    void SetMaxAgeGateAttempts(int attempts) { m_State->maxAgeGateAttempts = attempts; }
    [[nodiscard]] Event<>& Closed() { return m_State->closed; }

    /// The builder may be let go at once: the open dialog keeps what it needs.
    void Show() const;

private:
    struct State : std::enable_shared_from_this<State> {
        bool useAgeGate = true;
        int maxAgeGateAttempts = DEFAULT_MAX_AGE_GATE_ATTEMPTS;
        Event<> closed;

        void OnConfirmed();
        void OnAgeGateSucceeded();
        void Rate();
        static void Close();
    };

    std::shared_ptr<State> m_State;
};

/// The rating dialog's row of stars, in the style's main colour.
class RateThisAppPromptStars : public Component, public OrvikUI::IOUIStylable {
public:
    void Describe(Fields& fields) override;
    void SetStyle(const std::shared_ptr<OrvikUI::OUIStyleResource>& style) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<OrvikUI::OUIImage>> m_Images;
    std::shared_ptr<OrvikUI::OUIStyleResource> m_Style;
};

/// A rating view whose stars are put away and its message moved into their place.
class RateThisAppView : public View {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> m_StarsContainer;
    Ref<SceneObject> m_Message;
    Vector3 NewPosition{0.0f};
    Ref<UIButton> m_RemindLater;
};

} // namespace OrvikStudios::RateThisApp
