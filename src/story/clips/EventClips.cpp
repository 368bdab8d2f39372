/*
 * Turns the passing of a clip's start into a single action: a message, a log line or a pause.
 * OneShotClip holds the shared gate and its subclasses supply Fire, while RaiseRavelEvent applies
 * the same gate itself because it also acts when time runs back.
 */
#include "story/clips/EventClips.h"

#include "story/Cutscene.h"

namespace zorb::StoryEditor {

void OneShotClip::OnEnter() {
    if (!IsReSampleFrame()) Fire();
}

void SendMessage::Describe(Type<SendMessage>& type) {
    type.Attribute("Menu", "Events").Field("message", &SendMessage::message);
}

// Argument is virtual, so the WithValue forms send their value through this same path; the plain
// form sends an empty Value.
void SendMessage::Fire() {
    if (const Ref<SceneObject> target = actor()) target->SendMessage(message, Argument());
}

void SendGlobalMessage::Describe(Type<SendGlobalMessage>& type) {
    type.Attribute("Menu", "Events").Field("message", &SendGlobalMessage::message);
}

void SendGlobalMessage::Fire() {
    if (IDirector* director = root()) director->SendGlobalMessage(message, Argument());
}

void RaiseRavelEvent::Describe(Type<RaiseRavelEvent>& type) {
    type.Attribute("Menu", "Events")
        .Field("target", &RaiseRavelEvent::target)
        .Field("forwardMessage", &RaiseRavelEvent::forwardMessage)
        .Field("backwardMessage", &RaiseRavelEvent::backwardMessage);
}

// An empty message means no call for that direction. Without a target the message goes to the
// director's context.
void RaiseRavelEvent::Raise(const std::string& message) const {
    if (message.empty() || IsReSampleFrame()) return;
    if (target) {
        target->SendMessage(message);
    } else if (const IDirector* director = root()) {
        director->context().SendMessage(message);
    }
}

void RaiseRavelEvent::OnEnter() {
    Raise(forwardMessage);
}

void RaiseRavelEvent::OnReverse() {
    Raise(backwardMessage);
}

void DebugLog::Describe(Type<DebugLog>& type) {
    type.Attribute("Menu", "Utility").Field("log", &DebugLog::log);
}

void DebugLog::Fire() {
    Log::Info("{}", log);
}

void PauseCutscene::Describe(Type<PauseCutscene>& type) {
    type.Attribute("Menu", "Utility");
}

void PauseCutscene::Fire() {
    // Scrubbing a stopped cutscene over the clip must not leave it paused for its next play.
    IDirector* director = root();
    // The cast is null for a director that is not a Cutscene; such a director is paused without
    // the isActive test.
    const auto* cutscene = dynamic_cast<const Cutscene*>(director);
    if (director && (!cutscene || cutscene->isActive)) director->Pause();
}

}  // namespace zorb::StoryEditor
