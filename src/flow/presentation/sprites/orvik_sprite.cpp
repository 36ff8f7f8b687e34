/*
 * Turns an atlas, a sprite name and a tint into a mesh and a material on the object's renderer.
 * Build is the centre: PreBuild settles the name and finds its record, then geometry, colours and
 * material follow in that order. A new atlas or name goes through Refresh, which drops the cached
 * resolution first, while a new colour touches the mesh alone. The cached resolution and record
 * point into the atlas, so code that replaces the atlas must drop them too.
 */
#include "flow/presentation/sprites/orvik_sprite.h"

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/asset_bundle.h"
#include "engine/platform/device_facts.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "flow/presentation/sprites/hidden_page_keeper.h"

#include <filesystem>

namespace {

struct CustomScreenScale {
    std::optional<float> value;
};

} // namespace

float OrvikSprite::ScreenScale() {
    // A scale set by hand wins over the device. Otherwise density is measured against 132, so 264
    // dpi gives 2.0, and a model name containing "iphone4" gives 1.0 whatever its density.
    if (const std::optional<float> custom = PerApp<CustomScreenScale>::Get().value) {
        return *custom;
    }
    const DeviceFacts& device = DeviceFacts::Current();
    const bool isLowOnMemory = Strings::Contains(Strings::ToLower(device.model), "iphone4");
    return isLowOnMemory ? DEFAULT_SCREEN_SCALE : device.dpi / DEFAULT_DPI;
}

void OrvikSprite::SetScreenScale(float scale) {
    std::optional<float>& custom = PerApp<CustomScreenScale>::Get().value;
    // Zero and negative scales are ignored. An unchanged one is too, which saves rebuilding the
    // sprites found in the scenes.
    if (scale <= 0.0f || custom == scale) {
        return;
    }
    custom = scale;
    for (OrvikSprite* sprite : Scenes::FindComponents<OrvikSprite>()) {
        sprite->Refresh();
    }
}

std::shared_ptr<Shader> OrvikSprite::FindShader(const std::string& name) {
    return Shader::Find(name);
}

void OrvikSprite::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AtlasData", m_AtlasData);
    fields.Add("m_Color", m_Color);
    fields.Add("m_Alpha", m_Alpha);
    fields.Add("m_CurrentSprite", m_CurrentSprite);
    fields.Add("m_UseVertexColor", m_UseVertexColor);
    fields.Add("m_UsingOriginalMaterial", m_UsingOriginalMaterial);
    fields.Add("m_SpriteId", m_SpriteId);
}

void OrvikSprite::CheckFields() const {
    // A missing atlas or an empty name passes. A name the atlas does not know throws.
    if (m_AtlasData && !m_CurrentSprite.empty()) {
        m_AtlasData->RequireSprite(m_CurrentSprite);
        WantPage();
    }
}

// The page's material is otherwise loaded when the sprite is built, as its scene opens: its picture would then be
// read in the scene's first frame instead of behind the loading screen.
void OrvikSprite::WantPage() const {
    const AtlasDataResolution* resolution = GetResolution();
    // GetResolution can return the default page even when the sprite is not on it, so the record
    // is checked before Item asks for it. Bundled pages are not requested early.
    if (m_SourceBundle || m_AtlasData->SourceBundle() || !AtlasDataExists(resolution)) {
        return;
    }
    const std::shared_ptr<Material> page =
        Assets::Load<Material>(resolution->SpriteDataList().Item(m_CurrentSprite).material);
    if (const std::shared_ptr<Texture> picture = page ? page->MainTexture() : nullptr) {
        picture->Want();
    }
    // Nothing else would hold it until the hint first shows, long after the closed scenes' pictures are let go.
    if (HiddenPageKeeper* keeper = page ? HiddenPageKeeper::OfHidden(Owner()) : nullptr) {
        keeper->KeepPage(page);
    }
}

void OrvikSprite::OnCreate() {
    // Must come before Build, which does nothing while a stored index is waiting.
    ConvertStoredSpriteId();
    ReconcileAlpha();
    GetMeshRenderer();
    Build();
}

void OrvikSprite::OnDestroy() {
    // With false, the sprite lets go of its own references. The renderer's material stays, and no
    // sweep of unused assets is started.
    Unload(false);
}

