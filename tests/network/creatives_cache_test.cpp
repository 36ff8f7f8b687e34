/*
 * Follows pictures from a web address to a file in the cache folder and on to a texture. The tests
 * point the base address at a loopback server, start the network, download groups of files through
 * the content provider, and then look at callbacks, files, received requests and telemetry.
 * Downloads go on in the background, so results are mostly read after waiting until no request is
 * active. Cleaning the cache and ordering the campaign's apps are checked as well.
 */
#include "network/network_fixture.h"

#include "core/timing/update_runner.h"
#include "engine/platform/disk_faults.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/platform/plugins.h"
#include "engine/platform/preferences.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/creatives/cached_download_request.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/orvik_network_configuration.h"
#include "network/hub/configurations/orvik_network_hub_campaign_configuration.h"
#include "network/hub/configurations/orvik_network_hub_cycle.h"
#include "support/loopback_server.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace Orvik::OrvikNetwork::Hub::Configurations;

class CreativesCacheTest : public NetworkFixture {
protected:
    // The settings must be there before the network starts. The "{0}" is part of an argument and
    // not of the format string, so it reaches the setting unchanged. The folder "prod" in the
    // address is also the cache folder's name below the persistent data.
    void StartWithServer() {
        ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/prod/{0}")));
        StartNetwork();
        ASSERT_NE(OrvikNetworkService::Configuration(), nullptr);
    }

    // The two extra frames let whatever follows the last request run before results are read.
    void Settle() {
        EXPECT_TRUE(WaitFor([] { return OrvikNetworkContentProvider::ActiveRequestsCount() == 0; }));
        RunFrames(2);
    }

    // Answers with text made from the path, so a file's content shows which request it came from.
    // Any path containing "missing" gets a 404.
    LoopbackServer m_Server{[](const LoopbackServer::Request& request) {
        if (request.path.find("missing") != std::string::npos) {
            return LoopbackServer::Reply{"", 404};
        }
        return LoopbackServer::Reply{"bytes of " + request.path};
    }};
};

TEST(CachedDownloadRequestTest, OnlyWebAddressesInsideTheCacheHaveALocalFile) {
    const std::filesystem::path folder = "/data";
    // Host and query are dropped and the path is placed below the folder. Climbing out with ".."
    // gives no file, whether written plainly or as %2e%2e, nor does a scheme other than http and
    // https, or an address without a path.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"https://cdn.example/prod/ZEP/icon.png?v=2", "/data/prod/ZEP/icon.png"},
        {"http://cdn.example/prod/a.png", "/data/prod/a.png"},
        {"https://cdn.example/prod/../Save.json", std::nullopt},
        {"https://cdn.example/prod/%2e%2e/Save.json", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://cdn.example/prod/a.png", std::nullopt},
        {"https://cdn.example", std::nullopt},
    };
    for (const auto& [uri, expected] : cases) {
        const auto local = CachedDownloadRequest::LocalPathFor(uri, folder);
        EXPECT_EQ(local ? std::optional(local->string()) : std::nullopt, expected) << uri;
    }
}

