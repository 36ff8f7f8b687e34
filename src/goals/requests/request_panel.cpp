/*
 * Opens and closes a side panel, and times each slide itself to know when to run the matching
 * callback. Show and Close start a slide only from rest; a call against a running slide is queued,
 * and OnUpdate starts it once the timer has ended the slide.
 */
#include "goals/requests/request_panel.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "input_ui/scene_ui/panels/side_panel.h"

using eState = SidePanel::eState;

void RequestPanel::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_SidePanel", m_SidePanel, Required);
}

void RequestPanel::Initialize(const RequestPtr& request) {
    m_CurrentRequest = request;
}

// Does nothing when the panel is already open or opening.
void RequestPanel::Show() {
    if (m_SidePanel->State() == eState::CLOSED) {
        m_SidePanel->Open();
        m_IsAnimating = true;
        m_IsOpening = true;
    } else if (m_SidePanel->State() == eState::CLOSING) {
        m_QueuedSidePanel = eQueuedSidePanel::OPEN;
    }
}

void RequestPanel::Close() {
    if (m_SidePanel->State() == eState::OPENED) {
        m_SidePanel->Close();
        m_IsAnimating = true;
        m_IsOpening = false;
    } else if (m_SidePanel->State() == eState::OPENING) {
        m_QueuedSidePanel = eQueuedSidePanel::CLOSE;
    }
}

void RequestPanel::HideImmediate() {
    const float duration = m_SidePanel->CurrentTransitionDuration();
    // The duration is zero for this one Close and is then put back, so later slides keep their
    // length.
    m_SidePanel->SetCurrentTransitionDuration(0.0f);
    m_SidePanel->Close();
    m_SidePanel->SetCurrentTransitionDuration(duration);
    m_OnPanelClosed();
}

void RequestPanel::OnUpdate() {
    SubjectObserver::OnUpdate();
    // Neither the timer nor a queued slide moves on during a pause.
    if (PauseManager::IsPaused()) {
        return;
    }
    if (m_IsAnimating) {
        m_Timer += Time::Delta();
        if (m_SidePanel && m_Timer >= m_SidePanel->CurrentTransitionDuration()) {
            EndSlide();
        }
        return;
    }
    RunQueued();
}

void RequestPanel::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_OnPanelOpened = nullptr;
    m_OnPanelClosed = nullptr;
}

void RequestPanel::EndSlide() {
    m_IsAnimating = false;
    m_Timer = 0.0f;
    // One-shot: the callback may well ask for the next slide and a callback of its own.
    const Callback<> ended = std::exchange(m_IsOpening ? m_OnPanelOpened : m_OnPanelClosed, nullptr);
    ended();
}

// Checks the panel's own state as well as the timer: if the panel has not yet come to rest, the
// wish stays queued and is tried again next frame.
void RequestPanel::RunQueued() {
    if (m_QueuedSidePanel == eQueuedSidePanel::CLOSE && m_SidePanel->State() == eState::OPENED) {
        Close();
        m_QueuedSidePanel = eQueuedSidePanel::NONE;
    } else if (m_QueuedSidePanel == eQueuedSidePanel::OPEN && m_SidePanel->State() == eState::CLOSED) {
        Show();
        m_QueuedSidePanel = eQueuedSidePanel::NONE;
    }
}
