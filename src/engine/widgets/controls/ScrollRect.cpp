/*
 * Moves the content by its anchored position, driven by drags, the wheel, scrollbars and its own
 * velocity. The handlers shift the content at once; OnLateFrame then coasts if no drag is on,
 * compares the position with the last frame's, updates the scrollbars and raises the event.
 * Overshoot is the shared rule for the content's ends: drags, the wheel and Coast add its result
 * to their shift to stay within them. ContentBounds and Overshoot need content to be set, which
 * their callers check.
 */
#include "engine/widgets/controls/ScrollRect.h"

#include "engine/scene/Time.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "engine/widgets/layout/Layout.h"

namespace zorb {
namespace {

/// Units per second below which the content stops.
constexpr float restingSpeed = 1;

/// Seconds over which the speed of a drag is averaged.
constexpr float speedMemory = 0.06f;

/// How far content that is pulled `pull` past its end follows: half as far at first, and never out of view.
float Stretched(float pull, float viewLength) {
    // With a view of 100, a pull of 100 gives 33.3, and no pull reaches 100. The test for 0 avoids
    // dividing 0 by 0 in a view without length.
    return pull == 0 ? 0 : pull * viewLength / (2 * viewLength + std::abs(pull));
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("wheelStep", &ScrollRect::wheelStep)
        .Property("horizontalScrollbar", &ScrollRect::HorizontalScrollbar,
                  &ScrollRect::SetHorizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::VerticalScrollbar, &ScrollRect::SetVerticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) return {};
    const Rect view = View().GetRect(), bounds = ContentBounds();
    const Vector2 hidden = bounds.Size() - view.Size(), passed = view.Min() - bounds.Min();
    // Content 300 long in a view of 100 hides 200; if 50 of that lies before the view's start, the
    // position is 0.25. Content that fits gives 0, and stretched content can give values outside 0
    // to 1.
    return {hidden.x > 0.001f ? passed.x / hidden.x : 0, hidden.y > 0.001f ? passed.y / hidden.y : 0};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::OnLateFrame() {
    if (!content) return;
    // Sizes must be current before the ends and the scrollbars are worked out from them.
    Layout::RebuildDirty();
    const float seconds = std::min(Time::UnscaledDeltaTime(), Time::maximumDeltaTime);
    if (seconds > 0 && !dragging_) Coast(seconds);

    const Vector2 position = content->AnchoredPosition();
    const Vector2 moved = position - std::exchange(lastPosition_, position).value_or(position);
    // Gathers the speed with which the content coasts once the drag ends. A frame of 0.015 seconds
    // moves the average a quarter of the way to the newest speed.
    if (seconds > 0 && dragging_ && inertia)
        velocity = Lerp(velocity, moved / seconds, seconds / speedMemory);
    UpdateScrollbars();
    if (moved != Vector2(0)) onValueChanged->Raise(NormalizedPosition());
}

void ScrollRect::OnDisabled() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) return;
    const auto point = RectTransformUtility::ScreenToLocalPoint(View(), event.position, event.pressCamera);
    dragging_ = point.has_value();
    pointerAtStart_ = point.value_or(Vector2());
    contentAtStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    // A view that is enabled in the middle of a drag takes it up from there.
    if (!dragging_) return OnBeginDrag(event);
    const auto point = RectTransformUtility::ScreenToLocalPoint(View(), event.position, event.pressCamera);
    if (!point || !content) return;

