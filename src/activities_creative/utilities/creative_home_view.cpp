/*
 * Ends the step manager's customization when this view opens, provided the manager exists.
 */
#include "activities_creative/utilities/creative_home_view.h"

#include "recipe_engine/step_flows/step_manager.h"

void CreativeHomeView::OnViewOpened() {
    View::OnViewOpened();
    if (!StepManager::IsInstanceNull()) {
        StepManager::Instance().EndCustomization();
    }
}
