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
    static constexpr std::string_view formName = "SendMessage";

    std::string message = "Message";

    static void Describe(Type<SendMessage>& type);

protected:
    void Fire() override;
    virtual Value Argument() const { return {}; }
};

/// Sends a message to every actor of the cutscene, to its own object and to the director camera.
class SendGlobalMessage : public OneShotClip {
public:
    static constexpr std::string_view formName = "SendGlobalMessage";

    std::string message = "Message";

    static void Describe(Type<SendGlobalMessage>& type);

    bool isValid() const override { return true; }

protected:
    void Fire() override;
    virtual Value Argument() const { return {}; }
};

/// A message clip's form that carries a value of type T, named after its base and the value's kind, as
/// "SendMessageFloat".
template <class Base, class T>
class WithValue final : public Base {
public:
    T value{};

    static void Describe(Type<WithValue>& type) {
        static const std::string name = fmt::format("{}{}", Base::formName, MessageValue<T>::suffix);
        type.Named(name).Field("value", &WithValue::value);
    }

protected:
    Value Argument() const override { return ToValue(value); }
};

template <class T>
using SendMessageOf = WithValue<SendMessage, T>;
template <class T>
using SendGlobalMessageOf = WithValue<SendGlobalMessage, T>;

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
