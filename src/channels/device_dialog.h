#pragma once

// The channel properties dialog FDevice: one channel's section Device<n> of the project
// settings store, with its slot, identifier (typed or picked with the device browser), comment
// and, for OPC server channels, the OPC parameters.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/form.h"

namespace ve::shell {
struct AddInContext;
class SettingsSession;
}  // namespace ve::shell

namespace ve::channels {

// Names of the dialog's controls.
namespace device_controls {
inline constexpr const char* kTabs = "tabChannel";
inline constexpr const char* kLabel = "lbl";  // indexed 0 to 4 and 6
inline constexpr const char* kSlot = "cboUniversal";
inline constexpr const char* kName = "txtName";
inline constexpr const char* kBrowse = "cmdBrowse";
inline constexpr const char* kVersion = "txtOPCServerVersion";
inline constexpr const char* kDescription = "txtDescription";
inline constexpr const char* kComputer = "txtComputerName";
inline constexpr const char* kComment = "txtComment";
inline constexpr const char* kAsyncRead = "chkAsyncRead";
inline constexpr const char* kCaptionLabel = "lblBeschriftung";  // indexed 0 to 3
inline constexpr const char* kScanTime = "txtAbtastzeit";
inline constexpr const char* kUnregisterUnused = "chkVariablenAbmelden";
inline constexpr const char* kReadFromHardware = "chkAusHardwareLesen";
inline constexpr const char* kStartTimeOut = "txtWarteZeit";
inline constexpr const char* kEnabled = "chkEnabled";
inline constexpr const char* kOk = "cmdOk";
inline constexpr const char* kCancel = "cmdCancel";
inline constexpr const char* kHelp = "cmdHelp";
}  // namespace device_controls

// The pages of tabChannel.
inline constexpr int kStandardPage = 0;
inline constexpr int kOpcPage = 1;

class FDevice final : public platform::Form {
 public:
  explicit FDevice(shell::AddInContext& ctx);

  // Shows the dialog modally for the channel of slot Universal (0: a new channel) of the kind
  // OPC (true: OPC server, false: ZT32 driver), with the settings store opened for
  // ProjectName. OK writes the section of the chosen slot and gives back that slot and, in
  // ProgID, the text of the name box; Cancel writes nothing and gives back 0.
  //
  // The section keeps every key, also those of other tools, unless the identifier changed;
  // an unchanged identifier is written back exactly as it was read. An existing channel given
  // another slot moves there with all its keys, and its former section is deleted; when a write
  // fails, the former section stays as it was and the error is raised.
  std::int16_t ShowConfig(std::string_view ProjectName, std::int16_t Universal, bool OPC,
                          std::string& ProgID);

 private:
  void Fill(const shell::SettingsSession& store);
  void Save(const shell::SettingsSession& store);
  std::string IdentifierOfBoxes() const;
  void WriteSection(const shell::SettingsSession& store, const std::string& section,
                    const std::string& identifier);
  void UpdateOk();
  void UpdateScanTime();
  void Browse();
  void BrowseOpcServer();
  void BrowseDriver();
  void KeyDown(int& key, int shift);

  shell::AddInContext& ctx_;
  // The state of one ShowConfig.
  bool ok_ = false;
  std::int16_t universal_ = 0;
  bool opc_ = false;
  // The identifier as read (ProgID, else ProgID_Inactive) and the computer, name and version
  // boxes as they showed it.
  std::string stored_identifier_;
  std::string shown_computer_;
  std::string shown_name_;
  std::string shown_version_;
};

// ShowConfig on a new instance of the dialog, released afterwards.
std::int16_t ShowChannelProperties(shell::AddInContext& ctx, std::string_view project_name,
                                   std::int16_t universal, bool opc, std::string& prog_id);

}  // namespace ve::channels
