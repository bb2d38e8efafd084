/*
 * Returns the program's global state to its start values by walking one table that pairs the name
 * of each object with the function that resets it. A second table names objects that stay
 * untouched, each with the reason why that does no harm. The two work as one inventory: a static
 * object that carries values from one case to the next belongs in the first, a service or a work
 * area refilled before use in the second. Both are handed out as read-only views, so other code
 * can go through the names without running a reset.
 */
#include "state/reset.hpp"

#include <array>

#include "lines/catstr.hpp"
#include "lines/dyncod.hpp"
#include "lines/foblq.hpp"
#include "lines/kelast.hpp"
#include "lines/solve.hpp"
#include "lines/vrtlin.hpp"
#include "lowfreq/wind_damping.hpp"
#include "environment/cylinder_drift.hpp"
#include "environment/drift.hpp"
#include "environment/model_warning.hpp"
#include "environment/opacity.hpp"
#include "environment/profile.hpp"
#include "environment/relative_heading.hpp"
#include "environment/user_drift.hpp"
#include "environment/user_tables.hpp"
#include "environment/wave_drag.hpp"
#include "excursions/quasot.hpp"
#include "hulls/memfrc.hpp"
#include "linedyn/tension_rao.hpp"
#include "hulls/semchr.hpp"
#include "hulls/semfrc.hpp"
#include "hulls/shpchr.hpp"
#include "motions/relraoup.hpp"
#include "motions/vesl1.hpp"
#include "mooring/eqfnd2.hpp"
#include "pages/fitcrv.hpp"
#include "pages/morln2.hpp"
#include "pages/tanker.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/curprof.hpp"
#include "records/dummy2.hpp"
#include "records/endcom.hpp"
#include "records/epscom.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
#include "records/squalcom.hpp"
#include "records/himem.hpp"
#include "records/lincom.hpp"
#include "records/local2.hpp"
#include "records/local3.hpp"
#include "records/localc.hpp"
#include "records/localq.hpp"
#include "records/localwave.hpp"
#include "records/lowcof.hpp"
#include "records/motcom.hpp"
#include "records/outcom.hpp"
#include "records/pascom.hpp"
#include "records/simcom.hpp"
#include "records/sines.hpp"
#include "records/temp_get_ang.hpp"
#include "records/tempcm.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "session/endsession.hpp"
#include "session/save.hpp"
#include "spectra/usrrao.hpp"
#include "statics/eqfind.hpp"
#include "spectra/wvspec.hpp"
#include "statics/eqfnd3.hpp"
#include "statics/menset.hpp"
#include "statics/towline_end.hpp"
#include "util/format.hpp"
#include "util/localcs.hpp"
#include "util/waves.hpp"

