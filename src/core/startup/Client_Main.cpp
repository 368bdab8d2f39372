#include "core/startup/Client_Main.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

PerRun<Ref<Client_Main>> instance;

}  // namespace

Ref<Client_Main> Client_Main::Instance() {
    return *instance;
}

void Client_Main::OnCreated() {
    *instance = this;
}

}  // namespace zorb
