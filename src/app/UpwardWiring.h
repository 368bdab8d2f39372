#pragma once

namespace zorb {

/// Fills in the calls that core makes of the floors above it, for this run.
void ConnectUpwardCalls();

}  // namespace zorb
