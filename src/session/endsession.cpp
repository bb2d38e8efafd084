/*
 * Runs a loop between a menu and a pair of data checks until the session may go on. TOWFIN drives
 * it: FINTOP shows the menu and answers through LRETRN, TOWFIN then either leaves or runs the
 * checks, and the resulting warning counts go into the next FINTOP call, where they decide whether
 * an execution is confirmed. A listing spans two visits: start_listing redirects EDUNIT and sends
 * the session to the first page, and a later FINTOP call closes the file and restores the unit.
 * What must survive between those visits sits in the file-level state, while results for the
 * session loop go into the case record.
 */
#include "session/endsession.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/datafile.hpp"
#include "records/tpcm.hpp"
#include "session/import.hpp"
#include "session/linwrn.hpp"
#include "session/veswrn.hpp"
#include "session/warnings.hpp"
#include "spectra/wavout.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using platform::kDiagnosticsUnit;
using platform::kKeyboardUnit;
using platform::kScreenUnit;
// EDUNIT holding this value means that output still goes to the listing; FINTOP tests for it
// before closing the file.
constexpr std::int32_t kListingUnit = 1;

// Codes the page leaves in LBACK besides the navigation codes.
constexpr std::int32_t kSaveAndExit = -2;
// Also left in LBACK when the listing pass of a chaining request has ended.
constexpr std::int32_t kExitWithoutSaving = 101;

// What FINTOP asks of TOWFIN (LRETRN).
constexpr std::int32_t kRunChecks = 0;
constexpr std::int32_t kLeave = 1;
constexpr std::int32_t kChain = 999;

// Items of the menu.
enum MenuItem : std::int32_t {
  // The values are the numbers printed by show_menu and the LINE values FINHLP understands, so
  // menu, help and switch must change together. They stay positive because FINTOP treats 0 and
  // below as navigation codes.
  kItemSave = 1,
  kItemExitWithoutSaving = 2,
  kItemExecute = 3,
  kItemExecuteSilently = 4,
  kItemTextCopy = 5,
  kItemWaveKinematics = 6,
  kItemImportVessel = 7,
  kItemImportMooring = 8,
  kItemImportSecondVessel = 9,
  kItemChain = 10,
};

// Products whose menu offers the regular-wave kinematics report: the vessel
// simulations below the static mooring analysis, and the mooring family.
bool offers_wave_kinematics(std::int32_t CREATR) {
  return CREATR < kCreatorStaticMooring || mooring_family(CREATR);
}

// Products with a mooring system to import; the slow-drift product accepts
// the choice without listing it.
bool accepts_mooring_import(std::int32_t CREATR) { return CREATR >= kCreatorStaticMooring; }
bool lists_mooring_import(std::int32_t CREATR) {
  return accepts_mooring_import(CREATR) && CREATR != kCreatorSlowDrift;
}

// Products that can chain to the time-domain program.
bool can_chain(std::int32_t CREATR) { return CREATR == kCreatorSpreadMooring || CREATR == kCreatorSpm; }

constexpr std::string_view kListingFile = "VAVEV.ktxt";
constexpr std::string_view kDiagnosticsFile = "Diagnostics.ktxt";

// State of the page for the whole run.
struct PageState {
  // Passed by reference through FINTOP to start_listing, so the unit saved in one visit is still
  // there when the pass returns in a later one.
  std::int32_t UNTSAV = 0;      // screen unit to restore when a listing pass ends
  // Set by TOWFIN and cleared by nothing but reset_endsession, so the listing for execution starts
  // at most once in a run.
  bool HCDONE = false;          // the listing for execution has been started
  // Tested before BRISTALON_GO when a pass ends, so a finished text copy does not set off a chain.
  bool USRHCP = false;          // the running listing pass is a text copy (choice 5)
  bool BRISTALON_GO = false;    // chaining was chosen (choice 10)
  // Tells a pass begun here from a nonzero LCOPY that merely came in with the case data.
  bool listing_open = false;    // this page started the listing pass now running
};
PageState state;

// Returns a view into the caller's characters, which must outlive it. Leading blanks stay, and an
// all-blank name becomes empty.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void pause(std::int32_t unit) {
  std::int32_t ignored = 0;
  PRSRET(unit, kKeyboardUnit, ignored);
}

