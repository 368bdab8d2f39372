#pragma once

#include <functional>

#include "engine/base/Type.h"

namespace zorb {

class JavaObject;

/// One call into Java, by class and member name. Byte arrays travel as texts, other arrays as lists.
struct JavaCall {
    enum class Kind { Static, Instance, Construct, GetField, SetField };

    Kind kind;
    std::string className;
    std::string member;  ///< Empty for a constructor.
    Ref<JavaObject> target;
    Value::List arguments;
};

/// What stands behind the Java calls: a phone's virtual machine, or the desktop device.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual Ref<JavaObject> CurrentActivity() = 0;

    /// A Java exception, or a member that does not exist, is an Error.
    virtual Value Invoke(const JavaCall& call) = 0;

    /// The phone's shared storage, where the gallery's pictures are.
    virtual std::string SharedStoragePath() { return "/sdcard"; }
};

/// Main thread only. Every call throws when there is no bridge.
namespace Java {

/// For this run.
void SetBridge(std::unique_ptr<JavaBridge> bridge);
Value Invoke(const JavaCall& call);
Ref<JavaObject> CurrentActivity();
std::string SharedStoragePath();

// The system's own query and request of a run-time permission.
bool HasPermission(const std::string& permission);
void RequestPermission(const std::string& permission);

}  // namespace Java

/// A handle on a Java object, released with its last reference.
class JavaObject : public Object {
public:
    /// Whatever the bridge needs to know the object by.
    Value state;

    explicit JavaObject(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }

    template <class Result = Value>
    Result Call(std::string method, Value::List arguments = {}) {
        return FromValue<Result>(Invoke(JavaCall::Kind::Instance, std::move(method), std::move(arguments)));
    }

    Value GetField(std::string name) { return Invoke(JavaCall::Kind::GetField, std::move(name), {}); }
    void SetField(std::string name, Value value) {
        Invoke(JavaCall::Kind::SetField, std::move(name), {std::move(value)});
    }

private:
    Value Invoke(JavaCall::Kind kind, std::string member, Value::List arguments);

    std::string className_;
};

/// A function of ours that Java may run, on a thread of its choosing.
class JavaRunnable final : public JavaObject {
public:
    const std::function<void()> run;

    explicit JavaRunnable(std::function<void()> run)
        : JavaObject("java.lang.Runnable"), run(std::move(run)) {}
};

/// The static methods and the constructors of a Java class.
class JavaClass {
public:
    explicit JavaClass(std::string_view name) : name_(name) {}

    template <class Result = Value>
    Result Call(std::string method, Value::List arguments = {}) const {
        return FromValue<Result>(
            Java::Invoke({JavaCall::Kind::Static, name_, std::move(method), nullptr, std::move(arguments)}));
    }

    Ref<JavaObject> Construct(Value::List arguments) const;

private:
    std::string name_;
};

}  // namespace zorb
