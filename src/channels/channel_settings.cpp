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

ComputerPrefix SplitComputerPrefix(std::string_view identifier) {
  const std::size_t gt = identifier.find('>');
  if (gt == std::string_view::npos) {
    return {false, {}, identifier};
  }
  // ">" as the first character leaves no room for a computer name.
  const std::string_view computer = gt > 1 ? identifier.substr(1, gt - 1) : std::string_view();
  return {true, computer, identifier.substr(gt + 1)};
}

OpcIdentifier SplitOpcIdentifier(std::string_view identifier) {
  const ComputerPrefix prefix = SplitComputerPrefix(identifier);
  OpcIdentifier parts;
  parts.has_computer = prefix.found;
  parts.computer = std::string(prefix.computer);
  parts.has_version = SplitVersion(prefix.rest, parts.name, parts.version);
  if (!parts.has_version) {
    parts.name = std::string(prefix.rest);
  }
  return parts;
}

std::string BuildOpcIdentifier(std::string_view computer, std::string_view name,
                               std::string_view version) {
  std::string identifier;
  // A name holding ">" gets the prefix even without a computer, or its text before the ">"
  // would read back as the computer.
  if (!computer.empty() || name.find('>') != std::string_view::npos) {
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