// One checking pass: the vessels and the environment, then the lines and the
// towline, each adding to the two counts.
void run_prerun_checks(std::int32_t& WARNEM, std::int32_t& FWARN) {
  VESWRN(WARNEM, FWARN);
  LINWRN(WARNEM, FWARN);
}

// Opens the listing on unit 1 and turns the screen output to it.
void start_listing(std::string_view INDUMP, std::string_view EDPRG, std::int32_t& LCOPY, std::int32_t& EDUNIT,
                   std::int32_t& UNTSAV, std::int32_t& LBACK, std::int32_t CMPUTR) {
  // The open call is given EDUNIT while it still names the old output unit, so it has to come
  // before the redirection below.
  QZOPEN(INDUMP, 1, 0, 0, kListingUnit, EDPRG, EDUNIT, CMPUTR);
  LCOPY = 1;
  LBACK = kNavFirst;
  // Must precede the next assignment: in the other order the saved unit would be 1, and FINTOP
  // would restore output to the listing it had just closed.
  UNTSAV = EDUNIT;
  EDUNIT = kListingUnit;
  state.listing_open = true;
}

void show_menu(std::string_view PAGE, std::int32_t CREATR, bool bristalon_ok) {
  const std::int32_t screen = kScreenUnit;
  CLEAR(screen);
  write_fmt(screen, "(20X,A,A,A,/)", std::string_view("****  Page "), trimmed(PAGE),
            std::string_view(": End of Session  ****"));
  write_fmt(screen, "(/,A,/,A,/)", std::string_view(" 1) Exit to operating system and update data file"),
            std::string_view(" 2) Exit to operating system WITHOUT updating data file"));
  write_fmt(screen, "(A,/,A,/)", std::string_view(" 3) Execute simulation in interactive mode"),
            std::string_view(" 4) Execute simulation in silent mode"));
  write_text(screen, " 5) Produce diskfile of input data");
  if (offers_wave_kinematics(CREATR)) {
    write_text(screen, " 6) Produce \"WAVEOUT\" file containing regular wave kinematics data");
  }
  // The wording follows the product: "Barge" for kCreatorHarlox, "Tanker" for kCreatorCalmBuoy,
  // "Vessel" for the rest. Item 9 below names the second vessel in the same way.
  std::string_view vessel = CREATR == kCreatorHarlox ? "Barge" : CREATR == kCreatorCalmBuoy ? "Tanker" : "Vessel";
  write_fmt(screen, "(/,A,A,A)", std::string_view(" 7) Import "), vessel,
            std::string_view(" and environment data from an external file"));
  if (lists_mooring_import(CREATR)) write_text(screen, " 8) Import mooring system data from an external file");
  if (two_vessels(CREATR)) {
    write_fmt(screen, "(A,A,A)", std::string_view(" 9) Import "),
              std::string_view(CREATR == kCreatorHarlox ? "Tug" : "Buoy"),
              std::string_view(" data from an external file"));
  }
  if (bristalon_ok) write_fmt(screen, "(/,A)", std::string_view("10) Chain to Bristalon"));
  write_fmt(screen, "(/,A)", std::string_view("  (Press <RETURN> to review data)"));
}

// ----- Help notes -----

