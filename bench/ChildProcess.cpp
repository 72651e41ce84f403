/*
 * Starts a program with its output on a pipe, waits for a marker text, and measures the time and
 * peak memory before killing it; small helpers add a median, a temporary folder and the binary's
 * own path. The memory must be read while the child still runs, since its figures are gone once it
 * has ended. The code relies on Linux for pipe2 and the /proc files.
 */
#include "bench/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The kernel gives this value in kB. The 6 skips "VmHWM:" and atol skips the blanks after it. The
// result is 0 when the file or the line is missing.
long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

/// The parent's environment with `changes` applied.
std::vector<std::string> childEnvironment(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Names in the change list are dropped whatever their new value, so an old and a new entry
        // cannot stand side by side.
        const bool replaced = std::any_of(changes.begin(), changes.end(), [&](const auto& c) { return c.first == name; });
        if (!replaced) env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) env.push_back(name + "=" + value);
    }
    return env;
}

// The result points into the given strings, so they must outlive it unchanged. The closing null is
// how posix_spawn finds the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

ChildRun runUntilMarker(const ChildLaunch& launch) {
    ChildRun run;
    int fds[2];
    // The flag closes both original pipe ends in the child; the copies made by dup2 do not carry
    // it and stay open as its output.
    if (pipe2(fds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<std::string> args = launch.argv;
    std::vector<std::string> env = childEnvironment(launch.env);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, read would not report the end of the output after the
    // child is gone.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        run.output = "cannot start " + launch.argv[0];
        return run;
    }

    char buffer[4096];
    while (since(start) < launch.timeoutSeconds) {
        pollfd p{fds[0], POLLIN, 0};
        // The added 1 keeps a rest of 0.4 ms from becoming a wait of 0.
        const int left = static_cast<int>((launch.timeoutSeconds - since(start)) * 1000.0) + 1;
        if (poll(&p, 1, left) <= 0) break;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break; // the child ended
        run.output.append(buffer, static_cast<std::size_t>(n));
        // Searches all output so far, so a marker split over two reads is still found.
        if (run.output.find(launch.marker) != std::string::npos) {
            run.seconds = since(start);
            run.reached = true;
            break;
        }
    }
    if (run.reached && launch.holdSeconds > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(launch.holdSeconds));
    }
    run.peakKb = peakResidentKb(pid);
    kill(pid, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie.
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    return run;
}

// Sorts its own copy: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

TempFolder::TempFolder(const std::string& name) {
    // The process id keeps benchmarks that run side by side out of each other's folder.
    const auto base = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    path_ = base.string();
    clear();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::clear() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
}

std::string ownPath() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

} // namespace bench