void OrvikSprite::OnFieldsAnimated() {
    ReconcileAlpha();
    // The shown record still has the current name, so a clip that keys just the colour does not
    // cause a rebuild.
    if (m_CurrentSpriteData != nullptr && m_CurrentSpriteData->name == m_CurrentSprite) {
        UpdateColors();
        return;
    }
    CheckFields();
    Refresh(false);
}

/// Content and clips write the two fields directly. The one that no longer matches what is shown was written.
void OrvikSprite::ReconcileAlpha() {
    // With a shown alpha of 1, m_Alpha keyed to 0.5 differs and is copied into the colour. If the
    // colour's alpha was keyed to 0.5 instead, m_Alpha is still 1, the test fails, and the line
    // below copies 0.5 the other way. When both were written, m_Alpha wins.
    if (m_Alpha != m_ShownColor.a) {
        m_Color.a = m_Alpha;
    }
    m_Alpha = m_Color.a;
    m_ShownColor = m_Color;
}

void OrvikSprite::ConvertStoredSpriteId() {
    if (m_AtlasData && m_SpriteId >= 0 && m_SpriteId < m_AtlasData->SpriteCount()) {
        // The exchange clears the index as it is read, so from here on the name alone says which
        // sprite is meant.
        m_CurrentSprite = m_AtlasData->Sprites()[std::exchange(m_SpriteId, NO_STORED_ID)];
    }
}

void OrvikSprite::SetAtlasData(AtlasPtr atlas) {
    if (atlas != m_AtlasData) {
        m_AtlasData = std::move(atlas);
        // The record lies in the old atlas. PreBuild leaves it alone when the new atlas is empty,
        // and Build would then go on to use it.
        m_CurrentSpriteData = nullptr;
        Refresh();
    }
}

void OrvikSprite::SetCurrentSprite(std::string_view name) {
    if (name != m_CurrentSprite) {
        m_CurrentSprite = name;
        Refresh(false);
    }
}

void OrvikSprite::SetSpriteId(int id) {
    if (m_AtlasData && id >= 0 && id < m_AtlasData->SpriteCount()) {
        SetCurrentSprite(m_AtlasData->Sprites()[id]);
    }
}

int OrvikSprite::GetSpriteIdFromName(std::string_view name) const {
    return m_AtlasData ? m_AtlasData->FindSpriteId(name).value_or(0) : 0;
}

void OrvikSprite::SwitchSprite(std::string_view name) {
    // An unknown name becomes id 0, so the atlas's first sprite is shown rather than the old one
    // kept.
    SetSpriteId(GetSpriteIdFromName(name));
}

void OrvikSprite::SwitchCollection(AtlasPtr newAtlas) {
    // Taken over even when the atlas is the same, as its bundle may have been set since.
    m_SourceBundle = newAtlas ? newAtlas->SourceBundle() : nullptr;
    if (newAtlas == m_AtlasData) {
        return;
    }
    m_AtlasData = std::move(newAtlas);
    // With the name empty, SetCurrentSprite sees a change even if the new atlas has a sprite of
    // the same name, and so builds it.
    m_CurrentSprite.clear();
    m_Resolution = nullptr;
    m_CurrentSpriteData = nullptr;
    m_SpriteId = NO_STORED_ID;
}

void OrvikSprite::SwitchCollectionAndSprite(AtlasPtr newAtlas, int newSpriteId) {
    SwitchCollection(std::move(newAtlas));
    SetSpriteId(newSpriteId);
}

void OrvikSprite::SwitchCollectionAndSprite(AtlasPtr newAtlas, std::string_view newSpriteName) {
    SwitchCollection(std::move(newAtlas));
    SetSpriteId(GetSpriteIdFromName(newSpriteName));
}

void OrvikSprite::SetColor(Color color) {
    m_Color = color;
    // Both fields are written together, or ReconcileAlpha would take the difference for a value
    // keyed by a clip.
    m_Alpha = color.a;
    UpdateColors();
}

void OrvikSprite::SetAlpha(float alpha) {
    SetColor(m_Color.WithAlpha(alpha));
}

