#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A loaded scene: its name and the services that live exactly as long as it does.
class Scene {
public:
    Scene(std::string name, int handle) : name(std::move(name)), handle(handle) {}
    ~Scene() { ReleaseServices(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int Handle() const { return handle; }

    // Keeps a scene-lifetime service alive until the scene unloads; released in reverse order.
    template <class T>
    T& Own(std::shared_ptr<T> service) {
        T& ref = *service;
        services.push_back(std::move(service));
        return ref;
    }

    void ReleaseServices() {
        while (!services.empty()) services.pop_back();
    }

private:
    std::string name;
    int handle;
    std::vector<std::shared_ptr<void>> services;
};

}  // namespace Engine
