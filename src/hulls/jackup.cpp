#include "hulls/jackup.hpp"

#include <string_view>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/format.hpp"

namespace harlox {

namespace {

// On the console itself, so that a silent run shows it too.
[[noreturn]] void inoperative() {
  auto& c = platform::console();
  c.write(fmt::free_form_v(std::string_view(" ++> You are in an inoperative vessel utility file!")));
  c.write("\n");
  c.write(fmt::free_form_v(std::string_view("     Press <Return> to quit")));
  c.write("\n");
  if (tpcm.EDUNIT != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READCP(answer);
  }
  platform::stop_program(platform::kExitError);
}

}  // namespace

void JCKCHR() { inoperative(); }
void JCKFRC(const std::int32_t& /*I*/) { inoperative(); }
void JCKRAO() { inoperative(); }
void JCKSUM() { inoperative(); }
void JCKOUT() { inoperative(); }

}  // namespace harlox
