#include "network/core/creatives/orvik_network_content_provider.h"

#include "core/timing/delay_call.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/write_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "native/utilities/utils.h"
#include "network/core/creatives/cached_download_request.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_service.h"
#include "telemetry/orvik_telemetry.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

struct RequestInfo {
    std::vector<std::string> Uris;
    Callback<> DownloadCompleted;
};

struct CleanupCacheRequestInfo {
    std::vector<std::string> Uris;
};

/// The provider's state; it owns the requests in flight, and is their owner for their events.
struct ProviderState : Referable {
    ProviderState();

    std::deque<RequestInfo> queue;
    std::optional<RequestInfo> current;
    int requestCount = 0;
    int completedCount = 0;
    std::vector<std::shared_ptr<CachedDownloadRequest>> active;
    std::vector<std::shared_ptr<CachedDownloadRequest>> completed;
    /// Ended requests live on to the next frame: they are still raising their events.
    std::vector<std::shared_ptr<CachedDownloadRequest>> retired;
    std::map<std::string, std::filesystem::path> downloaded;
    bool isSavingAllowed = true;
    std::deque<CleanupCacheRequestInfo> cleanupQueue;
    bool isTakingInCleanup = false;
    std::set<std::filesystem::path> keptAssets;
    int cleanupCount = 0;
    int cleanupsRequired = 0;
    Event<CachedDownloadRequest&> downloadCompleted;
    Event<CachedDownloadRequest&> downloadFailed;
    /// The pictures made from cached files, while something still shows them: a file is decoded once, not at every ask.
    std::map<std::filesystem::path, std::weak_ptr<Texture>> textures;
    /// Waiting for the disk takes longer than a frame, so downloaded files are kept beside the frames; until a file
    /// has landed, its bytes are read from here.
    WriteQueue writes;
    struct Unwritten {
        std::string bytes;
        int writes = 0;
    };
    std::map<std::filesystem::path, Unwritten> unwritten;

    void StartNextGroup();
    void OnCompleted(CachedDownloadRequest& request);
    void OnFailed(CachedDownloadRequest& request);
    /// The request that ended the group is the one reported should the disk be full.
    void CheckGroup(CachedDownloadRequest* last);
    bool IsSavingAllowed(CachedDownloadRequest* last);
    void WriteCompleted();
    std::shared_ptr<CachedDownloadRequest> Detach(CachedDownloadRequest& request);
    void TakeInCleanups();
    void CleanUp();
    void ReportWrites();
    void SettleWrites();
};

ProviderState::ProviderState() {
    FramePhase(eFramePhase::END_OF_FRAME).Add(this, &ProviderState::ReportWrites);
    // A game in the background may be ended without a word.
    Application::Current().PauseChanged.Add(this, [this](bool isPaused) {
        if (isPaused) {
            SettleWrites();
        }
    });
}

ProviderState& State() {
    return PerApp<ProviderState>::Get();
}

bool IsMask(const std::filesystem::path& filePath) {
    std::string path = filePath.string();
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path.find("mask") != std::string::npos;
}

void RequireUris(const void* uris) {
    if (!uris) {
        throw std::invalid_argument("Value cannot be null. Parameter name: uris");
    }
}

void ProviderState::StartNextGroup() {
    if (current || queue.empty()) {
        return;
    }
    current = std::move(queue.front());
    queue.pop_front();
    // Cached files complete inside `Send`, and the group may end before the loop does: count first, and walk a copy.
    const std::vector<std::string> uris = current->Uris;
    requestCount = static_cast<int>(std::ranges::count_if(uris, [](const std::string& uri) { return !uri.empty(); }));
    completedCount = 0;
    if (requestCount == 0) {
        CheckGroup(nullptr);
        return;
    }
    for (const std::string& uri : uris) {
        if (uri.empty()) {
            continue;
        }
        auto request = std::make_shared<CachedDownloadRequest>(uri);
        request->Completed.Add(this, &ProviderState::OnCompleted);
        request->Failed.Add(this, &ProviderState::OnFailed);
        active.push_back(request);
        request->Send();
    }
}

std::shared_ptr<CachedDownloadRequest> ProviderState::Detach(CachedDownloadRequest& request) {
    std::shared_ptr<CachedDownloadRequest> kept;
    const auto found = std::ranges::find_if(active, [&request](const auto& each) { return each.get() == &request; });
    if (found != active.end()) {
        kept = *found;
        active.erase(found);
        if (retired.empty()) {
            DelayCall::ByOneFrame({this, [this] { retired.clear(); }});
        }
        retired.push_back(kept);
    }
    request.Completed.Remove(this, &ProviderState::OnCompleted);
    request.Failed.Remove(this, &ProviderState::OnFailed);
    return kept;
}

