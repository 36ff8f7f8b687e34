/*
 * Loads the identifier asset from its fixed resource path and returns a copy of its text, which
 * does not depend on the asset staying loaded.
 */
#include "core/metadata/unique_project_identifier.h"

#include "engine/assets/assets.h"
#include "engine/scene/fields.h"

std::string UniqueProjectIdentifier::GlobalIdentifier() {
    const auto asset = Assets::Load<UniqueProjectIdentifier>("ProjectNaming/UniqueProjectIdentifier");
    return asset ? asset->Identifier() : std::string();
}

void UniqueProjectIdentifier::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_UniqueIdentifier", m_UniqueIdentifier);
}
