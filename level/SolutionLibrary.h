#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/headless/Script.h"

namespace game {

/// The recorded wins that ship with the game, one headless script per level (docs/headless.md),
/// named after the level's scene with '/' written as '-' ("play/win" is play-win.json). The
/// installed game keeps them in its data folder's solutions/; a build uses the source tree's.

/// A level offers its solution once it has been lost this many times (in this run of the game).
inline constexpr int kLossesBeforeSolution = 3;

/// Where the solutions are; set once at start-up.
void setSolutionFolder(std::filesystem::path folder);
/// The installed game's `solutions/` inside its asset folder when there is one, else `buildTree`
/// (the recorded runs of the source tree that a build runs from).
std::filesystem::path findSolutionFolder(const std::filesystem::path& assetDir, const std::filesystem::path& buildTree);
const std::filesystem::path& solutionFolder();

/// "play/win" → "play-win.json".
std::string solutionFileName(const std::string& scene);
/// Whether the level has a solution file (it is not read).
bool hasSolution(const std::string& scene);
/// The level's solution: a script for this very scene that stops on the win. Nothing, with the
/// reason in `error`, when it is missing, broken or for something else.
std::optional<engine::Script> loadSolution(const std::string& scene, std::string& error);

} // namespace game
