#include "transfer/TransferTypes.h"

#include "transfer/VeskVoiceEngine.h"

namespace zorb {

void RegisterTransferTypes() {
    RegisterTypes<VeskVoiceEngine>();
}

}  // namespace zorb
