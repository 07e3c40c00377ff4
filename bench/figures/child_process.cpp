/*
 * Runs work or a program in a forked child and talks to it over one socket pair, which serves the
 * child as both stdin and stdout. The parent sends single bytes and receives values of a fixed
 * size. Closing the parent's end gives the child its end of input, after which Finish waits for
 * it.
 */
#include "bench/figures/child_process.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "bench/figures/measuring.h"
#include "engine/base/files.h"

namespace Bench {

ChildProcess::ChildProcess(const std::function<void()>& work) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (id == 0) {
        // The copies made by dup2 stay open across execl, while the original ends are closed by
        // SOCK_CLOEXEC.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        try {
            work();
            // _exit skips the exit handlers and unflushed output that were copied from the parent.
            _exit(0);
        } catch (const std::exception& failure) {
            Note("{}", failure.what());
            _exit(1);
        }
    }
    // If the parent kept this end open, recv would never see the end of the child's output.
    close(ends[1]);
    channel = ends[0];
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& environment)
    : ChildProcess([&] {
          std::vector<std::string> settings = environment;
          for (std::string& setting : settings) putenv(setting.data());
          const std::string path = Engine::InstallFolder() / "bin" / program;
          execl(path.c_str(), path.c_str(), nullptr);
          throw std::runtime_error("cannot run " + path);
      }) {}

ChildProcess::~ChildProcess() {
    if (id != 0) Finish();
}

void ChildProcess::Send(char byte) const {
    if (send(channel, &byte, 1, MSG_NOSIGNAL) != 1) throw std::runtime_error("a process ended too soon");
}

bool ChildProcess::ReceiveBytes(void* bytes, std::size_t size) const {
    return recv(channel, bytes, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

void ChildProcess::AnswerBytes(const void* bytes, std::size_t size) {
    if (write(STDOUT_FILENO, bytes, size) != static_cast<ssize_t>(size)) throw std::runtime_error("nobody listens");
}

bool ChildProcess::Finish() {
    close(channel);
    int status = -1;
    // Clearing id keeps the destructor from finishing a second time.
    waitpid(std::exchange(id, 0), &status, 0);
    return status == 0;
}

}  // namespace Bench
