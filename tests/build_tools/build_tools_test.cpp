/*
 * Tests the Android build tools: reading plugin descriptors into records, parsing and editing
 * Gradle scripts, and the defaults of the adaptive icon settings. The plugin tests write a small
 * descriptor into the data folder and load it from there, while most of the Gradle tests work on
 * text in memory and compare the whole output, white space included.
 */
#include "build_tools/adaptive_icon_settings.h"
#include "build_tools/gradle_file.h"
#include "build_tools/plugin.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

using namespace Orvik::Builds::Android;
using Gradle::GradleFile;
using Orvik::Builds::Android::Plugins::Plugin;
using testing::ElementsAre;
using testing::Pair;

namespace {

class PluginTest : public EngineTest {
protected:
    // Writes the descriptor to the same file each time, so a test may load several in a row; the
    // returned plugin has already been loaded.
    Plugin Load(const std::string& platforms, Plugin::NodePredicate predicate = {}) {
        Files::Write(DataFolder() / "share.plugin", "<plugin>" + platforms + "</plugin>");
        Plugin plugin(DataFolder() / "share.plugin", std::move(predicate));
        plugin.Load();
        return plugin;
    }

    Plugin LoadAndroid(const std::string& entries) {
        return Load("<platform name='Android'>" + entries + "</platform>");
    }
};

// GooglePlay and Android sections are merged in document order, so Plain comes before Share, and
// iOS is left out. The nested meta_data is collected as well, while the receiver keeps BOOT among
// its own actions.
TEST_F(PluginTest, MergesTheAndroidSectionsAtAnyDepthAndSkipsWhatThePredicateRefuses) {
    const auto isWanted = [](const XmlElement& element) { return element.FindAttribute("debug") == nullptr; };
    const Plugin plugin = Load(R"(
        <platform name="GooglePlay"><activity name="Plain"/><activity name="Console" debug="true"/></platform>
        <platform name="iOS"><activity name="Foreign"/></platform>
        <platform name="Android">
          <activity name="Share" android:exported="true"><meta_data name="hint">inner</meta_data><intent-filter/></activity>
          <receiver name="Boot"><intent-filter action-name="BOOT"/></receiver>
          <permission name="CAMERA" label=""/>
          <file_inserts file="a" key="k" value="v" targetFolder="res"/>
          <library name="core" sourceFolder="libs"/>
        </platform>)",
                               isWanted);

    ASSERT_EQ(plugin.Activities().size(), 2);
    // Missing and empty values are kept apart: Plain has no attribute map at all, the permission's
    // empty label stays an empty string and its absent node stays unset.
    EXPECT_FALSE(plugin.Activities()[0].Attributes);
    EXPECT_THAT(plugin.Activities()[1].Attributes.value(), ElementsAre(Pair("android:exported", "true")));
    EXPECT_EQ(plugin.MetaDatas().at(0).DataValue, "inner");
    EXPECT_EQ(plugin.IntentFilters().size(), 1);
    EXPECT_THAT(plugin.Receivers().at(0).IntentFilterActions, ElementsAre(Pair("BOOT", std::nullopt)));
    EXPECT_EQ(plugin.ManifestPermissions().at(0).Label, "");
    EXPECT_FALSE(plugin.ManifestPermissions().at(0).Node);
    // Without a source folder of its own, the insert falls back to its target folder.
    EXPECT_EQ(plugin.FileInserts().at(0).SourceFolder, "res");
    EXPECT_EQ(plugin.Libraries().at(0).PathName, DataFolder() / "Android/libs/.library/core.zip");
}

// The dependence name already ends in a colon, so the version is appended directly. The compile
// file is split at its last dot: my.lib.aar gives the name my.lib and the extension aar.
TEST_F(PluginTest, RecordsGiveTheirBuildScriptLines) {
    const Plugin plugin = LoadAndroid(R"(<dependence name="com.example:lib:" version="1.2"/>
        <compile_file name="my.lib.aar"/><mavenurl name="https://example.com/m2"/>)");
    EXPECT_EQ(plugin.ManifestDependencies().at(0).ToString(), "api 'com.example:lib:1.2'");
    EXPECT_EQ(plugin.CompileFileDependencies().at(0).ToString(), "compile(name: 'my.lib', ext:'aar')");
    EXPECT_EQ(plugin.ManifestRepositories().at(0).ToString(), "url 'https://example.com/m2'");
}

TEST_F(PluginTest, ReceiversWithoutAPrioritySortLast) {
    const auto receivers = LoadAndroid(R"(<receiver name="a"/><receiver name="b" priority="3"/>
        <receiver name="c" priority="5x"/><receiver name="d" priority="3"/>)")
                               .Receivers();
    // A multiset keeps equal elements in the order of insertion, so b stays ahead of d at priority
    // 3; a plain set would lose one of them. The value 5x still ranks above 3, and a, without a
    // priority, goes last.
    const std::multiset sorted(receivers.begin(), receivers.end());
    std::string order;
    for (const auto& receiver : sorted) {
        order += receiver.Name;
    }
    EXPECT_EQ(order, "cbda");
}