namespace harlox {

namespace {

// Adapter for the first row of the table: close_all is a member of the object that units()
// returns, while a row needs a plain function it can call without arguments.
void close_all_units() { platform::units().close_all(); }

// Rows run from top to bottom, and the array takes its length from them, so a new row needs no
// count changed. A missing row lets one case leak into the next. Take user_wave_spectrum: after a
// first case FRSTIM is 0 and LASTFILE holds "WAVSPEC.txt", so a second case asking for the same
// name would interpolate in the old table without opening its own file. The reset puts FRSTIM back
// to 1, which forces a read, and WARN1 back to 0, so the range warning is given again. The last
// two rows share one function, which therefore runs twice.
constexpr std::array kGlobalState{
    // File units first: a unit left open by an earlier case would be written
    // by the next one.
    GlobalState{"harlox::platform::units()::u", close_all_units},
    GlobalState{"harlox::tpcm", reset_tpcm},
    GlobalState{"harlox::lowcof", reset_lowcof},
    GlobalState{"harlox::tempcm", reset_tempcm},
    GlobalState{"harlox::himem", reset_himem},
    GlobalState{"harlox::wavcom", reset_wavcom},
    GlobalState{"harlox::pascom", reset_pascom},
    GlobalState{"harlox::localwave", reset_localwave},
    GlobalState{"harlox::(anonymous namespace)::user_wave_spectrum", reset_user_wave_spectrum},
    GlobalState{"harlox::(anonymous namespace)::user_raos", reset_user_raos},
    GlobalState{"harlox::dummy2", reset_dummy2},
    GlobalState{"harlox::fitcrv_points", reset_fitcrv_points},
    GlobalState{"harlox::lincom", reset_lincom},
    GlobalState{"harlox::catcom", reset_catcom},
    GlobalState{"harlox::outcom", reset_outcom},
    GlobalState{"harlox::endcom", reset_endcom},
    GlobalState{"harlox::motcom", reset_motcom},
    GlobalState{"harlox::localc", reset_localc},
    GlobalState{"harlox::locitr", reset_locitr},
    GlobalState{"harlox::dummy1", reset_dummy1},
    GlobalState{"harlox::epscom", reset_epscom},
    GlobalState{"harlox::(anonymous namespace)::tanker_work", reset_tanker_working_set},
    GlobalState{"harlox::equilb", reset_equilb},
    GlobalState{"harlox::eqfind_generator", reset_eqfind_generator},
    GlobalState{"harlox::local2", reset_local2},
    GlobalState{"harlox::local", reset_local},
    GlobalState{"harlox::local3", reset_local3},
    GlobalState{"harlox::ergcom", reset_ergcom},
    GlobalState{"harlox::squalcom", reset_squalcom},
    GlobalState{"harlox::temp_get_ang", reset_temp_get_ang},
    GlobalState{"harlox::table_spans", reset_table_spans},
    GlobalState{"harlox::kelast_warnings", reset_kelast_warnings},
    GlobalState{"harlox::tmpcm2", reset_tmpcm2},
    GlobalState{"harlox::foblq_flags", reset_foblq_flags},
    GlobalState{"harlox::dyncod_flags", reset_dyncod_flags},
    GlobalState{"harlox::eqfnd2_kept", reset_eqfnd2_kept},
    GlobalState{"harlox::eqfnd3_kept", reset_eqfnd3_kept},
    GlobalState{"harlox::simcom", reset_simcom},
    GlobalState{"harlox::sines", reset_sines},
    GlobalState{"harlox::curprof", reset_curprof},
    GlobalState{"harlox::user_coefficient_tables", reset_user_coefficient_tables},
    GlobalState{"harlox::user_speed_spectra", reset_user_speed_spectra},
    GlobalState{"harlox::model_code_warnings", reset_model_code_warnings},
    GlobalState{"harlox::profile_state", reset_profile_state},
    GlobalState{"harlox::relative_heading_seam", reset_relative_heading_seam},
    GlobalState{"harlox::line_solver_seam", reset_line_solver_seam},
    GlobalState{"harlox::semchr_flags", reset_semchr_flags},
    GlobalState{"harlox::memfrc_flags", reset_memfrc_flags},
    GlobalState{"harlox::semfrc_flags", reset_semfrc_flags},
    GlobalState{"harlox::shpchr_flags", reset_shpchr_flags},
    GlobalState{"harlox::relraoup_kept", reset_relraoup_kept},
    GlobalState{"harlox::vesl1_flags", reset_vesl1_flags},
    GlobalState{"harlox::localcs", reset_localcs},
    GlobalState{"harlox::localj", reset_localj},
    GlobalState{"harlox::localq", reset_localq},
    GlobalState{"harlox::opacity_facets", reset_opacity_facets},
    GlobalState{"harlox::hn2p_kept", reset_hn2p_kept},
    GlobalState{"harlox::user_drift_table", reset_user_drift_table},
    GlobalState{"harlox::drift_sweep", reset_drift_sweep},
    GlobalState{"harlox::dragf_semi_flags", reset_dragf_semi_flags},
    GlobalState{"harlox::mean_line_flags", reset_mean_line_flags},
    GlobalState{"harlox::user_spectrum_levels", reset_user_spectrum_levels},
    GlobalState{"harlox::lf_conversion_state", reset_low_frequency_conversion},
    GlobalState{"harlox::towline_end_state", reset_towline_end_state},
    GlobalState{"harlox::(anonymous namespace)::state", reset_endsession},
    GlobalState{"harlox::(anonymous namespace)::morln2_kept", reset_morln2},
    GlobalState{"harlox::(anonymous namespace)::chain_runner()::r", reset_chain_runner},
    GlobalState{"harlox::fmt::(anonymous namespace)::cache()::c", fmt::clear_layout_cache},
    GlobalState{"harlox::fmt::(anonymous namespace)::parse_count", fmt::clear_layout_cache},
};

// No function goes with these rows, because nothing is done to the objects. A work area may stay
// here only while its code fills it before reading it; once a value is meant to survive from one
// call to the next, the object needs a reset function and a row in kGlobalState instead. Names of
// statics inside a function carry its full signature, so changing a parameter type makes the name
// here stale. The long open_temporary name is three adjacent literals joined into one string: a
// comma between them would split it into separate fields.
constexpr std::array kKeptAsIs{
    KeptAsIs{"harlox::platform::(anonymous namespace)::slot()::c",
             "the console in use and the clock in use: services, not state; a test installs its own"},
    KeptAsIs{"harlox::platform::Units::open_temporary(int, std::__cxx11::basic_string<char, std::char_traits<char>, "
             "std::allocator<char> > const&, harlox::platform::Form, std::__cxx11::basic_string<char, "
             "std::char_traits<char>, std::allocator<char> >&)::serial",
             "a counter that keeps temporary file names apart within the run; its value never matters"},
    KeptAsIs{"harlox::(anonymous namespace)::import_buffer",
             "work area of one import: each import reads the file into it before using it"},
    KeptAsIs{"harlox::ACCOUT(int const&, float const*)::tb",
             "work area of the point motions: each pair refills every entry its tables print"},
    KeptAsIs{"harlox::ACCOUT(int const&, float const*)::work",
             "work area of the point motions: each pair refills it before using it"},
    KeptAsIs{"harlox::(anonymous namespace)::double_copies",
             "work area of the double-precision stiffness: each call refills it before using it"},
};

}  // namespace

// The span copies nothing: it points into the constexpr array, which has static storage, so the
// view stays valid for the whole run and its rows cannot be changed through it.
std::span<const GlobalState> global_state() { return kGlobalState; }
std::span<const KeptAsIs> kept_as_is() { return kKeptAsIs; }

// Meant for the gap between cases, not for the middle of one: it closes the open units and wipes
// the case record along with the results, so whatever must outlast the call has to be saved first.
void reset_all_state() {
  // Going in table order is what puts the closing of the units ahead of the record resets. Nothing
  // is caught here, so an exception from one row would leave the rows after it with their old
  // values.
  for (const GlobalState& g : kGlobalState) g.reset();
}

}  // namespace harlox
