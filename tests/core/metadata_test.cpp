/*
 * Checks how version texts are parsed and compared, and where the project's module list comes
 * from. The list answers lookups from shipped data until an update replaces it with what the
 * version files under the ExternalModules folder say.
 */
#include "core/metadata/module_version.h"
#include "core/metadata/project_metadata.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace {

using ProjectVersions = EngineTest;

TEST_F(ProjectVersions, AreParsedFromTheirLastNumericPart) {
    // The part after the last underscore counts, so "5_1.2" gives 1.2. A lone "5" gives 0.0, but
    // "5-dev" keeps its number and becomes 5.0-dev.
    const std::pair<const char*, const char*> cases[] = {{"1.02.3", "1.2.3"},  {"0.9-dev", "0.9-dev"}, {"5_1.2", "1.2"},
                                                         {"5-dev", "5.0-dev"}, {"5", "0.0"},           {"", "0.0"}};
    for (const auto& [text, normal] : cases) {
        EXPECT_EQ(SerializableVersion::Parse(text).ToString(), normal);
    }
    EXPECT_EQ(SerializableVersion::Parse("5_1.2", true).ReleaseVersion(), "1.2");
}

TEST_F(ProjectVersions, CompareByNumber) {
    EXPECT_TRUE(ModuleVersion("1.10") > "1.9");
    EXPECT_TRUE("1.5" < ModuleVersion("1.6"));
    // In a comparison the underscore separates numbers like a dot, and a missing third number
    // counts as zero.
    EXPECT_TRUE(ModuleVersion("2_1") == ModuleVersion("2.1.0"));
    // Parts that are not numbers are logged and treated as equal, so the result is 0.
    EXPECT_EQ(ModuleUtility::CompareVersion("1.a", "1.b"), 0);
    EXPECT_TRUE(WasLogged("Failure to parse subset of versionA: a with subset of versionB: b"));
}

TEST_F(ProjectVersions, AreShippedOrGatheredFromTheModulesFolder) {
    ProjectMetadata& project = *ProjectMetadata::Instance();
    EXPECT_NE(project.GetModuleMetadata("savemanager"), nullptr);
    EXPECT_THROW(project.GetModuleMetadata(""), std::invalid_argument);

    // The folder does not exist yet, so this first update reports an error that the test has to
    // take.
    project.UpdateProjectMetadataInfo(DataFolder());
    EXPECT_TRUE(TakeError("ExternalModules"));

    Files::Write(DataFolder() / "ExternalModules/a/b/version.xml",
                 R"(<module name="Ads" version="5_1.2" sdk_version="5.1"/>)");
    Files::Write(DataFolder() / "ExternalModules/c/version.xml", R"(<module name="Oven" version="2.0"/>)");
    project.UpdateProjectMetadataInfo(DataFolder());
    ASSERT_EQ(project.ModulesMetadata().size(), 2U);
    // Lookup ignores case: "ads" finds the module named "Ads".
    EXPECT_EQ(project.GetModuleMetadata("ads")->Version().Value(), "1.2");
    EXPECT_EQ(project.GetModuleMetadata("ads")->SdkVersion()->Value(), "5.1");
    EXPECT_FALSE(project.GetModuleMetadata("Oven")->SdkVersion());
}

} // namespace
