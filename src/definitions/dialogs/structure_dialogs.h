#pragma once

#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// The dialogs of the structure group: a block of process data that an interface exchanges with
// a device. The standard structure T0 (FDOTrbStandard) has an address, a size, an access mode
// and a scan cycle; the screen structure T2 (FDOTrbBild) adds a screen name; the scan structure
// T4 (FDOTrbAbtast) has a trigger in place of the scan cycle; the recipe structure T1
// (FDOTrbRezept) a copy structure in place of access mode and scan cycle; the multiplex
// structure T5 (FDOTrbMultiplex) a data source and sixteen addresses on the pages of a tabbed
// control, and a trigger.
DialogSpec StandardStructureDialog();
DialogSpec ScreenStructureDialog();
DialogSpec ScanStructureDialog();
DialogSpec RecipeStructureDialog();
DialogSpec MultiplexStructureDialog();

// The tabbed control of the multiplex structure and the number of addresses on it.
inline constexpr const char* kAddressTabs = "tabAdresse";
inline constexpr int kMultiplexAddresses = 16;

}  // namespace ve::definitions::dialogs
