/*
 * Starts a program with its output and error streams joined in one pipe, collects the text until
 * the pipe closes, then waits for the exit status.
 */
#include "tools/bake/frame/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Bake {
namespace {

constexpr size_t QuotedOutputLength = 300;

std::string ReadUntilClosed(int descriptor) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, count);
        } else if (count == 0 || errno != EINTR) {
            // Only an interrupted read is tried again; any other error ends the text like a normal
            // close.
            return text;
        }
    }
}

}  // namespace

// `arguments` must hold at least the program's name.
std::string RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps programs started by other threads from inheriting the write end, which
    // would delay the end of the text. The copies made by dup2 lack the flag, so the child keeps
    // its streams.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, the read below cannot reach its end.
    close(ends[1]);
    // Reading comes before waiting, because a child that fills the pipe blocks until someone
    // reads.
    const std::string output = ReadUntilClosed(ends[0]);
    close(ends[0]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // Of 1000 bytes the last 300 are quoted, from 700 on; shorter output is quoted whole.
        const size_t start = output.size() - std::min(output.size(), QuotedOutputLength);
        throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], output.substr(start)));
    }
    return output;
}

}  // namespace Bake
