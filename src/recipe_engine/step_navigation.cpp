/*
 * Turns the navigation value given to a step view into one call on its moves; an unknown key calls
 * none but still returns true.
 */
#include "recipe_engine/step_navigation.h"

#include "core/values/boxed.h"

bool StepNavigation::Follow(const Boxed& navigation, const Moves& moves) {
    if (navigation.IsNull()) {
        return false;
    }
    const std::string key = navigation.ToString();
    if (key == NEXT_STEP) {
        moves.next();
    } else if (key == PREVIOUS_STEP) {
        moves.previous();
    } else if (key == QUIT_STEP) {
        moves.quit();
    }
    return true;
}
