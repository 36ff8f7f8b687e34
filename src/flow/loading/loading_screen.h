#pragma once

#include "core/values/boxed.h"
#include "engine/scene/component.h"

/// Covers the screen while the flow manager changes scenes. This base shows and hides within the call; a subclass
/// stretches a sequence by calling OnShown or OnHidden later.
class LoadingScreen : public Component {
public:
    virtual void Show(const Callback<>& show = {}, const TablePtr& flowParameters = nullptr);
    virtual void Hide(const Callback<>& hide = {});
    [[nodiscard]] virtual bool IsBusy() const { return m_IsBusy; }
    [[nodiscard]] bool DestroyOnHidden() const { return m_DestroyOnHidden; }

    void Describe(Fields& fields) override;

protected:
    virtual void StartShowSequence() { OnShowSequenceStarted(); }
    virtual void OnShowSequenceStarted() { OnShown(); }
    virtual void StartHideSequence() { OnHidingSequenceStarted(); }
    virtual void OnHidingSequenceStarted() { OnHidden(); }
    virtual void OnShown();
    virtual void OnHidden();
    virtual void DestroyLoadingScreen() { Destroy(&Owner()); }

    bool m_DestroyOnHidden = false;
    bool m_DeactivateAfterLoading = true;
    bool m_IsBusy = false;
    TablePtr m_FlowParameters;

private:
    Event<> m_ShowDelegate;
    Event<> m_HideDelegate;
};
