#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <sys/wait.h>

namespace game::testing {

/// Runs a shell command line and gives its exit code (-1 when it did not exit normally) and
/// everything it printed, standard error included.
inline std::pair<int, std::string> runCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// Runs the game binary with `arguments`.
inline std::pair<int, std::string> runGame(const std::string& arguments) {
    return runCommand(std::string(EMBERFROST_BINARY) + " " + arguments);
}

} // namespace game::testing
