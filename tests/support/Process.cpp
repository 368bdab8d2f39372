/*
 * Starts a command with fork and exec in a process group of its own and sends its output to a file
 * in a scratch folder. The reading methods look at that file afresh, while Reap polls for the end
 * and fills in the status, which is set once and then tells Kill and Signal to do nothing.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

int Start(std::vector<std::string> command, const std::string& folder, const std::string& outputPath) {
    std::vector<char*> arguments;
    // The pointers lead into the words of `command`, taken by value so that they stay writable and
    // alive until exec.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int id = fork();
    if (id < 0) throw Error(ErrorKind::IO, "cannot start {}", command.front());
    if (id > 0) {
        // Parent and child both set the group, so it exists whichever runs first, before Kill can
        // aim at it.
        setpgid(id, id);
        return id;
    }
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    // Close-on-exec drops the opened descriptor, while the copy that dup2 makes stays open in the
    // command.
    dup2(open(outputPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC), STDOUT_FILENO);
    dup2(STDOUT_FILENO, STDERR_FILENO);
    if (folder.empty() || chdir(folder.c_str()) == 0) execvp(arguments.front(), arguments.data());
    // Reached only when chdir or exec fails. _exit leaves the exit handlers and buffers copied
    // from the parent alone.
    _exit(127);
}

}  // namespace

Process::Result Process::Run(const std::vector<std::string>& command, const std::string& folder) {
    return Process(command, folder).Wait();
}

std::string Process::Shell(const std::string& line, const std::string& folder) {
    const auto [status, output] = Run({"bash", "-o", "pipefail", "-ec", line}, folder);
    if (status != 0) throw Error(ErrorKind::IO, "`{}` ended with {}:\n{}", line, status, output);
    return output;
}

// The scratch folder is declared before the id, so the output file exists before the child opens
// it.
Process::Process(const std::vector<std::string>& command, const std::string& folder)
    : id_(Start(command, folder, scratch_.Write("output", ""))) {}

Process::~Process() {
    Kill();
}

std::string Process::Output() const {
    return std::string(AsText(File::ReadAllBytes(scratch_ / "output")));
}

bool Process::WaitForOutput(std::string_view text, int seconds) {
    // A second is 200 turns of up to 5 ms, so 60 seconds make 12000 turns.
    for (int turn = 0; turn < seconds * 200 && !Contains(Output(), text); ++turn) {
        if (Reap(5)) break;
    }
    // Looks again, as the text may have come just before the end.
    return Contains(Output(), text);
}

Process::Result Process::Wait(int seconds) {
    if (!Reap(seconds * 1000)) Kill();
    return {*status_, Output()};
}

void Process::Kill() {
    if (status_) return;
    // The negative id reaches the whole group, with the children that stayed in it.
    kill(-id_, SIGKILL);
    Reap(std::numeric_limits<int>::max());
}

void Process::Signal(int signal) const {
    // Once the child is reaped, the system may give its id to another process.
    if (!status_) kill(id_, signal);
}

bool Process::Catches(int signal) const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

bool Process::Reap(int milliseconds) {
    for (int status = 0; !status_ && milliseconds-- > 0;) {
        if (waitpid(id_, &status, WNOHANG) == id_) {
            // An exit code of 3 stays 3; an end by SIGKILL, 9, becomes 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return status_.has_value();
}

}  // namespace zorb
