/*
 * Starts a program through env, collects its output in a log file and tracks its end without
 * blocking. IsRunning asks the system and keeps the result in `status`. Wait repeats that question
 * through Poll, and the destructor uses both to end whatever is left.
 */
#include "tests/play/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/files.h"

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, std::filesystem::path logFile) : log(std::move(logFile)) {
    // A program that env cannot find does not throw here. It shows up later as exit code 127,
    // because env itself did start.
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This has to follow the open, since it duplicates the log that standard output then points
    // to.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, "env", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a program");
}

Process::~Process() {
    // A chance to tidy up comes first: an X server leaves its lock behind otherwise.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (IsRunning()) Signal(signal);
        Wait(5s);
    }
}

void Process::Signal(int signal) const {
    kill(id, signal);
}

bool Process::IsRunning() {
    // A child can be reaped once, so a stored status stops further questions. An end by SIGKILL is
    // stored as 128 + 9 = 137.
    if (int code = 0; !status && waitpid(id, &code, WNOHANG) == id)
        status = WIFEXITED(code) ? WEXITSTATUS(code) : 128 + WTERMSIG(code);
    return !status;
}

std::optional<int> Process::Wait(std::chrono::seconds limit) {
    Poll([this] { return !IsRunning(); }, limit);
    return status;
}

std::string Process::Output() const {
    return Engine::ReadWholeFile(log).value_or("");
}

bool Poll(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition is tested before the clock, so it gets a try even with a limit of zero.
    for (const auto end = std::chrono::steady_clock::now() + limit; !condition(); std::this_thread::sleep_for(20ms))
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}
