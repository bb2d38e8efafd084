#include "run/not_built.hpp"

#include <iostream>

#include "records/tpcm.hpp"
#include "run/options.hpp"
#include "util/output.hpp"

namespace harlox {

void not_built(std::string_view NAME) {
  write_fmt(tpcm.EDUNIT, "(/,' >>> ',A,' is not built yet; the run stops here.')", NAME);
  std::cerr << "harlox: " << NAME << " is not built yet\n";
  platform::stop_program(kExitNotBuilt);
}

}  // namespace harlox
