/*
 * Finds and loads recorded wins from one folder, kept as shared state. setSolutionFolder() has to
 * come first: while the folder is empty, hasSolution() answers false and loadSolution() fails with
 * a reason.
 */
#include "level/SolutionLibrary.h"

#include <algorithm>
#include <system_error>

namespace game {

namespace {
std::filesystem::path& folder() {
    static std::filesystem::path path;
    return path;
}
} // namespace

void setSolutionFolder(std::filesystem::path path) { folder() = std::move(path); }
const std::filesystem::path& solutionFolder() { return folder(); }

std::filesystem::path findSolutionFolder(const std::filesystem::path& assetDir, const std::filesystem::path& buildTree) {
    std::error_code ec;
    const std::filesystem::path installed = assetDir / "solutions";
    // With an error_code, a failed lookup counts as "not a directory" and does not throw, so the
    // build tree is used.
    return std::filesystem::is_directory(installed, ec) ? installed : buildTree;
}

std::string solutionFileName(const std::string& scene) {
    std::string name = scene;
    std::replace(name.begin(), name.end(), '/', '-');
    return name + ".json";
}

bool hasSolution(const std::string& scene) {
    if (folder().empty() || scene.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(folder() / solutionFileName(scene), ec);
}

std::optional<engine::Script> loadSolution(const std::string& scene, std::string& error) {
    if (!hasSolution(scene)) {
        error = "no solution for '" + scene + "'";
        return std::nullopt;
    }
    auto script = engine::loadScript((folder() / solutionFileName(scene)).string(), error);
    if (!script) return std::nullopt;
    // A script that loads may still belong to another scene or stop on something else, so both are
    // checked before it is handed out.
    if (script->scene != scene || script->stopWhen != "win") {
        error = "the solution file of '" + scene + "' is not a win of that level";
        return std::nullopt;
    }
    return script;
}

} // namespace game
