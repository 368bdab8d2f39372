#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// The start-up host. It runs the tasks of services that have no component of their own.
class Client_Main : public Component {
public:
    /// The host created last; none before that and during a full restart.
    static Ref<Client_Main> Instance();

private:
    void OnCreated() override;
};

}  // namespace zorb
