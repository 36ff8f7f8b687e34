#pragma once

#include "flow/navigation/action_node.h"

#include <optional>

/// One screen, as the flow file declares it.
class ViewNode {
public:
    static constexpr float OVERLAY_OFFSET = 1.0f;

    /// These two throw for an attribute or parameter that does not parse.
    explicit ViewNode(const XmlElement& element);
    ViewNode(const XmlElement& element, const ViewNode& baseView);
    ViewNode(std::string key, std::string name, std::optional<float> overlayOffset, bool exitOnBack = false,
             std::string contextName = {}, bool trackTelemetry = false);

    [[nodiscard]] const std::string& Key() const { return m_Key; }
    /// Of the view's scene, and of the object in it that carries the view.
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] std::optional<float> OverlayOffset() const { return m_OverlayOffset; }
    /// What the back key triggers.
    [[nodiscard]] const std::string& DefaultAction() const { return m_DefaultAction; }
    [[nodiscard]] bool ExitsOnBack() const { return m_ExitsOnBack; }
    [[nodiscard]] bool TrackTelemetry() const { return m_TrackTelemetry; }
    [[nodiscard]] bool ClearActionQueue() const { return m_ClearActionQueue; }
    [[nodiscard]] const std::string& ContextName() const { return m_ContextName; }
    /// A step's view names its context after the recipe and the step it plays, each time it opens.
    void SetContextName(std::string name) const { m_ContextName = std::move(name); }

    [[nodiscard]] const LooseTable& Parameters() const { return m_Parameters; }
    [[nodiscard]] Boxed GetParameter(std::string_view key) const { return m_Parameters.Get(key); }
    [[nodiscard]] const ActionTable& Actions() const { return m_Actions; }
    [[nodiscard]] ActionNodePtr GetAction(const std::string& key) const { return FindAction(m_Actions, key); }

    // The first entry of a key stays.
    void AddParameter(const std::string& key, Boxed value);
    void AddAction(const ActionNodePtr& action);

private:
    std::string m_Key;
    std::string m_Name;
    std::optional<float> m_OverlayOffset;
    std::string m_DefaultAction;
    bool m_ExitsOnBack = false;
    bool m_TrackTelemetry = true;
    bool m_ClearActionQueue = false;
    mutable std::string m_ContextName;
    LooseTable m_Parameters;
    ActionTable m_Actions;
};

using ViewNodePtr = std::shared_ptr<const ViewNode>;
using ViewTable = OrderedMap<std::string, ViewNodePtr>;