void ProviderState::OnCompleted(CachedDownloadRequest& request) {
    const auto kept = Detach(request);
    downloaded.insert_or_assign(request.RemoteUri(), request.LocalUri());
    if (request.DownloadedBytes() && kept) {
        completed.push_back(kept);
    }
    ++completedCount;
    CheckGroup(&request);
    downloadCompleted.Raise(request);
}

void ProviderState::OnFailed(CachedDownloadRequest& request) {
    const auto kept = Detach(request);
    ++completedCount;
    CheckGroup(&request);
    OrvikTelemetry::LogDebug("OrvikNetworkHubImageDownloadFailed",
                             {{"Error", request.Error()},
                              {"ErrorCode", std::to_string(request.ResponseCode())},
                              {"Filename", request.RemoteUri()}});
    downloadFailed.Raise(request);
}

void ProviderState::CheckGroup(CachedDownloadRequest* last) {
    if (!current || completedCount < requestCount) {
        return;
    }
    if (IsSavingAllowed(last)) {
        WriteCompleted();
    }
    completed.clear();
    RequestInfo group = std::move(*current);
    current.reset();
    completedCount = 0;
    requestCount = 0;
    group.DownloadCompleted();
    StartNextGroup();
}

bool ProviderState::IsSavingAllowed(CachedDownloadRequest* last) {
    if (isSavingAllowed && Utils::GetAvailableFreeSpace() <= OrvikNetworkContentProvider::MIN_REQUIRED_SPACE) {
        isSavingAllowed = false;
        OrvikTelemetry::LogDebug("OrvikNetworkHubImageDiskWriteFail",
                                 {{"Error", "DiskFull"}, {"Filename", last ? last->RemoteUri() : std::string()}});
    }
    return isSavingAllowed;
}

void ProviderState::WriteCompleted() {
    for (const auto& request : completed) {
        const std::optional<std::string>& bytes = request->DownloadedBytes();
        if (!bytes || bytes->empty()) {
            Log::Error("Can't save {}", request->LocalUri().string());
            continue;
        }
        Unwritten& file = unwritten[request->LocalUri().lexically_normal()];
        file.bytes = *bytes;
        ++file.writes;
        // Written beside and put in place whole: a cut-short write leaves the last copy, and a reader never sees half.
        writes.Add(request->LocalUri(), *bytes);
    }
}

void ProviderState::ReportWrites() {
    for (const WriteQueue::Finished& finished : writes.TakeFinished()) {
        const auto found = unwritten.find(finished.file.lexically_normal());
        if (found != unwritten.end() && --found->second.writes == 0) {
            unwritten.erase(found);
        }
        if (finished.error) {
            Log::Error("Can't save {}: {}", finished.file.string(), *finished.error);
        }
    }
}

void ProviderState::SettleWrites() {
    writes.Finish();
    ReportWrites();
}

void ProviderState::TakeInCleanups() {
    isTakingInCleanup = true;
    while (!cleanupQueue.empty()) {
        const CleanupCacheRequestInfo request = std::move(cleanupQueue.front());
        cleanupQueue.pop_front();
        for (const std::string& uri : request.Uris) {
            if (const auto local = CachedDownloadRequest::LocalPathFor(uri, Folders::PersistentData())) {
                keptAssets.insert(*local);
            }
        }
        ++cleanupCount;
        if (cleanupCount >= cleanupsRequired) {
            CleanUp();
            break;
        }
    }
    isTakingInCleanup = false;
}

void ProviderState::CleanUp() {
    const OrvikNetworkConfiguration* configuration = OrvikNetworkService::Configuration();
    if (!configuration) {
        return;
    }
    // Only a real sub-folder of the data folder is ever emptied, never the data folder itself.
    const auto probe =
        CachedDownloadRequest::LocalPathFor(URIExtensions::BuildAssetURI("probe"), Folders::PersistentData());
    if (!probe) {
        return;
    }
    const std::filesystem::path folder = probe->parent_path();
    const auto lexical = folder.lexically_relative(Folders::PersistentData());
    if (lexical.empty() || lexical == "." || !Files::FolderExists(folder)) {
        return;
    }
    // A file still on its way would land after it was let go.
    SettleWrites();
    for (const std::filesystem::path& file : Files::List(folder)) {
        if (std::filesystem::is_regular_file(file) && !keptAssets.contains(file)) {
            Files::Delete(file);
        }
    }
}

} // namespace

