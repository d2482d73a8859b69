#pragma once

#include "engine/render/RunOptions.h"

#include <optional>
#include <string>

namespace App {

// Everything the command line sets: the engine-visible part (Engine::RunOptions) plus what only
// the driver needs (limits, screenshot, window shape).
struct CommandLine {
    Engine::RunOptions run;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string screenshot;
    // "Game" starts the game from its boot scene; "Sea" goes from the boot scene straight into a
    // dive (the level `seaLevel`, 1 the first, 0-based in the game); "Demo" is the renderer's showcase.
    std::string scene = "Game";
    std::optional<int> seaLevel;
    // Run recording and replay (see Engine::InputRecording for the file), a scripted input file
    // (lines "<frame> <event>", see InputScript), and a state line printed at quit.
    std::string record;
    std::string replay;
    std::string script;
    bool dumpState = false;
    bool landscape = false;
    bool fullscreen = false;
    bool verbose = false;

    // Every refusal of the command line exits with this (EX_USAGE of sysexits).
    static constexpr int BadCommandLineExitCode = 64;

    bool HasLimit() const { return seconds.has_value() || frames.has_value(); }

    // Parses argv. Returns an exit code when the run should stop here (--help and --version: 0; a
    // bad option: BadCommandLineExitCode after one "Command line refused: ..." line on stderr),
    // nothing when the game should start.
    static std::optional<int> Parse(int argc, char** argv, CommandLine& out);
};

}  // namespace App
