/*
 * Builds a view's node from an XML element, from an element laid over a base view, or from plain
 * values. The derived form first reads its own element in full and then fills the gaps from the
 * base. It relies on AddParameter and AddAction keeping the first entry of a key, so the order of
 * these steps decides which value wins.
 */
#include "flow/navigation/view_node.h"

#include "core/extensions/xml_element_extensions.h"
#include "engine/base/log.h"
#include "flow/navigation/flow_file.h"

ViewNode::ViewNode(const XmlElement& element)
    : m_Key(element.AttributeOr("key")),
      m_Name(element.AttributeOr("name")),
      m_OverlayOffset(FlowFile::ReadNumber(element, "overlayOffset", OVERLAY_OFFSET)),
      m_DefaultAction(element.AttributeOr("defaultAction")),
      m_ExitsOnBack(element.AttributeOr("exitsOnBack") == "true"),
      m_TrackTelemetry(FlowFile::ReadFlag(element, "trackTelemetry", true)),
      m_ClearActionQueue(FlowFile::ReadFlag(element, "clearActionQueue", false)),
      m_ContextName(element.AttributeOr("contextName")) {
    // A view named Shop with no contextName gets Shop as its context.
    if (m_ContextName.empty()) {
        m_ContextName = m_Name;
    }
    for (const XmlElement& child : element.children) {
        if (child.tag == "parameter") {
            AddParameter(child.AttributeOr("key"), XmlElementExtensions::ParameterValue(child));
        } else if (child.tag == "action") {
            AddAction(std::make_shared<ActionNode>(child));
        }
    }
}

ViewNode::ViewNode(const XmlElement& element, const ViewNode& baseView) : ViewNode(element) {
    m_Key = element.AttributeOr("key", baseView.m_Key);
    m_Name = element.AttributeOr("name", baseView.m_Name);
    m_DefaultAction = element.AttributeOr("defaultAction", baseView.m_DefaultAction);
    // The attribute's text is tested rather than the flag, since a flag that is false may have
    // been written so: exitsOnBack="false" overrides a base that exits, while leaving it out
    // inherits.
    if (element.AttributeOr("exitsOnBack").empty()) {
        m_ExitsOnBack = baseView.m_ExitsOnBack;
    }
    // The first constructor has already put the element's own name here, so the base's context is
    // used only when the element gives neither a contextName nor a name.
    if (m_ContextName.empty()) {
        m_ContextName = baseView.m_ContextName;
    }
    // The element's own entries are already in, so a base entry of the same key is dropped and
    // logged: own volume 2 over base volume 1 stays 2. The action nodes taken over are shared with
    // the base, not copied.
    for (const auto& [key, action] : baseView.m_Actions) {
        AddAction(action);
    }
    for (const auto& [key, value] : baseView.m_Parameters) {
        AddParameter(key, value);
    }
}

ViewNode::ViewNode(std::string key, std::string name, std::optional<float> overlayOffset, bool exitOnBack,
                   std::string contextName, bool trackTelemetry)
    : m_Key(std::move(key)),
      m_Name(std::move(name)),
      m_OverlayOffset(overlayOffset),
      m_ExitsOnBack(exitOnBack),
      m_TrackTelemetry(trackTelemetry),
      m_ContextName(std::move(contextName)) {}

void ViewNode::AddParameter(const std::string& key, Boxed value) {
    if (!m_Parameters.emplace(key, std::move(value)).second) {
        Log::Info("A parameter with the key {} already exists in the view {}", key, m_Key);
    }
}

void ViewNode::AddAction(const ActionNodePtr& action) {
    if (!m_Actions.emplace(action->Key(), action).second) {
        Log::Info("An action with the key {} already exists in the view {}", action->Key(), m_Key);
    }
}
