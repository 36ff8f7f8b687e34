#pragma once

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"

namespace OrvikStudios::OrvikUI {

// The toolkit's own elements under the kit's names, so that screens are written in the kit's words.

class OUIMask : public Mask {};

class OUIRectMask2D : public RectMask2D {};

class OUIScrollRect : public ScrollRect {};

class OUILayoutElement : public LayoutElement {};

} // namespace OrvikStudios::OrvikUI
