#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class MeshRenderer;

// Small low-poly models built from primitives as child objects with mesh renderers under a root.
// Each faces +Z with its feet (or base) at the root's origin, sized in metres. Characters, props
// and fish carry a BlobShadow on their root.
namespace Models {

// One coloured child part; `size` scales the mesh (the mesh itself stays shared).
MeshRenderer* AddPart(GameObject& root, const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color,
                      const Vector3& position, const Vector3& eulerDegrees = Math::Zero, const Vector3& scale = Math::One);
// A material shared by every part of this colour (renderers copy it on their first own change).
std::shared_ptr<Material> SharedColor(const Color& color);

struct PersonLook {
    Color shirt{0.95f, 0.45f, 0.35f, 1.0f};
    Color trousers{0.25f, 0.3f, 0.45f, 1.0f};
    Color skin{0.98f, 0.8f, 0.65f, 1.0f};
    Color hair{0.35f, 0.22f, 0.12f, 1.0f};
    bool apron = false;
};
// About 1.7 m tall. Parts "Body", "Head", "ArmL", "ArmR", "LegL", "LegR" (arms swing from the
// shoulder, legs from the hip), posed by a PersonPose from the Animator on or above the root.
void Person(GameObject& root, const PersonLook& look = {});
inline void Person(GameObject& root, const Color& shirt) {
    PersonLook l;
    l.shirt = shirt;
    Person(root, l);
}
// A rounded fish about `length` long; parts "Body", "Tail", "FinL", "FinR".
void Fish(GameObject& root, const Color& color, float length = 0.8f);
// A round cafe table for two with its chairs when asked.
void Table(GameObject& root, const Color& top = {0.93f, 0.87f, 0.76f, 1.0f}, bool withChairs = true);
void Chair(GameObject& root, const Color& color = {0.66f, 0.44f, 0.27f, 1.0f});
// The ground shadow of a long prop (a desk, a counter) `width` along x and `depth` along z around
// `centre`: a row of soft discs, one per stretch, each a child "Shadow" of the root.
void ShadowRow(GameObject& root, float width, float depth, const Vector3& centre = Math::Zero);
// A kitchen counter with a stove top, 2 m wide.
void KitchenCounter(GameObject& root, const Color& color = {0.92f, 0.92f, 0.95f, 1.0f});
// Wooden planks on posts, along +Z.
void Pier(GameObject& root, float length = 8.0f, float width = 2.0f);
void Rock(GameObject& root, float size = 1.0f, uint32_t pattern = 1, const Color& color = {0.55f, 0.55f, 0.6f, 1.0f});
// A few blades of sea weed swaying nowhere (static), about `height` tall.
void Weed(GameObject& root, float height = 1.5f, const Color& color = {0.2f, 0.65f, 0.35f, 1.0f}, uint32_t pattern = 1);

}  // namespace Models
}  // namespace Engine
