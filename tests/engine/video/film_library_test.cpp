#include "engine/video/film_library.h"

#include "engine/video/video_decoder.h"
#include "support/engine_test.h"
#include "support/test_films.h"

#include <numeric>

namespace {

size_t CodeBytes(const FilmLibrary& library) {
    return std::accumulate(library.codeRanges.begin(), library.codeRanges.end(), size_t{0},
                           [](size_t sum, const FilmLibrary::CodeRange& range) { return sum + range.bytes; });
}

/// Whether some range holds the code at that address.
bool Covers(const FilmLibrary& library, const void* code) {
    const auto address = reinterpret_cast<uintptr_t>(code);
    return std::ranges::any_of(library.codeRanges, [address](const FilmLibrary::CodeRange& range) {
        return address >= range.start && address < range.start + range.bytes;
    });
}

bool ReadsAPicture() {
    VideoDecoder decoder(TestFilms::TwoTrack());
    Image picture;
    double seconds = 0.0;
    return decoder.NextFrame(picture, seconds) && picture.Width() > 0;
}

class FilmLibraryTest : public EngineTest {};

// The headless player starts the game again in one process, where the libraries are loaded already: the game after
// it still knows their code, to let it go between films, and its films still play from the pages read again.
TEST_F(FilmLibraryTest, AGameStartedAgainLetsGoOfTheFilmsCodeAsTheFirstDid) {
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(fmt::format("game {}", game));
        {
            const std::shared_ptr<const FilmLibrary> library = FilmLibrary::Get();
            EXPECT_GT(CodeBytes(*library), 0U);
            EXPECT_TRUE(Covers(*library, reinterpret_cast<const void*>(library->avcodec_send_packet)));
            EXPECT_TRUE(Covers(*library, reinterpret_cast<const void*>(library->sws_scale)));
        }
        EXPECT_TRUE(ReadsAPicture());
        Restart();
    }
}

} // namespace
