#pragma once

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// The working pieces of a cafe kitchen, built from primitives like the rest of Models: each faces
// +Z (the side the cook or the player stands on), its base at the root's origin, sized in metres,
// with its ground shadow on board. `height` is where things put on the piece rest (the top of its
// worktop), so a stack placed that high sits on it, not in it or over it.
//   Models::Grill(*station, 1.7f, 1.0f);
namespace Models {

// A cooking counter `width` wide: a chopping board on the cook's left (+X quarter), a grill over
// glowing coals on the right (-X quarter), a tiled wall behind it and a hood with its chimney.
// Parts "Board", "Grate", "Hood".
void Grill(GameObject& root, float width = 1.7f, float height = 1.0f);
// An ice chest for the raw catch, its top at `height`. Part "Ice".
void FishTray(GameObject& root, float width = 0.7f, float height = 1.0f);
// A serving counter for finished dishes: a sunny band all round and a plate sign on its front.
// Part "Top" is the surface the dishes stand on.
void ReadyCounter(GameObject& root, float width = 0.7f, float height = 1.0f);
// A floor mat with a lighter inner field: where to stand for something. Part "Field".
void FloorMat(GameObject& root, const Vector2& size, const Color& color);
// A floor mat with a pile of plates drawn on it: stand here to take dishes.
void PickUpMat(GameObject& root, const Vector2& size, const Color& color = {0.35f, 0.75f, 0.55f, 1.0f});
// A floor mat with a fish drawn on it: bring the catch here. Part "Icon" holds the drawing.
void FishMat(GameObject& root, const Vector2& size, const Color& color = {0.36f, 0.6f, 0.8f, 1.0f});
// A floor mat with soap bubbles drawn on it: what is handed here goes down the sink. Part "Icon"
// holds the drawing.
void WashMat(GameObject& root, const Vector2& size, const Color& color = {0.55f, 0.3f, 0.26f, 1.0f});

}  // namespace Models
}  // namespace Engine
