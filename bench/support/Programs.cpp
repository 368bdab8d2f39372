/*
 * Runs a program as a child process, with its output sent to a scratch file, and measures the wall
 * time and peak memory of that child alone. A nonzero exit or a signal becomes an exception that
 * carries the output.
 */
#include "support/Programs.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "support/TemporaryFolder.h"

namespace zorb {

ProgramRun RunToEnd(std::vector<std::string> command) {
    const TemporaryFolder scratch;
    const std::string outputPath = scratch.Write("output", "");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t id = fork();
    if (id < 0) throw Error(ErrorKind::IO, "cannot start {}", command.front());
    if (id == 0) {
        // The copies made by `dup2` survive `execv`, while the descriptors opened here close by
        // themselves.
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        dup2(open(outputPath.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        dup2(STDOUT_FILENO, STDERR_FILENO);
        execv(arguments.front(), arguments.data());
        // Reached only when `execv` fails. The parent sees 127 as a failure, and its exit handlers
        // do not run twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // The child's own peak, which a wait for it alone reports.
    if (wait4(id, &status, 0, &usage) != id) throw Error(ErrorKind::IO, "lost {}", command.front());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error(ErrorKind::InvalidOperation, "{} failed: {}", command.front(),
                    AsText(File::ReadAllBytes(outputPath)));
    }
    // Linux gives the peak in KiB: 51,200 becomes 50.
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace zorb
