/*
 * Checks what a film resource tells about its clip: the sound tracks and their languages, the
 * viewings that unlock skipping, and a clip read from a bundle on disk. The fixture provides a
 * clip with an English and a Spanish track and a resource that points to it. Viewing counts live
 * in the preferences under a key made from the resource's name, so they outlast Restart. The
 * bundle test writes a real zip archive into the persistent data folder and loads the clip from
 * there.
 */
#include <zip.h>

#include "video/video_resources/asset_bundle_video_resource.h"
#include "video/video_resources/video_resource.h"

#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/video/video_clip.h"
#include "support/engine_test.h"
#include "support/test_films.h"

#include <gmock/gmock.h>

namespace {

using namespace OrvikStudios::Videos;
using namespace OrvikStudios::Videos::VideoResources;

class VideoResourceTest : public EngineTest {
protected:
    VideoResourceTest() {
        Provide("Videos/TwoTrack.mp4", Files::ReadBytes(TestFilms::TwoTrack()));
        Provide("Videos/Tilly.xml", R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Clip="Videos/TwoTrack"
                                           m_ViewsBeforeSkipEnabled="2"/>)");
    }
};

TEST_F(VideoResourceTest, AClipsTracksAreFoundByLanguageTheLastMatchWinning) {
    const auto clip = Assets::Load<VideoClip>("Videos/TwoTrack");
    ASSERT_NE(clip, nullptr);
    // Upper and lower case count as the same, so SPA finds the track tagged spa at index 1. An
    // unknown or empty language, or a null clip, gives INDEX_NOT_FOUND and does not fall back to
    // track 0.
    const std::pair<std::string_view, uint16_t> searches[] = {
        {"eng", 0}, {"SPA", 1}, {"fre", ErrorCodes::INDEX_NOT_FOUND}, {"", ErrorCodes::INDEX_NOT_FOUND}};
    for (const auto& [language, expected] : searches) {
        EXPECT_EQ(VideoResource::GetAudioLanguageIndex(clip.get(), language), expected) << language;
    }
    EXPECT_EQ(VideoResource::GetAudioLanguageIndex(nullptr, "eng"), ErrorCodes::INDEX_NOT_FOUND);

    // The maps take the picture from the first input and the sound from the second and third,
    // which makes two sound tracks both tagged eng. The search has to answer 1, not stop at 0.
    const auto twice = Files::ReadBytes(TestFilms::Make(
        "eng_twice.mp4",
        "-f lavfi -i color=c=blue:s=32x32:r=10:d=0.3 -f lavfi -i anullsrc=d=0.3 -f lavfi -i anullsrc=d=0.3",
        "-map 0:v -map 1:a -map 2:a -c:v mpeg4 -c:a aac -metadata:s:a:0 language=eng -metadata:s:a:1 language=eng"));
    EXPECT_EQ(VideoResource::GetAudioLanguageIndex(VideoClip::FromFileData("Twice", twice).get(), "eng"), 1);
}

TEST_F(VideoResourceTest, SettingAClipTakesItsTracksAtFullVolume) {
    const auto resource = Assets::Create<VideoResource>();
    // A new resource controls one track before it has a clip. Setting the clip makes that 2, and
    // taking the clip away gives 0, not the 1 it began with.
    EXPECT_EQ(resource->ControlledAudioTrackCount(), 1);
    resource->SetClip(Assets::Load<VideoClip>("Videos/TwoTrack"));
    ASSERT_EQ(resource->AudioTracks().size(), 2u);
    EXPECT_EQ(resource->ControlledAudioTrackCount(), 2);
    EXPECT_EQ(resource->AudioTracks()[1].Name(), "Track 1 (2 ch, 44100 Hz) [spa]");
    EXPECT_EQ(resource->AudioTracks()[0].ToString(),
              R"(VideoAudioTrackData (ChannelCount="1", IsEnabled="True", IsMuted="False", Language="eng", )"
              R"(Name="Track 0 (1 ch, 22050 Hz) [eng]", SampleRate="22050", Volume="1"))");
    EXPECT_EQ(resource->GetAudioLanguageIndex("spa"), 1);

    resource->SetClip(nullptr);
    EXPECT_TRUE(resource->AudioTracks().empty());
    EXPECT_EQ(resource->ControlledAudioTrackCount(), 0);
}

TEST_F(VideoResourceTest, CompleteViewingsAreCountedInThePreferencesUnderTheClipsName) {
    const auto resource = Assets::Load<VideoResource>("Videos/Tilly");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->Name(), "TwoTrack") << "the clip's name, not the resource's";
    EXPECT_EQ(resource->ViewCountKey(), "TwoTrack_ViewCount");
    // The resource asks for 2 viewings: a count of 0 falls short and a count of 2 is enough.
    EXPECT_FALSE(resource->IsSkippable());
    resource->SetViewCount(2);
    EXPECT_TRUE(resource->IsSkippable());
    EXPECT_EQ(Preferences::GetInt("TwoTrack_ViewCount"), 2);

