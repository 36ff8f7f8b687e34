/*
 * Adds the brush's scale and texture to the fields that a draggable tray item describes.
 */
#include "steps_finishing/decorating/sprinkles_data_item.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

void SprinklesDataItem::Describe(Fields& fields) {
    DraggableScrollDataItem::Describe(fields);
    fields.Add("m_BrushScale", m_BrushScale);
    fields.Add("m_BrushTexture", m_BrushTexture);
}
