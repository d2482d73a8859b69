/*
 * Keeps one process-wide options object, built with defaults on first use; Set overwrites it
 * whole.
 */
#include "engine/render/RunOptions.h"

namespace Engine {

namespace {
RunOptions& Instance() {
    static RunOptions options;
    return options;
}
}  // namespace

const RunOptions& RunOptions::Get() { return Instance(); }
void RunOptions::Set(const RunOptions& options) { Instance() = options; }

}  // namespace Engine
