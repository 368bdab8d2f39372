/*
 * Keeps the world's list of links in step with which of them are enabled, and marks the world for
 * relinking at each change.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/navigation/NavMeshWorld.h"

namespace zorb {

void OffMeshLink::Describe(Type<OffMeshLink>& type) {
    type.Field("startTransform", &OffMeshLink::startTransform)
        .Field("endTransform", &OffMeshLink::endTransform)
        .Field("biDirectional", &OffMeshLink::biDirectional)
        .Field("activated", &OffMeshLink::activated)
        .Field("area", &OffMeshLink::area);
}

void OffMeshLink::OnEnabled() {
    NavMeshWorld& world = NavMeshWorld::Get();
    world.links.emplace_back(this);
    world.relink = true;
}

void OffMeshLink::OnDisabled() {
    // Unlike Get, this can give none; there is then no list to leave.
    NavMeshWorld* world = NavMeshWorld::IfMade();
    if (!world) return;
    std::erase(world->links, Ref<OffMeshLink>(this));
    world->relink = true;
}

}  // namespace zorb
