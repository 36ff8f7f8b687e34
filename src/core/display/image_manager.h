#pragma once

#include <memory>
#include <span>
#include <string>

class Camera;
class Texture;

enum class eTextureFormat { RGB24, ARGB32 };

/// How `ImageManager::RenderToTexture` takes its picture.
struct PictureOptions {
    /// RGB24 makes the picture opaque.
    eTextureFormat textureFormat = eTextureFormat::RGB24;
    /// Receives the picture at its bottom left corner; without one a new texture is made.
    std::shared_ptr<Texture> destination = {};
    /// Gives the cameras the picture's aspect, which they keep afterwards.
    bool respectAspect = false;
    /// A render texture under "Textures/" to draw into. The cameras stay pointed at it.
    std::string renderTexturePath = {};
    bool clearColourBuffer = false;
    /// Unloads the unused assets afterwards.
    bool clearAssets = true;
};

/// Takes pictures with cameras, and keeps them as PNG files.
namespace ImageManager {

// With no camera, both give the destination unchanged.
std::shared_ptr<Texture> RenderToTexture(Camera* camera, int width, int height, const PictureOptions& options = {});
std::shared_ptr<Texture> RenderToTexture(std::span<Camera* const> cameras, int width, int height,
                                         const PictureOptions& options = {});

/// Creates the directory. The picture as it is now is encoded and written beside the frames; a failure is logged.
void SaveTextureToDisk(const std::string& directory, const std::string& filename, Texture& texture);
/// Null when the file is missing, cannot be read or holds no picture. All but a missing file are said once a run, and a
/// missing one too when the game kept it: a record then names it.
std::shared_ptr<Texture> LoadTextureFromDisk(const std::string& directory, const std::string& filename,
                                             bool isKept = false);
void DeleteFileFromDisk(const std::string& directory, const std::string& filename);
/// Does nothing when the old file is missing; throws FileError when the new one exists.
void RenameFileFromDisk(const std::string& oldDirectory, const std::string& oldFilename,
                        const std::string& newDirectory, const std::string& newFilename);

} // namespace ImageManager
