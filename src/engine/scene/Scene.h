#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace zorb {

class SceneObject;
class Transform;

/// A set of root objects that are loaded and unloaded together. Made by the SceneManager.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex, bool dormant = false)
        : name_(std::move(name)), buildIndex_(buildIndex), dormant_(dormant) {}

    const std::string& Name() const { return name_; }

    /// Its place in the application's scene list, or -1.
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }

    /// Nothing in a dormant scene is ever active.
    bool IsDormant() const { return dormant_; }

    std::span<Transform* const> Roots() const { return roots_; }
    std::vector<Ref<SceneObject>> RootObjects() const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;

    void RequireLoaded() const;
    void DestroyObjects();

    std::string name_;
    int buildIndex_;
    bool dormant_;
    bool loaded_ = true;
    std::vector<Transform*> roots_;
};

}  // namespace zorb
