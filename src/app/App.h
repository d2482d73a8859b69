#pragma once

namespace App {

// Parses the command line and runs the game; returns the process exit code
// (0 after a normal stop, 1 on a failure, 2 when a window was wanted but there is no display,
// 106-ish codes from the option parser for bad options).
int Run(int argc, char** argv);

}  // namespace App
