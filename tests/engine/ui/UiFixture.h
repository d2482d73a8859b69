/*
 * Gives UI tests a world of their own plus helpers that build a canvas, place elements on it by
 * bottom-left corner and size, and tap at a point. A test makes a canvas first, passes its game
 * object as the parent of elements, then taps and reads the counters its buttons raise.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// A 720 x 1280 screen with canvases at the reference resolution (1 canvas unit = 1 pixel).
class UiFixture : public ::testing::Test {
protected:
    TestSupport::TestWorld tw;
    // Taken from tw, so tw must stay declared above; members are initialised in declaration order.
    Engine::UiSystem& ui = tw.World().GetSystem<Engine::UiSystem>();
    Engine::ScriptedInput& script = tw.World().GetSystem<Engine::ScriptedInput>();

    Engine::Canvas* MakeCanvas(const char* name, int sortOrder) {
        auto* go = tw.Create(name);
        auto* c = go->AddComponent<Engine::Canvas>();
        c->sortOrder = sortOrder;
        go->AddComponent<Engine::RectTransform>();
        return c;
    }
    // An element whose rectangle has its bottom-left corner at `pos` (anchored to the parent's bottom-left).
    template <class G = Engine::Image>
    G* MakeElement(const char* name, Engine::GameObject& parent, Engine::Vector2 pos, Engine::Vector2 size) {
        auto* go = tw.Create(name, &parent.GetTransform());
        auto* rt = go->AddComponent<Engine::RectTransform>();
        // With both anchors on one point the anchor span is zero, so sizeDelta is the full size.
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go->AddComponent<G>();
    }
    Engine::Button* MakeButton(const char* name, Engine::GameObject& parent, Engine::Vector2 pos, Engine::Vector2 size,
                               int& clicks) {
        auto* img = MakeElement(name, parent, pos, size);
        auto* b = img->GetGameObject().AddComponent<Engine::Button>();
        // The handler keeps a reference to the caller's counter, which must outlive any tap that
        // reaches this button.
        clickSubscriptions.push_back(b->OnClick.Add([&clicks] { ++clicks; }));
        return b;
    }
    void Tap(Engine::Vector2 p) {
        script.Tap(p);
        // Steps the world before returning, so a test can check the result straight after the
        // call.
        tw.Step(2);
    }

    // Declared after tw, so the subscriptions are destroyed before the world that holds their
    // buttons.
    std::vector<Engine::Subscription> clickSubscriptions;
};
