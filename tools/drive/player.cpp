#include "drive/player.h"

#include "app/game_types.h"
#include "drive/commands/commands.h"
#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/screen.h"
#include "engine/video/video_decoder.h"
#include "persistence/save/save_manager.h"

#include <cstdio>
#include <iostream>
#include <utility>

namespace Drive {
namespace {

/// A child's hand wobbles about this far, in view units.
constexpr float CHILD_WOBBLE = 4.0f;

/// Deep enough for parts that include parts; a file that includes itself at run time stops here.
constexpr int MAX_RUN_INCLUDE_DEPTH = 16;
/// A failed play shows this many of the game's last lines, its quiet ones too, which the player otherwise keeps.
constexpr size_t LOG_LINES_REPORTED = 12;

} // namespace

Player::Player(PlayerOptions options, std::ostream& output)
    : m_Options(std::move(options)), m_Output(output), m_FirstScene(FIRST_SCENE) {
    if (m_Options.dataFolder.empty()) {
        m_Options.dataFolder = m_ScratchData.emplace().Path();
    } else {
        m_GivenDataFolder = m_Options.dataFolder;
    }
}

Player::~Player() = default;

bool Player::Play(const Script& script) {
    std::string where;
    try {
        for (const Line& line : script) {
            where = fmt::format("{}: {}", line.origin, line.Text());
            Execute(Arguments(line.words));
        }
        where = "at quitting";
        m_App = nullptr;
        CheckLog();
        return true;
    } catch (const std::exception& error) {
        Report(where, error.what());
        return false;
    }
}

void Player::Execute(Arguments words) {
    std::vector<std::string> filledIn;
    for (Arguments rest = words.Rest(); !rest.IsEmpty();) {
        filledIn.push_back(FillInRemembered(rest.Word("a word")));
    }
    Arguments filledWords(filledIn);
    const Command& command = FindCommand(filledWords.Word("a command"));
    if (command.needsGame) {
        App();
    }
    command.run(*this, filledWords);
    m_Stats.NotePeak();
    filledWords.RequireEnd();
    CheckLog();
}

void Player::PlayIncluded(const Script& script) {
    if (m_IncludeDepth == MAX_RUN_INCLUDE_DEPTH) {
        throw Failure("the includes go round in a circle");
    }
    ++m_IncludeDepth;
    const Line* current = nullptr;
    try {
        for (const Line& line : script) {
            current = &line;
            Execute(Arguments(line.words));
        }
    } catch (const std::exception& error) {
        --m_IncludeDepth;
        throw Failure(current != nullptr ? fmt::format("{}: {}\n  {}", current->origin, current->Text(), error.what())
                                         : std::string(error.what()));
    }
    --m_IncludeDepth;
}

std::string Player::FillInRemembered(const std::string& word) const {
    std::string filled;
    size_t from = 0;
    for (size_t mark = word.find("${"); mark != std::string::npos; mark = word.find("${", from)) {
        const size_t close = word.find('}', mark);
        if (close == std::string::npos) {
            break;
        }
        const std::string_view name = std::string_view(word).substr(mark + 2, close - mark - 2);
        const auto value = m_Remembered.find(name);
        if (value == m_Remembered.end()) {
            throw Failure(fmt::format("nothing is remembered as \"{}\"", name));
        }
        filled += word.substr(from, mark - from) + value->second;
        from = close + 1;
    }
    return filled + word.substr(std::min(from, word.size()));
}

void Player::Launch(std::string firstScene) {
    m_App = nullptr;
    m_HasStartedFilmLibraries = false;
    m_Fingers.clear();
    m_FirstScene = std::move(firstScene);

    m_App = std::make_unique<Application>(AppOptions{.resourceFolders = m_Options.resourceFolders,
                                                     .dataFolder = m_Options.dataFolder,
                                                     .windowSize = m_Options.size,
                                                     .isHeadless = true,
                                                     .seed = m_Options.seed,
                                                     .logSink = this},
                                          &RegisterGameTypes);
    Screen::SetDrawing(m_Options.drawsEveryFrame);
    // A script replays its seed: what a server says is heard at a frame that the game's clock decides.
    Http::TakeAnswersOnTheGameClock();
    // The game opens its window, and with it the drawing context, before it launches: a restart's first frame would
    // otherwise count the making of the context as its own.
    if (m_Options.drawsEveryFrame) {
        GlContext::Require();
    }
    for (const auto& setting : m_Settings) {
        setting();
    }
    m_App->Launch(m_FirstScene);
    if (m_Options.childHandSeed && !m_Hand) {
        TakeChildHand(*m_Options.childHandSeed);
    }
}

void Player::Kill() {
    namespace fs = std::filesystem;
    const fs::path& data = m_Options.dataFolder;
    // The writes under way, and those due by now, land first, so that a script's kill leaves the same disk from run to
    // run however slow the disk; a kill that cuts one short is for ./bench kill to try.
    if (m_App) {
        Preferences::AwaitWrites();
        if (!SaveManager::IsInstanceNull()) {
            SaveManager::Instance().AwaitWrites();
        }
    }
    const ScratchFolder written;
    fs::copy(data, written.Path(), fs::copy_options::recursive);
    // The game quits in the usual way, and the disk is then put back as it stood before.
    m_App = nullptr;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        fs::remove_all(entry.path());
    }
    fs::copy(written.Path(), data, fs::copy_options::recursive);
    Restart();
}

