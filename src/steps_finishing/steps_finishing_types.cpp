#include "steps_finishing/steps_finishing_types.h"

#include "engine/scene/type_registry.h"
#include "steps_finishing/drawing/canvas_camera.h"
#include "steps_finishing/drawing/canvas_progression_helper.h"
#include "steps_finishing/drawing/zone_canvas.h"
#include "steps_finishing/drawing/zone_canvas_evaluation.h"

void RegisterStepsFinishingTypes(TypeRegistry& types) {
    using namespace OrvikStudios::Drawing;
    types.Add<Canvas, CanvasCamera, TouchableCanvas, ZoneCanvas>();
    types.Add<CanvasEvaluation, ZoneCanvasEvaluation, CanvasProgressionHelper, ZoneCanvasProgressionHelper>();
}
