#pragma once

#include "core/observer/subject_observer.h"

class UIButton;

/// In an activity's scene: quits the activity on its back button or on the back key.
class BackToWorldMap : public SubjectObserver {
public:
    void Describe(Fields& fields) override;

    void OnBackButtonClicked();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<UIButton> m_BackButton;
};
