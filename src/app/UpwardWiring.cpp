#include "app/UpwardWiring.h"

#include "binding/CustomLuaBinder.h"
#include "core/UpwardCalls.h"

namespace zorb {

void ConnectUpwardCalls() {
    UpwardCalls& calls = Upward();
    calls.bind = &BindScriptState;
}

}  // namespace zorb
