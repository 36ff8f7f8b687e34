/*
 * Gives tests a saved game to spoil and a way to measure what survived. The fixture's constructor
 * plays a first game into a seed folder; Copy clones that folder, and Play runs a script on a
 * clone and returns the errors logged in each launch. ProgressIn reads keys, hearts and pictures
 * straight from the disk, without the game's own loading, and Lost compares two such readings.
 */
#include "app/saved_game_test.h"

#include "drive/player.h"
#include "drive/script.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/encoding.h"
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() {
    // Resolving the path follows a link at test-resources before stepping up from it, and throws
    // if the folder does not exist.
    return fs::canonical(AppOptions::DefaultResourceFolder().parent_path() / "test-resources/../play");
}

/// Saved progress of every kind: the preferences, the signed save file and its backup, and a slush's pictures.
constexpr const char* FIRST_GAME = R"(
include parts/tutorial.play
include parts/slush_booth.play Citro TrampolineMeter 1
)";

std::string TextOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void AddHearts(const std::string& records, KeptProgress& progress) {
    // Parsing without exceptions turns damaged text into a value that is no object, so it adds no
    // hearts instead of ending the test.
    const nlohmann::json entries = nlohmann::json::parse(records, nullptr, false);
    if (!entries.is_object()) {
        return;
    }
    for (const auto& [id, record] : entries.items()) {
        if (record.is_object() && record.contains("HeartCount") && record["HeartCount"].is_number()) {
            progress.hearts[id] = record["HeartCount"].get<int>();
        }
    }
}

void AddPreferences(const fs::path& file, KeptProgress& progress) {
    for (const std::string& line : Strings::Split(TextOf(file), '\n')) {
        const std::vector<std::string> columns = Strings::Split(line, '\t');
        // Only lines of exactly three tab-separated columns count; the first holds the key and the
        // third the value, both percent-encoded.
        if (columns.size() != 3 || columns[0].empty()) {
            continue;
        }
        const std::string key = Encoding::PercentDecode(columns[0]);
        progress.keys.insert(key);
        if (key == "DataSaveKey") {
            AddHearts(Encoding::PercentDecode(columns[2]), progress);
        }
    }
}

void AddSaveFile(const fs::path& file, KeptProgress& progress) {
    std::string text = TextOf(file);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    const nlohmann::json content = nlohmann::json::parse(text, nullptr, false);
    if (!content.is_object() || !content.contains("Signed") || !content["Signed"].contains("Data")) {
        return;
    }
    for (const auto& [key, value] : content["Signed"]["Data"].items()) {
        progress.keys.insert(key);
    }
}

} // namespace

KeptProgress ProgressIn(const fs::path& dataFolder) {
    KeptProgress progress;
    AddPreferences(dataFolder / "preferences.txt", progress);
    AddSaveFile(dataFolder / "files/SaveManager/appSaveFile.ssf", progress);
    std::error_code ignored;
    // With an error code given, a missing Textures folder yields an empty walk, hence no pictures.
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder / "files/Textures", ignored)) {
        if (entry.is_regular_file(ignored)) {
            // Kept relative to the data folder, so that readings of two different copies can be
            // compared.
            progress.pictures.insert(fs::relative(entry.path(), dataFolder));
        }
    }
    return progress;
}

void ChangeRecord(const std::string& id, const std::string& from, const std::string& to) {
    std::string records = Preferences::GetString("DataSaveKey");
    // Takes the first match of the old text after the record's IDKey. An unknown id makes the
    // inner search return npos, from which the outer one finds nothing either, so the assertion
    // below covers both cases.
    const size_t at = records.find(from, records.find(fmt::format(R"("IDKey":"{}")", id)));
    ASSERT_NE(at, std::string::npos) << id << " has no " << from;
    records.replace(at, from.size(), to);
    Preferences::SetString("DataSaveKey", records);
}