void OrvikSprite::UpdateColors() {
    m_ShownColor = m_Color;
    if (m_Mesh && m_UseVertexColor) {
        m_Mesh->SetColor(m_Color);
    }
}

void OrvikSprite::SetUseVertexColor(bool useVertexColor) {
    if (useVertexColor != m_UseVertexColor) {
        m_UseVertexColor = useVertexColor;
        // UpdateColors leaves the mesh alone when the flag is off, so colours already on it would
        // stay. A new mesh starts without them.
        Clean();
        Build();
    }
}

MeshRenderer& OrvikSprite::GetMeshRenderer() {
    if (!m_MeshRenderer) {
        m_MeshRenderer = Owner().GetOrAddComponent<MeshRenderer>();
    }
    return *m_MeshRenderer;
}

const std::shared_ptr<Mesh>& OrvikSprite::SpriteMesh() {
    // Builds on demand, which also puts the page on the renderer. The result can still be null, as
    // without an atlas or when the record has no vertices.
    if (!m_Mesh) {
        Build();
    }
    return m_Mesh;
}

std::span<const SpriteData> OrvikSprite::SpriteDataList() const {
    return m_AtlasData ? m_AtlasData->SpriteDataList() : std::span<const SpriteData>();
}

const AtlasDataResolution* OrvikSprite::Resolution() {
    if (m_Resolution == nullptr) {
        m_Resolution = GetResolution();
    }
    return m_Resolution;
}

const AtlasDataResolution* OrvikSprite::GetResolution(bool getDefaultResolution) const {
    if (!m_AtlasData || m_AtlasData->Resolutions().empty()) {
        return nullptr;
    }
    const std::vector<AtlasDataResolution>& resolutions = m_AtlasData->Resolutions();
    // The default stands unless the walk finds better, even if it lacks the sprite. A result is
    // therefore no proof that the sprite is on that page.
    const AtlasDataResolution* best = &resolutions.back();
    if (getDefaultResolution || resolutions.size() == 1) {
        return best;
    }
    const float screenScale = ScreenScale();
    // From the default up: the walk ends at the first page, holding this sprite, that is finer than the screen.
    for (auto resolution = resolutions.rbegin(); resolution != resolutions.rend(); ++resolution) {
        if (!AtlasDataExists(&*resolution)) {
            continue;
        }
        // With scales 4, 2, 1 and a screen of 2.5, the walk takes 1, then 2, and stops at 4. An
        // equal scale is still taken.
        if (screenScale < resolution->Scale()) {
            break;
        }
        best = &*resolution;
    }
    return best;
}

bool OrvikSprite::AtlasDataExists(const AtlasDataResolution* resolutionData) const {
    if (resolutionData == nullptr) {
        return false;
    }
    const SpriteData* record = resolutionData->SpriteDataList().Find(m_CurrentSprite);
    // A record that names no material counts as missing, since there is no page to draw it from.
    return record != nullptr && !record->material.empty();
}

void OrvikSprite::Refresh(bool checkForOriginalMaterial) {
    // The choice depends on both the sprite and the screen scale, so a cached one may be wrong
    // after either changes.
    m_Resolution = nullptr;
    Build(checkForOriginalMaterial);
}

void OrvikSprite::PreBuild() {
    if (!m_AtlasData || m_AtlasData->SpriteCount() == 0) {
        return;
    }
    // Settled before the resolution is chosen, because that choice looks for the name. An empty or
    // unknown name becomes the atlas's first sprite.
    if (!m_AtlasData->FindSpriteId(m_CurrentSprite)) {
        m_CurrentSprite = m_AtlasData->Sprites().front();
    }
    if (const AtlasDataResolution* resolution = Resolution()) {
        m_CurrentSpriteData = &resolution->SpriteDataList().Item(m_CurrentSprite);
    }
}

