#include "session/upgrade.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/dialogue.hpp"
#include "util/diskio.hpp"
#include "util/output.hpp"

static_assert(harlox::kCurrentLayoutWords == harlox::kMorcomWords.last);

namespace harlox {

namespace {

constexpr std::int32_t kKeyboard = platform::kKeyboardUnit;

// ---------------------------------------------------------------------------
// Widening the line layout
// ---------------------------------------------------------------------------

// The record being widened, addressed by word numbers from 1. Positions come
// from member addresses (LQZLOC), so every move is expressed in the current
// layout: after the moves before it, each member already starts where the
// current layout puts it.
class Widening {
 public:
  Widening(std::int32_t siz_dat, std::int32_t ntop, std::int32_t nbottom)
      : base_(reinterpret_cast<std::byte*>(&tpcm)), top_(ntop), last_(siz_dat) {
    if (siz_dat <= 0 || siz_dat > kTpcmWords || ntop < 0 || ntop + siz_dat > nbottom) {
      platform::internal_error("UPDATE_TO_149: record bounds out of range");
    }
  }

  std::int32_t word(const void* member) const { return LQZLOC(member, &tpcm) / 4 - top_ + 1; }

  // Moves words A .. last-D to A+D .. last, the last word first, copying
  // items of `item` words (the words of an item first to last). The part of
  // the run that does not fill a whole item is its top end and goes first.
  void shift(const void* at, std::int32_t D, int item = 1) {
    const std::int32_t A = word(at);
    const std::int32_t count = last_ - D - A + 1;
    if (count <= 0) return;
    const std::int32_t items = count / item;
    const std::int32_t rest = count - items * item;
    const std::int32_t rest_at = A + items * item;
    MOVDWN(rest, ptr(rest_at), ptr(rest_at + D));
    switch (item) {
      case 2: MOVDWN2(items, ptr(A), ptr(A + D)); break;
      case 3: MOVDWN3(items, ptr(A), ptr(A + D)); break;
      default: MOVDWN(items, ptr(A), ptr(A + D)); break;
    }
  }

