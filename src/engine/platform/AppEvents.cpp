/*
 * Builds the one shared event hub on first use, thread-safely.
 */
#include "engine/platform/AppEvents.h"

namespace Engine::Platform {

AppEvents& AppEvents::Instance() {
    static AppEvents events;
    return events;
}

}  // namespace Engine::Platform
