#pragma once

#include "flow/views/view.h"

#include <memory>

namespace OrvikStudios::Videos::VideoResources {
class VideoResource;
}

namespace OrvikStudios::Videos::Views {

/// A step of a flow that shows one film through "PLAY_VIDEO" and then goes on with the action it was given.
class VideoView : public View {
public:
    using ResourcePtr = std::shared_ptr<VideoResources::VideoResource>;

    struct FlowParameterKeys {
        static constexpr std::string_view FLOW_ACTION_ON_CLOSED = "FLOW_ACTION_ON_CLOSED";
    };

    void Describe(Fields& fields) override;

    void OnViewLoaded(const TablePtr& parameters) override;
    void Play(const ResourcePtr& resource);
    void TriggerFlowActionOnClosed();
    virtual void OnVideoCompleted(ResourcePtr resource);
    virtual void OnVideoSkipped(ResourcePtr resource);

    [[nodiscard]] const std::string& FlowActionOnClosed() const { return m_FlowActionOnClosed; }

protected:
    void OnViewOpened() override;
    /// Clears the screen to the film's closing colour when the film asks for it.
    void OnViewClosed() override;

private:
    ResourcePtr m_Resource;
    std::string m_FlowActionOnClosed;
};

} // namespace OrvikStudios::Videos::Views
