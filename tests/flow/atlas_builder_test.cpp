/*
 * Checks the order of an atlas's source pictures and the move of its older settings into one
 * record that goes through JSON and back.
 */
#include "flow/presentation/atlas_builder/orvik_sprite_atlas_builder.h"
#include "support/engine_test.h"

using AtlasBuilderTest = EngineTest;
using BuildSettings = OrvikSpriteAtlasBuildSettings;

TEST_F(AtlasBuilderTest, SourcesSortByTheValueOfTheirNumbers) {
    OrvikSpriteAtlasBuilderTextureListContainer sources;
    // Compared as text, Star10 would come before Star2. By value 01, 2 and 10 follow each other,
    // and the empty path, with its empty name, leads.
    for (const char* path : {"Art/Star10.png", "Art/Star2.png", "", "Art/Star01.png"}) {
        sources.Add(path);
    }
    sources.SortByName();
    std::string names;
    for (const auto& info : sources.m_TextureInfos) {
        names += info.m_Name + ";";
    }
    EXPECT_EQ(names, ";Star01;Star2;Star10;");
}

TEST_F(AtlasBuilderTest, OlderSettingsMoveIntoTheRecordAndSurviveJson) {
    const BuildSettings& settings = Spawn<OrvikSpriteAtlasBuilder>(R"(<object name="Atlas">
        <OrvikSpriteAtlasBuilder m_ScaleFactor="2" m_ShaderType="CUSTOM" m_CustomShader="Unlit/Transparent"/>
    </object>)")
                                        .m_Settings;
    EXPECT_EQ(settings.ScaleFactor, 2.0f);

    BuildSettings copy;
    BuildSettings::DeserializeJson(BuildSettings::SerializeToJson(settings), copy);
    EXPECT_TRUE(copy == settings);
    // A text with one field changes that field alone; the scale of 2 stays.
    BuildSettings::DeserializeJson(R"({"UseDicing": true})", copy);
    EXPECT_TRUE(copy.UseDicing);
    EXPECT_EQ(copy.ScaleFactor, 2.0f);
}