TEST_F(CreativesCacheTest, AGroupEndsOnceAllItsFilesHaveEndedAndASecondRunFetchesNothing) {
    StartWithServer();
    const std::string good = m_Server.Url("/prod/ZEP/icon.png");
    const std::string bad = m_Server.Url("/prod/ZEP/missing.png");
    int firstDone = 0;
    int secondDone = 0;
    // One of the two files fails, and the group must still end, exactly once.
    OrvikNetworkContentProvider::Download({good, bad}, Callback<>::Unowned([&firstDone] { ++firstDone; }));
    OrvikNetworkContentProvider::Download({good}, Callback<>::Unowned([&firstDone, &secondDone] {
                                              // The second group needs only a file which the first
                                              // one also asked for, yet its callback must come
                                              // after the first group's.
                                              EXPECT_EQ(firstDone, 1);
                                              ++secondDone;
                                          }));
    Settle();
    EXPECT_TRUE(WaitFor([&secondDone] { return secondDone == 1; }));
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(Files::ReadBytes(Folders::PersistentData() / "prod/ZEP/icon.png"), "bytes of /prod/ZEP/icon.png");
    EXPECT_FALSE(Files::Exists(Folders::PersistentData() / "prod/ZEP/missing.png"));
    EXPECT_FALSE(OrvikNetworkContentProvider::LocalFileFor(good).empty());
    EXPECT_TRUE(OrvikNetworkContentProvider::LocalFileFor(bad).empty());
    // The server belongs to the fixture and keeps its count over the restart, so an equal count
    // later means that nothing was fetched again.
    const size_t asked = m_Server.Requests().size();

    Restart();
    StartWithServer();
    int cachedDone = 0;
    OrvikNetworkContentProvider::Download({good}, Callback<>::Unowned([&cachedDone] { ++cachedDone; }));
    // Checked before any frame runs.
    EXPECT_EQ(cachedDone, 1) << "a cached group ends inside Download";
    EXPECT_EQ(m_Server.Requests().size(), asked);
}

TEST_F(CreativesCacheTest, AnIconIsKeptOffTheGameThreadAndShowsAtOnceWhileItsFileIsOnItsWay) {
    const std::string png = Image(4, 4, {200, 100, 50, 255}).EncodePng();
    m_Server.SetHandler([png](const LoopbackServer::Request&) { return LoopbackServer::Reply{png}; });
    const std::filesystem::path file = Folders::PersistentData() / "prod/ZEP/icon.png";
    // Shared with the watcher below, which holds its own reference and may be called from another
    // thread, hence the mutex.
    struct Writers {
        std::mutex mutex;
        std::vector<std::thread::id> ids;
    };
    StartWithServer();
    const auto writers = std::make_shared<Writers>();
    DiskFaults::Current().Watch([writers, file](int, const DiskFaults::Call& call, bool) {
        // The finished file is put in its place by a rename, so the thread that renames it is the
        // one that finishes the write.
        if (call.verb == "rename" && call.path == file) {
            const std::scoped_lock lock(writers->mutex);
            writers->ids.push_back(std::this_thread::get_id());
        }
    });
    const std::string address = m_Server.Url("/prod/ZEP/icon.png");
    bool isOnItsWay = false;
    int shownWidth = 0;
    OrvikNetworkContentProvider::Download({address}, Callback<>::Unowned([&] {
                                              // Looked up inside the callback: the file must not
                                              // be in place yet, while the texture already has its
                                              // full width. The picture therefore cannot come from
                                              // that file.
                                              isOnItsWay = !Files::Exists(file);
                                              shownWidth =
                                                  OrvikNetworkContentProvider::GetTextureForRemoteURI(address)->Width();
                                          }));
    Settle();
    EXPECT_TRUE(isOnItsWay);
    EXPECT_EQ(shownWidth, 4);
    EXPECT_EQ(Files::ReadBytes(file), png);
    const std::scoped_lock lock(writers->mutex);
    ASSERT_EQ(writers->ids.size(), 1u);
    // The single rename happened on a thread other than the one running the test, which is also
    // the one running the frames.
    EXPECT_NE(writers->ids.front(), std::this_thread::get_id());
}

