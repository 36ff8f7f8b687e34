/*
 * Shows the recipe's glass at the step's anchor and has the slush camera picture it. Creation asks
 * for the picture, `LoadStep` fetches and places the glass, and the late update keeps the camera
 * framed on it for as long as the picture is still asked for.
 */
#include "steps_finishing/slush/add_straw_step_view.h"

#include "cooking/bowls/bowl.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/camera_capturer.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_preparation/adding/add_to_anchors_scene_setup.h"

void AddStrawStepView::Describe(Fields& fields) {
    AddToAnchorsStepView::Describe(fields);
    fields.Add("m_SlushCamera", m_SlushCamera, Required);
}

void AddStrawStepView::OnCreate() {
    AddToAnchorsStepView::OnCreate();
    // Without a camera or a capturer no picture is asked for, and the step carries on.
    if (CameraCapturer* capturer = m_SlushCamera ? m_SlushCamera->GetComponent<CameraCapturer>() : nullptr) {
        capturer->TakePicture();
    }
}

void AddStrawStepView::OnLateUpdate() {
    AddToAnchorsStepView::OnLateUpdate();
    FrameSlushCamera();
}

void AddStrawStepView::FrameSlushCamera() {
    // The glass may already be on its way to the counter when the picture is taken: the camera keeps over it, seeing
    // what the drinking step lays over the glass, so that the saved slush comes back inside it.
    const auto* capturer = m_SlushCamera ? m_SlushCamera->GetComponent<CameraCapturer>() : nullptr;
    const auto* glass = m_Bowl ? m_Bowl.As<CustomSlushBowl>() : nullptr;
    if (capturer == nullptr || glass == nullptr || !capturer->IsPictureAsked()) {
        return;
    }
    const Transform& place = glass->GetTransform();
    Transform& eye = m_SlushCamera->GetTransform();
    const Vector3 middle = place.PointToWorld({0.0f, CustomSlushBowl::CANVAS_LOCAL_HEIGHT, 0.0f});
    // The camera moves in x and y but keeps its own z, and with it its depth relative to the
    // glass.
    eye.SetPosition({middle.x, middle.y, eye.Position().z});
    // The orthographic size is half the height of the view, hence the division by two. A canvas
    // scale of 1024 on a glass with a world scale of 0.01 gives 5.12, a view 10.24 units high.
    m_SlushCamera->SetOrthographicSize(glass->CanvasScale().y * place.WorldScale().y / 2.0f);
}

void AddStrawStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const RecipeStep* step = RecipeStepView::GetStep();
    if (step == nullptr) {
        return;
    }
    // Set before the checks below, so a missing setup or anchor leaves the glass unplaced but
    // still available through `Glass()`.
    m_Bowl = RecipeManager::Instance().GetRecipeItem<Bowl>(step->RecipeStepBowl(), BakingEnums::eComponentTypes::BOWL);
    const AddToAnchorsSceneSetup* setup = CustomSceneSetup();
    if (setup == nullptr || !m_Bowl) {
        Log::Error("CustomSceneSetup or m_Bowl is null.");
        return;
    }
    if (setup->AnchorContainerAnchor() == nullptr) {
        Log::Error("m_DessertAnchor is null.");
        return;
    }
    const Transform& anchor = *setup->AnchorContainerAnchor();
    RegisterRecipeItem(*m_Bowl, anchor.Position(), anchor.LocalScale(), true, true);
}

void AddStrawStepView::OnStepViewLoaded(const TablePtr& parameters) {
    AddToAnchorsStepView::OnStepViewLoaded(parameters);
    // Hidden after the base has loaded the view, so this has the last word over what the base did
    // with the button.
    HideNextButton();
}

void AddStrawStepView::OnDestroy() {
    AddToAnchorsStepView::OnDestroy();
    m_Bowl = nullptr;
}
