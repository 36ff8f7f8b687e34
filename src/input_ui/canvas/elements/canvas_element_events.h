#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace OrvikStudios::OrvikUI {

/// Tells when the canvas layout pass has rebuilt its object: at the first canvas update after it is enabled, and
/// after each ForceRebuild.
class CanvasElementEvents : public Component, public ICanvasElement {
public:
    /// Plain multicast: a handler added twice runs twice.
    using Handlers = std::vector<Callback<>>;

    void AddRebuilt(const Callback<>& handler) { m_Rebuilt.push_back(handler); }
    void RemoveRebuilt(const Callback<>& handler);
    void AddLayoutCompleted(const Callback<>& handler) { m_LayoutCompleted.push_back(handler); }
    void RemoveLayoutCompleted(const Callback<>& handler);
    void AddGraphicUpdateCompleted(const Callback<>& handler) { m_GraphicUpdateCompleted.push_back(handler); }
    void RemoveGraphicUpdateCompleted(const Callback<>& handler);

    void Rebuild(eCanvasUpdate stage) override;
    void LayoutComplete() override;
    void GraphicUpdateComplete() override;
    /// Lays the object out at once; the events follow at the next canvas update, never within this call.
    void ForceRebuild();

    /// Shared by the kit's events: removes the last subscription of the handler.
    static void RemoveLast(Handlers& handlers, const Callback<>& handler);
    static void Raise(const Handlers& handlers);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handlers m_GraphicUpdateCompleted;
    Handlers m_LayoutCompleted;
    Handlers m_Rebuilt;
};

} // namespace OrvikStudios::OrvikUI
