#include "core/display/image_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/files.h"
#include "engine/platform/write_queue.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

#include <set>

#include <fmt/format.h>

namespace ImageManager {
namespace {

/// The pictures lost already reported, on reading or on writing: a picture of the map is read at every visit.
struct DamagedPictures {
    std::set<Files::Path> reported;
};

void ReportLost(const Files::Path& file, std::string_view problem) {
    if (PerApp<DamagedPictures>::Get().reported.insert(file).second) {
        Log::Error("The saved picture {} {}; the game goes on without it.", file.string(), problem);
    }
}

/// A file where a folder of the path should be hides the picture as surely as its removal, and so does a folder that
/// cannot be searched.
std::string MissingProblem(const Files::Path& file) {
    try {
        Files::ReadBytes(file);
    } catch (const FileError& error) {
        if (error.Reason() && error.Reason() != std::errc::no_such_file_or_directory &&
            error.Reason() != std::errc::not_a_directory) {
            return fmt::format("cannot be read ({})", error.Reason().message());
        }
    }
    for (Files::Path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (Files::Exists(folder)) {
            return fmt::format("cannot be read: \"{}\" is a file, not a folder", folder.string());
        }
    }
    return "is missing";
}

/// Encoding a picture and waiting for the disk take longer than a frame, so pictures are kept beside the frames. Any
/// other use of the files waits for them first, so that it finds them as the game left them.
class PictureWrites : public Referable {
public:
    PictureWrites() {
        FramePhase(eFramePhase::END_OF_FRAME).Add(this, &PictureWrites::Report);
        // A game in the background may be ended without a word.
        Application::Current().PauseChanged.Add(this, [this](bool isPaused) {
            if (isPaused) {
                Settle();
            }
        });
    }

    void Add(Files::Path file, Image picture) {
        m_Queue.Add(std::move(file), [picture = std::move(picture)] { return picture.EncodePng(); });
    }

    void Settle() {
        m_Queue.Finish();
        Report();
    }

private:
    void Report() {
        for (const WriteQueue::Finished& finished : m_Queue.TakeFinished()) {
            if (!finished.error) {
                continue;
            }
            // A picture that could not be written is not said again as missing.
            PerApp<DamagedPictures>::Get().reported.insert(finished.file.lexically_normal());
            if (m_Queue.IsFirstFailure()) {
                Log::Error("The picture {} could not be kept: {}", finished.file.string(), *finished.error);
            }
        }
    }

    WriteQueue m_Queue;
};

PictureWrites& Writes() {
    return PerApp<PictureWrites>::Get();
}

Files::Path PathOf(const std::string& directory, const std::string& filename) {
    return (Files::Path(directory) / filename).lexically_normal();
}

std::shared_ptr<RenderTexture> LoadNamedTarget(const std::string& name) {
    return name.empty() ? nullptr : Assets::Load<RenderTexture>("Textures/" + name);
}

Image TakePicture(std::span<Camera* const> cameras, int width, int height, const PictureOptions& options) {
    const std::shared_ptr<RenderTexture> namedTarget = LoadNamedTarget(options.renderTexturePath);
    const auto target = namedTarget ? namedTarget : std::make_shared<RenderTexture>(width, height);
    if (options.clearColourBuffer) {
        target->Clear();
    }
    for (Camera* camera : cameras) {
        if (options.respectAspect) {
            camera->SetAspect(static_cast<float>(width) / static_cast<float>(height));
        }
        camera->SetTarget(target);
        camera->Render();
        camera->SetTarget(namedTarget);
    }
    Image picture = target->ReadPixels().Cropped(0, 0, width, height);
    if (options.textureFormat == eTextureFormat::RGB24) {
        picture.MakeOpaque();
    }
    return picture;
}

} // namespace

std::shared_ptr<Texture> RenderToTexture(Camera* camera, int width, int height, const PictureOptions& options) {
    return RenderToTexture(std::span(&camera, camera ? 1 : 0), width, height, options);
}

std::shared_ptr<Texture> RenderToTexture(std::span<Camera* const> cameras, int width, int height,
                                         const PictureOptions& options) {
    if (cameras.empty()) {
        return options.destination;
    }
    Image picture = TakePicture(cameras, width, height, options);
    if (options.clearAssets) {
        Assets::UnloadUnused();
    }
    if (!options.destination) {
        return std::make_shared<Texture>(std::move(picture));
    }
    options.destination->EditPixels().Paste(picture, 0, 0);
    return options.destination;
}

void SaveTextureToDisk(const std::string& directory, const std::string& filename, Texture& texture) {
    Writes().Add(PathOf(directory, filename), texture.Pixels());
}

std::shared_ptr<Texture> LoadTextureFromDisk(const std::string& directory, const std::string& filename, bool isKept) {
    Writes().Settle();
    const Files::Path file = PathOf(directory, filename);
    // A folder in the picture's place is as damaged as a picture that cannot be read.
    if (!Files::Exists(file) && !Files::FolderExists(file)) {
        if (isKept) {
            ReportLost(file, MissingProblem(file));
        }
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    try {
        if (Files::FolderExists(file) || !texture->LoadImage(Files::ReadBytes(file))) {
            ReportLost(file, "is damaged");
            return nullptr;
        }
    } catch (const FileError& error) {
        ReportLost(file, fmt::format("cannot be read ({})", error.Reason() ? error.Reason().message() : error.what()));
        return nullptr;
    }
    return texture;
}

void DeleteFileFromDisk(const std::string& directory, const std::string& filename) {
    Writes().Settle();
    Files::Delete(PathOf(directory, filename));
}

void RenameFileFromDisk(const std::string& oldDirectory, const std::string& oldFilename,
                        const std::string& newDirectory, const std::string& newFilename) {
    Writes().Settle();
    const Files::Path from = PathOf(oldDirectory, oldFilename);
    const Files::Path to = PathOf(newDirectory, newFilename);
    if (!Files::Exists(from)) {
        return;
    }
    if (Files::Exists(to)) {
        throw FileError(to.string() + " already exists.");
    }
    Files::Move(from, to);
}

} // namespace ImageManager
