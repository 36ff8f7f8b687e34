/*
 * Exercises configurations that are loaded from JSON: what counts as a change, which filter's
 * overrides win, and what callers get when a value is absent or unusable. The filter tests feed
 * text to an OvenConfiguration and read its heat back, where 1 means that no override applied.
 * Filters judge shared state, namely the wall clock, the device facts and the values of the
 * SaveManager, so a test sets these before the filters run. Files handed to Provide must be in
 * place before the object that reads them loads or initializes.
 */
#include "engine/platform/device_facts.h"
#include "engine/platform/wall_clock.h"
#include "persistence/configuration/active_item_manager.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/configuration/type_extensions.h"
#include "persistence/configuration/url_map.h"
#include "persistence/oven_configuration.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"

class ConfigurationTest : public EngineTest {
protected:
    // Takes the members of "Filters" without their braces, so results of Filter can be joined with
    // commas. The base heat of 1 differs from the heats used in overrides, which makes an unmet
    // filter visible.
    static int HeatWith(const std::string& filters) {
        const auto oven = DynamicConfiguration::Create<OvenConfiguration>();
        oven->LoadFromJsonString(R"({"Heat": 1, "Filters": {)" + filters + "}}");
        return oven->heat;
    }

    // Builds one filter with a single Content element. Filter("OSVersionFilter", "", 3, 6) gives
    // "OSVersionFilter": {"Priority": 6, "Content": [{"Overrides": {"Heat": 3}}]}.
    static std::string Filter(const std::string& name, const std::string& requirements, int heat, int priority = 0) {
        // Doubled braces are how fmt writes a literal brace. The comma goes in just when
        // requirements follow, because JSON allows none before a closing brace.
        return fmt::format(R"("{}": {{"Priority": {}, "Content": [{{"Overrides": {{"Heat": {}}}{}{}}}]}})", name,
                           priority, heat, requirements.empty() ? "" : ", ", requirements);
    }
};

TEST_F(ConfigurationTest, OnlyARealChangeIsAnUpdateAndTheFirstVersionIsNotAnnounced) {
    Provide("Configs/Oven.json", R"({"Heat": 1})");
    Provide("Configs/Oven_GooglePlay.json", R"({"Heat": 180, "Metadata": {"Version": "1.2"}})");
    const auto oven = OvenConfiguration::CreateLoaded();
    // The file with the platform's suffix is used in place of the plain one, whose heat is 1.
    EXPECT_EQ(oven->heat, 180);

    // This text differs from the loaded file by its ":hash" member, the order of members and 180.0
    // for 180, and none of that is a change. Text that does not parse is dropped too, so the count
    // stays at the one update of the first load.
    oven->LoadFromJsonString(R"({":hash": "x", "Metadata": {"Version": "1.2"}, "Heat": 180.0})");
    oven->LoadFromJsonString("not JSON");
    EXPECT_EQ(oven->updates, 1);

    // Here the version alone differs, and that is enough for an update. "soon" is no version
    // number and is reported as 0.0.0; the earlier step to 1.2 left no entry in the list.
    oven->LoadFromJsonString(R"({"Heat": 180, "Metadata": {"Version": "soon"}})");
    EXPECT_EQ(oven->updates, 2);
    EXPECT_EQ(oven->versions, std::vector<std::string>{"0.0.0"});
}

