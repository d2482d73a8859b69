#pragma once

namespace Content::Scripts::UI {

// A full screen of the game that can be shown and hidden (the HUDs and the panels).
class IViewScreen {
public:
    virtual ~IViewScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Content::Scripts::UI
