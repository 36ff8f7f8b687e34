/*
 * Photographs the scene with a second, disabled camera that copies the main camera's place and
 * zoom just before a picture. Both kinds of photo go through AimAtMainCamera and then
 * RenderToTexture, which hands the work to ImageManager. The manager is made on first use beneath
 * the RecipeManager's object, and it keeps the last recipe photo and the last screen-sized dessert
 * photo. Without its camera template it still exists, but its pictures are null.
 */
#include "recipe_engine/photos/baking_photo_manager.h"

#include "core/display/image_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"

namespace {

Ref<BakingPhotoManager>& Stored() {
    return PerApp<Ref<BakingPhotoManager>>::Get();
}

LayerMask LayersNamed(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | LayerMask::Only(Layers::Named(name));
    }
    return mask;
}

} // namespace

BakingPhotoManager& BakingPhotoManager::Instance() {
    return Stored() ? *Stored() : CreateInstance();
}

// Goes through Find and not Instance, so that asking doesn't create a manager.
bool BakingPhotoManager::IsInstanceNull() {
    const Ref<BakingPhotoManager>* stored = PerApp<Ref<BakingPhotoManager>>::Find();
    return stored == nullptr || !*stored;
}

BakingPhotoManager& BakingPhotoManager::CreateInstance() {
    SceneObject& object = SceneObject::Create("BakingPhotoManager", &RecipeManager::Instance().Owner());
    BakingPhotoManager& manager = object.AddComponent<BakingPhotoManager>();
    // Stored before the camera is set up, so that a call to Instance from here on finds this
    // manager.
    Stored() = manager;
    if (const auto* original = Assets::LoadTemplate<Camera>(CAMERA_TEMPLATE)) {
        Camera& camera = Instantiate(*original, &object);
        camera.GetTransform().SetLocalPosition(Vector3(0.0f));
        // It renders only when asked.
        camera.SetEnabled(false);
        manager.m_DessertPhotoCamera = camera;
    }
    if (const Camera* main = CameraManager::Instance().MainCamera()) {
        // The width follows the main camera's shape and the fraction is dropped: an aspect of 1.5
        // gives 1.5 * 768 = 1152. Without a main camera the default of 1024 stays.
        manager.m_DessertPhotoWidth = static_cast<int>(main->Aspect() * DESSERT_PHOTO_HEIGHT);
    }
    return manager;
}

void BakingPhotoManager::OnDestroy() {
    // Another manager may have taken the slot since; only the stored one empties it.
    if (Stored() == this) {
        Stored() = nullptr;
    }
}

void BakingPhotoManager::SetDessertPhotoCamera(Camera* camera) {
    m_DessertPhotoCamera = camera;
}

// The photo camera must be set: both callers check it first. Position and orthographic size are
// copied, rotation is not. Without a main camera only the culling mask changes.
void BakingPhotoManager::AimAtMainCamera(LayerMask cullingLayers) {
    m_DessertPhotoCamera->SetCullingMask(cullingLayers);
    if (const Camera* main = CameraManager::Instance().MainCamera()) {
        m_DessertPhotoCamera->GetTransform().SetPosition(main->GetTransform().Position());
        m_DessertPhotoCamera->SetOrthographicSize(main->OrthographicSize());
    }
}

std::shared_ptr<Texture> BakingPhotoManager::TakeRecipePhoto() {
    // Leaves an earlier m_RecipePhoto in place, unlike the kept dessert photo, which becomes null
    // when there is no camera.
    if (!m_DessertPhotoCamera) {
        return nullptr;
    }
    AimAtMainCamera(LayersNamed({"Default", "Eatable", "NonEatable"}));
    m_RecipePhoto = RenderToTexture(m_DessertPhotoCamera, DESSERT_PHOTO_WIDTH, DESSERT_PHOTO_HEIGHT, nullptr,
                                    PHOTO_RENDER_TEXTURE_IPAD);
    return m_RecipePhoto;
}

// Tests from the widest shape down, so the order matters. The limit of 1.775 lies just under 16:9:
// 1920 by 1080 is 1.778 and gets the 1366 texture, 960 by 640 is 1.5 and gets the 1152 one, and
// 1024 by 768 falls through to the last.
const char* BakingPhotoManager::RenderTextureForAspect(float aspect) {
    if (aspect >= 2.0f) {
        return PHOTO_RENDER_TEXTURE_IPHONEX;
    }
    if (aspect >= 1.775f) {
        return PHOTO_RENDER_TEXTURE_IPHONE5;
    }
    return aspect >= 1.5f ? PHOTO_RENDER_TEXTURE_IPHONE4 : PHOTO_RENDER_TEXTURE_IPAD;
}

std::shared_ptr<Texture> BakingPhotoManager::TakeDessertPhoto(LayerMask cullingLayers) {
    // Both sides are cast first: whole-number division would make 1024 / 768 equal 1.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    m_DessertPhoto =
        TakeDessertPhoto(m_DessertPhotoWidth, DESSERT_PHOTO_HEIGHT, RenderTextureForAspect(aspect), cullingLayers);
    return m_DessertPhoto;
}

std::shared_ptr<Texture> BakingPhotoManager::TakeDessertPhoto(int width, int height,
                                                              const std::string& renderTextureName,
                                                              LayerMask cullingLayers) {
    if (!m_DessertPhotoCamera) {
        return nullptr;
    }
    AimAtMainCamera(cullingLayers);
    return RenderToTexture(m_DessertPhotoCamera, width, height, nullptr, renderTextureName);
}

std::shared_ptr<Texture> BakingPhotoManager::RenderToTexture(Camera* camera, int width, int height,
                                                             std::shared_ptr<Texture> destination,
                                                             const std::string& renderTextureName) {
    if (camera == nullptr) {
        return destination;
    }
    // A target of another size would crop the picture or leave part of it empty: the photo has the size asked for.
    std::string target = renderTextureName;
    if (const auto named = Assets::Exists("Textures/" + renderTextureName)
                               ? Assets::Load<RenderTexture>("Textures/" + renderTextureName)
                               : nullptr) {
        // Both sides must match exactly: a picture 1365 wide does not use a texture 1366 wide. The
        // name is then emptied and the size asked for still goes to ImageManager.
        if (named->Width() != width || named->Height() != height) {
            target.clear();
        }
    }
    PictureOptions options;
    options.textureFormat = eTextureFormat::ARGB32;
    options.destination = std::move(destination);
    options.respectAspect = true;
    options.renderTexturePath = target;
    options.clearColourBuffer = true;
    return ImageManager::RenderToTexture(camera, width, height, options);
}