TEST_F(ConfigurationTest, EachFilterJudgesItsRequirements) {
    // The clock stands at midnight, so an EndTime of that same second still passes and one a
    // second earlier does not. The year-first StartTime lies in the future yet passes: a date in
    // that layout sets no limit.
    WallClock::SetUtcNow(DateTime(2030, 6, 15));
    // The version compared is the 9 inside this text. The list of AnyOSVersion wants the same
    // spelling, so "9.0" does not match it.
    DeviceFacts::Current().operatingSystem = "Android OS 9 / API-28";
    SaveManager::Instance().Save("LastKnownCountryCode", "FR");
    SaveManager::Instance().Save("LastKnownRegionCode", "Occitanie");
    SaveManager::Instance().Save("Cakes", 3);
    const std::string three = R"({"Key": "Cakes", "ExpectedValue": 3})";
    // Nothing is saved under Pies. The pair fails although it expects 0, so an absent key is not
    // taken for a zero.
    const std::string unsaved = R"({"Key": "Pies", "ExpectedValue": 0})";

    // Each row holds a filter's name, its requirements and whether they are met. "*" lets a
    // country pass whatever regions are listed, a null pair is passed over, and the saved 3 counts
    // as true when read as BOOL. An empty list of pairs is not met.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"DateTimeFilter", R"("EndTime": "06/15/2030 00:00:00")", true},
        {"DateTimeFilter", R"("EndTime": "06/14/2030 23:59:59")", false},
        {"DateTimeFilter", R"("StartTime": "06/15/2030 00:00:01")", false},
        {"DateTimeFilter", R"("StartTime": "2031/01/01 00:00:00")", true},
        {"OSVersionFilter", R"("GreaterThanOrEqual": "9", "LessThan": "10")", true},
        {"OSVersionFilter", R"("GreaterThan": "9")", false},
        {"OSVersionFilter", R"("LessThanOrEqual": "new")", false},
        {"OSVersionFilter", R"("AnyOSVersion": ["8", "9"])", true},
        {"OSVersionFilter", R"("AnyOSVersion": ["9.0"])", false},
        {"RegionFilter", R"("Countries": ["FR"], "Regions": ["Occitanie"])", true},
        {"RegionFilter", R"("Countries": ["FR"], "Regions": ["Bretagne"])", false},
        {"RegionFilter", R"("Countries": ["*"], "Regions": ["Bretagne"])", true},
        {"RegionFilter", R"("Countries": ["DE"])", false},
        {"SaveManagerFilter", R"("AnyKeyValuePairs": [)" + unsaved + "," + three + "]", true},
        {"SaveManagerFilter", R"("AllKeyValuePairs": [)" + unsaved + "," + three + "]", false},
        {"SaveManagerFilter",
         R"("AllKeyValuePairs": [null, {"Key": "Cakes", "ValueType": "BOOL", "ExpectedValue": true}])", true},
        {"SaveManagerFilter", R"("AllKeyValuePairs": [])", false},
        {"InternalDeviceFilter", "", false},
    };
    for (const auto& [name, requirements, isMet] : cases) {
        EXPECT_EQ(HeatWith(Filter(name, requirements, 2)), isMet ? 2 : 1) << name << " " << requirements;
    }
    // The last row of the table failed under the device's former name; a name that contains ORVIK
    // lets the same filter pass.
    DeviceFacts::Current().name = "An ORVIK tablet";
    EXPECT_EQ(HeatWith(Filter("InternalDeviceFilter", "", 2)), 2);
}

TEST_F(ConfigurationTest, TheHighestPriorityWinsAndABadFilterStopsNoOther) {
    // Priority 6 beats 5 although its filter is written second. With 5 against 5 the
    // DateTimeFilter wins, which comes first both in the text and by name.
    EXPECT_EQ(HeatWith(Filter("DateTimeFilter", "", 2, 5) + "," + Filter("OSVersionFilter", "", 3, 6)), 3);
    EXPECT_EQ(HeatWith(Filter("DateTimeFilter", "", 2, 5) + "," + Filter("OSVersionFilter", "", 3, 5)), 2);

    // The old format is a bare list in place of an object with Priority and Content. Neither
    // element has requirements, so both apply and the later heat of 4 stays.
    EXPECT_EQ(HeatWith(R"("DateTimeFilter": [{"Overrides": {"Heat": 2}}, {"Overrides": {"Heat": 4}}])"), 4);
    EXPECT_TRUE(WasLogged("Old format of filter detected for JSON: Oven."));

    // The unknown filter has the higher priority, 9 against 0, yet it is reported and passed over,
    // and the next one still sets the heat to 3.
    EXPECT_EQ(HeatWith(Filter("MoonFilter", "", 2, 9) + "," + Filter("DateTimeFilter", "", 3)), 3);
    EXPECT_TRUE(TakeError("MoonFilter"));
}

TEST_F(ConfigurationTest, FiltersRunAgainOnDemandWithoutAnUpdate) {
    const auto oven = DynamicConfiguration::Create<OvenConfiguration>();
    const std::string baked = R"("AnyKeyValuePairs": [{"Key": "Cakes", "ExpectedValue": 1}])";
    // Cakes has not been saved at this point, so the load leaves the heat at 1 and counts as the
    // one update.
    oven->LoadFromJsonString(R"({"Heat": 1, "Filters": {)" + Filter("SaveManagerFilter", baked, 2) + "}}");
    SaveManager::Instance().Save("Cakes", 1);
    // Runs the filters again over the JSON already loaded. The new save now meets the requirement
    // and the heat changes, but listeners of Updated are not told.
    FilterStatusHandler::UpdateFilterStatuses();
    EXPECT_EQ(oven->heat, 2);
    EXPECT_EQ(oven->updates, 1);
}

