#pragma once

#include <string>
#include <vector>

/// Where the process's memory goes, by kind, read at one moment. Pictures, sounds and films are counted from what
/// they hold; the heap from the allocator; what lies outside the heap (the code of the libraries, the graphics
/// driver's own mappings and its threads) is the rest of what is resident.
struct MemoryBreakdown {
    /// One picture file, with what it holds in all: in the driver, and decoded on its way there.
    struct Holder {
        std::string file;
        double megabytes = 0.0;
        double decodedMegabytes = 0.0;
        /// As it is held in the driver: a file's picture at the detail that it was sent at.
        int width = 0;
        int height = 0;
    };

    static MemoryBreakdown Now();

    double residentMegabytes = 0.0;
    double peakMegabytes = 0.0;
    /// In the driver's storage, which a software driver keeps in the heap.
    double textureGraphicsMegabytes = 0.0;
    /// Decoded pictures in main memory, on their way to the driver or kept to be read back.
    double textureMainMegabytes = 0.0;
    int textureCount = 0;
    /// Sound files as read, and their decoded samples.
    double soundFileMegabytes = 0.0;
    double soundDecodedMegabytes = 0.0;
    int soundCount = 0;
    /// The pictures of the films being played.
    double filmMegabytes = 0.0;
    /// What the allocator has handed out and not had back, and what it keeps freed.
    double heapInUseMegabytes = 0.0;
    double heapFreeMegabytes = 0.0;
    /// The heap in use, but for pictures, sounds and films: scenes, templates, documents, fonts and the rest.
    double scenesAndOtherMegabytes = 0.0;
    /// Resident outside the heap: code, the driver's own mappings, threads' stacks.
    double codeAndDriverMegabytes = 0.0;
    /// The pictures that hold most, largest first.
    std::vector<Holder> largestPictures;

    /// A few lines, the kinds first and then the largest pictures.
    [[nodiscard]] std::string ToText() const;
};
