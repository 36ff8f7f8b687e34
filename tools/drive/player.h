#pragma once

#include "drive/arguments.h"
#include "drive/finger.h"
#include "drive/frame_stats.h"
#include "drive/game_log.h"
#include "drive/narration.h"
#include "drive/scratch_folder.h"
#include "engine/scene/application.h"

#include <functional>
#include <map>

class NetworkLoopback;

namespace Drive {

struct PlayerOptions {
    std::vector<std::filesystem::path> resourceFolders = {AppOptions::DefaultResourceFolder()};
    /// Empty for a fresh one that is deleted afterwards.
    std::filesystem::path dataFolder;
    Vector2Int size{1024, 768};
    uint32_t seed = 1;
    /// Each frame's length, as on a slow machine when it is long. It holds across restarts.
    float frameSeconds = FRAME_SECONDS;
    bool drawsEveryFrame = false;
    /// Otherwise only errors are echoed.
    bool echoesLog = false;
    /// From the launch on, every finger moves as a child's hand with this seed does.
    std::optional<uint32_t> childHandSeed;
    /// Where the screen is saved when a line fails; empty for nowhere.
    std::filesystem::path failureShot;
};

/// Plays the game headless by a script. The game is launched by the first command that needs it.
class Player final : public IFrameRunner, private ILogSink {
public:
    Player(PlayerOptions options, std::ostream& output);
    ~Player();

    /// Plays the script and quits the game. False, with the reason in the output, when a line failed.
    bool Play(const Script& script);
    /// Each `${NAME}` in the words stands for what `Remember` last kept under that name.
    void Execute(Arguments words);
    /// Plays the lines of an included file; a failure names the line within it.
    void PlayIncluded(const Script& script);
    void Remember(const std::string& name, std::string value) { m_Remembered[name] = std::move(value); }

    /// Quits the game if it runs, and starts it on that scene; an empty name is no scene.
    void Launch(std::string firstScene);
    void Restart() { Launch(m_FirstScene); }
    /// Ends the game as a killed process ends, then starts it again: what it had written stays, and what it would
    /// have written as it quit is lost.
    void Kill();
    /// Quits the game; the next launch is on a new, empty data folder, as on a second device. A folder given with
    /// --data is followed by its siblings "-2", "-3"..., which are emptied first.
    void MoveToFreshDataFolder();
    Application& App();
    /// Done before every launch, and at once if the game runs.
    void AddSetting(std::function<void()> setting);

    /// The loopback servers that the game was pointed at, if it was.
    void SetNetwork(std::shared_ptr<NetworkLoopback> network) { m_Network = std::move(network); }
    [[nodiscard]] NetworkLoopback* Network() const { return m_Network.get(); }
    /// Throws when the game has logged an error that was not allowed.
    void RunFrame() override;
    void RunSeconds(float seconds);
    [[nodiscard]] float FrameSeconds() const override { return m_Options.frameSeconds; }
    /// On the game's clock.
    [[nodiscard]] float SecondsPlayed() const override {
        return static_cast<float>(FramesPlayed()) * GameSecondsPerFrame(m_Options.frameSeconds);
    }
    [[nodiscard]] int FramesPlayed() const { return static_cast<int>(m_Stats.FrameCount()); }
    Finger& GetFinger(int number = 1);
    /// Every finger, those to come too, moves as this hand does; none for the exact finger.
    void SetHand(std::shared_ptr<ChildHand> hand);
    void TakeChildHand(uint32_t seed);
    [[nodiscard]] const std::shared_ptr<ChildHand>& Hand() const { return m_Hand; }

    [[nodiscard]] const PlayerOptions& Options() const { return m_Options; }
    [[nodiscard]] const FrameStats& Stats() const { return m_Stats; }
    void MarkStats(std::string name) { m_Stats.Mark(std::move(name)); }
    GameLog& GetLog() { return m_Log; }
    Narration& GetNarration() { return m_Narration; }
    std::ostream& Output() { return m_Output; }

private:
    /// From any thread.
    void WriteLog(eLogLevel level, std::string_view text) override;
    void CheckLog() const;
    [[nodiscard]] std::string FillInRemembered(const std::string& word) const;
    void Report(std::string_view where, std::string_view reason);

    PlayerOptions m_Options;
    std::ostream& m_Output;
    std::optional<ScratchFolder> m_ScratchData;
    std::filesystem::path m_GivenDataFolder;
    int m_DataFolderCount = 1;
    std::string m_FirstScene;
    std::vector<std::function<void()>> m_Settings;
    std::map<int, Finger> m_Fingers;
    std::shared_ptr<ChildHand> m_Hand;
    std::map<std::string, std::string, std::less<>> m_Remembered;
    int m_IncludeDepth = 0;
    GameLog m_Log;
    Narration m_Narration;
    FrameStats m_Stats;
    std::unique_ptr<Application> m_App;
    std::shared_ptr<NetworkLoopback> m_Network;
    /// The game's own window loads the film libraries once its first picture shows; this player does so after the
    /// first frame of each launch.
    bool m_HasStartedFilmLibraries = false;
};

} // namespace Drive