constexpr std::array kNoteSave = {
    "     Saves the current *DAT data file, making *BAK and LASTBAK backups as",
    "     needed, and exits to the operating system. Useful for saving partly",
    "     finished data. No error checking is involved: the save and the exit",
    "     always happen.",
    "     Each use moves the earlier versions one place along the backup chain",
    "     (*DAT -> *BAK -> LASTBAK -> deletion), so repeated use pushes the first",
    "     version of the file off the end of the chain. Work on a copy of any",
    "     important data file.",
};
constexpr std::array kNoteExitWithoutSaving = {
    "     Ends the program, after a warning, without writing the data buffers.",
    "     Useful for discarding an unwanted global change: no existing *DAT,",
    "     *BAK or LASTBAK file is updated.",
};
constexpr std::array kNoteExecute = {
    "     Executes the simulation with a comprehensive stream of information",
    "     on the console, for troubleshooting. The same as the execution",
    "     letter \"E\" on any editor page or on the opening screen.",
};
constexpr std::array kNoteExecuteSilently = {
    "     Executes the simulation with its console messages written to the",
    "     file \"Diagnostics.ktxt\" instead of the screen. Runs, batch runs above",
    "     all, finish much faster. There is no way for the user to intervene,",
    "     so a problem run may end early: re-run it in interactive mode.",
};
constexpr std::array kNoteTextCopy = {
    "     Writes a text file mirroring the editor screens with the current",
    "     state of the data.",
    "     NOTE: this does NOT update the *DAT, *BAK and LASTBAK files; the only",
    "     intermediate save is option #1.",
};
constexpr std::array kNoteWaveKinematics = {
    "     Writes the file \"WAVEOUT.ktxt\" with tables of regular wave properties",
    "     (group and phase speeds, horizontal and vertical particle",
    "     accelerations, velocities and amplitudes) at each user-specified",
    "     wave period.",
};
// Used for items 7 and 9 alike; FINHLP adds kNoteImportFile after it.
constexpr std::array kNoteImportVessel = {
    "     Imports vessel and environmental data from any Kelvane data file.",
    "     Particularly useful for complex vessels such as Semisubmersibles.",
};
// The path advice common to the three import items, kept apart so that each of their notes can end
// with the same text.
constexpr std::array kNoteImportFile = {
    "     The file may come from any simulation, but it should have the same",
    "     version number as the importing application, else the import may be",
    "     corrupted. A \"legacy\" file must first be updated with the current",
    "     version of its own simulation.",
    "     At the prompt, type an absolute or relative path in the notation of",
    "     the operating system, in quotes, for example:",
    "        \"/Kelvane/SPM/Proj_1/DRADAT\"    (Linux-*nix)",
    "        \"C:\\Kelvane\\SPM\\Proj_1\\DRADAT\"  (Windows OS)",
    "        \"HD3:Kelvane:SPM:Proj_1:DRADAT\" (Classic Mac)",
    "     The recommended way is to copy the file into the working directory",
    "     under a short name such as \"ND\" (for New Data) and type that name.",
};
constexpr std::array kNoteImportMooring = {
    "     Imports an entire mooring system from any Kelvane data file.",
};
constexpr std::array kNoteChain = {
    "     Chains directly to Bristalon for the time-domain analysis when the",
    "     parent application's data (vessels, moorings, environment) did not",
    "     change in this session: a quick turnaround for changes on the",
    "     time-domain options page (interpolation choice, legacy versus full",
    "     sway-yaw treatment) without rebuilding the support files or running",
    "     the parent application again.",
    "     A change of the excursion disk diameter always requires a re-run of",
    "     the parent application and a rebuild of the support files.",
};

// N is deduced from the array, whose size in turn comes from its initialiser, so a note can gain
// or lose lines without a count to maintain.
template <std::size_t N>
void lines(std::int32_t unit, const std::array<const char*, N>& text) {
  for (const char* l : text) write_text(unit, l);
}

// One item of the all-notes sequence: a blank line, its number, its text.
template <std::size_t N>
void note(std::int32_t unit, std::string_view number, const std::array<const char*, N>& text) {
  write_fmt(unit, "(/,A,A)", std::string_view(" ++> Item Number  "), number);
  lines(unit, text);
}

}  // namespace

// Assigning a fresh struct also covers members added later, through their initialisers. It neither
// closes an open listing nor touches the case record.
void reset_endsession() { state = PageState{}; }

