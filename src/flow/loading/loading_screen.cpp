/*
 * Runs a show or hide request through overridable sequence steps and raises the caller's callback
 * when the sequence ends, keeping a busy flag meanwhile.
 */
#include "flow/loading/loading_screen.h"

#include "engine/scene/fields.h"

void LoadingScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_DestroyOnHidden", m_DestroyOnHidden);
    fields.Add("m_DeactivateAfterLoading", m_DeactivateAfterLoading);
}

void LoadingScreen::Show(const Callback<>& show, const TablePtr& flowParameters) {
    m_FlowParameters = flowParameters;
    m_ShowDelegate.Add(show);
    Owner().SetActive(true);
    m_IsBusy = true;
    StartShowSequence();
}

void LoadingScreen::Hide(const Callback<>& hide) {
    m_HideDelegate.Add(hide);
    m_IsBusy = true;
    StartHideSequence();
}

void LoadingScreen::OnShown() {
    m_IsBusy = false;
    // The event is emptied before it is raised, so a callback that calls Show again registers for
    // the next showing.
    std::exchange(m_ShowDelegate, {}).Raise();
}

void LoadingScreen::OnHidden() {
    // The busy flag is still set while these callbacks run, unlike in OnShown, which clears it
    // first.
    std::exchange(m_HideDelegate, {}).Raise();
    m_IsBusy = false;
    if (m_DeactivateAfterLoading) {
        Owner().SetActive(false);
    }
    if (m_DestroyOnHidden) {
        DestroyLoadingScreen();
    }
}