void OrvikNetworkContentProvider::Download(const std::vector<std::string>& uris, const Callback<>& callback,
                                           bool queueCleanup) {
    RequireUris(&uris);
    if (queueCleanup) {
        QueueCachedAssetsCleanup(uris);
    }
    ProviderState& state = State();
    state.queue.push_back({uris, callback});
    state.StartNextGroup();
}

void OrvikNetworkContentProvider::RequiresCachedAssetCleanup() {
    ++State().cleanupsRequired;
}

void OrvikNetworkContentProvider::QueueCachedAssetsCleanup(const std::vector<std::string>& uris) {
    RequireUris(&uris);
    ProviderState& state = State();
    state.cleanupQueue.push_back({uris});
    if (!state.isTakingInCleanup) {
        state.TakeInCleanups();
    }
}

std::filesystem::path OrvikNetworkContentProvider::LocalFileFor(const std::string& address) {
    const ProviderState* state = PerApp<ProviderState>::Find();
    if (!state) {
        return {};
    }
    const auto found = state->downloaded.find(address);
    return found == state->downloaded.end() ? std::filesystem::path() : found->second;
}

void OrvikNetworkContentProvider::AwaitFile(const std::filesystem::path& file) {
    if (IsFileOnItsWay(file)) {
        State().SettleWrites();
    }
}

bool OrvikNetworkContentProvider::IsFileOnItsWay(const std::filesystem::path& file) {
    const ProviderState* state = PerApp<ProviderState>::Find();
    return state != nullptr && state->unwritten.contains(file.lexically_normal());
}

std::shared_ptr<Texture> OrvikNetworkContentProvider::GetTextureForRemoteURI(const std::string& address) {
    if (address.empty()) {
        return nullptr;
    }
    const std::filesystem::path local = LocalFileFor(address);
    if (local.empty()) {
        Log::Error("No downloaded file for {}", address);
        return nullptr;
    }
    return LoadTexture(local);
}

std::shared_ptr<Texture> OrvikNetworkContentProvider::GetTextureForUri(const std::string& assetName) {
    if (assetName.empty()) {
        return nullptr;
    }
    const std::string address = URIExtensions::BuildAssetURI(assetName);
    const std::filesystem::path file = address.empty() ? std::filesystem::path() : LocalFileFor(address);
    if (file.empty()) {
        return nullptr;
    }
    std::weak_ptr<Texture>& kept = State().textures[file];
    if (auto texture = kept.lock()) {
        return texture;
    }
    auto texture = LoadTexture(file);
    kept = texture;
    return texture;
}

std::shared_ptr<Texture> OrvikNetworkContentProvider::LoadTexture(const std::filesystem::path& filePath) {
    if (filePath.empty()) {
        throw std::invalid_argument("Value cannot be null. Parameter name: filePath");
    }
    auto texture = Assets::Create<Texture>();
    texture->SetMipmapped(false);
    texture->SetRepeats(false);
    // A mask is only its coverage; the other pictures are mostly opaque, and take half the memory in 16 bits.
    texture->SetFormat(IsMask(filePath) ? ePixelFormat::ALPHA8 : ePixelFormat::RGB565);
    const std::string* unwritten = nullptr;
    if (const ProviderState* state = PerApp<ProviderState>::Find()) {
        const auto found = state->unwritten.find(filePath.lexically_normal());
        unwritten = found == state->unwritten.end() ? nullptr : &found->second.bytes;
    }
    if (unwritten != nullptr) {
        texture->LoadImage(*unwritten);
    } else if (Files::Exists(filePath)) {
        texture->LoadImage(Files::ReadBytes(filePath));
    }
    return texture;
}

std::shared_ptr<CachedDownloadRequest>
OrvikNetworkContentProvider::SharedRequest(const CachedDownloadRequest& request) {
    const ProviderState& state = State();
    for (const auto* list : {&state.retired, &state.active, &state.completed}) {
        const auto found = std::ranges::find_if(*list, [&request](const auto& each) { return each.get() == &request; });
        if (found != list->end()) {
            return *found;
        }
    }
    return nullptr;
}

Event<CachedDownloadRequest&>& OrvikNetworkContentProvider::DownloadCompleted() {
    return State().downloadCompleted;
}

Event<CachedDownloadRequest&>& OrvikNetworkContentProvider::DownloadFailed() {
    return State().downloadFailed;
}

int OrvikNetworkContentProvider::ActiveRequestsCount() {
    return static_cast<int>(State().active.size());
}

int OrvikNetworkContentProvider::TextureCount() {
    return static_cast<int>(State().downloaded.size());
}