// An unclosed element, a provider with nothing but a name and a repeated property key each throw.
// A missing append source just logs an error, and the next one is still read.
TEST_F(PluginTest, ABrokenDescriptorEndsTheLoadButAMissingAppendSourceDoesNot) {
    for (const char* entries :
         {"<activity>", "<provider name='a'/>", "<property key='k' value='1'/><property key='k' value='2'/>"}) {
        EXPECT_THROW(LoadAndroid(entries), ContentError) << entries;
    }
    Files::Write(DataFolder() / "Android/there.xml", "<queries/>");
    const Plugin plugin =
        LoadAndroid("<append_to_manifest source='gone.xml'/><append_to_manifest source='there.xml'/>");
    EXPECT_THAT(plugin.AppendsToManifest(), ElementsAre("<queries/>"));
    EXPECT_TRUE(TakeError("Couldn't append the following file to the Android manifest: "));
}

// The cases show what is normalised: braces move to the end of the header line, and the marker and
// blank lines inside a block disappear, while blank lines between blocks stay. Braces inside
// strings or comments must not change the depth.
TEST(GradleFileTest, WritesBackWithOneTabALevel) {
    const std::pair<std::string, std::string> cases[] = {
        {"android { compileSdkVersion 28 }", "android {\n\t compileSdkVersion 28 \n}"},
        {std::string(GradleFile::GENERATED_MARKER) + "\na {\n  b {\n\n    c\n  }\n}\n\nd\r\n",
         "a {\n\tb {\n\t\tc\n\t}\n}\n\nd\r"},
        {"a\r\n{\r\nb\n}", "a {\n\tb\n}"},
        {"maven {\nurl \"${rootDir}/\\\"}\" // }\n// {\n}", "maven {\n\turl \"${rootDir}/\\\"}\" // }\n\t// {\n}"},
    };
    for (const auto& [text, written] : cases) {
        GradleFile script;
        script.Parse(text);
        EXPECT_EQ(script.ToString(), written);
    }
}

// The same object is reused for an unclosed block, a surplus brace and a block without a name, so
// a parse that changed the tree before throwing would show up here.
TEST(GradleFileTest, AFailedParseKeepsTheTree) {
    GradleFile script;
    script.Parse("kept {\n}");
    for (const char* text : {"a {\nb", "a {\n}\n}", "{\n}"}) {
        EXPECT_THROW(script.Parse(text), std::runtime_error) << text;
        EXPECT_EQ(script.ToString(), "kept {\n}");
    }
}

TEST(GradleFileTest, AnIndentIsThatManyTabs) {
    using Orvik::Builds::Android::Gradle::StringUtility::GetIndent;
    EXPECT_EQ(GetIndent(0), "");
    EXPECT_EQ(GetIndent(3), "\t\t\t");
    EXPECT_THROW(static_cast<void>(GetIndent(-1)), std::out_of_range);
}

using GradleEditTest = EngineTest;

// The key must match as a whole: applicationIdSuffix stands first and must stay untouched. A
// missing key is added at the end of its scope, a path that doesn't exist changes nothing, and
// RemoveNode takes out both maven blocks.
TEST_F(GradleEditTest, AScriptIsEditedByPath) {
    const auto file = DataFolder() / "build.gradle";
    Files::Write(file,
                 "android {\nconfig {\napplicationIdSuffix '.dev'\napplicationId 'old'\n}\nmaven {\n}\nmaven {\n}\n}");
    GradleFile script;
    script.Read(file);
    script.SetValueForKey("android.config", "applicationId", "'new'");
    script.SetValueForKey("android.config", "minSdkVersion", "21");
    script.SetValueForKey("missing.config", "minSdkVersion", "9");
    std::dynamic_pointer_cast<Gradle::ScopeNode>(script.Item("android"))->RemoveNode("maven");
    script.Write(file);
    EXPECT_EQ(
        Files::ReadText(file),
        "android {\n\tconfig {\n\t\tapplicationIdSuffix '.dev'\n\t\tapplicationId 'new'\n\t\tminSdkVersion 21\n\t}\n}");
}

TEST(AdaptiveIconSettingsTest, ANewAssetIsDisabledAndListsSixDensities) {
    AdaptiveIconSettings settings;
    EXPECT_FALSE(settings.IsEnabled());
    std::vector<int> sides;
    for (const AdaptiveIcon& icon : settings.Icons()) {
        sides.push_back(icon.m_Size.x);
    }
    // The order matters as well as the values: 4, 3, 2, 1.5, 1 and 0.75 times 108, largest first.
    EXPECT_THAT(sides, ElementsAre(432, 324, 216, 162, 108, 81));
}

} // namespace
