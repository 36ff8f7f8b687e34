/*
 * Checks the lifetimes of several kinds of single instance: a plain class, a scene component and a
 * settings resource, then a table of services keyed by interface. Each test asks for an instance,
 * removes its support by clearing, destroying or quitting, and looks at what the next request
 * finds.
 */
#include "core/singletons/core_services.h"
#include "core/singletons/scriptable_singleton.h"
#include "core/singletons/singleton.h"
#include "core/singletons/singleton_component.h"
#include "support/engine_test.h"

namespace {

using Singletons = EngineTest;

class Pantry : public Singleton<Pantry> {
public:
    Pantry* seenWhileInitializing = nullptr;

protected:
    // Calling Instance from here works because the object is stored first; otherwise this call
    // would start making another one.
    void Initialize() override { seenWhileInitializing = &Instance(); }
};

class Kitchen : public SingletonComponent<Kitchen> {};

class Menu : public ScriptableSingleton<Menu> {
public:
    // Matches the document provided as Settings/Menu.xml, without the extension and with a leading
    // slash.
    static constexpr std::string_view RESOURCE_PATH = "/Settings/Menu";
};

TEST_F(Singletons, APlainOneIsStoredBeforeItInitializesAndEndsWithTheRun) {
    EXPECT_TRUE(Pantry::IsInstanceNull());
    Pantry& first = Pantry::Instance();
    EXPECT_EQ(first.seenWhileInitializing, &first);
    // Clearing makes the next Instance call create a new object.
    first.Clear();
    EXPECT_NE(&Pantry::Instance(), &first);
    Quit();
    EXPECT_TRUE(Pantry::IsInstanceNull());
}

TEST_F(Singletons, ASceneOneUsesTheObjectOfItsNameAndOutlivesTheScene) {
    Provide("Scenes/Empty.xml", "<scene/>");
    // An object with the type's name already exists, so the component goes onto it. At the end of
    // the test none is left and a new "Kitchen" is created.
    const Ref<SceneObject> named = SceneObject::Create("Kitchen");
    EXPECT_EQ(&Kitchen::Instance().Owner(), named.Get());
    // Loading in Single mode replaces the open scenes, yet the component must survive.
    Scenes::LoadNow("Empty", eSceneLoadMode::Single);
    RunFrames();
    EXPECT_FALSE(Kitchen::IsInstanceNull());

    DestroyNow(named);
    EXPECT_TRUE(Kitchen::IsInstanceNull());
    EXPECT_EQ(Kitchen::Instance().Owner().Name(), "Kitchen");
}

TEST_F(Singletons, ALaterComponentTakesOver) {
    Kitchen& first = Kitchen::Instance();
    auto& second = SpawnWith<Kitchen>();
    // The second component has become the instance by now, so the end of the first must not clear
    // it.
    DestroyNow(&first);
    EXPECT_EQ(Kitchen::Find(), &second);
}

TEST_F(Singletons, MissingSettingsAreLookedForAgain) {
    // The type has to be registered before the Menu element can be turned into an object.
    TypeRegistry::Current().Add<Menu>();
    // A failed lookup is not remembered, so the resource provided next is found.
    EXPECT_EQ(Menu::Instance(), nullptr);
    Provide("Settings/Menu.xml", "<Menu/>");
    EXPECT_NE(Menu::Instance(), nullptr);
}

TEST_F(Singletons, AServiceMustFitItsKey) {
    Kitchen& kitchen = Kitchen::Instance();
    CoreServices::Set<IObserver>(&kitchen);
    // Pantry does not implement IObserver, so the call changes nothing and the kitchen stays.
    // Setting null does empty the entry.
    CoreServices::Set<IObserver>(&Pantry::Instance());
    EXPECT_EQ(CoreServices::Get<IObserver>(), &kitchen);
    CoreServices::Set<IObserver>(nullptr);
    EXPECT_EQ(CoreServices::Get<IObserver>(), nullptr);

    // The caller keeps no pointer of its own, so the table must share ownership for the service to
    // live on.
    CoreServices::Set<ISubject>(std::make_shared<BaseSubject>());
    EXPECT_NE(CoreServices::Get<ISubject>(), nullptr);
}

} // namespace