TEST_F(CreativesCacheTest, TheResponseTimeIsTakenAtTheFirstBytesAndTheDownloadTimeAtTheEnd) {
    StartWithServer();
    UpdateRunner::Instance();
    std::atomic<bool> firstSent = false;
    std::atomic<bool> rest = false;
    // Sends half of the 8192 bytes, then holds back the rest until the test allows it. That puts a
    // known gap between the first bytes and the end.
    m_Server.SetHandler([&firstSent, &rest](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply;
        reply.headers = {{"Server", "LoopbackCdn"}};
        reply.streamLength = 8192;
        // The counter lives in the lambda, hence mutable. Returning true asks for another call and
        // false ends the stream.
        reply.stream = [&firstSent, &rest, sent = 0](const LoopbackServer::Write& write) mutable {
            if (sent++ == 0) {
                firstSent = write(std::string(4096, 'a'));
                return firstSent.load();
            }
            while (!rest) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            write(std::string(4096, 'b'));
            return false;
        };
        return reply;
    });
    const std::string address = m_Server.Url("/prod/slow.png");
    std::shared_ptr<CachedDownloadRequest> ended;
    OrvikNetworkContentProvider::DownloadCompleted().Add(Callback<CachedDownloadRequest&>::Unowned(
        [&ended](CachedDownloadRequest& request) { ended = OrvikNetworkContentProvider::SharedRequest(request); }));
    OrvikNetworkContentProvider::Download({address}, {});
    ASSERT_TRUE(WaitFor([&firstSent] { return firstSent.load(); }));
    // On its way over the loopback.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // These frames let the request notice its first bytes before the half second below begins, so
    // that time counts towards the download and not the response.
    RunFrames(2);
    RunSeconds(0.5f);
    rest = true;
    Settle();
    ASSERT_TRUE(ended);
    EXPECT_GT(ended->ResponseTime(), 0.0);
    // The times are in milliseconds. The pause of 0.5 seconds is 500 of them, and asking for 400
    // leaves some room.
    EXPECT_GE(ended->DownloadTime(), ended->ResponseTime() + 400.0);
    // 8192 bytes / 1024 = 8.
    EXPECT_EQ(ended->KBsDownloaded(), 8u);
    EXPECT_EQ(ended->SeverInfo(), "LoopbackCdn");
}

