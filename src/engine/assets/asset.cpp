/*
 * Passes an asset file's reads on to its source by path, and declares the base asset's name field.
 */
#include "engine/assets/asset.h"

#include "engine/assets/asset_source.h"
#include "engine/scene/fields.h"

std::string AssetFile::Read() const {
    return source->Read(path);
}

std::string AssetFile::ReadStart(size_t bytes) const {
    return source->ReadStart(path, bytes);
}

void Asset::Describe(Fields& fields) {
    fields.Add("name", m_Name);
}
