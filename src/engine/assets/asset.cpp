#include "engine/assets/asset.h"

#include "engine/assets/asset_source.h"
#include "engine/scene/fields.h"

std::string AssetFile::Read() const {
    return source->Read(path);
}

void Asset::Describe(Fields& fields) {
    fields.Add("name", m_Name);
}
