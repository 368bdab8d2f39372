#pragma once

#include "engine/scene/Component.h"

namespace zorb::StoryEditor {

/// A link from an element of a timeline to the one above it, which does not keep that one alive: the element
/// sees null once the component behind the link is destroyed.
template <class I>
class DirectableLink {
public:
    DirectableLink() = default;
    DirectableLink(Component& owner, I& target) : owner_(&owner), target_(&target) {}

    I* Get() const { return owner_ ? target_ : nullptr; }

private:
    Weak<Component> owner_;
    I* target_ = nullptr;
};

}  // namespace zorb::StoryEditor