    // Worked out from where the drag began, not from the last event, so the content returns to its
    // place when the pointer does, even after it was held back at an end.
    Vector2 shift = contentAtStart_ + *point - pointerAtStart_ - content->AnchoredPosition();
    const Vector2 overshoot = Overshoot(shift), view = View().GetRect().Size();
    shift += overshoot;
    if (movementType == MovementType::Elastic) {
        shift -= Vector2(Stretched(overshoot.x, view.x), Stretched(overshoot.y, view.y));
    }
    MoveContent(shift);
}

void ScrollRect::OnWheel(PointerEvent& event) {
    if (!content) return;
    // A view that scrolls only sideways lets the ordinary vertical wheel move it too.
    const Vector2 notches =
        vertical ? -event.scrollDelta : Vector2(event.scrollDelta.y - event.scrollDelta.x, 0);
    MoveContent(notches * wheelStep + Overshoot(notches * wheelStep));
    StopMovement();
}

Rect ScrollRect::ContentBounds() const {
    const Rect bounds = content->BoundsIn(View().WorldToLocal());
    // Content 60 high in a view of 100 lacks 40; with its pivot at the top all of it is added
    // below, so the content rests at the top and counts as having nothing to scroll.
    const Vector2 lacking = glm::max(View().GetRect().Size() - bounds.Size(), Vector2(0));
    return Rect::FromCorners(bounds.Min() - lacking * content->Pivot(),
                             bounds.Max() + lacking * (1.0f - content->Pivot()));
}

Vector2 ScrollRect::Overshoot(const Vector2& shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect view = View().GetRect(), bounds = ContentBounds();
    // Long content is placed with little precision; what is lost there must not look like an overshoot.
    const Vector2 noise = 0.001f + glm::abs(content->AnchoredPosition()) * 1e-6f;
    // The bounds are never smaller than the view, so at most one of the two terms differs from 0
    // on an axis. With a view from 0 to 100 and content from -150 to 50, the result is 50 upwards.
    const Vector2 back = glm::min(view.Min() - bounds.Min() - shift, Vector2(0)) +
                         glm::max(view.Max() - bounds.Max() - shift, Vector2(0));
    return back * glm::step(noise, glm::abs(back)) * Axes();
}

void ScrollRect::MoveContent(const Vector2& shift) {
    content->SetAnchoredPosition(content->AnchoredPosition() + shift * Axes());
}

void ScrollRect::Coast(float seconds) {
    const Vector2 overshoot = Overshoot();
    if (!IsFinite(velocity)) StopMovement();
    if (overshoot == Vector2(0) && velocity == Vector2(0)) return;

    Vector2 shift;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && overshoot[axis] != 0) {
            shift[axis] = SmoothDamp(0, overshoot[axis], speed, elasticity, seconds);
            // Springing back only approaches the end, so the last 0.05 units are taken in one step
            // to let the content come to rest.
            if (std::abs(overshoot[axis] - shift[axis]) > 0.05f) continue;
            shift[axis] = overshoot[axis];
            speed = 0;
        } else {
            // The power makes the slowing independent of the frame rate: at 0.135 a second, half a
            // second leaves about 0.37 of the speed.
            speed *= inertia ? std::pow(Clamp01(decelerationRate), seconds) * Axes()[axis] : 0;
            if (std::abs(speed) < restingSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movementType == MovementType::Clamped) {
        // Trims the step to the end it would pass and stops the speed on that axis alone.
        const Vector2 back = Overshoot(shift);
        shift += back;
        velocity *= Vector2(glm::equal(back, Vector2(0)));
    }
    MoveContent(shift);
}

void ScrollRect::ScrollTo(int axis, float position) {
    if (!content) return;
    Layout::RebuildDirty();
    const Rect view = View().GetRect(), bounds = ContentBounds();
    Vector2 anchored = content->AnchoredPosition();
    // The reverse of NormalizedPosition: for 0.25 with 200 hidden, the content's start goes 50
    // before the view's.
    anchored[axis] += (view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min())[axis];
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollRect::Attach(int axis, const Ref<Scrollbar>& scrollbar) {
    if (scrollbars_[axis]) scrollbars_[axis]->moved.Remove(*this);
    scrollbars_[axis] = scrollbar;
    if (scrollbar) scrollbar->moved.Add(*this, [this, axis](float position) { ScrollTo(axis, position); });
}

void ScrollRect::UpdateScrollbars() {
    for (const int axis : {0, 1}) {
        if (!scrollbars_[axis]) continue;
        scrollbars_[axis]->SetSize(View().GetRect().Size()[axis] / ContentBounds().Size()[axis]);
        // Set silently, as a notification would come back through ScrollTo and stop the coasting.
        scrollbars_[axis]->SetValueSilently(NormalizedPosition()[axis]);
    }
}

}  // namespace zorb