TEST_F(CreativesCacheTest, ARequestReadsItsFilesTimeStampFromAnRfc1123Preference) {
    const std::string address = "https://cdn.example/prod/ZEP/icon.png";
    const std::string key = Encoding::ToBase64(address);
    EXPECT_EQ(CachedDownloadRequest(address).Key(), key);
    // Without a stored preference the time stamp is the default DateTime.
    EXPECT_EQ(CachedDownloadRequest(address).LocalTimeStamp(), DateTime());

    CachedDownloadRequest::Save(key, DateTime(2026, 3, 1, 9, 30, 5));
    EXPECT_EQ(Preferences::GetString(key), "Sun, 01 Mar 2026 09:30:05 GMT");
    EXPECT_EQ(CachedDownloadRequest(address).LocalTimeStamp(), DateTime(2026, 3, 1, 9, 30, 5));
    EXPECT_EQ(CachedDownloadRequest(address).UpdateInterval(), std::chrono::seconds(0));

    // A date in another format is not read, so Load returns the fallback it was given.
    Preferences::SetString(key, "2026-03-01 09:30:05");
    EXPECT_EQ(CachedDownloadRequest::Load(key, DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
}

TEST_F(CreativesCacheTest, AMaskLoadsAlphaOnlyAndOtherPicturesIn16BitsUnlessTheyShowThrough) {
    Image opaque(4, 4, {200, 100, 50, 255});
    Image seeThrough = opaque;
    // One pixel that is partly transparent is enough to call for the format with full alpha.
    seeThrough.SetPixel(0, 0, {200, 100, 50, 128});
    const std::filesystem::path folder = Folders::PersistentData() / "prod";
    // "mask" in the file name or in its folder, in any case, selects ALPHA8 whatever the picture
    // holds. Otherwise an opaque picture gets 16 bits and one with transparency 32. A missing file
    // still gives a texture, with a width of 0.
    const std::vector<std::tuple<std::string, const Image*, ePixelFormat>> cases = {
        {"IconMask.png", &opaque, ePixelFormat::ALPHA8},  {"ICON_MASK.png", &seeThrough, ePixelFormat::ALPHA8},
        {"mask/icon.png", &opaque, ePixelFormat::ALPHA8}, {"icon.png", &opaque, ePixelFormat::RGB565},
        {"logo.png", &seeThrough, ePixelFormat::RGBA32},  {"missing.png", nullptr, ePixelFormat::RGB565},
    };
    for (const auto& [name, picture, format] : cases) {
        // The case without a picture writes no file, which is what makes it missing.
        if (picture) {
            Files::CreateFolder((folder / name).parent_path());
            Files::Write(folder / name, picture->EncodePng());
        }
        const auto texture = OrvikNetworkContentProvider::LoadTexture(folder / name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->Format(), format) << name;
        EXPECT_EQ(texture->Width(), picture ? 4 : 0) << name;
    }
    const auto mask = OrvikNetworkContentProvider::LoadTexture(folder / "ICON_MASK.png");
    // A mask keeps only its alpha; the colour reads back as white.
    EXPECT_EQ(mask->Pixels().Pixel(0, 0), (Color32{255, 255, 255, 128}));
    // Sixteen bits leave 5, 6 and 5 bits per channel. Red 200 becomes 200 * 31 / 255, about 24,
    // and comes back as 24 * 255 / 31, about 197. In the same way green 100 goes through 25 of 63
    // to 101, and blue 50 through 6 of 31 to 49.
    EXPECT_EQ(OrvikNetworkContentProvider::LoadTexture(folder / "icon.png")->Pixels().Pixel(1, 1),
              (Color32{197, 101, 49, 255}));
}

TEST_F(CreativesCacheTest, AFullDiskStopsEveryWriteOfTheRunAndNamesTheFileThatEndedTheGroup) {
    /// Keeps every debug event, which the plain record overwrites by name.
    struct DebugEvents : RecordingTelemetry {
        void LogEvent(const std::string& name, const TelemetryParameters& parameters) override {
            // The base class still records the event, so lookups by name go on working.
            RecordingTelemetry::LogEvent(name, parameters);
            if (name == "DEBUG") {
                debugs.push_back(parameters);
            }
        }
        std::vector<TelemetryParameters> debugs;
    };
    StartWithServer();
    DebugEvents& telemetry = TelemetryServiceManager::CreateService<DebugEvents>();
    Plugins::Register("com.NativeUtilities.Utils.Utils", "GetDeviceFreeSpace", [](const PluginArguments&) {
        // Exactly the minimum already counts as a full disk; writing needs more than that.
        return PluginValue(OrvikNetworkContentProvider::MIN_REQUIRED_SPACE);
    });
    Files::Write(Folders::PersistentData() / "prod/ZEP/cached.png", "cached");
    const std::string missing = m_Server.Url("/prod/ZEP/missing.png");
    int done = 0;
    // The cached file ends at once; the missing one, answered later, ends the group.
    OrvikNetworkContentProvider::Download({m_Server.Url("/prod/ZEP/cached.png"), missing},
                                          Callback<>::Unowned([&done] { ++done; }));
    OrvikNetworkContentProvider::Download({m_Server.Url("/prod/ZEP/icon.png")},
                                          Callback<>::Unowned([&done] { ++done; }));
    // Both groups end although the icon cannot be stored: a failed write must not hold up a
    // callback.
    EXPECT_TRUE(WaitFor([&done] { return done == 2; }));
    Settle();

    EXPECT_FALSE(Files::Exists(Folders::PersistentData() / "prod/ZEP/icon.png"));
    std::vector<TelemetryParameters> diskFull;
    std::ranges::copy_if(telemetry.debugs, std::back_inserter(diskFull), [](const TelemetryParameters& parameters) {
        // Other debug events may lack a TYPE, so its presence is checked before it is read.
        return parameters.contains("TYPE") && parameters.at("TYPE") == "OrvikNetworkHubImageDiskWriteFail";
    });
    // The full disk is reported once for the whole run.
    ASSERT_EQ(diskFull.size(), 1u);
    EXPECT_EQ(diskFull.front().at("Error"), "DiskFull");
    // The name is that of the file whose end closed the group, although this one got a 404 and had
    // nothing to write.
    EXPECT_EQ(diskFull.front().at("Filename"), missing);
}

TEST_F(CreativesCacheTest, AnAddressThatClimbsOutOfTheCacheFailsAndWritesNothing) {
    StartWithServer();
    // This is the file that the climbing address below would overwrite if ".." were followed.
    Files::Write(Folders::PersistentData() / "Save.json", "kept");
    int done = 0;
    OrvikNetworkContentProvider::Download({m_Server.Url("/prod/../Save.json"), "file:///tmp/x.png"},
                                          Callback<>::Unowned([&done] { ++done; }));
    Settle();
    // Both addresses are refused, and the group still calls back once.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Files::ReadBytes(Folders::PersistentData() / "Save.json"), "kept");
    EXPECT_EQ(OrvikNetworkContentProvider::TextureCount(), 0);
}

TEST_F(CreativesCacheTest, CleanupWaitsForEveryParticipantAndEmptiesOnlyTheCacheFolder) {
    StartWithServer();
    Files::Write(Folders::PersistentData() / "prod/old.png", "old");
    Files::Write(Folders::PersistentData() / "prod/kept.png", "kept");
    Files::Write(Folders::PersistentData() / "Save.json", "save");
    // Each call announces one participant, and each of them later queues the list of files it
    // wants to keep. The cleanup runs inside the last expected QueueCachedAssetsCleanup, so
    // nothing may be gone after the first.
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    OrvikNetworkContentProvider::QueueCachedAssetsCleanup({m_Server.Url("/prod/kept.png")});
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "prod/old.png"));
    OrvikNetworkContentProvider::QueueCachedAssetsCleanup({});
    EXPECT_FALSE(Files::Exists(Folders::PersistentData() / "prod/old.png"));
    // Kept because the first participant listed it, even though the last list was empty: the lists
    // are combined.
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "prod/kept.png"));
    // Lies beside the cache folder and not in it, so it survives without being listed.
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "Save.json"));
}

