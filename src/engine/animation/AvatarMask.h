#pragma once

#include "engine/scene/EngineObject.h"

namespace zorb {

/// Which objects of a skeleton a layer may move, by path below the animated root. A path that is not listed
/// goes as its nearest listed ancestor does, so one entry for the spine covers the whole upper body; the root
/// and what has no listed ancestor are admitted. An empty mask admits everything. A ".mask" file holds one:
/// `{"transforms": [{"path": "Hips/Spine/ArmL"}, {"path": "Hips", "active": false}]}`.
class AvatarMask final : public EngineObject {
public:
    struct Entry {
        std::string path;
        bool active = true;

        static void Describe(Type<Entry>& type);
    };

    static void Describe(Type<AvatarMask>& type);

    int TransformCount() const { return static_cast<int>(entries_.size()); }
    void AddTransformPath(std::string path, bool active = true);

    // By index; an index outside the list is an error.
    const std::string& GetTransformPath(int index) const;
    bool GetTransformActive(int index) const;
    void SetTransformActive(int index, bool active);

    bool Admits(std::string_view path) const;

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace zorb
