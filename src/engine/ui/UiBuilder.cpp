/*
 * Builds game objects from a layout description and lets callers find them by path. Build,
 * BuildNode and BuildWorldPanel all lead to BuildInto, which creates one node with its components,
 * enters it in the view and recurses into its children. Find searches those entries; Object logs
 * an error for a path that is not there, while Has stays silent.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc, so std::free releases it; a failed call falls back to
    // the raw type name.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

GameObject* UiView::Find(std::string_view path) const {
    for (const Entry& e : entries)
        if (e.path == path) return e.object.Get();
    return nullptr;
}

bool UiView::Has(std::string_view path) const { return Find(path) != nullptr; }

GameObject* UiView::Object(std::string_view path) const {
    GameObject* go = Find(path);
    if (!go) Log::Error("UI: no node \"{}\" in the layout built under \"{}\"", path, parentName);
    return go;
}

void UiView::ReportMissingComponent(std::string_view path, const std::type_info& type) const {
    Log::Error("UI: node \"{}\" in the layout built under \"{}\" has no {}", path, parentName, ReadableTypeName(type));
}

UiView UiBuilder::Build(const UiLayout& layout, Transform& parent) {
    UiView view;
    view.parentName = parent.GetGameObject().Name();
    for (const UiLayoutNode& node : layout.nodes) BuildInto(node, parent, "", view);
    return view;
}

// The view serves only for duplicate checks and warnings here and is dropped on return.
GameObject* UiBuilder::BuildNode(const UiLayoutNode& node, Transform& parent) {
    UiView view;
    view.parentName = parent.GetGameObject().Name();
    return BuildInto(node, parent, "", view);
}

UiView UiBuilder::BuildWorldPanel(const UiLayout& layout, GameObject& canvasObject, float widthMetres,
                                  Vector2 fallbackSize) {
    // Both sides must be positive for the layout's size to count; otherwise the fallback replaces
    // it whole, and its width must not be zero as it divides below.
    const Vector2 size = layout.size.x > 0.0f && layout.size.y > 0.0f ? layout.size : fallbackSize;
    // One scale serves all axes, so the height follows: 1000 by 500 units at 2 metres gives 0.002
    // and a panel 2 by 1 metres.
    canvasObject.GetTransform().SetLocalScale(Vector3{widthMetres / size.x});
    canvasObject.AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>()->sizeDelta = size;
    return Build(layout, canvasObject.GetTransform());
}

GameObject* UiBuilder::BuildInto(const UiLayoutNode& node, Transform& parent, const std::string& prefix, UiView& view) {
    GameObject* go = parent.GetGameObject().GetWorld().CreateGameObject(node.name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = node.anchorMin;
    rt->anchorMax = node.anchorMax;
    rt->pivot = node.pivot;
    rt->anchoredPosition = node.position;
    rt->sizeDelta = node.size;

    if (node.image) {
        const UiImageDesc& d = *node.image;
        auto* image = go->AddComponent<Image>();
        image->sprite = d.sprite;
        image->color = d.color;
        image->fillMethod = d.fillMethod;
        image->fillOrigin = d.fillOrigin;
        image->fillClockwise = d.fillClockwise;
        image->SetFillAmount(d.fillAmount);
        // With both an image and a caption, the image takes the button's presses, and the caption
        // catches them only if its description asks for it.
        image->raycastTarget = d.raycastTarget || node.button.has_value();
    }
    if (node.text) {
        const UiTextDesc& d = *node.text;
        auto* text = go->AddComponent<Text>();
        text->fontSize = d.fontSize;
        text->color = d.color;
        text->alignment = d.alignment;
        text->richText = d.richText;
        text->lineSpacing = d.lineSpacing;
        // A button's caption alone is what the press lands on.
        text->raycastTarget = d.raycastTarget || (node.button.has_value() && !node.image);
        text->SetText(d.text);
    }
    if (node.button) go->AddComponent<Button>()->SetInteractable(node.button->interactable);

    // The name of the object built under is not part of the path: a top node "Panel" with a child
    // "Title" gives "Panel/Title".
    const std::string path = prefix.empty() ? node.name : prefix + "/" + node.name;
    // The first node keeps a shared path. The second is still built and its children are entered
    // under that same path, so Find misses only those whose full paths clash too.
    bool taken = false;
    for (const UiView::Entry& e : view.entries) taken = taken || e.path == path;
    if (taken)
        Log::Warning("UI: a second node \"{}\" under \"{}\" cannot be found by its path", path, view.parentName);
    else
        view.entries.push_back({path, Ref<GameObject>(go)});

    for (const UiLayoutNode& child : node.children) BuildInto(child, go->GetTransform(), path, view);
    // Comes after the recursion, so the whole subtree is built before the node is switched off.
    if (!node.active) go->SetActive(false);
    return go;
}

}  // namespace Engine
