#include "engine/device/PointerArbiter.h"

#include <algorithm>
#include <map>

#include "engine/base/PerRun.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

struct Claim {
    PointerArbiter::Owner owner = PointerArbiter::Owner::Widgets;
    bool pressed = false;
};

struct Arbiter {
    std::vector<Rect> guiAreas;  ///< Of the GUI's last pass.
    std::map<int, Claim> claims;
    int settledFrame = -1;

    PointerArbiter::Owner Under(Vector2 position) const {
        const Vector2 fromTop(position.x, static_cast<float>(Screen::Height()) - position.y);
        const bool over =
            std::ranges::any_of(guiAreas, [&](const Rect& area) { return area.Contains(fromTop); });
        return over ? PointerArbiter::Owner::Gui : PointerArbiter::Owner::Widgets;
    }

    /// A pointer that is up goes to whatever is under it; one that goes down keeps that owner until it is up.
    void Follow(int pointer, Vector2 position, bool down) {
        Claim& claim = claims[pointer];
        if (!down || !claim.pressed) claim.owner = Under(position);
        claim.pressed = down;
    }

    /// Once a frame, on the first question, so that every layer hears the same answer all frame long.
    void Settle() {
        if (std::exchange(settledFrame, Time::FrameCount()) == Time::FrameCount()) return;
        // A button let go in this frame still belongs to its press, for the release itself.
        bool mouseDown = false;
        for (int button = 0; button < Input::mouseButtonCount; ++button)
            mouseDown |= Input::GetMouseButton(button) || Input::GetMouseButtonUp(button);
        Follow(PointerArbiter::mouse, Input::MousePosition(), mouseDown);

        std::erase_if(claims, [](const auto& claim) {
            return claim.first != PointerArbiter::mouse &&
                   std::ranges::none_of(Input::Touches(), [&](const Touch& touch) {
                       return touch.fingerId == claim.first && !touch.fromMouse;
                   });
        });
        for (const Touch& touch : Input::Touches()) {
            if (touch.fromMouse) continue;
            // A finger that has ended this frame keeps its owner for its last event.
            Follow(touch.fingerId, touch.position, true);
            if (touch.phase == TouchPhase::Began) claims[touch.fingerId].owner = Under(touch.position);
        }
    }
};

PerRun<Arbiter> arbiter;

}  // namespace

void PointerArbiter::SetGuiAreas(std::vector<Rect> areas) {
    arbiter->Settle();  // This frame's answers stand on the areas that were on the screen when it began.
    arbiter->guiAreas = std::move(areas);
}

PointerArbiter::Owner PointerArbiter::OwnerOf(int pointer) {
    arbiter->Settle();
    const auto found = arbiter->claims.find(pointer);
    return found == arbiter->claims.end() ? Owner::Widgets : found->second.owner;
}

}  // namespace zorb