void apply_forced_settings() {
  TPCM& t = tpcm;
  t.v1.LSPM = 1;
  t.v2.LSPM = 1;
  t.v1.IARCO = 1;
  t.v2.IARCO = 1;
  t.v1.LVEL = 0;
  t.v1.LDSP = 1;
  t.v1.LACC = 0;
  t.v1.NACC = 2;
  t.v2.LVEL = 0;
  t.v2.LDSP = 1;
  t.v2.LACC = 0;
  t.v2.NACC = 1;
  t.NLAYER = 1;
  t.NLWVFG = 0;
  // The sum is not wrapped into 0 to 360: a BVSAN0 of 30 gives 210, and one of 270 gives 450.
  t.ANGDEP(1) = t.BVSAN0() + 180.0f;
  t.LGAP = 0;
  t.LODTYP = 1;
  t.HTENS(1) = 0.0f;
  // ALLRAO keeps the entered value when COSEXP and PRNRAO are both nonzero; a zero in either one
  // clears it.
  if (t.COSEXP == 0.0f || t.PRNRAO == 0) t.ALLRAO = 0;
  if (t.NLAYER <= 0) t.NLAYER = 1;
  t.HAWSLN = 1;
  t.HAWSTP = 1;
  // The sea wins when LRANDM and LSWELL are both set. With neither set, the first wave heading
  // stays as entered.
  if (t.LRANDM != 0) {
    t.WAVHDG(1) = t.SEAHDG(1);
  } else if (t.LSWELL != 0) {
    t.WAVHDG(1) = t.SWLHDG;
  }
  if (t.WNDTYP == 3) t.WNDDEN = 0.0f;
  if (t.CURTYP == 0) t.CURDEN = 0.0f;
  if (t.v1.LQUAS == 0) t.v1.LDYN = 0;
}

void FINHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t /*CREATR*/,
            logical Bristalon_OK) {
  CLEAR(IOSCRN);
  write_fmt(IOSCRN, "(18X,A)", std::string_view("****  End of Session Notes  ****"));
  std::int32_t ignored = 0;
  // Waits before clearing, so a full screen can be read. The last screen uses PRSRET alone,
  // because show_menu clears the screen itself when FINTOP draws the menu again.
  auto next_screen = [&] {
    PRSRET(IOSCRN, KBD, ignored);
    CLEAR(IOSCRN);
  };
  // Item 9 gets no entry of its own in this sequence; its text is the same as that of item 7.
  if (LINE == 0) {
    note(IOSCRN, "1", kNoteSave);
    note(IOSCRN, "2", kNoteExitWithoutSaving);
    next_screen();
    note(IOSCRN, "3", kNoteExecute);
    note(IOSCRN, "4", kNoteExecuteSilently);
    next_screen();
    note(IOSCRN, "5", kNoteTextCopy);
    note(IOSCRN, "6", kNoteWaveKinematics);
    next_screen();
    note(IOSCRN, "7", kNoteImportVessel);
    lines(IOSCRN, kNoteImportFile);
    next_screen();
    note(IOSCRN, "8", kNoteImportMooring);
    lines(IOSCRN, kNoteImportFile);
    if (Bristalon_OK != 0) {
      next_screen();
      note(IOSCRN, "10", kNoteChain);
    }
    PRSRET(IOSCRN, KBD, ignored);
    return;
  }
  // One note: its number line follows the title directly.
  write_fmt(IOSCRN, "(A,I2)", std::string_view(" ++> Item Number  "), LINE);
  switch (LINE) {
    case kItemSave: lines(IOSCRN, kNoteSave); break;
    case kItemExitWithoutSaving: lines(IOSCRN, kNoteExitWithoutSaving); break;
    case kItemExecute: lines(IOSCRN, kNoteExecute); break;
    case kItemExecuteSilently: lines(IOSCRN, kNoteExecuteSilently); break;
    case kItemTextCopy: lines(IOSCRN, kNoteTextCopy); break;
    case kItemWaveKinematics: lines(IOSCRN, kNoteWaveKinematics); break;
    case kItemImportVessel:
    case kItemImportSecondVessel:
      lines(IOSCRN, kNoteImportVessel);
      lines(IOSCRN, kNoteImportFile);
      break;
    case kItemImportMooring:
      lines(IOSCRN, kNoteImportMooring);
      lines(IOSCRN, kNoteImportFile);
      break;
    default:
      // Help for chaining follows the menu: where item 10 is not offered, asking about it gives
      // the same answer as an unknown line.
      if (LINE == kItemChain && Bristalon_OK != 0) {
        lines(IOSCRN, kNoteChain);
      } else {
        write_fmt(IOSCRN, "(A,/)", std::string_view(" ++> Sorry, no help for this line..."));
      }
      break;
  }
  PRSRET(IOSCRN, KBD, ignored);
}