// Compares one way only: whatever was gained is ignored. A meter with 3 hearts before and 2 after
// is reported, one with 3 and then 4 is not.
std::vector<std::string> Lost(const KeptProgress& before, const KeptProgress& after, const fs::path& mayBeLost) {
    std::vector<std::string> lost;
    for (const std::string& key : before.keys) {
        if (!after.keys.contains(key)) {
            lost.push_back("the key " + key);
        }
    }
    for (const auto& [meter, hearts] : before.hearts) {
        const auto kept = after.hearts.find(meter);
        if (kept == after.hearts.end() || kept->second < hearts) {
            lost.push_back(fmt::format("hearts of {}: {} before", meter, hearts));
        }
    }
    for (const fs::path& picture : before.pictures) {
        // A picture's write goes through a draft named after it.
        const bool mayGo = !mayBeLost.empty() && mayBeLost.filename().string().starts_with(picture.filename().string());
        // The excuse goes by the start of the name: a fault on Slush0.png.draft would excuse
        // Slush0.png. An empty mayBeLost excuses nothing.
        if (!after.pictures.contains(picture) && !mayGo) {
            lost.push_back("the picture " + picture.string());
        }
    }
    return lost;
}

// Capabilities belong to a thread and pass to the threads it starts, so this must be created
// before the game is, and destroyed on the same thread.
WithoutOverridingPermissions::WithoutOverridingPermissions() {
    if (syscall(SYS_capget, &m_Header, m_Kept.data()) != 0) {
        return;
    }
    auto reduced = m_Kept;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Each word holds 32 capabilities: CAP_DAC_READ_SEARCH, number 2, is bit 2 of word 0. Only
        // the effective set is cleared; the permitted set stays, which lets the destructor raise
        // them again.
        reduced[capability / 32].effective &= ~(1U << (capability % 32));
    }
    m_IsReduced = syscall(SYS_capset, &m_Header, reduced.data()) == 0;
}

WithoutOverridingPermissions::~WithoutOverridingPermissions() {
    if (m_IsReduced) {
        syscall(SYS_capset, &m_Header, m_Kept.data());
    }
}

SavedGameTest::SavedGameTest() : m_PreviousFolder(fs::current_path()) {
    // Screenshots land here.
    fs::current_path(m_Screenshots.Path());
    // A script that fails adds its output as an entry, so this expectation catches that as well as
    // logged errors.
    EXPECT_THAT(Play(FIRST_GAME, m_Seed.Path()), testing::Each(testing::IsEmpty()));
}

SavedGameTest::~SavedGameTest() {
    fs::current_path(m_PreviousFolder);
}

// Returns one list of errors per launch, in order. A failed script appends one more list holding
// the player's output, which is why callers check the number of lists.
std::vector<std::vector<std::string>> SavedGameTest::Play(const char* script, const fs::path& dataFolder,
                                                          const std::function<void(int launch)>& setting) {
    std::vector<std::vector<std::string>> launches;
    std::ostringstream output;
    Drive::Player player({.dataFolder = dataFolder, .failureShot = "failure.png"}, output);
    player.GetLog().AllowErrors("");
    player.AddSetting([&launches, &setting] {
        std::vector<std::string>& errors = launches.emplace_back();
        Log::Written().Add(Callback<eLogLevel, std::string_view>::Unowned([&errors](eLogLevel level, auto text) {
            if (level == eLogLevel::Error) {
                errors.emplace_back(text);
            }
        }));
        if (setting) {
            // The launch's list is added before this call, so the first launch is number 1.
            setting(static_cast<int>(launches.size()));
        }
    });
    std::istringstream source(script);
    if (!player.Play(Drive::ParseScript(source, "script", PlayFolder()))) {
        launches.push_back({output.str()});
    }
    return launches;
}

fs::path SavedGameTest::Copy(const std::string& name) const {
    const fs::path copy = m_Copies.Path() / name;
    // The name must be new within the test: copying onto files that already exist throws.
    fs::copy(m_Seed.Path(), copy, fs::copy_options::recursive);
    return copy;
}

std::vector<fs::path> SavedGameTest::SavedFiles() const {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Seed.Path())) {
        if (entry.is_regular_file()) {
            // Relative paths let a caller join them to any copy of the seed.
            files.push_back(fs::relative(entry.path(), m_Seed.Path()));
        }
    }
    return files;
}
