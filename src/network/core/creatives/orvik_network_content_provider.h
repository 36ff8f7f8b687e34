#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"

class CachedDownloadRequest;
class Texture;

/// Downloads the creatives in groups, one group at a time, into the persistent-data folder under the same relative
/// path as on the host; files already on disk complete at once. Cached files that no participating module still
/// wants are deleted once every participant has announced its list.
namespace OrvikNetworkContentProvider {

/// At or below this many free bytes nothing more is written in the run.
inline constexpr int64_t MIN_REQUIRED_SPACE = 1'000'000;

void Download(const std::vector<std::string>& uris, const Callback<>& callback, bool queueCleanup = false);
void RequiresCachedAssetCleanup();
void QueueCachedAssetsCleanup(const std::vector<std::string>& uris);

/// Null for an empty address; an unknown one is logged as an error.
std::shared_ptr<Texture> GetTextureForRemoteURI(const std::string& address);
std::shared_ptr<Texture> GetTextureForUri(const std::string& assetName);
/// Alpha-only when the path has "mask" in it, in whatever case, and 16-bit otherwise unless the picture has
/// transparent pixels; returned empty when the file is missing.
std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& filePath);
/// The local file of an address that completed in this run, or empty.
std::filesystem::path LocalFileFor(const std::string& address);
/// Returns once a downloaded file is on the disk, for a reader of the file itself: until then its pictures are made
/// from memory.
void AwaitFile(const std::filesystem::path& file);
/// True while a downloaded file is on its way to the disk: it counts as kept already.
bool IsFileOnItsWay(const std::filesystem::path& file);

/// A hold on a request that the provider is raising an event of, so that its figures outlive the frame.
std::shared_ptr<CachedDownloadRequest> SharedRequest(const CachedDownloadRequest& request);
Event<CachedDownloadRequest&>& DownloadCompleted();
Event<CachedDownloadRequest&>& DownloadFailed();
int ActiveRequestsCount();
int TextureCount();

} // namespace OrvikNetworkContentProvider
