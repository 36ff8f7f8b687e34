/*
 * Adds the anchor's flower id to the fields its base class describes.
 */
#include "worldmap_inhabitants/creations/flower_basket_flower_anchor.h"

#include "engine/scene/fields.h"

void FlowerBasketFlowerAnchor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FlowerId", m_FlowerId);
}
