/*
 * Ends the run at a stage that is not built, writing both messages first because control does not
 * come back from the stop.
 */
#include "excursions/not_built_seam.hpp"

#include <string>

#include "platform/process.hpp"
#include "records/tpcm.hpp"
#include "util/output.hpp"

namespace harlox {

void excursion_stage_not_built(std::string_view NAME) {
  write_fmt(tpcm.EDUNIT, "(/,' >>> ',A,' is not built yet; the run stops here.')", NAME);
  platform::write_error_line("harlox: " + std::string(NAME) + " is not built yet");
  platform::stop_program(kExcursionNotBuiltStatus);
}

}  // namespace harlox
