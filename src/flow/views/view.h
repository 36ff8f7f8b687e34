#pragma once

#include "core/observer/subject_observer.h"
#include "core/values/loose_table.h"

class TelemetryContext;
class ViewComponent;

/// A screen, driven by the flow manager. Observers get its parameter table at each change of state.
/// To animate a change, override its Start...Sequence and call the matching completion when the animation ends.
class View : public SubjectObserver {
public:
    enum class eStateId { LOADED, OPENING, OPENED, CLOSING, CLOSED, FOCUS_LOSING, FOCUS_LOST };

    [[nodiscard]] const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }
    [[nodiscard]] eStateId State() const { return m_StateId; }
    [[nodiscard]] const std::string& FromViewKey() const { return m_FromViewKey; }
    [[nodiscard]] const std::string& FromActionKey() const { return m_FromActionKey; }
    [[nodiscard]] Boxed GetParameter(std::string_view key) const;

    /// The flow manager waits for it before stacking the view.
    [[nodiscard]] bool IsLoading() const { return m_IsLoading; }
    void StartLoading() { m_IsLoading = true; }
    void StopLoading() { m_IsLoading = false; }
    [[nodiscard]] virtual bool HandlesQueuedActions() const { return true; }
    /// True for a view that holds far more than those that take its place: closed without a loading screen, it is
    /// let go before the next view is read, while the screen keeps its last picture.
    [[nodiscard]] virtual bool IsLetGoBeforeTheNextView() const { return false; }

    /// The table is null for the first view.
    virtual void OnViewLoading(const TablePtr& parameters);
    virtual void OnViewLoaded(const TablePtr& parameters);
    virtual void OpenView(const TablePtr& parameters);
    virtual void GainFocus(const TablePtr& parameters);
    virtual void CloseView(const TablePtr& parameters);
    virtual void LoseFocus(const TablePtr& parameters);
    virtual void HandleAction(const std::string& action, const TablePtr& parameters);
    /// False refuses the action.
    virtual bool OnTriggerAction(const std::string& action, const TablePtr& parameters);

protected:
    void OnCreate() override;
    [[nodiscard]] virtual bool InitialLoadingState() const { return false; }
    void InitViewComponents();

    virtual void StartOpeningSequence();
    virtual void StartFocusGainingSequence();
    virtual void StartClosingSequence();
    virtual void StartFocusLosingSequence();

    virtual void OnViewOpened();
    virtual void OnFocusGain();
    virtual void OnViewClosed();
    virtual void OnFocusLost();

    /// Shared, not copied: what a closing view adds to it reaches the next view.
    TablePtr m_Parameters;

private:
    void Enter(eStateId state, TablePtr parameters);
    template <class Hook, class... Args>
    void TellComponents(Hook hook, const Args&... args);
    void OpenTelemetryContext();
    void EndTelemetryContext();

    eStateId m_StateId = eStateId::CLOSED;
    std::vector<Ref<ViewComponent>> m_ViewComponents;
    std::shared_ptr<TelemetryContext> m_TelemetryContext;
    std::string m_FromViewKey;
    std::string m_FromActionKey;
    std::string m_Key;
    bool m_IsLoading = false;
};
