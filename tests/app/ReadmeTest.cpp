// What the README tells a newcomer keeps working: its headless examples run as written, and its
// layout names only folders that are there.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::filesystem::path kSource = EMBERFROST_SOURCE_DIR;

std::string readme() {
    std::ifstream in(kSource / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The lines of the README section under `heading`, up to the next heading.
std::vector<std::string> section(const std::string& heading) {
    std::istringstream in(readme());
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) {
            if (inside) break;
            inside = line == "## " + heading;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

/// The indented command lines of a section, continuation lines (ending in '\') joined.
std::vector<std::string> commands(const std::vector<std::string>& lines, const std::string& program) {
    std::vector<std::string> out;
    std::string current;
    for (const std::string& line : lines) {
        if (line.rfind("    ", 0) != 0) continue;
        std::string text = line.substr(4);
        const bool goesOn = !text.empty() && text.back() == '\\';
        if (goesOn) text.pop_back();
        if (current.empty() && text.rfind(program, 0) != 0) continue;
        current += text;
        if (!goesOn) {
            out.push_back(current);
            current.clear();
        }
    }
    return out;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST(ReadmeTest, TheHeadlessExamplesRunAsWritten) {
    const std::vector<std::string> examples = commands(section("Running headless"), "build/release/emberfrost");
    ASSERT_GE(examples.size(), 1u) << "no example command under 'Running headless'";
    // A folder of this run's own: other runs on the machine may be in the same temporary folder.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("readme-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        // Our build's binary, a folder of the test's own; files named without a folder go there too.
        std::string command = replaceAll(example, "build/release/emberfrost", EMBERFROST_BINARY);
        command = replaceAll(command, "/tmp/ef", (dir / "data").string());
        command = std::regex_replace(command, std::regex(R"( ([\w-]+\.(json|png))(?= |$))"), " " + dir.string() + "/$1");
        const std::string run = "cd '" + kSource.string() + "' && SDL_AUDIODRIVER=dummy " + command + " > /dev/null 2>&1";
        const int status = std::system(run.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "state.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    std::filesystem::remove_all(dir);
}

TEST(ReadmeTest, TheLayoutNamesFoldersThatAreThere) {
    int named = 0;
    for (const std::string& line : section("Layout")) {
        std::smatch m;
        if (!std::regex_match(line, m, std::regex(R"(    ([a-z]+)/ .*)"))) continue;
        ++named;
        EXPECT_TRUE(std::filesystem::is_directory(kSource / m[1].str())) << m[1] << "/ is not in the tree";
    }
    EXPECT_GE(named, 5);
}

} // namespace