TEST_F(ConfigurationTest, TheSaveManagersOwnFiltersMayAskForTheDevice) {
    Provide("Configs/SaveManager.json",
            R"({"Filters": {"OSVersionFilter": {"Content": [{"Overrides": {"SaveManagerOverrides": {"K": 4}}}]}}})");
    // K has not been saved, so the 4 can come from nowhere but the override in the SaveManager's
    // own configuration, whose filter has no requirements and therefore applies.
    EXPECT_EQ(SaveManager::Instance().Load("K", 0), 4);
    // The default is empty, so a filled result shows that the id is already stored by now. Reading
    // the same id after the restart shows that it is kept and not made anew.
    const std::string id = SaveManager::Instance().Load("ORVIK_UNIQUE_USER_ID", "");
    EXPECT_NE(id, "");
    Restart();
    EXPECT_EQ(SaveManager::Instance().Load("ORVIK_UNIQUE_USER_ID", ""), id);
}

TEST_F(ConfigurationTest, GameValuesFallBackOnTheCallersDefault) {
    Provide("Configs/Configurations.json", R"({"Candles": 7, "Name": ""})");
    ConfigurationManager& values = ConfigurationManager::Instance();
    // Until Initialize has run, the provided file has no effect and the caller's default of 3 is
    // returned.
    EXPECT_EQ(values.GetIntValue("Candles", 3), 3);

    values.Initialize();
    // The whole number 7 can be read as a float. The empty Name counts as no value at all, so the
    // default is used for it.
    EXPECT_EQ(values.GetFloatValue("Candles", 3), 7.0f);
    EXPECT_EQ(values.GetStringValue("Name", "Luma"), "Luma");
    // After the switch the 7 of the standard file is gone, and as this test provides no custom
    // file, the default returns.
    values.UseCustomConfigFile(true);
    EXPECT_EQ(values.GetIntValue("Candles", 3), 3);
}

TEST_F(ConfigurationTest, ItemsAreWithdrawnByTheirExactNames) {
    // ACTIVE is a single string here and INACTIVE a list. The names in INACTIVE take effect with
    // Initialize, and they are compared with regard to case.
    Provide("Configs/ActiveItems.json", R"({"ACTIVE": "Lime", "INACTIVE": ["Cherry"]})");
    ActiveItemManager& items = ActiveItemManager::Instance();
    EXPECT_FALSE(items.IsInactive("Cherry"));
    items.Initialize();
    EXPECT_TRUE(items.IsInactive("Cherry"));
    EXPECT_FALSE(items.IsInactive("cherry"));
}

TEST_F(ConfigurationTest, AnAddressFallsBackOnTheDefaultEntry) {
    EXPECT_EQ(PlatformSpecificUrl(MakeTable({{"GOOGLEPLAY", "store"}, {"DEFAULT", "web"}})).Url(), "store");
    // An empty entry for the platform is treated like a missing one, so the default entry is used.
    EXPECT_EQ(PlatformSpecificUrl(MakeTable({{"GOOGLEPLAY", ""}, {"DEFAULT", "web"}})).Url(), "web");
    // The entry for "fr" does not fit the language of the test, and the default is a number where
    // text is needed, which leaves an empty address.
    EXPECT_EQ(LocalizedUrl(MakeTable({{"fr", "site"}, {"DEFAULT", 5}})).Url(), "");
}

TEST_F(ConfigurationTest, ToolsCanListTheConfigurationClassesAndTheirModules) {
    TypeRegistry::Current().Add<OvenConfiguration>();
    const std::vector<std::string> names = TypeExtensions::GetSubclassTypes<DynamicConfiguration>();
    // The class must be listed exactly once. SaveManager has a configuration but is not itself
    // derived from DynamicConfiguration, so it is absent.
    EXPECT_EQ(std::ranges::count(names, "OvenConfiguration"), 1);
    EXPECT_EQ(std::ranges::count(names, "SaveManager"), 0);

    EXPECT_EQ(Metadata::GetModuleName(ActiveItemManagerConfiguration()), "PackDefinition");
    // OvenConfiguration has no module name to be found. The table is made all the same, with "0"
    // as its version, and the failed search is logged as an error.
    EXPECT_EQ(Metadata::CreateHashtable(OvenConfiguration())->Get("Version"), "0");
    EXPECT_TRUE(TakeError("Unable to locate module name \"OvenConfiguration\""));
}
