#pragma once

namespace Content::Scripts::Services::Sea {

// The sea's camera set-ups; the diver's follow camera is the only one.
enum class ECameraState { Player = 0 };

}  // namespace Content::Scripts::Services::Sea
