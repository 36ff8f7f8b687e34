/*
 * Takes stock of the process's memory and sets it out as text. Now reads the resident figures from
 * the system, adds up what textures, sounds and films report while a game is running, and then
 * asks the allocator about the heap. The two remainders are worked out last, since they subtract
 * the figures gathered before them. ToText only formats what was stored, so a breakdown can be
 * printed later without being measured again.
 */
#include "engine/assets/memory_breakdown.h"

#include "engine/audio/sound.h"
#include "engine/base/per_app.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <map>

namespace {

constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;
constexpr double KILOBYTES_PER_MEGABYTE = 1024.0;
constexpr size_t LARGEST_LISTED = 12;

double Megabytes(size_t bytes) {
    return static_cast<double>(bytes) / BYTES_PER_MEGABYTE;
}

/// The figure of one line of /proc/self/status, such as "VmRSS:", in MB; zero where there is none.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Goes word by word, so the key must carry its colon, and the number is the word after it:
    // "VmRSS: 204800 kB" gives 200.
    while (status >> word) {
        if (word == key) {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / KILOBYTES_PER_MEGABYTE;
        }
    }
    return 0.0;
}

// Adds up the totals over all holdings, but lists pictures by name: holdings with the same file,
// or made while playing at the same size, share one entry.
void AddPictures(MemoryBreakdown& breakdown) {
    std::map<std::string, MemoryBreakdown::Holder, std::less<>> byFile;
    size_t graphics = 0;
    size_t main = 0;
    for (const TextureHolding& holding : Texture::Holdings()) {
        graphics += holding.graphicsBytes;
        main += holding.mainBytes;
        // A texture that holds no bytes at present is neither counted nor listed.
        if (holding.graphicsBytes + holding.mainBytes > 0) {
            ++breakdown.textureCount;
            // Those made while playing are told apart by their size: the screen's own, a canvas, a film...
            MemoryBreakdown::Holder& holder =
                byFile[holding.file.empty() ? fmt::format("(made while playing, {}x{})", holding.size.x, holding.size.y)
                                            : holding.file];
            holder.megabytes += Megabytes(holding.graphicsBytes + holding.mainBytes);
            holder.decodedMegabytes += Megabytes(holding.mainBytes);
            // Each side keeps its own largest value, so holdings of 100x50 and 60x80 under one
            // file are shown as 100x80.
            holder.width = std::max(holder.width, holding.size.x);
            holder.height = std::max(holder.height, holding.size.y);
        }
    }
    breakdown.textureGraphicsMegabytes = Megabytes(graphics);
    breakdown.textureMainMegabytes = Megabytes(main);
    for (auto& [file, holder] : byFile) {
        holder.file = file;
        breakdown.largestPictures.push_back(std::move(holder));
    }
    std::ranges::sort(breakdown.largestPictures, std::ranges::greater{}, &MemoryBreakdown::Holder::megabytes);
    // Resizing straight to the limit would pad a shorter list with empty entries; the smaller of
    // the two sizes only ever cuts. It must follow the sort, or large pictures could be dropped.
    breakdown.largestPictures.resize(std::min(breakdown.largestPictures.size(), LARGEST_LISTED));
}

// Every holding counts as a sound here, even one with no bytes, unlike the pictures.
void AddSounds(MemoryBreakdown& breakdown) {
    size_t files = 0;
    size_t decoded = 0;
    for (const SoundHolding& holding : Sound::Holdings()) {
        files += holding.fileBytes;
        decoded += holding.decodedBytes;
        ++breakdown.soundCount;
    }
    breakdown.soundFileMegabytes = Megabytes(files);
    breakdown.soundDecodedMegabytes = Megabytes(decoded);
}

} // namespace

MemoryBreakdown MemoryBreakdown::Now() {
    MemoryBreakdown breakdown;
    breakdown.residentMegabytes = StatusMegabytes("VmRSS:");
    breakdown.peakMegabytes = StatusMegabytes("VmHWM:");
    // Between two games, as a play quits one and has not launched the next, no picture, sound or film is held.
    if (AppSlots::IsRunning()) {
        AddPictures(breakdown);
        AddSounds(breakdown);
        breakdown.filmMegabytes = Megabytes(VideoPlayer::PictureBytes());
    }

    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that the allocator maps on their own are not part of uordblks, so hblkhd is
    // added to it.
    breakdown.heapInUseMegabytes = Megabytes(heap.uordblks + heap.hblkhd);
    breakdown.heapFreeMegabytes = Megabytes(heap.fordblks);
    // With no game running these are all still zero, and the whole heap in use falls to scenes and
    // the rest.
    const double counted = breakdown.textureGraphicsMegabytes + breakdown.textureMainMegabytes +
                           breakdown.soundFileMegabytes + breakdown.soundDecodedMegabytes + breakdown.filmMegabytes;
    // What is counted may lie partly outside the heap, as a driver's storage can, so the remainder
    // stops at zero: 300 MB in use with 340 MB counted gives 0, not -40.
    breakdown.scenesAndOtherMegabytes = std::max(breakdown.heapInUseMegabytes - counted, 0.0);
    // Of 500 MB resident, 300 in use and 50 freed leave 150. Heap memory that is not resident is
    // subtracted as well, so this too is kept from going below zero.
    breakdown.codeAndDriverMegabytes =
        std::max(breakdown.residentMegabytes - breakdown.heapInUseMegabytes - breakdown.heapFreeMegabytes, 0.0);
    return breakdown;
}

std::string MemoryBreakdown::ToText() const {
    std::string text =
        fmt::format("resident {:.0f} MB, peak {:.0f} MB\n"
                    "  textures {:.1f} MB in the driver, {:.1f} MB decoded ({} pictures)\n"
                    "  sounds {:.1f} MB of files, {:.1f} MB decoded ({} sounds)\n"
                    "  films {:.1f} MB\n"
                    "  scenes and the rest of the heap {:.1f} MB\n"
                    "  heap {:.1f} MB in use, {:.1f} MB freed and kept\n"
                    "  code and driver {:.1f} MB\n",
                    residentMegabytes, peakMegabytes, textureGraphicsMegabytes, textureMainMegabytes, textureCount,
                    soundFileMegabytes, soundDecodedMegabytes, soundCount, filmMegabytes, scenesAndOtherMegabytes,
                    heapInUseMegabytes, heapFreeMegabytes, codeAndDriverMegabytes);
    // Below 0.05 MB the decoded part would print as 0.0, so it is left out.
    for (const Holder& picture : largestPictures) {
        // A sheet on its way holds its decoded rows beside its storage in the driver: told apart, neither passes for
        // a second copy in the driver.
        const std::string decoded =
            picture.decodedMegabytes >= 0.05 ? fmt::format(" ({:.1f} MB of it decoded)", picture.decodedMegabytes) : "";
        // The opening bracket marks a name made up in AddPictures, which already holds the size; a
        // change to that wording must keep the bracket, or the size is printed twice.
        if (picture.file.starts_with('(')) {
            text += fmt::format("    {:6.1f} MB  {}{}\n", picture.megabytes, picture.file, decoded);
        } else {
            text += fmt::format("    {:6.1f} MB  {} at {}x{}{}\n", picture.megabytes, picture.file, picture.width,
                                picture.height, decoded);
        }
    }
    return text;
}
