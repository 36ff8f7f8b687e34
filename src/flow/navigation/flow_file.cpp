/*
 * Turns the flow's XML into a table of views and a table of global actions, and writes the root's
 * settings straight into the shared FlowWideSettings. Load runs the three readers in turn on one
 * parsed tree and catches whatever they throw. The settings come first, so those already written
 * stay in force even when a later element fails and both tables come back empty.
 */
#include "flow/navigation/flow_file.h"

#include "core/extensions/xml_element_extensions.h"
#include "core/text/invariant.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"

namespace {

void ReadSettings(const XmlElement& root, FlowWideSettings& settings) {
    // The present value serves as the default, which is how an unnamed setting survives another
    // reading.
    const auto readDepth = [&root](std::string_view name, float& depth) {
        depth = FlowFile::ReadNumber(root, name, depth);
    };
    settings.m_ClearActionQueue = FlowFile::ReadFlag(root, "clearActionQueue", settings.m_ClearActionQueue);
    readDepth("loadingDepth", settings.m_LoadingDepth);
    readDepth("overlayDepth", settings.m_OverlayDepth);
    readDepth("popupDepth", settings.m_PopupDepth);
    readDepth("popupDepthOffset", settings.m_PopupDepthOffset);
    readDepth("overlayOffset", settings.m_OverlayOffset);
    // Set anew on each reading, unlike the values above: a file without the attribute makes this
    // false while m_OverlayOffset keeps its number.
    settings.m_HasOverlayOffset = root.FindAttribute("overlayOffset") != nullptr;
}

ActionTable ReadGlobalActions(const XmlElement& root) {
    ActionTable actions;
    // Looks only at the root's direct children, so an action nested in a view does not become
    // global.
    for (const XmlElement& element : root.children) {
        if (element.tag != "action") {
            continue;
        }
        const auto action = std::make_shared<ActionNode>(element);
        if (!actions.emplace(action->Key(), action).second) {
            Log::Info("An action with the key {} already exists in the FlowManager", action->Key());
        }
    }
    return actions;
}

// False leaves the element waiting for another pass. That is meant for a base not read yet, but a
// duplicate key gives it too, so a duplicate is never used up and ReadViews ends with its error.
bool TryAddView(const XmlElement& element, ViewTable& views) {
    const std::string baseKey = element.AttributeOr("base");
    if (!baseKey.empty() && !views.contains(baseKey)) {
        return false;
    }
    // The base must be complete by now, because the derived node is built from it.
    const auto view =
        baseKey.empty() ? std::make_shared<ViewNode>(element) : std::make_shared<ViewNode>(element, *views.at(baseKey));
    if (!views.emplace(view->Key(), view).second) {
        Log::Warning("A view with the key {} already exists", view->Key());
        return false;
    }
    return true;
}

/// A view may stand before its base, so they are read in passes until none is left or none can be added.
ViewTable ReadViews(const XmlElement& root) {
    std::vector<const XmlElement*> waiting;
    for (const XmlElement& element : root.children) {
        if (element.tag == "view") {
            waiting.push_back(&element);
        }
    }
    ViewTable views;
    while (!waiting.empty()) {
        // Each pass removes the views it could add. With C based on B, B based on A, and A, in
        // that order, the passes add A, then B, then C. Views based on each other are never added,
        // so a pass removes nothing and the loop stops.
        if (std::erase_if(waiting, [&views](const XmlElement* element) { return TryAddView(*element, views); }) == 0) {
            Log::Error("There are remaining views to be added, however no more views can be qualified. "
                       "Fix your inheritance hierarchies!");
            break;
        }
    }
    return views;
}

} // namespace

FlowWideSettings& FlowWideSettings::Current() {
    return PerApp<FlowWideSettings>::Get();
}

sFlowManagerXMLData FlowFile::Load(std::string_view path) {
    const auto file = Assets::Load<TextAsset>(path);
    if (!file) {
        Log::Info("The flow file {} does not exist", path);
        return {};
    }
    try {
        const XmlElement root = file->ParseXml();
        ReadSettings(root, FlowWideSettings::Current());
        ActionTable actions = ReadGlobalActions(root);
        return {ReadViews(root), std::move(actions)};
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return {};
    }
}

bool FlowFile::ReadFlag(const XmlElement& element, std::string_view attribute, bool defaultValue) {
    return XmlElementExtensions::TryParseAttribute(element, attribute, Invariant::ParseBool, defaultValue);
}

float FlowFile::ReadNumber(const XmlElement& element, std::string_view attribute, float defaultValue) {
    return XmlElementExtensions::TryParseNumberAttribute(element, attribute, Invariant::ParseFloat, defaultValue);
}
