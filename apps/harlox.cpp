// Harlox, the run driver: executes the case saved in the current folder
// through the analysis stages. harlox [-s | --silent] [--legacy-lf]
#include <string_view>
#include <vector>

#include "platform/process.hpp"
#include "run/harlox.hpp"

namespace {
std::vector<std::string_view> arguments;
}

int main(int argc, char** argv) {
  arguments.assign(argv + 1, argv + argc);
  return harlox::platform::run_main([] { harlox::platform::stop_program(harlox::harlox_main(arguments)); });
}
