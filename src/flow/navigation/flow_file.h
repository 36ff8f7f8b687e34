#pragma once

#include "flow/navigation/view_node.h"

/// What the flow file's root element sets. A later reading keeps whatever it does not name.
struct FlowWideSettings {
    static constexpr float LOADING_DEPTH = -75.0f;
    static constexpr float POPUP_DEPTH = -3.0f;
    static constexpr float POPUP_DEPTH_OFFSET = -1.0f;
    static constexpr float OVERLAY_DEPTH = -2.9f;

    static FlowWideSettings& Current();

    bool m_ClearActionQueue = true;
    float m_LoadingDepth = LOADING_DEPTH;
    float m_OverlayDepth = OVERLAY_DEPTH;
    float m_PopupDepth = POPUP_DEPTH;
    float m_PopupDepthOffset = POPUP_DEPTH_OFFSET;
    float m_OverlayOffset = 0.0f;
    bool m_HasOverlayOffset = false;
};

struct sFlowManagerXMLData {
    ViewTable views;
    ActionTable flowActions;
};

/// Reads the file that declares every screen and the actions between them.
namespace FlowFile {

/// Any failure is logged and gives two empty tables.
sFlowManagerXMLData Load(std::string_view path);

// An absent or empty attribute gives the default; one that does not parse throws.
bool ReadFlag(const XmlElement& element, std::string_view attribute, bool defaultValue);
float ReadNumber(const XmlElement& element, std::string_view attribute, float defaultValue);

} // namespace FlowFile
