#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bench {

/// A process whose stdin and stdout lead here. It is expected to end once its input does.
class ChildProcess {
public:
    /// A fork that runs `work` and ends. What `work` throws becomes a note and a failure.
    explicit ChildProcess(const std::function<void()>& work);
    /// One of the programs beside this one, with "NAME=value" settings added to its environment.
    ChildProcess(const std::string& program, const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id; }
    void Send(char byte) const;

    /// Nothing once the child has closed its output.
    template <class T>
    std::optional<T> Receive() const {
        T value{};
        return ReceiveBytes(&value, sizeof value) ? std::optional(value) : std::nullopt;
    }
    /// For the child's side.
    template <class T>
    static void Answer(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AnswerBytes(&value, sizeof value);
    }

    /// Waits for the end, and tells whether the exit code was 0.
    bool Finish();

private:
    bool ReceiveBytes(void* bytes, std::size_t size) const;
    static void AnswerBytes(const void* bytes, std::size_t size);

    pid_t id = 0;
    int channel = -1;
};

/// All that `work` answers, from a process that starts with a fresh heap and has compiled no shader yet.
template <class T>
std::vector<T> AnswersOf(const std::function<void()>& work) {
    ChildProcess child(work);
    std::vector<T> answers;
    while (const auto answer = child.Receive<T>()) answers.push_back(*answer);
    if (!child.Finish() || answers.empty()) throw std::runtime_error("its process did not get to the end");
    return answers;
}

}  // namespace Bench
