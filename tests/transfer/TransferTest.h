#pragma once

#include <signal.h>
#include <sys/resource.h>

#include "binding/BindingTest.h"
#include "engine/net/HttpTransfer.h"
#include "support/IdleHost.h"

namespace zorb {

/// Stands in for a full disk while it lives: writes that would make a file longer than the limit fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit tight = old_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

/// Lua against the whole registry, with a start-up host for the services' tasks, stepping frames as the
/// network delivers.
class TransferTest : public BindingTest {
public:
    Ref<Client_Main> host = SpawnIdleHost();

    ~TransferTest() override { Network::SetCertificateAuthorities(""); }

    /// Steps a frame whenever the network has delivered something, or a short while has passed.
    bool StepWithNetwork(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            Network::WaitForActivity(20);
            Step();
        }
        return done();
    }

    bool StepUntilLua(const std::string& condition, int maxFrames = 2000) {
        return StepWithNetwork([&] { return Eval<bool>(condition); }, maxFrames);
    }
};

}  // namespace zorb
