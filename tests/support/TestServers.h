#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/core/TempFolder.h"

namespace game::testing {

/// The servers of tests/support/servers.py on 127.0.0.1, in a fresh folder: "http" (plain, https
/// and https with an untrusted certificate) or "smtp" (STARTTLS, plain, untrusted and wrong-name
/// certificates). They run until this goes: it closes their standard input, so they end also when
/// the test process dies. Debian's Python is used, which has the mail server package.
class TestServers {
public:
    explicit TestServers(const std::string& mode, const std::vector<std::string>& arguments = {}) {
        std::filesystem::create_directories(folder_ / "files");
        std::vector<std::string> args{"/usr/bin/python3", EMBERFROST_SOURCE_DIR "/tests/support/servers.py", mode,
                                      folder_.path().string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes for the test servers");
        pid_ = fork();
        if (pid_ == 0) { // only what is safe after a fork: other threads may hold locks
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        ready_ = nlohmann::json::parse(readLine(out[0]), nullptr, false);
        close(out[0]);
        if (!ready_.is_object()) {
            stop();
            throw std::runtime_error("the test servers did not start (is python3-aiosmtpd installed?)");
        }
    }
    TestServers(const TestServers&) = delete;
    TestServers& operator=(const TestServers&) = delete;
    ~TestServers() { stop(); }

    int port(const std::string& name) const { return ready_.at(name).get<int>(); }
    std::string url(const std::string& server, const std::string& path) const {
        const std::string scheme = server == "http" ? "http" : "https";
        return scheme + "://127.0.0.1:" + std::to_string(port(server)) + path;
    }
    /// The certificate of the authority that signed the trusted servers' certificates.
    std::string authority() const { return ready_.at("ca").get<std::string>(); }
    const std::filesystem::path& folder() const { return folder_.path(); }
    /// Where the HTTP servers' "/files/<name>" come from.
    std::filesystem::path files() const { return folder_ / "files"; }

private:
    static std::string readLine(int fd) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        char c = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            if (read(fd, &c, 1) != 1 || c == '\n') break;
            line += c;
        }
        return line;
    }

    void stop() {
        if (stdin_ >= 0) close(stdin_);
        stdin_ = -1;
        if (pid_ <= 0) return;
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    testing_support::TempFolder folder_;
    pid_t pid_ = -1;
    int stdin_ = -1;
    nlohmann::json ready_;
};

} // namespace game::testing
