#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"
#include "game/config/ConfigReader.h"

#include <string_view>

namespace Content::Scripts::Config {

// A panel, HUD or screen layout: assets/ui/<Name>.json, loaded as "ui/<Name>" and built with
// Engine::UiBuilder. The file:
//
//   { "size": [200, 200],                       optional: the size it is designed at
//     "nodes": [ { "name": "Coin",              required, unique among its siblings, no "/"
//                  "anchor": [0.5, 0.5],        or "anchorMin" and "anchorMax", or "stretch": true
//                                               (with an optional "padding"); each 0..1
//                  "pivot": [0.5, 0.5],         0..1
//                  "position": [0, 38],         anchored position, canvas units
//                  "size": [52, 52],            >= 0; required unless stretched
//                  "active": true,
//                  "image": { "sprite": "Circle", "color": "#FFCC33", "fillMethod": "Vertical",
//                             "fillAmount": 1, "fillOrigin": 0, "fillClockwise": true,
//                             "raycastTarget": false },
//                  "text": { "text": "LEVEL", "fontSize": 36, "color": [1, 1, 1, 1],
//                            "alignment": "MiddleLeft", "richText": true, "lineSpacing": 1 },
//                  "button": { "interactable": true },
//                  "children": [ ... ] } ] }
//
// Colours are "#RRGGBB" or "#RRGGBBAA" (hex, as in the texts' colour tags) or a list of three or
// four numbers from 0 to 1 ([r, g, b] or [r, g, b, a]); the list keeps a designer's exact value.
// Sprites are the renderer's (Engine::UiSprites) or empty for a plain quad; another name is an error
// listing the known ones.
class UiLayoutAsset {
public:
    Engine::UiLayout Layout;

    void Read(ConfigReader& r);
};

// A colour as described above; the default stays when the key is absent.
void ReadColor(ConfigReader& r, std::string_view key, Engine::Color& out);

}  // namespace Content::Scripts::Config
