#pragma once

// The host's add-in interface: what the studio calls on an add-in it has created. The add-in
// library's entry point (addin_entry.h) gives the host an object with this interface.
//
// Every operation returns 0 (GetMessage an empty value). A failing step ends the operation with
// an exception (a platform::PlatformError with number and description, as the host reports
// failed calls); what was done before it stays done.

#include <any>
#include <cstdint>
#include <string_view>

#include "platform/host/variant.h"

namespace ve::platform {
class ProjectTree;
}

namespace ve::shell {

// Mouse buttons and shift bits of the node events.
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

class CZT4Extensibility {
 public:
  virtual ~CZT4Extensibility() = default;

  // The project the host has open and its project-tree object (required: a missing tree fails
  // the call). `vb_project_name` and `zt4_any` are not used.
  virtual std::int32_t Initialize(std::string_view zt4_project_name,
                                  std::string_view vb_project_name,
                                  platform::ProjectTree* zt4_add_in, const std::any& zt4_any) = 0;
  virtual std::int32_t StartupComplete() = 0;
  virtual std::int32_t Terminate() = 0;
  virtual std::int32_t Deactivate() = 0;

  // Events of the tree nodes, with the node's text, key and tag.
  virtual std::int32_t NodeClick(std::string_view text, std::string_view key,
                                 std::string_view tag) = 0;
  virtual std::int32_t NodeDblClick(std::string_view text, std::string_view key,
                                    std::string_view tag) = 0;
  virtual std::int32_t NodeExpand(std::string_view text, std::string_view key,
                                  std::string_view tag) = 0;
  virtual std::int32_t NodeMouseDown(std::string_view text, std::string_view key,
                                     std::string_view tag, std::int16_t button, std::int16_t shift,
                                     float x, float y) = 0;
  virtual std::int32_t NodeMouseMove(std::string_view text, std::string_view key,
                                     std::string_view tag, std::int16_t button, std::int16_t shift,
                                     float x, float y) = 0;
  virtual std::int32_t NodeMouseUp(std::string_view text, std::string_view key,
                                   std::string_view tag, std::int16_t button, std::int16_t shift,
                                   float x, float y) = 0;
  // The add-in may set key_code to 0 to swallow the key.
  virtual std::int32_t NodeKeyDown(std::string_view text, std::string_view key,
                                   std::string_view tag, std::int16_t& key_code,
                                   std::int16_t& shift) = 0;
  virtual std::int32_t NodeKeyPress(std::string_view text, std::string_view key,
                                    std::string_view tag, std::int16_t& key_ascii) = 0;
  virtual std::int32_t NodeKeyUp(std::string_view text, std::string_view key, std::string_view tag,
                                 std::int16_t& key_code, std::int16_t& shift) = 0;

  virtual platform::Variant GetMessage(std::string_view sender, std::string_view message,
                                       const platform::Variant& params) = 0;
};

}  // namespace ve::shell
