#pragma once

#include "core/observer/subject_observer.h"

class UIButton;

/// In an activity's scene: quits the activity on its back button or on the back key. The appliance menu carries one
/// with no button of its own, so that the back key leaves a recipe from its first choice.
class BackToWorldMap : public SubjectObserver {
public:
    static constexpr const char* CLOSING_ACTION = "GO_TO_WORLD_MAP";

    void Describe(Fields& fields) override;

    void OnBackButtonClicked();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    Ref<UIButton> m_BackButton;
    // The activity is left once: a second press while the map loads must not end it again.
    bool m_HasLeft = false;
};
