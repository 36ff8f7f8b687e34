/*
 * Loads template objects from XML resources, by key through Loader and AutoLoader and by name
 * through GameAssetLoader, and checks where the copies end up and who hears of them. The fixture
 * provides the template Lamp, and Shelf spawns a parent whose Loader lists a path to it.
 * LoadWatcher collects what the AutoLoader announces.
 */
#include "core/loader/auto_loader.h"
#include "core/loader/game_asset_loader.h"
#include "core/loader/loader.h"
#include "engine/physics/colliders_3d.h"
#include "core/observer/observer.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace {

using namespace ResourceAssetLoader;

class LoadWatcher : public Observer {
public:
    // The loaded object is the first argument of the notification. Its pointer is kept, without
    // ownership, for comparison with the shelf's children.
    void OnNotify(ISubject&, const Boxed& args) override {
        loaded.push_back(args.As<sNotification>().args->at(0).Object<SceneObject>());
    }

    std::vector<SceneObject*> loaded;
};

class Loading : public EngineTest {
protected:
    Loading() { Provide("Props/Lamp.xml", R"(<object name="Lamp" position="1,2,0" scale="3,3,3"/>)"); }

    // Of two entries with the same key the later counts, and both endings are cut from its path,
    // so lamp means Props/Lamp. The key broken names a resource that isn't there.
    SceneObject& Shelf(const std::string& otherComponents = {}) {
        return Spawn(R"(<object name="Shelf" position="50,0,0"><Loader><m_AssetPathList>
            <entry key="lamp" AssetPath="Old"/><entry key="lamp" AssetPath="Props/Lamp.asset.bak"/>
            <entry key="broken" AssetPath="Nowhere"/></m_AssetPathList></Loader>)" +
                     otherComponents + "</object>");
    }
};

TEST_F(Loading, PlacesACopyByKey) {
    SceneObject& shelf = Shelf();
    Loader& loader = *shelf.GetComponent<Loader>();
    const auto place = [&](const Loader::Placement& placement) -> const Transform& {
        return loader.LoadAndAssignAssetAsChildren("lamp", &shelf, placement)->GetTransform();
    };
    // Without options the copy takes the template's position as a world position, so x is 1 and
    // not 51, though the parent stands at 50.
    EXPECT_EQ(place({}).Position(), Vector3(1, 2, 0));
    EXPECT_EQ(place({.isLocalPosition = true}).Position(), Vector3(51, 2, 0));
    EXPECT_EQ(place({.forceToParentPosition = true}).LocalScale(), Vector3(3));
    EXPECT_EQ(place(Loader::Placement::Forced(true)).LocalScale(), Vector3(1));
    EXPECT_EQ(shelf.Child(0).Name(), "Lamp");

    EXPECT_EQ(loader.LoadAndAssignAssetAsChildren("unknown", &shelf, {}), nullptr);
    EXPECT_EQ(loader.LoadAndAssignAssetAsChildren("broken", &shelf, {}), nullptr);
    EXPECT_TRUE(TakeError("Resource doesn't exist in this path Nowhere"));
}

TEST_F(Loading, TheAutoLoaderReportsItsLastCopyOnceTheAppRuns) {
    for (const std::string isAsync : {"false", "true"}) {
        SceneObject& shelf = Shelf(R"(<AutoLoader ResourceToLoad="lamp" NbToLoad="2" LoadAsync=")" + isAsync + "\"/>");
        auto& watcher = SpawnWith<LoadWatcher>();
        shelf.GetComponent<AutoLoader>()->RegisterObserver(watcher);
        App().SetPaused(true);
        RunFrames(4);
        EXPECT_TRUE(watcher.loaded.empty());
        App().SetPaused(false);
        RunFrames();
        ASSERT_EQ(shelf.ChildCount(), 2);
        // Round brackets make a vector of two equal pointers: there are two notifications, and
        // both carry the last copy made.
        EXPECT_EQ(watcher.loaded, std::vector(2, &shelf.Child(1)));
    }
}

TEST_F(Loading, ATriggeredLoadReplacesTheAutomaticOne) {
    SceneObject& shelf = Shelf(R"(<AutoLoader ResourceToLoad="lamp" DeactivateGeneratedObjectOnLoad="true"/>)");
    // Triggered before the first frame, the load takes the place of the automatic one; otherwise
    // two copies would be here.
    shelf.GetComponent<AutoLoader>()->TriggerAutoLoad();
    RunFrames(2);
    ASSERT_EQ(shelf.ChildCount(), 1);
    EXPECT_FALSE(shelf.Child(0).IsActiveSelf());
}

TEST_F(Loading, AListFileIsReadAsItWasWritten) {
    const Files::Path workingFolder = std::filesystem::current_path();
    // SavePaths writes relative to the working folder, so that is moved for the call. It has to be
    // put back before the assertion, which leaves the test on failure.
    std::filesystem::current_path(DataFolder());
    const PathHandler::Failure failure = Shelf().GetComponent<Loader>()->SavePaths();
    std::filesystem::current_path(workingFolder);
    ASSERT_EQ(failure, std::nullopt);

    const std::string file = "XML/ResourceAssetLoader/Shelf_.xml";
    Provide(file, Files::ReadText(DataFolder() / "Assets/Resources" / file));
    // With m_SaveToXML the new loader takes its list from the file, whose name comes from its
    // owner's. Renamed to Other, the owner has no such file, and LoadPaths returns a failure
    // instead of nullopt.
    auto& loader = Spawn<Loader>(R"(<object name="Shelf"><Loader m_SaveToXML="true"/></object>)");
    EXPECT_EQ(loader.GetAssetPath("lamp"), "Props/Lamp");
    loader.Owner().SetName("Other");
    EXPECT_NE(loader.LoadPaths(), std::nullopt);
}

TEST_F(Loading, AnActivitysTemplateMadeForAComponentItLacksGivesNullAndSaysSo) {
    Provide("Prefabs/GameScene/Tools/Brush.xml", R"(<object name="Brush"><BoxCollider/></object>)");
    Provide("Prefabs/GameScene/Tools/Sponge.xml", R"(<object name="Sponge"/>)");
    EXPECT_NE(GameAssetLoader::LoadAsset<BoxCollider>("Brush", "Tools"), nullptr);
    EXPECT_EQ(CountLogged("has no"), 0U);

    EXPECT_EQ(GameAssetLoader::LoadAsset<BoxCollider>("Sponge", "Tools"), nullptr);
    // The name in the message ends in (Clone) because the template is copied before its component
    // is looked for.
    EXPECT_TRUE(TakeError("Sponge(Clone): the template has no BoxCollider"));
}

} // namespace
