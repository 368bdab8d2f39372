/*
 * Runs the command that the command line asks for and turns its outcome into the exit code.
 * Failures arrive here as exceptions: a usage error prints its own message, and others are summed
 * up behind the program's name.
 */
#include <unistd.h>

#include <cstdio>

#include "app/Program.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

int main(int count, char** values) {
    using namespace zorb;
    const std::vector<std::string> arguments(values + 1, values + count);
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::fputs(usageText, stdout);
        return 0;
    }
    try {
        const Command command = ParseCommandLine(arguments);
        if (const auto* parsed = std::get_if<RunCommand>(&command)) {
            RunCommand run = *parsed;
            run.arguments.assign(values, values + count);
            const int status = RunGame(run);
            // A restart is the same program with the same arguments, after this run has ended cleanly.
            if (RestartRequested()) execv("/proc/self/exe", values);
            // Also reached when execv fails, since it returns only then.
            return status;
        }
        return PackBundle(std::get<PackCommand>(command));
    } catch (const UsageError& error) {
        // This handler must come before the general one, because a UsageError is a std::exception
        // too.
        std::fprintf(stderr, "%s\n", error.what());
        return exitBadUsage;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zorb: %s\n", Summary(failure).c_str());
        return 1;
    }
}
