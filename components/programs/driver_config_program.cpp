// Stand-in of a driver's configuration program: started with the project name and the channel
// section, it records how it was started and ends.
//
// With VE_DRIVER_CONFIG_JOURNAL set it appends to that file one line per argument ("arg " and
// the argument, argv[0] first) and one line "fd " and the number for every open descriptor
// above the standard streams. VE_DRIVER_CONFIG_EXIT gives the exit code (default 0).

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<int> OpenDescriptorsAboveStandardStreams() {
  std::vector<int> found;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) {
    return found;
  }
  const int own = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    const int descriptor = std::stoi(name);
    if (descriptor > 2 && descriptor != own) {
      found.push_back(descriptor);
    }
  }
  closedir(folder);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> descriptors = OpenDescriptorsAboveStandardStreams();
  if (const char* journal = std::getenv("VE_DRIVER_CONFIG_JOURNAL")) {
    std::ofstream out(journal, std::ios::app);
    for (int i = 0; i < argc; ++i) {
      out << "arg " << argv[i] << '\n';
    }
    for (const int descriptor : descriptors) {
      out << "fd " << descriptor << '\n';
    }
  }
  const char* exit_code = std::getenv("VE_DRIVER_CONFIG_EXIT");
  return exit_code != nullptr ? std::atoi(exit_code) : 0;
}
