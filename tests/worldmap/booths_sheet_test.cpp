#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

using MapBoothsSheetTest = EngineTest;

// The map draws its booths far below their sheet's size whenever it stands back, as it does on the way back from every
// booth. The sheet comes with its smaller levels from its first read: asked for them then, it would be read and sent
// again beside the copy on screen, the largest sheet of the map held twice and a half at once.
TEST_F(MapBoothsSheetTest, TheBoothsSheetComesWithItsSmallerLevelsFromItsFirstRead) {
    const auto sheet = Assets::Load<Texture>("SpriteAtlases/WorldMap/Booths_Page0");
    ASSERT_NE(sheet, nullptr);
    RenderTexture target(64, 64);
    Screen::SetDrawing(true);
    const bool isSent = WaitFor([&] {
        {
            Painter painter(target);
            painter.Use(*Material::Default(), sheet.get());
            painter.DrawRect({0, 0, 64, 64});
        }
        return sheet->IsReady() && !sheet->IsOnItsWay();
    });
    Screen::SetDrawing(false);
    ASSERT_TRUE(isSent);
    EXPECT_TRUE(sheet->HasSmallerLevels());
}
