/*
 * Lets filters share one mesh until GetMesh is called, which swaps in a private copy.
 */
#include "engine/graphics/MeshFilter.h"

namespace zorb {

void MeshFilter::Describe(Type<MeshFilter>& type) {
    type.Field("sharedMesh", &MeshFilter::sharedMesh);
}

Ref<Mesh> MeshFilter::GetMesh() {
    // Assigning sharedMesh directly ends the match, so the next call copies again.
    if (own_ && own_.Lock() == sharedMesh) return sharedMesh;
    Ref<Mesh> copy = sharedMesh ? sharedMesh->Duplicate().As<Mesh>() : New<Mesh>();
    if (sharedMesh) copy->SetName(sharedMesh->Name() + " Instance");
    sharedMesh = copy;
    own_ = copy;
    return copy;
}

void MeshFilter::SetMesh(const Ref<Mesh>& mesh) {
    sharedMesh = mesh;
    own_ = mesh;
}

}  // namespace zorb
