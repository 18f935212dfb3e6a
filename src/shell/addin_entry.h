#pragma once

// The entry point of the add-in library: the host loads the library, looks up
// VeCreateConnect and creates the add-in's Connect object through it (our stand-in for the COM
// class factory). The desktop program and the headless test host use the same function.

#include "shell/addin_services.h"
#include "shell/extensibility.h"

// The interface version this library implements; a host refuses a library of another one.
inline constexpr int kVeAddInInterfaceVersion = 1;
inline constexpr const char* kVeCreateConnectSymbol = "VeCreateConnect";
inline constexpr const char* kVeInterfaceVersionSymbol = "VeAddInInterfaceVersion";

extern "C" {

int VeAddInInterfaceVersion(void);

// Creates Connect with the host's services (runtime required; empty factories take the Linux
// components). The host owns the result and deletes it after Terminate. The creation runs the
// add-in's start-up reads; when one of them fails it throws, and no add-in is created.
ve::shell::CZT4Extensibility* VeCreateConnect(const ve::shell::AddInServices* services);

}  // extern "C"

using VeAddInInterfaceVersionFunction = int (*)();
using VeCreateConnectFunction = ve::shell::CZT4Extensibility* (*)(const ve::shell::AddInServices*);