void FINTOP(std::string_view PAGE, std::int32_t CREATR, std::int32_t& LRETRN, std::string_view INDUMP,
            std::string_view EDPRG, std::int32_t& IPAG, std::int32_t& LCOPY, std::int32_t& EDUNIT,
            std::int32_t& UNTSAV, std::int32_t& LBACK, std::int32_t& WARNEM, std::int32_t& FWARN,
            std::int32_t CMPUTR, std::int32_t WriteAuxDatFiles) {
  // The early return for an execution asked for on another page relies on this default, which
  // sends TOWFIN straight to the checks.
  LRETRN = kRunChecks;
  const bool bristalon_ok = can_chain(CREATR) && WriteAuxDatFiles != 0;

  // TOWFIN loops back with at least one nonzero count, so within a visit this block runs on the
  // first call alone. After a check pass with warnings the menu appears at once, even though LBACK
  // may still hold the execute code.
  if (WARNEM == 0 && FWARN == 0) {
    if (LCOPY != 0 && !state.listing_open) {
      // A listing counter this page did not start (a case saved in the middle
      // of a pass, or from another product): it is no pass, and certainly no
      // checked execution. The menu decides what happens.
      LCOPY = 0;
    } else if (LCOPY != 0) {
      // A listing pass has just reached this slot.
      LCOPY = 0;
      state.listing_open = false;
      // The file is closed while EDUNIT still identifies it; the restored unit follows. Should
      // EDUNIT have moved off unit 1, the close is skipped.
      if (EDUNIT == kListingUnit) HCLOSE(kListingUnit, INDUMP, EDPRG, kScreenUnit);
      EDUNIT = UNTSAV;
      // A text copy does not leave here: control falls through to the execute test below and,
      // failing that, to the menu.
      if (state.USRHCP) {
        state.USRHCP = false;
      } else if (state.BRISTALON_GO) {
        // Not kLeave, so TOWFIN runs the checks once more before the session goes on with code
        // 101.
        LRETRN = kChain;
        LBACK = kExitWithoutSaving;
        return;
      } else {
        // The checks were dealt with before this pass began, so they are not repeated. TOWFIN then
        // sees the execute code again, and HCDONE keeps it from starting a second listing.
        LRETRN = kLeave;
        LBACK = kNavExecute;
        return;
      }
    }
    // Execution asked for on another page: the checks run without the menu.
    if (LBACK == kNavExecute) return;
  }

  // A choice that returns hands control to TOWFIN; one that continues redraws the menu, which is
  // also how an item not offered by this product is ignored.
  for (;;) {
    show_menu(PAGE, CREATR, bristalon_ok);
    std::int32_t isel = 0;
    ENTSEL(isel, kScreenUnit, kKeyboardUnit, IPAG);
    if (isel == kNavHelp) {
      // ENTSEL was given IPAG by the caller, and its value here selects the note; 0 brings up all
      // of them.
      FINHLP(kScreenUnit, kKeyboardUnit, IPAG, CREATR, bristalon_ok ? 1 : 0);
      continue;
    }
    switch (isel) {
      case kItemSave:
        LBACK = kSaveAndExit;
        LRETRN = kLeave;
        return;
      case kItemExitWithoutSaving:
        LBACK = kExitWithoutSaving;
        LRETRN = kLeave;
        return;
      case kItemExecute:
      case kNavExecute:
        // Warnings of the last pass were seen: executing again confirms them.
        LBACK = kNavExecute;
        // Example: FWARN 1 runs the checks again whatever WARNEM is; FWARN 0 with WARNEM 3 leaves,
        // the warnings being accepted; 0 and 0 means nothing has been reported yet, so the checks
        // run.
        LRETRN = FWARN != 0 ? kRunChecks : WARNEM != 0 ? kLeave : kRunChecks;
        return;
      case kItemExecuteSilently:
        CLEAR(kScreenUnit);
        // TOWFIN recognises a silent run by this unit alone, so it must be set before returning.
        EDUNIT = kDiagnosticsUnit;
        FWARN = 0;
        WARNEM = 0;
        QZOPEN(kDiagnosticsFile, 1, 0, 0, kDiagnosticsUnit, "Fintop", kScreenUnit, CMPUTR);
        LBACK = kNavExecute;
        LRETRN = kRunChecks;
        return;
      case kItemTextCopy:
        // Leaves without checks, as a copy may be taken of unfinished data. LBACK now points at
        // the first page, and the menu is reached again when the pass comes back to this slot.
        start_listing(INDUMP, EDPRG, LCOPY, EDUNIT, UNTSAV, LBACK, CMPUTR);
        state.USRHCP = true;
        LRETRN = kLeave;
        return;
      case kItemWaveKinematics:
        // The report tells of its own failures; the menu comes back either way.
        if (offers_wave_kinematics(CREATR)) WAVOUT();
        continue;
      case kItemImportVessel:
        DATLOAD(kImportVesselEnvironment);
        continue;
      case kItemImportMooring:
        if (accepts_mooring_import(CREATR)) DATLOAD(kImportMooringSystem);
        continue;
      case kItemImportSecondVessel:
        if (two_vessels(CREATR)) DATLOAD(kImportSecondVessel);
        continue;
      case kItemChain:
        if (bristalon_ok) {
          // Takes effect later: the run first goes through checks and listing like an ordinary
          // execution, and this flag is read when that pass ends.
          state.BRISTALON_GO = true;
          LBACK = kNavExecute;
          LRETRN = kChain;
          return;
        }
        continue;
      default:
        // Codes of 0 and below go to the session loop unchanged, apart from help and execute,
        // handled above. A positive number off the menu, such as 12, just redraws it.
        if (isel <= 0) {
          LBACK = isel;
          LRETRN = kLeave;
          return;
        }
        continue;
    }
  }
}

