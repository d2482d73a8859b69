/*
 * Keeps the striped look of a food stack in step with its contents. Start subscribes Refresh to
 * the storage's amount change and runs it once for the items already there. Refresh first restores
 * the items in `tinted` that have left, then marks the present ones by index and remembers them
 * for the next pass.
 */
#include "game/cafe/view/StackTint.h"

#include "engine/render/MeshRenderer.h"
#include "game/cafe/storage/FoodStackStorage.h"
#include "game/items/ResourceItem.h"

#include <algorithm>

namespace Content::Scripts::Cafe::View {

namespace {
const Engine::Color Untinted{1.0f, 1.0f, 1.0f, 1.0f};

void Mark(Items::ResourceItem* item, bool alternate, const Engine::Color& tint) {
    Engine::MeshRenderer* mesh = item ? item->Mesh() : nullptr;
    if (!mesh) return;
    mesh->tint = alternate ? tint : Untinted;
    // The base only, never the item: the stack tweens the item's own turn back to straight.
    if (&mesh->GetTransform() != &item->GetTransform())
        mesh->GetTransform().SetLocalEulerAngles({0.0f, alternate ? StackTint::AlternateTurn : 0.0f, 0.0f});
}
}  // namespace

StackTint::StackTint(Storage::FoodStackStorage* s, const Engine::Color& a) : storage(s), alternate(a) {}

void StackTint::Start() {
    if (Storage::FoodStackStorage* s = storage.Get()) changedSubscription = s->OnAmountChanged.Add([this] { Refresh(); });
    Refresh();
}

void StackTint::Refresh() {
    Storage::FoodStackStorage* s = storage.Get();
    const auto* held = s ? &s->StoredFood() : nullptr;
    for (const Engine::Ref<Items::ResourceItem>& item : tinted) {
        // Without a storage `held` is null, so each remembered item counts as gone and is
        // restored.
        const bool stayed = held && std::find(held->begin(), held->end(), item) != held->end();
        if (!stayed) Mark(item.Get(), false, alternate);
    }
    tinted.clear();
    if (!held) return;
    for (size_t i = 0; i < held->size(); ++i) {
        // Indices 1, 3, 5 are tinted; the others are set back to plain, since a removal can shift
        // an item by one.
        Mark((*held)[i].Get(), i % 2 == 1, alternate);
        tinted.push_back((*held)[i]);
    }
}

}  // namespace Content::Scripts::Cafe::View
