/*
 * Adds the UI component types, from rect transforms and canvases to fitters and masks, to the
 * registry that the caller passes in. It keeps nothing of its own.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

// A component takes part only if one of these lists names it, so a new one needs its header above
// and its name here.
void RegisterUITypes(TypeRegistry& types) {
    types.Add<RectTransform, UICanvas, CanvasGroup, EventSystem>();
    types.Add<UIImage, UIText, Selectable, Button>();
    types.Add<Toggle, ToggleGroup, Slider, ScrollBar>();
    types.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    types.Add<ContentSizeFitter, AspectRatioFitter, ScrollRect, RectMask2D, Mask>();
}
