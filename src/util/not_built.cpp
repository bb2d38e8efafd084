/*
 * Reports on the console unit and on standard error before stopping, because nothing after the
 * stop would be written.
 */
#include "util/not_built.hpp"

#include <string>

#include "platform/process.hpp"
#include "util/output.hpp"

namespace harlox {

void not_built(std::string_view NAME, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/,' >>> ',A,' is not built yet; the run stops here.')", NAME);
  platform::write_error_line("harlox: " + std::string(NAME) + " is not built yet");
  platform::stop_program(kExitNotBuilt);
}

}  // namespace harlox