TEST_F(CreativesCacheTest, ABaseAddressWithoutAFolderCleansNothing) {
    // With no folder in the base address, the cache folder would be the persistent data itself. A
    // cleanup there would delete the player's save.
    ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/{0}")));
    StartNetwork();
    Files::Write(Folders::PersistentData() / "Save.json", "save");
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    OrvikNetworkContentProvider::QueueCachedAssetsCleanup({});
    EXPECT_TRUE(Files::Exists(Folders::PersistentData() / "Save.json"));
}

TEST_F(CreativesCacheTest, CampaignAppsPutZepFifthAndDropInstalledApps) {
    // Set before the network starts. This package belongs to the app "BAK", which is why that
    // entry drops out in the last case.
    SetInstalledPackages("com.lumagala.bakery");
    StartNetwork();
    OrvikNetworkHubCampaignConfiguration configuration;
    // ZEP moves to fifth place from either side, from second as well as from seventh, and the
    // others keep their order. With fewer than four other apps it goes to the end.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"A", "ZEP", "B", "C", "D", "E"}, {"A", "B", "C", "D", "ZEP", "E"}},
        {{"ZEP", "A", "B"}, {"A", "B", "ZEP"}},
        {{"A", "B", "C", "D", "E", "F", "ZEP"}, {"A", "B", "C", "D", "ZEP", "E", "F"}},
        {{"BAK", "A"}, {"A"}},
    };
    for (auto [apps, expected] : cases) {
        EXPECT_EQ(OrvikNetworkHubCampaignConfiguration::FilterApps(apps, configuration), expected);
    }
    // The case of the name is ignored, and an empty or unknown name means no cycle.
    EXPECT_EQ(OrvikNetworkHubCycle::CycleType("resumecycle"), OrvikNetworkHubCycle::eType::ResumeCycle);
    EXPECT_EQ(OrvikNetworkHubCycle::CycleType(""), OrvikNetworkHubCycle::eType::NoCycle);
    EXPECT_EQ(OrvikNetworkHubCycle::CycleType("Sometimes"), OrvikNetworkHubCycle::eType::NoCycle);
}

} // namespace