    Restart();
    // The resource is loaded again after the restart, so its count has to come from the
    // preferences and not from the object set above.
    const auto again = Assets::Load<VideoResource>("Videos/Tilly");
    EXPECT_EQ(again->ViewCount(), 2) << "it outlives the run";
    // The key follows the name, so the count is now looked up under Renamed_ViewCount, where
    // nothing has been stored.
    again->SetName("Renamed");
    EXPECT_EQ(again->ViewCount(), 0) << "a new name starts a new count";

    const auto unnamed = Assets::Create<VideoResource>();
    EXPECT_EQ(unnamed->ViewCountKey(), "_ViewCount");
    // With no viewings asked for, a count of 0 is already enough to skip.
    unnamed->SetViewsBeforeSkipEnabled(0);
    EXPECT_TRUE(unnamed->IsSkippable());
}

TEST_F(VideoResourceTest, ABundlesClipIsLoadedFromThePersistentDataBeforeTheStreamingAssets) {
    // An empty path or name is a mistake of the caller and throws, while a path that leads to no
    // file gives an empty result.
    EXPECT_THROW(static_cast<void>(AssetBundleVideoResource::GetAssetBundlePath("")), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(AssetBundleVideoResource::GetLoadedAssetBundle("")), std::invalid_argument);
    EXPECT_EQ(AssetBundleVideoResource::GetAssetBundlePath("Films/${Application.platform}/none.bundle"), std::nullopt);

    const auto resource = Assets::Create<AssetBundleVideoResource>();
    resource->SetAssetBundlePath("Films/${Application.platform}/films.bundle");
    resource->SetAssetKey("TwoTrack");
    EXPECT_EQ(resource->GetVideoClip(), nullptr) << "no bundle, no clip, no message";

    // LinuxPlayer is what the platform placeholder becomes here. The file does not exist yet, so
    // there is no path to give.
    const auto path = AssetBundleVideoResource::GetAssetBundlePath("Films/LinuxPlayer/films.bundle");
    EXPECT_EQ(path, std::nullopt);
    const std::filesystem::path bundle = Folders::PersistentData() / "Films/LinuxPlayer/films.bundle";
    Files::CreateFolder(bundle.parent_path());
    const std::string film = Files::ReadBytes(TestFilms::TwoTrack());
    // The last argument of zip_source_buffer, 0, leaves the bytes in the test's hands. They are
    // read when zip_close writes the archive, so film has to live until then.
    zip_t* archive = zip_open(bundle.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "two_track.mp4", zip_source_buffer(archive, film.data(), film.size(), 0), 0);
    zip_close(archive);
    EXPECT_EQ(AssetBundleVideoResource::GetAssetBundlePath("Films/${Application.platform}/films.bundle"), bundle);

    // The key is the entry's file name without its extension; the key used before, TwoTrack,
    // matches nothing in this archive.
    resource->SetAssetKey("two_track");
    const auto clip = resource->GetVideoClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->AudioTrackCount(), 2);
    EXPECT_EQ(resource->GetVideoClip(), clip) << "held until disposed";
    resource->Dispose();
    // A loaded bundle is looked up by its file name alone, without folders, and Dispose has to
    // take it off that list.
    EXPECT_EQ(AssetBundleVideoResource::GetLoadedAssetBundle("films.bundle"), nullptr);
}

} // namespace
