#pragma once

// Handing a channel to its own configuration tool: a driver channel to the driver's
// configuration program, an OPC server channel to the configurator object that the device
// browser names for the server. The channel commands call these for the channel node's kind.

namespace ve::shell {
struct AddInContext;
}  // namespace ve::shell

namespace ve::channels {

// Starts the configuration program of the driver of channel n (1 to 5) with the project name
// and the channel's section name, and returns once the program has ended; the host's window
// messages are handled meanwhile. A switched-off or empty channel does nothing; a program that
// cannot be started is reported with message 755.
void ConfigureDriverChannel(shell::AddInContext& ctx, int n);

// Shows the configurator of the OPC server of channel n (1 to 5), as the device browser names
// it; message 2514 when the server has none, 2515 when it cannot be created.
void ConfigureOPCChannel(shell::AddInContext& ctx, int n);

}  // namespace ve::channels
