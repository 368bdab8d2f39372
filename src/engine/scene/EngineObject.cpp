/*
 * Keeps the engine objects on an intrusive list and takes the destroyed ones through two stages.
 * `Dispose` runs the last callback, marks the object and parks a `Ref` in the graveyard, so plain
 * references hold until the sweep. Delayed destructions wait there by due time and then take the
 * same path.
 */
#include "engine/scene/EngineObject.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

struct Graveyard {
    std::multimap<double, Ref<EngineObject>> doomed;  ///< By the game time at which each is due.
    std::vector<Ref<EngineObject>> buried;

    ~Graveyard() { Empty(); }

    void Empty() {
        // Letting go of references can bury more objects, so each batch is moved out first and the
        // loop runs until none follow. Clearing them also breaks cycles that reference counts
        // would keep alive.
        while (!buried.empty()) {
            for (const auto& object : std::exchange(buried, {})) {
                object.Identity()->GetType().ReleaseReferences(*object.Identity());
            }
        }
    }
};

PerRun<Graveyard> graveyard;
EngineObject* newest = nullptr;
int lastInstanceId = 0;

}  // namespace

EngineObject::EngineObject() : instanceId_(++lastInstanceId), older_(std::exchange(newest, this)) {
    if (older_) older_->newer_ = this;
}

EngineObject::~EngineObject() {
    if (older_) older_->newer_ = newer_;
    (newer_ ? newer_->older_ : newest) = older_;
}

void EngineObject::Describe(Type<EngineObject>& type) {
    type.Property("name", &EngineObject::Name, &EngineObject::SetName).Unsaved();
}

void EngineObject::Destroy(const Ref<EngineObject>& object, float delay) {
    if (object) graveyard->doomed.emplace(Time::PreciseNow() + Clamp(delay, 0, infinity), object);
}

void EngineObject::DestroyImmediate(const Ref<EngineObject>& object) {
    // The local `Ref` keeps the object alive even if its last callback clears the one passed in,
    // and `dying_` turns a nested or repeated call into nothing.
    if (const Ref<EngineObject> held = object; held && !held->dying_) held->Dispose();
}

std::vector<Ref<EngineObject>> EngineObject::All(const TypeInfo& type) {
    std::vector<Ref<EngineObject>> objects;
    for (EngineObject* object = newest; object; object = object->older_) {
        if (!object->IsDestroyed() && object->GetType().IsA(type)) objects.emplace_back(object);
    }
    std::ranges::reverse(objects);
    return objects;
}

Ref<EngineObject> EngineObject::Duplicate() const {
    Ref<EngineObject> copy = GetType().Create().As<EngineObject>();
    GetType().Copy(*this, *copy, Resolver::Default());
    return copy;
}

void EngineObject::Dispose() {
    dying_ = true;
    Guarded([this] { OnDestroyed(); });
    Bury();
}

void EngineObject::Bury() {
    MarkDestroyed();
    graveyard->buried.emplace_back(this);
}

void SweepDestroyedObjects() {
    auto& doomed = graveyard->doomed;
    // Looks at the first entry afresh each round, since a callback may add one that is already
    // due: a `Destroy` without delay at time 12.5 gets the key 12.5 and goes in this same sweep.
    while (!doomed.empty() && doomed.begin()->first <= Time::PreciseNow()) {
        const Ref<EngineObject> object = std::move(doomed.extract(doomed.begin()).mapped());
        Guarded([&] { EngineObject::DestroyImmediate(object); });
    }
    graveyard->Empty();
}

}  // namespace zorb