void TOWFIN(std::string_view PAGE) {
  const std::string_view INDUMP = kListingFile;
  const std::string_view EDPRG = "Vostrel";
  // Local to the visit, so warnings seen on an earlier visit never count as confirmation of an
  // execution asked for now.
  std::int32_t WARNEM = 0;
  std::int32_t FWARN = 0;
  TPCM& t = tpcm;

  // Comes before the loop so that the checks judge the forced values and not what the pages held.
  apply_forced_settings();

  for (;;) {
    std::int32_t LRETRN = 0;
    FINTOP(PAGE, t.CREATR, LRETRN, INDUMP, EDPRG, t.IPAG, t.LCOPY, t.EDUNIT, state.UNTSAV, t.LBACK, WARNEM, FWARN,
           t.CMPUTR, t.v1.WriteAuxDatFiles);
    if (LRETRN == kLeave) break;

    // The checks add to the counts, so without this reset a case with 3 warnings would show 6 on
    // its second pass.
    WARNEM = 0;
    FWARN = 0;
    run_prerun_checks(WARNEM, FWARN);

    if (t.EDUNIT == kDiagnosticsUnit) {
      // Nobody watches a silent run: it goes on with plain warnings and ends,
      // as failed, on a fatal one.
      t.NBUG = 0;
      t.NBUG0 = 0;
      t.IUNIT = kReportFileUnit;
      if (FWARN != 0) {
        // The diagnostics file is closed first because stop_program ends the run here, with an
        // error status for whoever started it.
        HCLOSE(kDiagnosticsUnit, kDiagnosticsFile, "???FIN", kDiagnosticsUnit);
        platform::stop_program(platform::kExitError);
      }
      break;
    }
    if (WARNEM == 0 && FWARN == 0) break;
    // The checks paused after every whole screen of messages; the page
    // pauses after a part screen.
    if ((WARNEM + FWARN) % kWarningScreen != 0) {
      pause(t.EDUNIT);
      CLEAR(t.EDUNIT);
    }
  }

  // Reached with the execute code after clean checks, accepted warnings or a silent start. In a
  // silent run EDUNIT is the diagnostics unit; start_listing saves it, so messages return to that
  // file once the listing ends.
  if (t.LBACK == kNavExecute && !state.HCDONE) {
    start_listing(INDUMP, EDPRG, t.LCOPY, t.EDUNIT, state.UNTSAV, t.LBACK, t.CMPUTR);
    state.HCDONE = true;
  }
}

}  // namespace harlox
