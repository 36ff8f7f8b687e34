/*
 * Declares the hooks through which a component follows its view. View calls them in the order of
 * its own steps: for an opening, OpenView, then StartOpeningSequence, then OnViewOpened. Each hook
 * does nothing by default, so a subclass overrides just those it needs.
 */
#pragma once

#include "flow/views/view.h"

/// A component anywhere under a view that follows the view's life cycle. It can refuse actions, but delays nothing.
class ViewComponent : public SubjectObserver {
public:
    [[nodiscard]] View* CurrentView() const { return m_View; }
    // Called by View::InitViewComponents while it gathers its components; CurrentView has no view
    // to give before that.
    void SetCurrentView(View* view) { m_View = view; }

    // Allows the action by default. A refusal does not keep the other components from being asked.
    virtual bool OnTriggerAction(const std::string& action, const TablePtr& parameters) { return true; }
    virtual void HandleAction(const std::string& action, const TablePtr& parameters) {}
    virtual void OnViewLoading(const TablePtr& parameters) {}
    virtual void OnViewLoaded(const TablePtr& parameters) {}
    virtual void OpenView(const TablePtr& parameters) {}
    virtual void GainFocus(const TablePtr& parameters) {}
    virtual void CloseView(const TablePtr& parameters) {}
    virtual void LoseFocus(const TablePtr& parameters) {}
    virtual void StartOpeningSequence() {}
    virtual void StartFocusGainingSequence() {}
    virtual void StartClosingSequence() {}
    virtual void StartFocusLosingSequence() {}
    virtual void OnViewOpened() {}
    virtual void OnFocusGain() {}
    virtual void OnViewClosed() {}
    virtual void OnFocusLost() {}

private:
    Ref<View> m_View;
};
