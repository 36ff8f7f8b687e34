#include "engine/platform/system_heap.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "support/address_sanitizer.h"
#include "support/drawing_test.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <unistd.h>

namespace {

constexpr int PICTURE_SIDE = 2048;
constexpr size_t PICTURE_BYTES = size_t{PICTURE_SIDE} * PICTURE_SIDE * sizeof(Color32);

size_t ResidentBytes() {
    SystemHeap::GiveBackFreed();
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// A picture drawn last of all, and its target: neither is kept in main memory once sent.
void DrawPictureLast(int side) {
    RenderTexture target(16, 16);
    Texture picture;
    picture.SetKeepsPixels(false);
    picture.SetPixels(Image(side, side, {34, 174, 176, 255}));
    Painter painter(target);
    painter.Use(*Material::Default(), &picture);
    painter.DrawRect(Rect(0, 0, 16, 16));
    painter.Flush();
    glFinish();
}

class DeletedInDriverTest : public DrawingTest {};

// The screens that stop drawing while the next one is read would otherwise keep their last pictures in the driver,
// beside the next screen's.
TEST_F(DeletedInDriverTest, APictureDeletedAfterTheLastDrawCallIsFreedByTheDriverAtTheNextFrameThatDrawsNothing) {
    if (IS_ADDRESS_SANITIZED) {
        GTEST_SKIP() << "Built with the address sanitizer, whose allocator keeps freed blocks.";
    }
    MainCamera().SetEnabled(false);
    // The driver's first draw call takes its own memory for good.
    DrawPictureLast(16);
    RunFrames();
    const size_t before = ResidentBytes();
    DrawPictureLast(PICTURE_SIDE);
    RunFrames();
    EXPECT_LT(ResidentBytes(), before + PICTURE_BYTES / 4);
}

TEST_F(DeletedInDriverTest, TheFramesDrawnAfterAPictureIsLetGoDrawAsBefore) {
    DrawPictureLast(PICTURE_SIDE);
    RunFrames();
    MainCamera().SetBackground({0, 0, 1, 1});
    EXPECT_THAT(PixelAt(0, 0), Looks("#0000ff"));
    RenderTexture target(4, 4);
    {
        Painter painter(target);
        painter.Clear(Color::CLEAR);
        painter.Use(*Material::Default(), &Texture::Blank(eBlankTexture::White));
        painter.DrawRect(Rect(0, 0, 4, 4));
    }
    EXPECT_THAT(target.ReadPixels().Pixel(1, 1), Looks("#ffffff"));
}

} // namespace
