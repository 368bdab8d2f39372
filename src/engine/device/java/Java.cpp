#include "engine/device/java/Java.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

constexpr int permissionGranted = 0;

PerRun<std::unique_ptr<JavaBridge>> installed;

JavaBridge& Bridge() {
    if (!*installed) throw Error(ErrorKind::NotSupported, "there is no Java bridge on this platform");
    return **installed;
}

}  // namespace

void Java::SetBridge(std::unique_ptr<JavaBridge> bridge) {
    *installed = std::move(bridge);
}

Value Java::Invoke(const JavaCall& call) {
    return Bridge().Invoke(call);
}

Ref<JavaObject> Java::CurrentActivity() {
    return Bridge().CurrentActivity();
}

std::string Java::SharedStoragePath() {
    return Bridge().SharedStoragePath();
}

bool Java::HasPermission(const std::string& permission) {
    return CurrentActivity()->Call<int>("checkSelfPermission", {permission}) == permissionGranted;
}

void Java::RequestPermission(const std::string& permission) {
    CurrentActivity()->Call("requestPermissions", {Value::List{permission}, 0});
}

Value JavaObject::Invoke(JavaCall::Kind kind, std::string member, Value::List arguments) {
    return Java::Invoke({kind, className_, std::move(member), this, std::move(arguments)});
}

Ref<JavaObject> JavaClass::Construct(Value::List arguments) const {
    return FromValue<Ref<JavaObject>>(
        Java::Invoke({JavaCall::Kind::Construct, name_, "", nullptr, std::move(arguments)}));
}

}  // namespace zorb
