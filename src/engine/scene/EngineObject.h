#pragma once

#include <string>
#include <vector>

#include "engine/base/Type.h"

namespace zorb {

/// An object that has a name and can be destroyed: scene objects, components and assets.
/// An asset also goes when its last `Ref` does. Main thread only.
class EngineObject : public Object {
public:
    EngineObject();
    ~EngineObject() override;

    static void Describe(Type<EngineObject>& type);

    /// At the end of the frame in which `delay` seconds of game time have passed. None is ignored.
    static void Destroy(const Ref<EngineObject>& object, float delay = 0);
    static void DestroyImmediate(const Ref<EngineObject>& object);

    /// Every object in memory that is not destroyed, oldest first, templates and inactive ones included.
    static std::vector<Ref<EngineObject>> All(const TypeInfo& type);

    template <class T>
    static std::vector<Ref<T>> All() {
        std::vector<Ref<T>> objects;
        for (const auto& object : All(TypeOf<T>())) objects.emplace_back(static_cast<T*>(object.Get()));
        return objects;
    }

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// Unique in the process, and never 0.
    int InstanceId() const { return instanceId_; }

    /// Bytes of pixels, vertices, samples and the like that the object holds.
    virtual size_t MemorySize() const { return 0; }

    /// True from the start of its destruction on.
    bool IsDying() const { return dying_; }

    /// A new object with the same saved members. Use `Instantiate`, which also handles scene objects.
    virtual Ref<EngineObject> Duplicate() const;

protected:
    /// Lets go of what the object holds. Runs when it is destroyed, not when its last `Ref` just goes.
    virtual void OnDestroyed() {}

private:
    friend class Component;
    friend class SceneObject;

    virtual void Dispose();

    /// Marks the object destroyed. Plain references to it stay valid until the frame ends.
    void Bury();

    std::string name_;
    int instanceId_;
    bool dying_ = false;
    EngineObject* older_;
    EngineObject* newer_ = nullptr;
};

/// The base of assets that are nothing but their described fields.
class DataAsset : public EngineObject {};

/// Carries out the destructions that are due and frees the destroyed. The frame calls it.
void SweepDestroyedObjects();

}  // namespace zorb
