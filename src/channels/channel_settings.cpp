#include "channels/channel_settings.h"

#include "channels/channel_name.h"

namespace ve::channels {

bool SplitVersion(std::string_view prog_id, std::string& name, std::string& version) {
  const std::size_t dot = prog_id.rfind('.');
  if (dot == std::string_view::npos || !IsNumericText(prog_id.substr(dot + 1))) {
    return false;
  }
  name = std::string(prog_id.substr(0, dot));
  version = std::string(prog_id.substr(dot + 1));
  return true;
}

OpcIdentifier SplitOpcIdentifier(std::string_view identifier) {
  OpcIdentifier parts;
  std::string_view rest = identifier;
  const std::size_t gt = identifier.find('>');
  if (gt != std::string_view::npos) {
    parts.has_computer = true;
    // ">" as the first character leaves no room for a computer name.
    if (gt > 1) {
      parts.computer = std::string(identifier.substr(1, gt - 1));
    }
    rest = identifier.substr(gt + 1);
  }
  parts.has_version = SplitVersion(rest, parts.name, parts.version);
  if (!parts.has_version) {
    parts.name = std::string(rest);
  }
  return parts;
}

std::string BuildOpcIdentifier(std::string_view computer, std::string_view name,
                               std::string_view version) {
  std::string identifier;
  if (!computer.empty()) {
    identifier += '<';
    identifier += computer;
    identifier += '>';
  }
  identifier += name;
  if (!version.empty()) {
    identifier += '.';
    identifier += version;
  }
  return identifier;
}

}  // namespace ve::channels
