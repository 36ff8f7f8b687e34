#pragma once

#include "core/observer/subject_observer.h"
#include "goals/requests/request.h"

class SidePanel;

/// The drawer that reminds the child, during an activity, of what a friend wished for. A slide asked for while
/// another runs waits until that one has ended.
class RequestPanel : public SubjectObserver {
public:
    enum class eQueuedSidePanel { NONE = 0, OPEN = 1, CLOSE = 2 };

    using OnPanelOpenedCallback = Callback<>;
    using OnPanelClosedCallback = Callback<>;

    void Describe(Fields& fields) override;

    virtual void Initialize(const RequestPtr& request);
    virtual void Show();
    /// Closed within this frame; the closed callback runs and is kept.
    virtual void HideImmediate();
    virtual void Close();
    virtual void UpdateRequestVisual() {}
    void ResetQueuedState() { m_QueuedSidePanel = eQueuedSidePanel::NONE; }

    [[nodiscard]] const RequestPtr& CurrentRequest() const { return m_CurrentRequest; }
    [[nodiscard]] SidePanel* GetSidePanel() const { return m_SidePanel.Get(); }
    [[nodiscard]] eQueuedSidePanel QueuedSidePanel() const { return m_QueuedSidePanel; }
    [[nodiscard]] bool IsAnimating() const { return m_IsAnimating; }

    [[nodiscard]] const OnPanelOpenedCallback& OnPanelOpened() const { return m_OnPanelOpened; }
    void SetOnPanelOpened(OnPanelOpenedCallback callback) { m_OnPanelOpened = std::move(callback); }
    [[nodiscard]] const OnPanelClosedCallback& OnPanelClosed() const { return m_OnPanelClosed; }
    void SetOnPanelClosed(OnPanelClosedCallback callback) { m_OnPanelClosed = std::move(callback); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    RequestPtr m_CurrentRequest;
    Ref<SidePanel> m_SidePanel;

private:
    void EndSlide();
    void RunQueued();

    OnPanelOpenedCallback m_OnPanelOpened;
    OnPanelClosedCallback m_OnPanelClosed;
    float m_Timer = 0.0f;
    bool m_IsAnimating = false;
    bool m_IsOpening = true;
    eQueuedSidePanel m_QueuedSidePanel = eQueuedSidePanel::NONE;
};