void Player::MoveToFreshDataFolder() {
    m_App = nullptr;
    m_Fingers.clear();
    if (m_GivenDataFolder.empty()) {
        m_Options.dataFolder = m_ScratchData.emplace().Path();
        return;
    }
    m_Options.dataFolder = m_GivenDataFolder;
    m_Options.dataFolder += fmt::format("-{}", ++m_DataFolderCount);
    std::filesystem::remove_all(m_Options.dataFolder);
    std::filesystem::create_directories(m_Options.dataFolder);
}

Application& Player::App() {
    if (!m_App) {
        Restart();
    }
    return *m_App;
}

void Player::AddSetting(std::function<void()> setting) {
    if (m_App) {
        setting();
    }
    m_Settings.push_back(std::move(setting));
}

void Player::RunFrame() {
    if (App().IsPaused()) {
        throw Failure("the game is in the background, where no frames run");
    }
    m_Stats.RunFrame(App(), m_Options.frameSeconds);
    // As the game does in its window: loaded in the frame of the first film, they would hold that frame.
    if (!std::exchange(m_HasStartedFilmLibraries, true)) {
        VideoDecoder::LoadLibrariesInBackground();
    }
    m_Narration.Follow();
    CheckLog();
}

void Player::RunSeconds(float seconds) {
    for (int frames = FramesIn(seconds, m_Options.frameSeconds); frames > 0; --frames) {
        RunFrame();
    }
}

Finger& Player::GetFinger(int number) {
    const auto [place, isNew] = m_Fingers.try_emplace(number, *this, number);
    if (isNew) {
        place->second.SetHand(m_Hand);
    }
    return place->second;
}

void Player::TakeChildHand(uint32_t seed) {
    SetHand(std::make_shared<ChildHand>(seed, ViewUnitsToPixels(CHILD_WOBBLE)));
}

void Player::SetHand(std::shared_ptr<ChildHand> hand) {
    m_Hand = std::move(hand);
    for (auto& [number, finger] : m_Fingers) {
        finger.SetHand(m_Hand);
    }
}

void Player::WriteLog(eLogLevel level, std::string_view text) {
    m_Log.Add(level, text);
    // As the game's own: an error stream on a full disk loses the line, and the game goes on.
    if (m_Options.echoesLog || level == eLogLevel::Error) {
        std::fputs(fmt::format("{}: {}\n", EnumName(level), text).c_str(), stderr);
    }
}

void Player::CheckLog() const {
    if (const std::optional<std::string> fault = m_Log.Fault()) {
        throw Failure("the game logged an error: " + *fault);
    }
}

void Player::Report(std::string_view where, std::string_view reason) {
    m_Output << fmt::format("{}\n  failed after {:.2f} s: {}\n", where, SecondsPlayed(), reason);
    if (const std::vector<std::string> lines = m_Log.Last(LOG_LINES_REPORTED); !lines.empty()) {
        m_Output << "  the game said last:\n";
        for (const std::string& line : lines) {
            m_Output << "    " << line << '\n';
        }
    }
    if (m_App && !m_Options.failureShot.empty() &&
        Guarded("Saving the screen", [this] { Screen::Capture().SavePng(m_Options.failureShot); })) {
        m_Output << "  the screen is in " << std::filesystem::absolute(m_Options.failureShot).string() << '\n';
    }
}

} // namespace Drive
