#include "flow/presentation/sprites/sprite_data.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

void SpriteGeometry::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("vertices", vertices);
    fields.Add("uvs", uvs);
    fields.Add("indices", indices);
    fields.Add("opaqueIndices", opaqueIndices);
    fields.Add("bounds", bounds);
    fields.Add("sourceTextureGUID", sourceTextureGUID);
}

void SpriteData::Describe(Fields& fields) {
    SpriteGeometry::Describe(fields);
    fields.Add("material", material);
    fields.Add("anchor", anchor);
}

void Orvik::Sprites::Legacy::LegacySpriteData::Describe(Fields& fields) {
    SpriteGeometry::Describe(fields);
    fields.Add("material", material);
}
