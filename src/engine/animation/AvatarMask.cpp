/*
 * Keeps a list of paths, each with an on or off flag, and answers whether a given path may move by
 * the flag of the nearest listed path on the way up.
 */
#include "engine/animation/AvatarMask.h"

#include "engine/base/Error.h"

namespace zorb {

void AvatarMask::Entry::Describe(Type<Entry>& type) {
    type.Field("path", &Entry::path).Field("active", &Entry::active);
}

void AvatarMask::Describe(Type<AvatarMask>& type) {
    type.Field("transforms", &AvatarMask::entries_)
        .Property("transformCount", &AvatarMask::TransformCount)
        .Method("AddTransformPath", &AvatarMask::AddTransformPath)
        .Method("GetTransformPath", &AvatarMask::GetTransformPath)
        .Method("GetTransformActive", &AvatarMask::GetTransformActive)
        .Method("SetTransformActive", &AvatarMask::SetTransformActive);
}

// A path already listed has its flag changed in place, so this call adds no duplicate and every
// index stays valid.
void AvatarMask::AddTransformPath(std::string path, bool active) {
    const auto found = std::ranges::find(entries_, path, &Entry::path);
    if (found != entries_.end()) {
        found->active = active;
        return;
    }
    entries_.push_back({std::move(path), active});
}

const std::string& AvatarMask::GetTransformPath(int index) const {
    return At(entries_, index).path;
}

bool AvatarMask::GetTransformActive(int index) const {
    return At(entries_, index).active;
}

void AvatarMask::SetTransformActive(int index, bool active) {
    At(entries_, index).active = active;
}

bool AvatarMask::Admits(std::string_view path) const {
    if (entries_.empty()) return true;
    // With "Hips" off and "Hips/Spine" on, "Hips/Spine/Head" is cut to "Hips/Spine" and admitted,
    // while "Hips/LegL" falls back to "Hips" and is refused. The empty path is looked up last,
    // before the default of true.
    for (;;) {
        const auto found = std::ranges::find(entries_, path, &Entry::path);
        if (found != entries_.end()) return found->active;
        if (path.empty()) return true;
        const size_t slash = path.rfind('/');
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    }
}

}  // namespace zorb
