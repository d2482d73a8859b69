/*
 * Turns argv into a filled CommandLine, or into an exit code that tells the caller to stop.
 * Options are first declared, bound to fields of the result or to local variables. Parsing then
 * checks each value alone, and a second group of checks covers rules that span several options.
 * Both kinds of failure end in one handler that prints a single line. The locals are copied into
 * the run options last, once nothing can be refused any more.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>

namespace App {

namespace {
// Greater than zero, with a short message (the stock check prints the largest double).
const CLI::Validator kPositive(
    [](std::string& v) -> std::string {
        // stod throws on text that is no number and on values too large for a double. Both fall
        // through to the message below, as do "0", "-3" and "inf".
        try {
            double d = std::stod(v);
            // For a CLI11 validator an empty string means the value is accepted; any other string
            // is the error text.
            if (std::isfinite(d) && d > 0.0) return {};
        } catch (...) {
        }
        return "must be a number greater than 0, got " + v;
    },
    "POSITIVE");
}  // namespace

std::optional<int> CommandLine::Parse(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Reef Cafe: run a seaside cafe and dive for its fish."};
    cli.set_version_flag("--version", std::string("reefcafe ") + REEF_VERSION);
    // Each option shows one plain placeholder; the checks are told in the descriptions.
    cli.get_formatter()->column_width(26);
    cli.footer("Exit codes: 0 normal stop, 1 a run that could not be done, 2 no display, 3 broken game data,\n"
               "4 a scene that cannot be wired, 64 a bad command line.");
    // These options go through locals because the run options hold paths and optionals, filled in
    // after a successful parse.
    std::string dataDir, assets;
    double fixedDt = 0.0;
    // Wider than the 32-bit seed it becomes, so the range check sees the number as typed:
    // 4294967296 is refused instead of wrapping to 0.
    long long seed = -1;

    cli.add_flag("--headless", out.run.headless, "Run without a window, GL or sound; same game code");
    cli.add_option("--seconds", out.seconds, "Stop after this much game time, then quit normally")
        ->check(kPositive)
        ->option_text("SECONDS");
    cli.add_option("--frames", out.frames, "Stop after this many frames, then quit normally")
        ->check(kPositive)
        ->option_text("N");
    // The option pointers kept here and below let the code after parsing ask count(), which tells
    // an option that was given from one left at its default.
    auto* dt = cli.add_option("--fixed-dt", fixedDt, "Advance every frame by exactly this many seconds (0 < dt <= 1)")
                   ->check(CLI::Range(1e-6, 1.0))
                   ->option_text("SECONDS");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random generator (0 to 4294967295)")
                        ->check(CLI::Range(0LL, 4294967295LL))
                        ->option_text("N");
    cli.add_option("--data-dir", dataDir, "Folder for the save file (Save.json) and preferences of this run")
        ->option_text("DIR");
    auto* shot = cli.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG (needs --frames or --seconds)")
                     ->option_text("FILE.png");
    // This folder must already exist, unlike the one for --data-dir, which UseDataFolder creates
    // when needed.
    cli.add_option("--assets", assets, "Game data folder to load instead of the built-in one")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    cli.add_flag("--debug-keys", out.run.debugKeys, "Enable the debug keys (A adds an item to the carried stack; W, E and R add 1, 5 and 150 experience)");
    cli.add_option("--scene", out.scene,
                   "Game (default: from the boot scene to the cafe), Sea (straight into a dive from the save) or "
                   "Demo (the renderer showcase)")
        ->check(CLI::IsMember({"Game", "Sea", "Demo"}))
        ->option_text("NAME");
    // Only a coarse bound: Run compares the level with the number of levels in the game data,
    // which is not loaded yet at this point.
    auto* seaLevel = cli.add_option("--sea-level", out.seaLevel, "With --scene Sea: the level to dive into, 1 the first (default)")
                         ->check(CLI::Range(1, 1000))
                         ->option_text("N");
    cli.add_flag("--landscape", out.landscape, "Open a landscape window instead of the portrait one");
    cli.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 toggles)");
    cli.add_flag("--verbose", out.verbose, "Log debug lines too");
    auto* record = cli.add_option("--record", out.record, "Record this run (seed, settings, every frame's input) to FILE")
                       ->option_text("FILE");
    // Missing files are refused by the loaders, with the same one line as a broken file.
    auto* replay = cli.add_option("--replay", out.replay, "Play a recorded run from FILE instead of live input")
                       ->option_text("FILE");
    auto* script = cli.add_option("--script", out.script, "Feed scripted input from FILE (lines '<frame> <event>', see the README)")
                       ->option_text("FILE");
    cli.add_flag("--dump-state", out.dumpState, "Print a line describing the scene's state at quit");
    // A replay brings its own input, so it can be combined with neither a new recording nor a
    // script. Recording a scripted run stays allowed.
    record->excludes(replay);
    script->excludes(replay);

    // The checks after parse() throw CLI11's own error type inside this try, so they are reported
    // exactly like a bad option.
    try {
        cli.parse(argc, argv);
        // A replay counts as a limit here, because the session is done when its recorded frames
        // run out.
        if (shot->count() && !out.HasLimit() && !replay->count())
            throw CLI::ValidationError("--screenshot", "needs --frames or --seconds, to know which frame to keep");
        if (shot->count() && out.run.headless)
            throw CLI::ValidationError("--screenshot", "needs a window; drop --headless (use a virtual display)");
        // An empty name, as in --screenshot "", would look the same as an absent option to Run,
        // which tests these strings with empty(). The same goes for the three file names below.
        if (shot->count() && out.screenshot.empty()) throw CLI::ValidationError("--screenshot", "needs a file name");
        if (record->count() && out.record.empty()) throw CLI::ValidationError("--record", "needs a file name");
        if (replay->count() && out.replay.empty()) throw CLI::ValidationError("--replay", "needs a file name");
        if (script->count() && out.script.empty()) throw CLI::ValidationError("--script", "needs a file name");
        // The scene defaults to Game, so --sea-level 3 on its own is refused too.
        if (seaLevel->count() && out.scene != "Sea") throw CLI::ValidationError("--sea-level", "needs --scene Sea");
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests are subclasses of ParseError, so they must be caught before it
        // or they would be reported as refusals. exit() prints their text and returns 0.
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line a script can grep, and one exit code for every refusal of the command line.
        std::string why = e.what();
        // Line breaks inside the library's message become spaces, which keeps the report on one
        // line.
        for (char& c : why)
            if (c == '\n' || c == '\r') c = ' ';
        std::fprintf(stderr, "Command line refused: %s (see --help)\n", why.c_str());
        return BadCommandLineExitCode;
    }
    // Left unset when not given: Run then draws a random seed, and the loops choose their own
    // frame delta.
    if (dt->count()) out.run.fixedDeltaTime = static_cast<float>(fixedDt);
    if (seedOpt->count()) out.run.seed = static_cast<uint32_t>(seed);
    out.run.dataFolder = dataDir;
    out.run.assetsFolder = assets;
    return std::nullopt;
}

}  // namespace App