void OrvikSprite::Build(bool checkForOriginalMaterial) {
    // A stored index that could not be converted, for want of an atlas or by being out of range,
    // blocks building until SwitchCollection is given another atlas.
    if (m_SpriteId != NO_STORED_ID) {
        return;
    }
    PreBuild();
    // Nothing to draw: the mesh and material already on the renderer stay as they are.
    if (m_CurrentSpriteData == nullptr || m_CurrentSpriteData->Vertices().empty()) {
        return;
    }
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Mesh>();
        GetMeshRenderer().SetMesh(m_Mesh);
    }
    m_Mesh->ShareGeometry(m_CurrentSpriteData->SharedMesh());
    ReconcileAlpha();
    UpdateColors();
    // Judged before UpdateMaterial, which acts on the answer and may change the very material
    // being judged.
    if (checkForOriginalMaterial) {
        CheckForOriginalMaterial();
    }
    UpdateMaterial();
}

bool OrvikSprite::IsCurrentMaterialOriginal() {
    const AtlasDataResolution* resolution = GetResolution(true);
    const std::shared_ptr<Material> current = GetMeshRenderer().SharedMaterial();
    // With no page to compare, no material, the default one, or the page this sprite loaded last,
    // there is nothing special to keep.
    if (!AtlasDataExists(resolution) || !current || current == Material::Default() || current == m_CurrentMaterial) {
        return true;
    }
    // Compares with the default resolution's page, whichever one is drawn. The call also makes
    // that page the cached one.
    return current == GetMaterial(resolution->SpriteDataList().Item(m_CurrentSprite).material);
}

std::shared_ptr<Material> OrvikSprite::GetMaterial(const std::string& resourcesPath) {
    if (!m_SourceBundle && m_AtlasData) {
        m_SourceBundle = m_AtlasData->SourceBundle();
    }
    // One page is remembered, by its path, so sprites on the same page do not load it again.
    if (resourcesPath == m_CurrentMaterialPath) {
        return m_CurrentMaterial;
    }
    m_CurrentMaterialPath = resourcesPath;
    if (!m_SourceBundle) {
        m_CurrentMaterial = Assets::Load<Material>(resourcesPath);
    } else if (auto bundled = m_SourceBundle->Load<Material>(std::filesystem::path(resourcesPath).stem().string())) {
        // Bundled materials are found by bare file name, so "pages/items.mat" is asked for as
        // "items". The shader is then replaced by the one FindShader returns for the same name.
        bundled->SetShader(FindShader(bundled->GetShader()->Name()));
        m_CurrentMaterial = std::move(bundled);
    }
    return m_CurrentMaterial;
}

void OrvikSprite::UpdateMaterial() {
    MeshRenderer& renderer = GetMeshRenderer();
    // Kept before GetMaterial overwrites the member, as the test below needs to know whether the
    // page changed.
    const std::shared_ptr<Material> previousPage = m_CurrentMaterial;
    const std::shared_ptr<Material> page = GetMaterial(m_CurrentSpriteData->material);
    const std::shared_ptr<Material> current = renderer.SharedMaterial();
    // A fade makes the renderer's own copy of the page's material; a new sprite on the same page must not undo it.
    if (!page || current == page ||
        (current && page == previousPage && current->MainTexture() == page->MainTexture())) {
        return;
    }
    if (!current || m_UsingOriginalMaterial) {
        renderer.SetSharedMaterial(page);
    } else if (current->MainTexture() != page->MainTexture()) {
        // Without a bundle, the renderer's own copy takes the texture, so others sharing the
        // special material keep theirs. With one, the current material itself is changed.
        Material* special = m_SourceBundle ? current.get() : renderer.OwnMaterial();
        special->SetMainTexture(page->MainTexture());
    }
}

void OrvikSprite::Unload(bool resourceUnload) {
    m_Resolution = nullptr;
    m_CurrentSpriteData = nullptr;
    m_AtlasData = nullptr;
    m_CurrentMaterial = nullptr;
    m_CurrentMaterialPath.clear();
    if (resourceUnload) {
        // The renderer has to let go first, or its material would still be in use when the sweep
        // runs.
        GetMeshRenderer().SetSharedMaterial(nullptr);
        Assets::UnloadUnused();
    }
}

// Leaves the atlas and the name in place, so a following Build makes a new mesh and, finding no
// material, puts the page back.
void OrvikSprite::Clean() {
    m_Mesh = nullptr;
    m_Resolution = nullptr;
    GetMeshRenderer().SetMesh(nullptr);
    GetMeshRenderer().SetSharedMaterial(nullptr);
}
