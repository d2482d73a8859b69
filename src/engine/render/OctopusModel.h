#pragma once

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

namespace Models {

// The sea's boss: a bulbous mantle with two heavy-lidded eyes and a scowling brow facing +Z, on
// eight arms, about `size` metres across (the arms' reach) and about as tall, its lowest arm at the
// root's origin; 44 mesh parts. Built under `root` (the boss's "Model"):
//   "Body"         mantle, face, spots, eyes "EyeL"/"EyeR" with slit pupils, lids "LidL"/"LidR"
//                  (each carrying its brow, so a lowered lid lowers the brow)
//   "Arm0".."Arm7" one group per arm, turned round the body, each a chain of nested joints
//                  "Joint0" > "Joint1" > "Joint2" > "Joint3" with a tapering segment on each
// An OctopusPose on the root moves the body and the arm groups; a TentaclePose on every arm curls
// its joints, each arm with its own phase. The animators that drive them are the caller's. A size
// that is not a positive number builds the 3 m boss and says so in the log.
//   Models::Octopus(*model, {0.85f, 0.35f, 0.55f, 1.0f}, 4.0f);
void Octopus(GameObject& root, const Color& color, float size = 3.0f);

}  // namespace Models
}  // namespace Engine
