#pragma once

#include "core/values/loose_table.h"

struct XmlElement;

/// One named move between screens, as the flow file declares it.
class ActionNode {
public:
    static constexpr const char* FROM_PARAM = "FROM";
    static constexpr const char* ACTION_PARAM = "ACTION";

    struct Options {
        bool loading = false;
        bool popup = false;
        bool reload = false;
        bool reposition = true;
        bool overlay = false;
        bool unstackAllPopup = false;
        bool unstackPreviousPopup = false;
        bool queue = false;
    };

    /// Throws for an attribute or parameter that does not parse.
    explicit ActionNode(const XmlElement& element);
    ActionNode(std::string key, std::string view) : ActionNode(std::move(key), std::move(view), Options()) {}
    ActionNode(std::string key, std::string view, Options options);

    [[nodiscard]] const std::string& Key() const { return m_Key; }
    /// The target's key; empty for an action that only closes.
    [[nodiscard]] const std::string& View() const { return m_View; }
    [[nodiscard]] bool HasTarget() const { return !m_View.empty(); }
    [[nodiscard]] bool Loading() const { return m_Options.loading; }
    [[nodiscard]] bool Popup() const { return m_Options.popup; }
    [[nodiscard]] bool Reload() const { return m_Options.reload; }
    [[nodiscard]] bool Reposition() const { return m_Options.reposition; }
    [[nodiscard]] bool Overlay() const { return m_Options.overlay; }
    [[nodiscard]] bool UnstackAllPopup() const { return m_Options.unstackAllPopup; }
    [[nodiscard]] bool UnstackPreviousPopup() const { return m_Options.unstackPreviousPopup; }
    [[nodiscard]] bool Queue() const { return m_Options.queue; }
    [[nodiscard]] bool WantsOverlay() const { return Popup() && Overlay(); }

    [[nodiscard]] const LooseTable& Parameters() const { return m_Parameters; }
    [[nodiscard]] Boxed GetParameter(std::string_view key) const { return m_Parameters.Get(key); }
    /// The first value of a key stays.
    void AddParameter(const std::string& key, Boxed value);

private:
    std::string m_Key;
    std::string m_View;
    Options m_Options;
    LooseTable m_Parameters;
};

using ActionNodePtr = std::shared_ptr<const ActionNode>;
using ActionTable = OrderedMap<std::string, ActionNodePtr>;

/// Null when the table has no such action.
ActionNodePtr FindAction(const ActionTable& actions, const std::string& key);
