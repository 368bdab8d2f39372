#pragma once

#include "story/clips/ClipBases.h"

// The clips of the "Events" and "Utility" categories. Each acts once, when time passes its start going
// forward, and never on a preview's re-sampling.

namespace zorb::StoryEditor {

/// The value kinds that message clips can carry, with the class names of their forms.
template <class T>
struct MessageValue;

template <>
struct MessageValue<bool> {
    static constexpr std::string_view suffix = "Boolean";
};
template <>
struct MessageValue<float> {
    static constexpr std::string_view suffix = "Float";
};
template <>
struct MessageValue<int> {
    static constexpr std::string_view suffix = "Integer";
};
template <>
struct MessageValue<Ref<EngineObject>> {
    static constexpr std::string_view suffix = "Object";
};
template <>
struct MessageValue<std::string> {
    static constexpr std::string_view suffix = "String";
};

/// A clip that acts once as time passes its start.
class OneShotClip : public ActorActionClip {
protected:
    OneShotClip() = default;

    void OnEnter() override;
    virtual void Fire() = 0;
};

/// Calls the described method `message` on the components of the actor.
class SendMessage : public OneShotClip {
public:
    std::string message = "Message";

    static void Describe(Type<SendMessage>& type);

protected:
    void Fire() override;
    virtual Value Argument() const { return {}; }
};

/// Sends the message with a value of type T.
template <class T>
class SendMessageOf final : public SendMessage {
public:
    T value{};

    static void Describe(Type<SendMessageOf>& type) {
        static const std::string name = "SendMessage" + std::string(MessageValue<T>::suffix);
        type.Named(name).Field("value", &SendMessageOf::value);
    }

protected:
    Value Argument() const override { return ToValue(value); }
};

/// Sends a message to every actor of the cutscene, to its own object and to the director camera.
class SendGlobalMessage : public OneShotClip {
public:
    std::string message = "Message";

    static void Describe(Type<SendGlobalMessage>& type);

    bool isValid() const override { return true; }

protected:
    void Fire() override;
    virtual Value Argument() const { return {}; }
};

template <class T>
class SendGlobalMessageOf final : public SendGlobalMessage {
public:
    T value{};

    static void Describe(Type<SendGlobalMessageOf>& type) {
        static const std::string name = "SendGlobalMessage" + std::string(MessageValue<T>::suffix);
        type.Named(name).Field("value", &SendGlobalMessageOf::value);
    }

protected:
    Value Argument() const override { return ToValue(value); }
};

/// Calls one method of the target (the cutscene's own object when none is set) when time passes the clip's
/// start going forward, and another when it runs back over it.
class RaiseRavelEvent : public DirectorActionClip {
public:
    Ref<SceneObject> target;
    std::string forwardMessage;
    std::string backwardMessage;

    static void Describe(Type<RaiseRavelEvent>& type);

protected:
    void OnEnter() override;
    void OnReverse() override;

private:
    void Raise(const std::string& message) const;
};

/// Logs its text.
class DebugLog : public OneShotClip {
public:
    std::string log = "Hello World";

    static void Describe(Type<DebugLog>& type);

    bool isValid() const override { return true; }

protected:
    void Fire() override;
};

/// Pauses the cutscene; something else must resume it.
class PauseCutscene : public OneShotClip {
public:
    static void Describe(Type<PauseCutscene>& type);

    bool isValid() const override { return true; }

protected:
    void Fire() override;
};

}  // namespace zorb::StoryEditor
