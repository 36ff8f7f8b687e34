/*
 * Builds an action from its XML element or from plain values, and looks actions up by key. Both
 * ways end in the same constructor, which records the action's own key as a parameter before
 * others are added.
 */
#include "flow/navigation/action_node.h"

#include "core/extensions/xml_element_extensions.h"
#include "engine/base/log.h"
#include "flow/navigation/flow_file.h"

namespace {

// An element that does not name "overlay" gets true here, whereas a default-made Options has
// false; so a pop-up read from XML wants an overlay unless it says otherwise.
ActionNode::Options ReadOptions(const XmlElement& element) {
    using FlowFile::ReadFlag;
    return {
        .loading = ReadFlag(element, "loading", false),
        .popup = ReadFlag(element, "popup", false),
        .reload = ReadFlag(element, "reload", false),
        .reposition = ReadFlag(element, "reposition", true),
        .overlay = ReadFlag(element, "overlay", true),
        .unstackAllPopup = ReadFlag(element, "unstackAllPopup", false),
        .unstackPreviousPopup = ReadFlag(element, "unstackPreviousPopup", false),
        .queue = ReadFlag(element, "queue", false),
    };
}

} // namespace

ActionNode::ActionNode(const XmlElement& element)
    : ActionNode(element.AttributeOr("key"), element.AttributeOr("view"), ReadOptions(element)) {
    for (const XmlElement& child : element.children) {
        if (child.tag == "parameter") {
            AddParameter(child.AttributeOr("key"), XmlElementExtensions::ParameterValue(child));
        }
    }
}

ActionNode::ActionNode(std::string key, std::string view, Options options)
    : m_Key(std::move(key)), m_View(std::move(view)), m_Options(options) {
    // Goes in first, and the first value of a key stays, so a "parameter" child with this key
    // cannot replace it.
    AddParameter(ACTION_PARAM, m_Key);
}

void ActionNode::AddParameter(const std::string& key, Boxed value) {
    if (!m_Parameters.emplace(key, std::move(value)).second) {
        Log::Info("A parameter with the key {} already exists in the action {}", key, m_Key);
    }
}

ActionNodePtr FindAction(const ActionTable& actions, const std::string& key) {
    const auto found = actions.find(key);
    return found == actions.end() ? nullptr : found->second;
}
