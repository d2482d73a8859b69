#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Content::Scripts::UI {
class FillScreenView;
class MainScreenSeaView;
}  // namespace Content::Scripts::UI

namespace Content::Scripts::Services::Sea {

// Holds the dive's screens: the HUD and the full-screen fade. InitScreens sets both up once, first
// thing in the dive's start (the counters at 0, the boss bar away, the fade clear).
class SeaUiService : public Engine::Component {
public:
    struct Parts {
        UI::MainScreenSeaView* mainScreenSeaView = nullptr;
        UI::FillScreenView* fillScreenView = nullptr;
    };
    void SetData(const Parts& parts);
    void InitScreens();

    UI::MainScreenSeaView* MainScreenSeaView() const { return mainScreenSeaView.Get(); }
    UI::FillScreenView* FillScreenView() const { return fillScreenView.Get(); }

private:
    Engine::Ref<UI::MainScreenSeaView> mainScreenSeaView;
    Engine::Ref<UI::FillScreenView> fillScreenView;
};

}  // namespace Content::Scripts::Services::Sea
