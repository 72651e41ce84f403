#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class Engine;
class FileProvider;
class Scene;

/// A data requirement over a built scene (objects and fields set, nothing woken yet). It adds one
/// line to `problems` per fault; the checker puts the file name in front.
using SceneCheck = std::function<void(const Scene& scene, std::vector<std::string>& problems)>;

/// The checks the scene checker runs besides the loader's own and the required-field check.
/// Process-wide; adding a name again replaces that check.
class SceneChecks {
public:
    static void add(std::string name, SceneCheck check);
    static void remove(const std::string& name);
    static void forEach(const std::function<void(const std::string&, const SceneCheck&)>& visit);
};

struct SceneCheckReport {
    int scenes = 0;
    std::vector<std::string> problems;
};

/// Loads each file (paths inside `files`) into a fresh scene that never goes live, and reports
/// the loader's errors, required reference fields left empty and the added checks' problems.
SceneCheckReport checkScenes(Engine& engine, const FileProvider& files, const std::vector<std::string>& paths);

/// `emberfrost --check-scenes [FILES...]`: the named files (on disk, relative to the working
/// folder), or every scene of the asset folder's catalogue. Prints each problem to `err` and a
/// one-line summary to `out`; returns the exit code (0: no problem).
int runSceneCheck(Engine& engine, const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

} // namespace engine
