#pragma once

#include "core/values/loose_table.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_style.h"

namespace OrvikStudios::OrvikUI {

class OUICanvas;
class OUIEventSystem;

/// A screen of the canvas kit. It takes its style from the flow parameter "STYLE", and takes touches and keys only
/// while it is open and on top.
class OUIView : public View {
public:
    static constexpr std::string_view DEFAULT_STYLE_RESOURCE = "UI/Styles/DefaultStyle";
    static constexpr std::string_view LOG_TAG = "OrvikUI";
    static constexpr std::string_view STYLE_PARAMETER = "STYLE";

    static void SetCanvasTouchable(OUICanvas* canvas, bool isTouchable);
    static void SetEventSystemActive(OUIEventSystem* eventSystem, bool isActive);
    /// The style that the value names or is, else the active style, else the default one; null without any.
    [[nodiscard]] static std::shared_ptr<OUIStyleResource> ParseStyleResource(const Boxed& value);

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    [[nodiscard]] const std::shared_ptr<OUIStyleResource>& Style() const { return m_Style; }
    /// Hands the style to every element below that takes one, inactive ones too.
    void SetStyle(const std::shared_ptr<OUIStyleResource>& style);

    /// The default of T when the key or the table is missing; a value of another type throws InvalidCastError.
    template <class T>
    [[nodiscard]] T GetParameterValue(std::string_view key) const;

protected:
    void OnCreate() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnFocusLost() override;

    [[nodiscard]] OUICanvas* GetCanvas() const { return m_Canvas.Get(); }
    [[nodiscard]] OUIEventSystem* GetEventSystem() const { return m_EventSystem.Get(); }

private:
    std::shared_ptr<OUIStyleResource> m_Style;
    Ref<OUICanvas> m_Canvas;
    Ref<OUIEventSystem> m_EventSystem;
};

template <class T>
T OUIView::GetParameterValue(std::string_view key) const {
    if (key.empty() || !m_Parameters) {
        return T{};
    }
    const Boxed value = m_Parameters->Get(key);
    if (value.IsNull()) {
        return T{};
    }
    return value.As<T>();
}

} // namespace OrvikStudios::OrvikUI
