#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Camera;
class Texture;

/// Takes the pictures of a recipe with a camera of its own: the recipe photo, and the pictures of the desserts.
class BakingPhotoManager : public Component {
public:
    static constexpr int RECIPE_PHOTO_SIZE = 512;
    static constexpr int DESSERT_PHOTO_WIDTH = 1024;
    static constexpr int DESSERT_PHOTO_HEIGHT = 768;
    static constexpr const char* PHOTO_RENDER_TEXTURE_IPAD = "PhotoRenderTexture";
    static constexpr const char* PHOTO_RENDER_TEXTURE_IPHONE4 = "PhotoRenderTexture_1152x768";
    static constexpr const char* PHOTO_RENDER_TEXTURE_IPHONE5 = "PhotoRenderTexture_1366x768";
    static constexpr const char* PHOTO_RENDER_TEXTURE_IPHONEX = "PhotoRenderTexture_1574x768";
    static constexpr const char* CAMERA_TEMPLATE = "Prefabs/Cameras/InGamePhotoCamera";

    static BakingPhotoManager& Instance();
    static bool IsInstanceNull();

    /// Null without a camera.
    std::shared_ptr<Texture> TakeRecipePhoto();
    /// Sized for the screen, and kept.
    std::shared_ptr<Texture> TakeDessertPhoto(LayerMask cullingLayers);
    /// Not kept.
    std::shared_ptr<Texture> TakeDessertPhoto(int width, int height, const std::string& renderTextureName,
                                              LayerMask cullingLayers);
    /// The render texture for the screen's shape.
    [[nodiscard]] static const char* RenderTextureForAspect(float aspect);
    /// Renders the camera once at that size and reads the picture back; the destination unchanged without a camera.
    static std::shared_ptr<Texture> RenderToTexture(Camera* camera, int width, int height,
                                                    std::shared_ptr<Texture> destination,
                                                    const std::string& renderTextureName);

    [[nodiscard]] const std::shared_ptr<Texture>& DessertPhoto() const { return m_DessertPhoto; }
    void SetDessertPhoto(std::shared_ptr<Texture> photo) { m_DessertPhoto = std::move(photo); }
    [[nodiscard]] const std::shared_ptr<Texture>& RecipePhoto() const { return m_RecipePhoto; }
    void SetRecipePhoto(std::shared_ptr<Texture> photo) { m_RecipePhoto = std::move(photo); }
    [[nodiscard]] Camera* DessertPhotoCamera() const { return m_DessertPhotoCamera; }
    void SetDessertPhotoCamera(Camera* camera);
    [[nodiscard]] int DessertPhotoWidth() const { return m_DessertPhotoWidth; }
    void SetDessertPhotoWidth(int width) { m_DessertPhotoWidth = width; }

protected:
    void OnDestroy() override;

private:
    static BakingPhotoManager& CreateInstance();
    void AimAtMainCamera(LayerMask cullingLayers);

    std::shared_ptr<Texture> m_DessertPhoto;
    std::shared_ptr<Texture> m_RecipePhoto;
    Ref<Camera> m_DessertPhotoCamera;
    int m_DessertPhotoWidth = DESSERT_PHOTO_WIDTH;
};
