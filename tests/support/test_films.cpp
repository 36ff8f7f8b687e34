/*
 * Makes small films by running ffmpeg through the shell and returns their paths. TwoTrack and
 * Silent build a name and arguments and pass them to Make, which starts the program. A folder
 * object, created on first use, owns the directory and the map from name to path, so asking again
 * for a name returns the stored path without a new run.
 */
#include "support/test_films.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace TestFilms {

namespace {

struct Folder {
    Folder() { fs::create_directories(path); }
    ~Folder() {
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The process id keeps test programs running at the same time out of one another's folders.
    fs::path path = fs::temp_directory_path() / fmt::format("film-test-{}", ::getpid());
    std::map<std::string, fs::path> made;
};

Folder& Films() {
    static Folder folder;
    return folder;
}

} // namespace

const fs::path& Make(const std::string& name, const std::string& inputs, const std::string& outputs) {
    Folder& folder = Films();
    // The name alone is the key: other arguments under a known name give back the first film.
    if (const auto found = folder.made.find(name); found != folder.made.end()) {
        return found->second;
    }
    const fs::path file = folder.path / name;
    // Input from /dev/null keeps ffmpeg from reading the test program's own.
    const std::string command = fmt::format("ffmpeg -v error -y {} {} '{}' </dev/null", inputs, outputs, file.string());
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "the test film " << name << " could not be made";
    }
    // Map nodes stay where they are on later insertions, so the returned reference holds until the
    // folder is destroyed.
    return folder.made.emplace(name, file).first->second;
}

const fs::path& TwoTrack() {
    return Make("two_track.mp4",
                "-f lavfi -i color=c=red:s=64x48:r=10:d=1 "
                "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=1 "
                "-f lavfi -i sine=frequency=880:sample_rate=44100:duration=1,aformat=channel_layouts=stereo",
                "-map 0:v -map 1:a -map 2:a -c:v mpeg4 -c:a aac -metadata:s:a:0 language=eng "
                "-metadata:s:a:1 language=spa");
}

const fs::path& Silent(const std::string& colour, double seconds) {
    // Silent("red", 1.5) gives red_1.5.mp4, so colour and length together make the key.
    return Make(fmt::format("{}_{}.mp4", colour, seconds),
                fmt::format("-f lavfi -i color=c={}:s=64x48:r=10:d={}", colour, seconds), "-c:v mpeg4 -an");
}

} // namespace TestFilms
