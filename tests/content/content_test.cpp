/*
 * Walks the paths the asset library lists, parses each as XML and hands it to the loader that its
 * root tag calls for, with a plain asset load for any other tag.
 */
#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/tree_builder.h"
#include "support/engine_test.h"

using ContentTest = EngineTest;

// Loading logs each fault with its file and line, and any logged error fails the test.
TEST_F(ContentTest, EverySceneTemplateAndAssetLoads) {
    AssetLibrary& library = Assets::Library();
    int sceneCount = 0;
    for (const std::string& path : library.List("")) {
        const std::shared_ptr<const XmlElement> root = library.LoadXml(path);
        // Files in these two folders, and templates marked abstract, are only parsed: the typed
        // loaders below never see them.
        const bool hasOwnFormat = path.starts_with("XML/") || path.starts_with("Configs/");
        if (!root || hasOwnFormat || root->AttributeOr("abstract") == "true") {
            continue;
        }
        if (root->tag == "scene") {
            EXPECT_TRUE(TreeBuilder::ReadScene(library, path)) << path;
            ++sceneCount;
        } else if (root->tag == "object") {
            EXPECT_NE(library.LoadTemplate(path), nullptr) << path;
        } else if (root->tag == "Material") {
            EXPECT_NE(library.Load<Material>(path), nullptr) << path;
        } else if (root->tag == "RenderTexture") {
            EXPECT_NE(library.Load<RenderTexture>(path), nullptr) << path;
        } else {
            EXPECT_NE(library.Load<Asset>(path), nullptr) << path;
        }
    }
    // Guards against an empty or wrongly mounted library, with which the loop would check nothing
    // and still pass.
    EXPECT_GT(sceneCount, 0);
}
