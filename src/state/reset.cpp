#include "state/reset.hpp"

#include <array>

#include "environment/reset.hpp"
#include "excursions/reset.hpp"
#include "hulls/reset.hpp"
#include "linedyn/reset.hpp"
#include "lines/reset.hpp"
#include "lowfreq/reset.hpp"
#include "mooring/reset.hpp"
#include "motions/reset.hpp"
#include "pages/reset.hpp"
#include "platform/reset.hpp"
#include "records/reset.hpp"
#include "run/reset.hpp"
#include "session/reset.hpp"
#include "spectra/reset.hpp"
#include "statics/reset.hpp"
#include "summary/reset.hpp"
#include "tdexport/reset.hpp"
#include "util/reset.hpp"

namespace harlox {

namespace {

// The reset itself keeps no state.
void keep_nothing() {}
LibraryState state_state() { return {}; }

constexpr std::array kLibraries{
    ProgramLibrary{"platform", reset_platform, platform_state},
    ProgramLibrary{"util", reset_util, util_state},
    ProgramLibrary{"records", reset_records, records_state},
    ProgramLibrary{"lines", reset_lines, lines_state},
    ProgramLibrary{"mooring", reset_mooring, mooring_state},
    ProgramLibrary{"spectra", reset_spectra, spectra_state},
    ProgramLibrary{"hulls", reset_hulls, hulls_state},
    ProgramLibrary{"motions", reset_motions, motions_state},
    ProgramLibrary{"environment", reset_environment, environment_state},
    ProgramLibrary{"statics", reset_statics, statics_state},
    ProgramLibrary{"lowfreq", reset_lowfreq, lowfreq_state},
    ProgramLibrary{"tdexport", reset_tdexport, tdexport_state},
    ProgramLibrary{"excursions", reset_excursions, excursions_state},
    ProgramLibrary{"linedyn", reset_linedyn, linedyn_state},
    ProgramLibrary{"summary", reset_summary, summary_state},
    ProgramLibrary{"pages", reset_pages, pages_state},
    ProgramLibrary{"session", reset_session, session_state},
    ProgramLibrary{"run", reset_run, run_state},
    ProgramLibrary{"state", keep_nothing, state_state},
};

}  // namespace

std::span<const ProgramLibrary> program_libraries() { return kLibraries; }

void reset_all_state() {
  for (const ProgramLibrary& lib : kLibraries) lib.reset();
}

}  // namespace harlox
