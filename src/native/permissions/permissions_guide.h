#pragma once

#include "flow/views/view.h"

class BoxCollider;

/// Asks for the camera, and meanwhile frames the system's dialog with hints and an arrow to its confirm button.
class PermissionsGuide : public View {
public:
    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    void RequestMicPermission();
    /// Whatever the answer was, the guide closes.
    void OnPermissionsComplete();

protected:
    void OnCreate() override;

private:
    void LayOutTexts() const;
    void AimArrow() const;

    Ref<SceneObject> m_Arrow;
    Ref<BoxCollider> m_TopText;
    Ref<BoxCollider> m_LeftText;
    Ref<BoxCollider> m_RightText;
    Ref<BoxCollider> m_BottomText;
};
