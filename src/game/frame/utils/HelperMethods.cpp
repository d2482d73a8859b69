/*
 * Runs a delayed action as a coroutine whose frame keeps its own copy of the action.
 */
#include "game/frame/utils/HelperMethods.h"

namespace Content::Scripts {

Engine::Routine HelperMethods::WaitAndDo(float time, std::function<void()> action) {
    co_await Engine::WaitForSeconds(time);
    if (action) action();
}

}  // namespace Content::Scripts
