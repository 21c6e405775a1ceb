#include "net/state_owners.h"

#include "net/file_transfer.h"
#include "net/modClientTCP.h"

namespace net {

namespace {

constexpr core::StateOwner Owners[] = {
    // The clear also drops the connection; IsConnected() then answers false.
    core::clearedBy<connection>("net::connection", &clearConnectionState),
    {"the step sound's timing", &resetStepSound, nullptr, "seen by the next step, which sounds at once after the clear",
     "stepSound"},
    // The clear also closes the transfer socket and stops the pause timer.
    core::clearedBy<fileTransfer>("net::fileTransfer", &clearFileTransferState),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace net
