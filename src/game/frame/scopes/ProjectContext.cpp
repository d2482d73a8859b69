/*
 * Destroys the container explicitly, before keepAlive lets go of its reference.
 */
#include "game/frame/scopes/ProjectContext.h"

namespace Content::Scripts::Scopes {

ProjectContext::~ProjectContext() { container.reset(); }

}  // namespace Content::Scripts::Scopes
