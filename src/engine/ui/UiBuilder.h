#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLayout.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Transform;

// The objects a layout was built into, found by their path of node names from the layout's top
// ("Money/Amount"). The game binds its values and events through it once, after building:
//
//     UiView view = UiBuilder::Build(layout, hud.GetTransform());
//     Text* amount = view.Get<Text>("Money/Amount");
//
// A wrong path (or a node without the asked component) logs one error naming the path and the
// layout's parent, and gives none; objects destroyed since the build are none too.
class UiView {
public:
    GameObject* Object(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const;
    // Quiet lookup: whether the path names a live built node.
    bool Has(std::string_view path) const;
    // Number of nodes built.
    size_t Count() const { return entries.size(); }

private:
    friend class UiBuilder;
    struct Entry {
        std::string path;
        Ref<GameObject> object;
    };
    GameObject* Find(std::string_view path) const;
    void ReportMissingComponent(std::string_view path, const std::type_info& type) const;

    std::vector<Entry> entries;
    std::string parentName;
};

// Creates the objects of a layout under a parent: a RectTransform on every node, then its Image,
// Text and Button, then its children; a node marked inactive is hidden once its subtree is built.
// Two siblings with the same name make the second unreachable by path: it is built, and one
// warning names it.
class UiBuilder {
public:
    static UiView Build(const UiLayout& layout, Transform& parent);
    // Makes `canvasObject` a world-space canvas of the layout's size (`fallbackSize` canvas units
    // when it names none) scaled to `widthMetres` across, and builds the layout in it. Where the
    // panel stands and how it is turned stay the caller's.
    static UiView BuildWorldPanel(const UiLayout& layout, GameObject& canvasObject, float widthMetres,
                                  Vector2 fallbackSize = Vector2{100.0f});
    // One node and its subtree under `parent`; returns its object.
    static GameObject* BuildNode(const UiLayoutNode& node, Transform& parent);

private:
    static GameObject* BuildInto(const UiLayoutNode& node, Transform& parent, const std::string& prefix, UiView& view);
};

template <class T>
T* UiView::Get(std::string_view path) const {
    GameObject* go = Object(path);
    if (!go) return nullptr;
    T* component = go->GetComponent<T>();
    if (!component) ReportMissingComponent(path, typeid(T));
    return component;
}

}  // namespace Engine
