#pragma once

namespace Content::Scripts::Cafe::Markers {

// What a purchase marker shows and accepts.
enum class EMarkerState {
    NonInitialized = 0,  // nothing shown
    Available = 1,       // price shown, accepts payment
    Locked = 2,          // required level shown, accepts nothing
    Hided = 3,           // bought
};

}  // namespace Content::Scripts::Cafe::Markers
