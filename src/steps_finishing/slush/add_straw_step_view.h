#pragma once

#include "steps_preparation/adding/add_to_anchors_step_view.h"

class Bowl;
class Camera;

/// The child picks a straw for the glass.
class AddStrawRecipeStep : public AddToAnchorsRecipeStep {};

/// The straw goes into the filled glass. The scene's slush camera pictures the painted slush as the scene opens, for
/// the glass to save; Next shows once a straw is in.
class AddStrawStepView : public AddToAnchorsStepView {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Bowl* Glass() const { return m_Bowl.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void LoadStep() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;

private:
    void FrameSlushCamera();

    Ref<Camera> m_SlushCamera;
    Ref<Bowl> m_Bowl;
};
