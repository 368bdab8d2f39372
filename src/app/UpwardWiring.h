#pragma once

namespace zorb {

/// Fills in the calls that core makes of the floors above it, for this run. Call it once the Java bridge is
/// set.
void ConnectUpwardCalls();

}  // namespace zorb