 private:
  std::int32_t* ptr(std::int32_t w) const {
    return reinterpret_cast<std::int32_t*>(base_ + 4 * static_cast<std::ptrdiff_t>(w - 1));
  }
  std::byte* base_;
  std::int32_t top_;
  std::int32_t last_;
};

// Line types of the older layout, and the number the current one adds.
constexpr std::int32_t kOldTypes = 50;
constexpr std::int32_t kAddedTypes = 100;
// Elements per line type, before and after.
constexpr std::int32_t kOldElems = 10;
constexpr std::int32_t kNewElems = 25;

// Grows an array whose leading dimensions widen (elements per line type)
// from `old_rows` to `new_rows` words per column, then adds the 100 new
// columns. column_start(i) is the member's first word of line type i,
// first_new(i) the first word that column i gains.
template <class FirstNew, class ColumnStart>
void widen_columns(Widening& w, FirstNew first_new, ColumnStart column_start, std::int32_t old_rows,
                   std::int32_t new_rows, int item) {
  for (std::int32_t i = 1; i <= kOldTypes; ++i) w.shift(first_new(i), new_rows - old_rows, item);
  w.shift(column_start(kOldTypes + 1), new_rows * kAddedTypes, item);
}

// The per-line-type element arrays of the mooring section (first dimension
// the element number).
template <class T>
void widen_elements(Widening& w, FArray<T, kNewElems, 150>& a) {
  widen_columns(
      w, [&](std::int32_t i) { return &a(kOldElems + 1, i); }, [&](std::int32_t i) { return &a(1, i); },
      kOldElems, kNewElems, 1);
}

template <class T>
void clear_elements(FArray<T, kNewElems, 150>& a) {
  CLEAR_2D(a.data(), kNewElems, 150, kOldElems + 1, kNewElems, 1, kOldTypes);
  CLEAR_2D(a.data(), kNewElems, 150, 1, kNewElems, kOldTypes + 1, 150);
}

// ---------------------------------------------------------------------------
// Notes of the version updater
// ---------------------------------------------------------------------------

// One text, to the screen unit and then to the report.
template <class... A>
void write_both(std::int32_t edunit, fmt::LayoutText layout, const A&... args) {
  write_fmt(edunit, layout, args...);
  write_fmt(kUpgradeReportUnit, layout, args...);
}

// A counted change note: the count goes up and may pause the screen (after
// every fifth note) before the note is written.
template <class... A>
void counted_note(std::int32_t& NWARN, std::int32_t edunit, fmt::LayoutText layout, const A&... args) {
  NWARN += 1;
  WRNFUL(NWARN, edunit, kKeyboard);
  write_both(edunit, layout, args...);
}

[[noreturn]] void inoperative_updater() {
  write_free(platform::kScreenUnit, std::string_view(" ++> You are in an inoperative ???UPD file!"));
  write_free(platform::kScreenUnit, std::string_view("     Press <Return> to quit"));
  std::string answer;
  platform::units().read_record(platform::kKeyboardUnit, answer);
  platform::stop_program(platform::kExitError);
}

}  // namespace

void UPDATE_TO_149(float /*DATVER*/, std::int32_t SIZ_DAT, std::int32_t Ntop, std::int32_t Nbottom) {
  Widening w(SIZ_DAT, Ntop, Nbottom);
  TPCM& rec = tpcm;
  VesselBlock& barge = rec.v1;
  VesselBlock& tug = rec.v2;

  // Top-level section: real spare block, the first vessel's spare block and
  // points, and the section's end marker.
  w.shift(&rec.RTPCM2(1), 200);
  w.shift(&barge.ITPCM6(5), 100);
  w.shift(&barge.RACC(1, 50), 300);
  // The end marker is the one new word that is not zeroed: it keeps the copy
  // of the word that moved on from it, the second vessel's first word.
  w.shift(&rec.TOPCOM_LAST, 1);
  CLEAR_1D(rec.RTPCM2.data(), 200, 1, 200);
  CLEAR_1D(barge.ITPCM6.data(), 104, 5, 104);
  CLEAR_2D(barge.RACC.data(), 3, 149, 1, 3, 50, 149);

  // Second vessel.
  w.shift(&tug.ITPCM6(5), 100);
  w.shift(&tug.RACC(1, 50), 300);
  CLEAR_1D(tug.ITPCM6.data(), 104, 5, 104);
  CLEAR_2D(tug.RACC.data(), 3, 149, 1, 3, 50, 149);

  // Mooring and towline section, member by member in layout order.
  w.shift(&rec.IDUM0(10), 100);
  w.shift(&rec.STRESS_STRAIN_FILE(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.ANCTYP(kOldTypes + 1), kAddedTypes);
  // LINTYP: 51 rows become 151 in every line type.
  widen_columns(
      w, [&](std::int32_t i) { return &rec.LINTYP(52, i); }, [&](std::int32_t i) { return &rec.LINTYP(1, i); },
      51, 151, 1);
  w.shift(&rec.NLINE(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.NELEM(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.IDYNEV(kOldTypes + 1), kAddedTypes);
  // ISCOMP: one composition name (two words) per element.
  widen_columns(
      w, [&](std::int32_t i) { return &rec.ISCOMP(1, kOldElems + 1, i); },
      [&](std::int32_t i) { return &rec.ISCOMP(1, 1, i); }, 2 * kOldElems, 2 * kNewElems, 2);
  widen_elements(w, rec.SLEN);
  widen_elements(w, rec.DIAM);
  widen_elements(w, rec.WETWT);
  // ALPHA: three coefficients per element.
  widen_columns(
      w, [&](std::int32_t i) { return &rec.ALPHA(1, kOldElems + 1, i); },
      [&](std::int32_t i) { return &rec.ALPHA(1, 1, i); }, 3 * kOldElems, 3 * kNewElems, 3);
  widen_elements(w, rec.TBRK);
  w.shift(&rec.HTENS(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.RFLD(1, kOldTypes + 1), 3 * kAddedTypes, 3);
  widen_elements(w, rec.COFMST);
  widen_elements(w, rec.COFDMT);
  widen_elements(w, rec.DRYWT);
  widen_elements(w, rec.MOORDUMMY);
  w.shift(&rec.ANGDEP(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.ANCHGT(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.BOTFRC(kOldTypes + 1), kAddedTypes);
  w.shift(&rec.DUMCOM(18), 200);

  CLEAR_1D(rec.IDUM0.data(), 109, 10, 109);
  CLEAR_1D(rec.STRESS_STRAIN_FILE.data(), 150, kOldTypes + 1, 150);
  CLEAR_1D(rec.ANCTYP.data(), 150, kOldTypes + 1, 150);
  CLEAR_2D(rec.LINTYP.data(), 151, 150, 52, 151, 1, kOldTypes);
  CLEAR_2D(rec.LINTYP.data(), 151, 150, 1, 151, kOldTypes + 1, 150);
  CLEAR_1D(rec.NLINE.data(), 150, kOldTypes + 1, 150);
  CLEAR_1D(rec.NELEM.data(), 150, kOldTypes + 1, 150);
  CLEAR_1D(rec.IDYNEV.data(), 150, kOldTypes + 1, 150);
  // New composition names are eight zero bytes, not blanks.
  CLEAR_3D(rec.ISCOMP.data(), 2, kNewElems, 150, 1, 2, kOldElems + 1, kNewElems, 1, kOldTypes);
  CLEAR_3D(rec.ISCOMP.data(), 2, kNewElems, 150, 1, 2, 1, kNewElems, kOldTypes + 1, 150);
  clear_elements(rec.SLEN);
  clear_elements(rec.DIAM);
  clear_elements(rec.WETWT);
  CLEAR_3D(rec.ALPHA.data(), 3, kNewElems, 150, 1, 3, kOldElems + 1, kNewElems, 1, kOldTypes);
  CLEAR_3D(rec.ALPHA.data(), 3, kNewElems, 150, 1, 3, 1, kNewElems, kOldTypes + 1, 150);
  clear_elements(rec.TBRK);
  CLEAR_1D(rec.HTENS.data(), 150, kOldTypes + 1, 150);
  CLEAR_2D(rec.RFLD.data(), 3, 150, 1, 3, kOldTypes + 1, 150);
  clear_elements(rec.COFMST);
  clear_elements(rec.COFDMT);
  clear_elements(rec.DRYWT);
  clear_elements(rec.MOORDUMMY);
  CLEAR_1D(rec.ANGDEP.data(), 150, kOldTypes + 1, 150);
  CLEAR_1D(rec.ANCHGT.data(), 150, kOldTypes + 1, 150);
  CLEAR_1D(rec.BOTFRC.data(), 150, kOldTypes + 1, 150);
  CLEAR_1D(rec.DUMCOM.data(), 217, 18, 217);
}

void TOWUPD(float APPVR, std::int32_t& ISRVFG, const WordsAsRead& AS_READ) {
  TPCM& rec = tpcm;
  ISRVFG = 1;
  const float DATVER = rec.VERNO < 0.0f ? -rec.VERNO : rec.VERNO;
  const float APPVER = APPVR < 0.0f ? -APPVR : APPVR;
  const std::int32_t edunit = rec.EDUNIT;

  if (DATVER < 5.0f && APPVER > 6.0f) {
    write_both(edunit, "(/,/,A,F6.2,A,A,F6.2,A,/,A,/,/)",
               std::string_view(" ++> This Kelvane data file, from version"), DATVER,
               std::string_view(", is too "), std::string_view("old to update using version"), APPVER,
               std::string_view("."),
               std::string_view("     You must first update it using Kelvane version 5.x or 6.00."));
    std::int32_t answer = 0;
    PRSRET(edunit, kKeyboard, answer);
    platform::stop_program(platform::kExitError);
  }

  std::int32_t NWARN = -1;
  write_both(edunit, "(16X,A,F5.2,A)", std::string_view("**** Data File Changes Since Version "), DATVER,
             std::string_view(": ****"));

  // The notes go out in version order. The members they change are named by
  // their places in the current layout, which an older-layout record does not
  // have yet, so the changes are made once the record has been widened (every
  // file these steps apply to is widened: all of them predate 6.01).
  const bool clear_exclusions = DATVER < 5.35f;
  const bool set_legacy = DATVER < 5.53f;
  const bool set_semi_like = DATVER < 5.57f;
  if (DATVER < 5.02f) {
    counted_note(NWARN, edunit, "(/,A,/,A)",
                 std::string_view(" ++> Dry weight specification now required for moorings."),
                 std::string_view("     See line specification pages."));
  }
  if (clear_exclusions) {
    counted_note(NWARN, edunit, "(/,A,A)",
                 std::string_view(" ++> Isolation database for excluding lines from inertial "),
                 std::string_view("load correction."));
  }
  if (DATVER < 5.38f) {
    counted_note(NWARN, edunit, "(/,A,/,A)",
                 std::string_view(" ++> Wave drag and drift forces on semi/tlp/spar shapes "),
                 std::string_view("     reworked from the ground up."));
  }
  if (set_legacy) {
    counted_note(NWARN, edunit, "(/,A)", std::string_view(" ++> Overhaul of low-frequency damping."));
  }
  if (set_semi_like) {
    // Counted, with its possible pause, but nothing is written.
    NWARN += 1;
    WRNFUL(NWARN, edunit, kKeyboard);
  }

  if (rec.DAT_ID == kOldLayoutId || DATVER < 6.00999f) {
    counted_note(NWARN, edunit, "(/,A)", std::string_view(" ++> Data file resized for 149 fairleads"));
    const std::int32_t SIZ_DAT = kCurrentLayoutWords;
    const std::int32_t Ntop = LQZLOC(&rec.NTOGO, &tpcm) / 4;
    const std::int32_t Nbottom = LQZLOC(&rec.catn, &tpcm) / 4;
    if (AS_READ.held) {
      for (std::int32_t k = 0; k < 4; ++k) set_record_word(rec, 700 + k, AS_READ.words[static_cast<std::size_t>(k)]);
    }
    UPDATE_TO_149(DATVER, SIZ_DAT, Ntop, Nbottom);
  }
  rec.DAT_ID = kCurrentLayoutId;

  if (clear_exclusions) {
    rec.NEXCLD_I = 0;
    rec.IDEXCLD1_I = 0;
    rec.IDEXCLD2_I = 0;
    rec.IDEXCLD3_I = 0;
    rec.IDEXCLD4_I = 0;
  }
  if (set_legacy) rec.LEGACY_ID = 1;
  if (set_semi_like) {
    rec.v1.SEMI_LIKE = semi_like(rec.v1.VESTYP) ? 1 : 0;
    rec.B_SEMI_LIKE() = semi_like(rec.BVSTYP()) ? 1 : 0;
  }

  if (NWARN == -1) {
    ISRVFG = 0;
    write_both(edunit, "(/,A)", std::string_view(" ++> None..."));
  }

  if (DATVER > APPVER) {
    write_both(edunit, "(/,A,A,/,A,A,/,A)",
               std::string_view(" ++> Warning: The data file loaded was created by a more "),
               std::string_view("recent program"),
               std::string_view("     version than this one; you should inspect each data page "),
               std::string_view("THOROUGHLY"), std::string_view("     before proceeding..."));
  }
}

void UPD01(float, std::int32_t&) { inoperative_updater(); }
void UPD02(float, std::int32_t&) { inoperative_updater(); }
void UPD03(float, std::int32_t&) { inoperative_updater(); }
void UPD04(float, std::int32_t&) { inoperative_updater(); }
void UPD07(float, std::int32_t&) { inoperative_updater(); }
void UPD08(float, std::int32_t&) { inoperative_updater(); }
void UPD11(float, std::int32_t&) { inoperative_updater(); }
void UPD12(float, std::int32_t&) { inoperative_updater(); }
void UPD13(float, std::int32_t&) { inoperative_updater(); }
void UPD16(float, std::int32_t&) { inoperative_updater(); }

void IMP08(std::int32_t /*CREATR*/) {}
void IMP16(std::int32_t /*CREATR*/) {}

bool run_version_updater(std::int32_t CREATQ, float VERNQ, std::int32_t& FTLSRV, const WordsAsRead& AS_READ) {
  switch (CREATQ) {
    case kCreatorHarlox: TOWUPD(VERNQ, FTLSRV, AS_READ); return true;
    case kCreatorShipMotion: UPD01(VERNQ, FTLSRV);
    case kCreatorJackup: UPD02(VERNQ, FTLSRV);
    case kCreatorSemi: UPD03(VERNQ, FTLSRV);
    case kCreatorDiscBuoy: UPD04(VERNQ, FTLSRV);
    case kCreatorStaticMooring: UPD07(VERNQ, FTLSRV);
    case kCreatorCatenaryMooring: UPD08(VERNQ, FTLSRV);
    case kCreatorViza: UPD11(VERNQ, FTLSRV);
    // The spread-mooring family shares one updater.
    case kCreatorSpreadMooring:
    case kCreatorTlp:
    case kCreatorSpm:
    case kCreatorSpar: UPD12(VERNQ, FTLSRV);
    case kCreatorCalmBuoy: UPD13(VERNQ, FTLSRV);
    case kCreatorSlowDrift: UPD16(VERNQ, FTLSRV);
    default: return false;
  }
}

bool import_steps_before_note(std::int32_t CREATQ, std::int32_t CREATR, std::int32_t LOCLUN) {
  if (CREATQ == kCreatorSlowDrift) {
    IMP16(CREATR);
    if (CREATR == kCreatorTlp) {
      write_both(LOCLUN, "(/,A,A,/,A,A,/,A,A,/,A,A)",
                 std::string_view("     Note: Due to missing tendon information, imports into"),
                 std::string_view(" Gantrel from Zandro"),
                 std::string_view("           cannot presently model the correct wave "),
                 std::string_view("response required for"),
                 std::string_view("           evaluation of wave reflection and "),
                 std::string_view("absorption coefficients. The"),
                 std::string_view("           resulting errors are usually small, but not "),
                 std::string_view("necessarily negligible."));
    }
    return true;
  }
  if (CREATQ == kCreatorCatenaryMooring) {
    IMP08(CREATR);
    return true;
  }
  return false;
}

void import_steps_after_note(std::int32_t CREATQ, std::int32_t CREATR, float VERNQ, std::int32_t& FTLSRV) {
  if (CREATR == kCreatorSpreadMooring && CREATQ == kCreatorSpm) UPD12(VERNQ, FTLSRV);
  if (CREATR == kCreatorUnknown9 && CREATQ == kCreatorSlowDrift) UPD16(VERNQ, FTLSRV);
  if (CREATQ == kCreatorSpar) tpcm.v1.VESTYP = kHullSpar;
}

}  // namespace harlox
