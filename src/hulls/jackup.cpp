#include "hulls/jackup.hpp"

#include <string_view>

#include "platform/console.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/dialogue.hpp"
#include "util/format.hpp"
#include "util/stop_cause.hpp"

namespace harlox {

namespace {

constexpr std::string_view kInoperative = " ++> You are in an inoperative vessel utility file!";

// On the console itself; a silent run, where nobody can press the key,
// writes it to its diagnostics and stops at once.
[[noreturn]] void inoperative() {
  stop_unanswerable_pause({kInoperative}, stop_cause(kInoperative));
  auto& c = platform::console();
  c.write(fmt::free_form_v(kInoperative));
  c.write("\n");
  c.write(fmt::free_form_v(std::string_view("     Press <Return> to quit")));
  c.write("\n");
  if (tpcm.EDUNIT != platform::kDiagnosticsUnit) {
    char answer = ' ';
    READCP(answer);
  }
  platform::stop_program(platform::kExitError, stop_cause(kInoperative));
}

}  // namespace

void JCKCHR() { inoperative(); }
void JCKFRC(const std::int32_t& /*I*/) { inoperative(); }
void JCKRAO() { inoperative(); }
void JCKSUM() { inoperative(); }
void JCKOUT() { inoperative(); }

}  // namespace harlox
