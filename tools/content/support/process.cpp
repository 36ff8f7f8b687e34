/*
 * Starts a program directly, with its output caught in a file named `log` in the scratch folder,
 * then waits for it and turns its exit status into a returned text or an exception.
 */
#include "support/process.h"

#include "support/text.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

std::string RunProgram(std::vector<std::string> command, const ScratchFolder& folder) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The spawn call finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    const Path log = folder / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // File actions run in the order they were added, so the log is opened before the folder
    // changes.
    posix_spawn_file_actions_addchdir_np(&actions, folder.Location().c_str());
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        throw std::runtime_error(fmt::format("cannot start {}; is its package installed?", command[0]));
    }

    int status = 0;
    // A status of 0 means a normal exit with code 0; a signal gives another value.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string output = Trim(ReadFile(log));
    if (!succeeded) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
    }
    return output;
}
