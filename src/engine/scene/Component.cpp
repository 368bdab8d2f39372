#include "engine/scene/Component.h"

#include "engine/scene/Listeners.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

/// Asks the processor for the first lines of a component, where its class's own fields begin, ahead of its
/// callback. A pass over a thousand components that each do a little waits mostly on memory; a fetch that
/// starts while the one before is still running is mostly done when it is needed. Only timing changes.
void Prefetch(const Component& component) {
    constexpr uintptr_t line = 64, lines = 6;
    const uintptr_t start = reinterpret_cast<uintptr_t>(&component);
    for (uintptr_t at = start; at < start + lines * line; at += line)
        __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace

/// The components that listen to one callback, in the order they began to. Safe to change during a pass.
class CallbackList {
public:
    static CallbackList& Of(Callback callback) {
        static PerRun<std::array<CallbackList, Component::callbackCount>> lists;
        CallbackList& list = (*lists)[static_cast<size_t>(callback)];
        list.callback_ = callback;
        return list;
    }

    void SetListening(Component& component, bool listening) {
        uint32_t& place = PlaceOf(component);
        if (listening == (place != 0)) return;
        if (listening) {
            if (gaps_ > listeners_.size() / 2) CloseGaps();
            listeners_.push_back(&component);
            place = listeners_.size();
        } else {
            listeners_[std::exchange(place, 0) - 1] = nullptr;
            ++gaps_;
        }
    }

    bool HasListeners() const { return listeners_.size() > gaps_; }

    /// Those that join during the pass wait for the next one, unless they are to start.
    void Pass() {
        if (gaps_ > 0) CloseGaps();
        const bool everyone = callback_ > Callback::FixedStep || Application::IsPlaying();
        const size_t end = listeners_.size() + (callback_ == Callback::Started ? maxChainedStarts : 0);
        ++passes_;
        for (size_t i = 0; i < end && i < listeners_.size(); ++i) {
            // A listener that destroys itself is only freed at the end of the frame.
            Component* listener = listeners_[i];
            if (i + 1 < listeners_.size() && listeners_[i + 1]) Prefetch(*listeners_[i + 1]);
            if (listener && (everyone || listener->GetType().FindAttribute("runsWhenNotPlaying"))) {
                Guarded([&] { listener->Receive(callback_); });
            }
        }
        --passes_;
    }

private:
    /// Bounds a frame in which every start adds another component.
    static constexpr size_t maxChainedStarts = 10'000;

    uint32_t& PlaceOf(Component& component) const {
        return component.places_[static_cast<size_t>(callback_)];
    }

    void CloseGaps() {
        if (passes_ > 0) return;
        std::erase(listeners_, nullptr);
        for (size_t i = 0; i < listeners_.size(); ++i) PlaceOf(*listeners_[i]) = i + 1;
        gaps_ = 0;
    }

    Callback callback_{};
    std::vector<Component*> listeners_;
    size_t gaps_ = 0;
    int passes_ = 0;
};

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

SceneObject& Component::GetSceneObject() const {
    return *object_;
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

const std::string& Component::Name() const {
    return object_ ? object_->Name() : EngineObject::Name();
}

void Component::SetName(std::string name) {
    object_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) Refresh();
}

TaskHandle Component::StartTask(Task task) {
    if (IsDying() || !object_ || !object_->ActiveInHierarchy()) {
        throw Error(ErrorKind::InvalidOperation, "a task cannot start on the inactive object \"{}\"", Name());
    }
    return {std::move(task), *this};
}

void Component::StopAllTasks() {
    for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

void Component::Dispatch(Callback callback) {
    CallbackList::Of(callback).Pass();
}

bool HasListeners(Callback callback) {
    return CallbackList::Of(callback).HasListeners();
}

void Component::StartPending() {
    Dispatch(Callback::Started);
}

void Component::Dispose() {
    if (!object_) return EngineObject::Dispose();
    const Ref<SceneObject> object = object_;
    if (this == &object->GetTransform()) {
        throw Error(ErrorKind::InvalidOperation, "a transform cannot be destroyed; destroy its object");
    }
    Retire();
    if (object)
        std::erase_if(object->components_, [this](const auto& other) { return other.Identity() == this; });
    if (!IsDestroyed()) Bury();
}

void Component::Refresh() {
    const auto isActive = [this] { return !IsDying() && object_ && object_->ActiveInHierarchy(); };
    if (creating_) return;
    if (!created_ && isActive()) {
        created_ = creating_ = true;
        Guarded([this] { OnCreated(); });
        creating_ = false;
    }
    if (!isActive()) StopAllTasks();

    if (running_ == (enabled_ && isActive())) return;
    running_ = !running_;
    UpdateListening();
    Guarded([this] { running_ ? OnEnabled() : OnDisabled(); });
}

void Component::UpdateListening() {
    const unsigned overridden = GetType().Callbacks();
    if (overridden == 0) return;
    for (size_t i = 0; i < callbackCount; ++i) {
        const auto callback = static_cast<Callback>(i);
        const bool ready = started_ || callback >= Callback::Pause;
        const bool wanted = callback == Callback::Started ? !started_ : ready && (overridden >> i & 1);
        CallbackList::Of(callback).SetListening(*this, running_ && wanted);
    }
}

void Component::Receive(Callback callback) {
    switch (callback) {
        case Callback::Started:
            started_ = true;
            UpdateListening();
            return OnStarted();
        case Callback::Frame: return OnFrame();
        case Callback::LateFrame: return OnLateFrame();
        case Callback::FixedStep: return OnFixedStep();
        case Callback::GUI: return OnGUI();
        case Callback::Pause: return OnPause(Application::IsPaused());
        case Callback::Focus: return OnFocus(Application::IsFocused());
        case Callback::Quit: return OnQuit();
    }
}

void Component::Retire() {
    if (std::exchange(dying_, true)) return;
    Refresh();
    StopAllTasks();
    if (created_) Guarded([this] { OnDestroyed(); });
}

}  // namespace zorb
