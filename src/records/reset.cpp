/*
 * Gathers the resets of the global records into one constant table, so that shared state can be
 * cleared without naming each record. Each entry pairs a record's qualified name with its own
 * reset function. The same table feeds both the bulk reset and the state description handed to
 * callers, so the two cannot list different records.
 */
#include "records/reset.hpp"

#include <array>

#include "records/catcom.hpp"
#include "records/curprof.hpp"
#include "records/dummy2.hpp"
#include "records/endcom.hpp"
#include "records/epscom.hpp"
#include "records/equilb.hpp"
#include "records/ergcom.hpp"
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
#include "records/squalcom.hpp"
#include "records/temp_get_ang.hpp"
#include "records/tempcm.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"

namespace harlox {

namespace {

// The array length is deduced from the entries, so adding one needs no count. A record left out
// still compiles, but reset_records() then leaves its old values in place.
constexpr std::array kGlobals{
    GlobalState{"harlox::tpcm", reset_tpcm},
    GlobalState{"harlox::lowcof", reset_lowcof},
    GlobalState{"harlox::tempcm", reset_tempcm},
    GlobalState{"harlox::himem", reset_himem},
    GlobalState{"harlox::wavcom", reset_wavcom},
    GlobalState{"harlox::pascom", reset_pascom},
    GlobalState{"harlox::localwave", reset_localwave},
    GlobalState{"harlox::dummy2", reset_dummy2},
    GlobalState{"harlox::lincom", reset_lincom},
    GlobalState{"harlox::catcom", reset_catcom},
    GlobalState{"harlox::outcom", reset_outcom},
    GlobalState{"harlox::endcom", reset_endcom},
    GlobalState{"harlox::motcom", reset_motcom},
    GlobalState{"harlox::localc", reset_localc},
    GlobalState{"harlox::epscom", reset_epscom},
    GlobalState{"harlox::equilb", reset_equilb},
    GlobalState{"harlox::local2", reset_local2},
    GlobalState{"harlox::local", reset_local},
    GlobalState{"harlox::local3", reset_local3},
    GlobalState{"harlox::ergcom", reset_ergcom},
    GlobalState{"harlox::squalcom", reset_squalcom},
    GlobalState{"harlox::temp_get_ang", reset_temp_get_ang},
    GlobalState{"harlox::simcom", reset_simcom},
    GlobalState{"harlox::sines", reset_sines},
    GlobalState{"harlox::curprof", reset_curprof},
    GlobalState{"harlox::localq", reset_localq},
};

// The type and size are spelled out because an empty initialiser gives deduction nothing to work
// from.
constexpr std::array<KeptAsIs, 0> kKept{};

}  // namespace

LibraryState records_state() { return {kGlobals, kKept}; }

// Works from kGlobals alone; an entry in kKept would not be touched.
void reset_records() { reset_each(kGlobals); }

}  // namespace harlox
