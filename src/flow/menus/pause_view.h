#pragma once

#include "flow/views/view.h"

class UIButton;

/// Holds the global pause while it is up. Its buttons switch the narrator and leave the activity.
class PauseView : public View {
public:
    void OnViewLoaded(const TablePtr& parameters) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Describe(Fields& fields) override;

protected:
    void OnViewClosed() override;

    Ref<UIButton> m_ToggleVO;
    Ref<UIButton> m_WorlMapButton;
};

/// Its map button also forgets the current activity.
class WorldMapPauseView : public PauseView {
public:
    void OnNotify(ISubject& sender, const Boxed& args) override;
};

class MiniGamePauseView : public PauseView {};
