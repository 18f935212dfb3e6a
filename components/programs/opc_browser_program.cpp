// Stand-in of the studio's OPC item browser program: started with one argument "/u<n>=<ProgID>"
// per OPC channel, it "chooses" items of each server and leaves their definitions, as direct
// digital variables of that channel's interface, as text for the clipboard.
//
// A program of its own cannot reach the add-in's clipboard, so the text goes to the file that
// VE_OPC_BROWSER_CLIPBOARD names (replaced as a whole), or to the standard output when it is
// not set; the add-in names that file and puts its text on the clipboard once the program ends.
// VE_OPC_BROWSER_ITEMS gives the number of items chosen per server (default 1); 0 stands for a user
// who closes the browser without choosing, and then nothing is left. Arguments of any other form
// are refused with exit code 2, before anything is written.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Server {
  int channel = 0;
  std::string progId;
};

bool ParseArgument(std::string_view argument, Server& server) {
  if (argument.size() < 5 || argument.substr(0, 2) != "/u")
    return false;
  const char digit = argument[2];
  if (digit < '1' || digit > '5' || argument[3] != '=')
    return false;
  server.channel = digit - '0';
  server.progId = std::string(argument.substr(4));
  return true;
}

// A text that fits a quoted definition field: no double quote, no "#", no line break, at most
// `width` characters.
std::string QuotedFieldText(std::string_view text, std::size_t width) {
  std::string out;
  for (const char c : text) {
    if (out.size() == width)
      break;
    out += (c == '"' || c == '#' || c == '\r' || c == '\n') ? '_' : c;
  }
  return out;
}

// The interface code of universal channel n.
int InterfaceCode(int channel) {
  return channel + 2;
}

int ItemsPerServer() {
  const char* items = std::getenv("VE_OPC_BROWSER_ITEMS");
  if (items == nullptr)
    return 1;
  const int count = std::atoi(items);
  return count < 0 ? 0 : (count > 100 ? 100 : count);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Server> servers;
  for (int i = 1; i < argc; ++i) {
    Server server;
    if (!ParseArgument(argv[i], server)) {
      std::cerr << "ZTOPCBrowser: unknown argument: " << argv[i] << '\n';
      return 2;
    }
    servers.push_back(server);
  }

  const int items = ItemsPerServer();
  std::string text;
  for (const Server& server : servers) {
    for (int item = 1; item <= items; ++item) {
      const std::string name =
          "OPC_U" + std::to_string(server.channel) + "_Item" + std::to_string(item);
      const std::string address =
          QuotedFieldText(server.progId + ".Item" + std::to_string(item), 98);
      text += "$E0 " + name + " \"" + QuotedFieldText(server.progId, 28) + "\" " +
              std::to_string(InterfaceCode(server.channel)) + " \"" + address + "\" 0 0 2 1#\r\n";
    }
  }
  if (text.empty())
    return 0;

  if (const char* clipboard = std::getenv("VE_OPC_BROWSER_CLIPBOARD")) {
    std::ofstream out(clipboard, std::ios::binary | std::ios::trunc);
    out << text;
    return out ? 0 : 1;
  }
  std::cout << text;
  return std::cout ? 0 : 1;
}
