#include "session/endsession.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "session/import.hpp"
#include "session/linwrn.hpp"
#include "session/veswrn.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::int32_t kConsole = platform::kScreenUnit;
constexpr std::int32_t kKeyboard = platform::kKeyboardUnit;
constexpr std::int32_t kSilent = platform::kDiagnosticsUnit;
constexpr std::int32_t kListingUnit = 1;
// The checks pause every this many messages; the page does not pause again then.
constexpr std::int32_t kWarningScreen = 7;

constexpr std::int32_t kSaveAndExit = -2;
constexpr std::int32_t kExitWithoutSaving = 101;

constexpr std::int32_t kRunChecks = 0;
constexpr std::int32_t kLeave = 1;
constexpr std::int32_t kChain = 999;

constexpr std::string_view kListingFile = "VAVEV.ktxt";
constexpr std::string_view kDiagnosticsFile = "Diagnostics.ktxt";

// State of the page for the whole run.
struct PageState {
  std::int32_t UNTSAV = 0;      // screen unit to restore when a listing pass ends
  bool HCDONE = false;          // the listing for execution has been started
  bool USRHCP = false;          // the running listing pass is a text copy (choice 5)
  bool BRISTALON_GO = false;    // chaining was chosen (choice 10)
  bool listing_open = false;    // this page started the listing pass now running
};
PageState state;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

void pause(std::int32_t unit) {
  std::int32_t ignored = 0;
  PRSRET(unit, kKeyboard, ignored);
}

// One checking pass: the vessels and the environment, then the lines and the
// towline, each adding to the two counts.
void run_prerun_checks(std::int32_t& WARNEM, std::int32_t& FWARN) {
  VESWRN(WARNEM, FWARN);
  LINWRN(WARNEM, FWARN);
}

// Settings every execution needs, whatever the pages hold.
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
  t.ANGDEP(1) = t.BVSAN0() + 180.0f;
  t.LGAP = 0;
  t.LODTYP = 1;
  t.HTENS(1) = 0.0f;
  if (t.COSEXP == 0.0f || t.PRNRAO == 0) t.ALLRAO = 0;
  if (t.NLAYER <= 0) t.NLAYER = 1;
  t.HAWSLN = 1;
  t.HAWSTP = 1;
  if (t.LRANDM != 0) {
    t.WAVHDG(1) = t.SEAHDG(1);
  } else if (t.LSWELL != 0) {
    t.WAVHDG(1) = t.SWLHDG;
  }
  if (t.WNDTYP == 3) t.WNDDEN = 0.0f;
  if (t.CURTYP == 0) t.CURDEN = 0.0f;
  if (t.v1.LQUAS == 0) t.v1.LDYN = 0;
}

// Opens the listing on unit 1 and turns the screen output to it.
void start_listing(std::string_view INDUMP, std::string_view EDPRG, std::int32_t& LCOPY, std::int32_t& EDUNIT,
                   std::int32_t& UNTSAV, std::int32_t& LBACK, std::int32_t CMPUTR) {
  QZOPEN(INDUMP, 1, 0, 0, kListingUnit, EDPRG, EDUNIT, CMPUTR);
  LCOPY = 1;
  LBACK = kNavFirst;
  UNTSAV = EDUNIT;
  EDUNIT = kListingUnit;
  state.listing_open = true;
}

void show_menu(std::string_view PAGE, std::int32_t CREATR, bool bristalon_ok) {
  CLEAR(kConsole);
  write_fmt(kConsole, "(20X,A,A,A,/)", std::string_view("****  Page "), trimmed(PAGE),
            std::string_view(": End of Session  ****"));
  write_fmt(kConsole, "(/,A,/,A,/)", std::string_view(" 1) Exit to operating system and update data file"),
            std::string_view(" 2) Exit to operating system WITHOUT updating data file"));
  write_fmt(kConsole, "(A,/,A,/)", std::string_view(" 3) Execute simulation in interactive mode"),
            std::string_view(" 4) Execute simulation in silent mode"));
  write_text(kConsole, " 5) Produce diskfile of input data");
  if (CREATR <= 6 || CREATR >= 10) {
    write_text(kConsole, " 6) Produce \"WAVEOUT\" file containing regular wave kinematics data");
  }
  std::string_view vessel = CREATR == 10 ? "Barge" : CREATR == 13 ? "Tanker" : "Vessel";
  write_fmt(kConsole, "(/,A,A,A)", std::string_view(" 7) Import "), vessel,
            std::string_view(" and environment data from an external file"));
  if (CREATR >= 7 && CREATR != 16) write_text(kConsole, " 8) Import mooring system data from an external file");
  if (CREATR == 10 || CREATR == 13) {
    write_fmt(kConsole, "(A,A,A)", std::string_view(" 9) Import "), std::string_view(CREATR == 10 ? "Tug" : "Buoy"),
              std::string_view(" data from an external file"));
  }
  if (bristalon_ok) write_fmt(kConsole, "(/,A)", std::string_view("10) Chain to Bristalon"));
  write_fmt(kConsole, "(/,A)", std::string_view("  (Press <RETURN> to review data)"));
}

// ----- Help notes -----

constexpr std::array kItem1 = {
    "     Saves the current *DAT data file, making *BAK and LASTBAK backups as",
    "     needed, and exits to the operating system. Useful for saving partly",
    "     finished data. No error checking is involved: the save and the exit",
    "     always happen.",
    "     Each use moves the earlier versions one place along the backup chain",
    "     (*DAT -> *BAK -> LASTBAK -> deletion), so repeated use pushes the first",
    "     version of the file off the end of the chain. Work on a copy of any",
    "     important data file.",
};
constexpr std::array kItem2 = {
    "     Ends the program, after a warning, without writing the data buffers.",
    "     Useful for discarding an unwanted global change: no existing *DAT,",
    "     *BAK or LASTBAK file is updated.",
};
constexpr std::array kItem3 = {
    "     Executes the simulation with a comprehensive stream of information",
    "     on the console, for troubleshooting. The same as the execution",
    "     letter \"E\" on any editor page or on the opening screen.",
};
constexpr std::array kItem4 = {
    "     Executes the simulation with its console messages written to the",
    "     file \"Diagnostics.ktxt\" instead of the screen. Runs, batch runs above",
    "     all, finish much faster. There is no way for the user to intervene,",
    "     so a problem run may end early: re-run it in interactive mode.",
};
constexpr std::array kItem5 = {
    "     Writes a text file mirroring the editor screens with the current",
    "     state of the data.",
    "     NOTE: this does NOT update the *DAT, *BAK and LASTBAK files; the only",
    "     intermediate save is option #1.",
};
constexpr std::array kItem6 = {
    "     Writes the file \"WAVEOUT.ktxt\" with tables of regular wave properties",
    "     (group and phase speeds, horizontal and vertical particle",
    "     accelerations, velocities and amplitudes) at each user-specified",
    "     wave period.",
};
constexpr std::array kItem7 = {
    "     Imports vessel and environmental data from any Kelvane data file.",
    "     Particularly useful for complex vessels such as Semisubmersibles.",
};
constexpr std::array kFileNote = {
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
constexpr std::array kItem8 = {
    "     Imports an entire mooring system from any Kelvane data file.",
};
constexpr std::array kItem10 = {
    "     Chains directly to Bristalon for the time-domain analysis when the",
    "     parent application's data (vessels, moorings, environment) did not",
    "     change in this session: a quick turnaround for changes on the",
    "     time-domain options page (interpolation choice, legacy versus full",
    "     sway-yaw treatment) without rebuilding the support files or running",
    "     the parent application again.",
    "     A change of the excursion disk diameter always requires a re-run of",
    "     the parent application and a rebuild of the support files.",
};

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

void reset_endsession() { state = PageState{}; }

void FINHLP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t LINE, std::int32_t /*CREATR*/,
            logical Bristalon_OK) {
  CLEAR(IOSCRN);
  write_fmt(IOSCRN, "(18X,A)", std::string_view("****  End of Session Notes  ****"));
  std::int32_t ignored = 0;
  auto next_screen = [&] {
    PRSRET(IOSCRN, KBD, ignored);
    CLEAR(IOSCRN);
  };
  if (LINE == 0) {
    note(IOSCRN, "1", kItem1);
    note(IOSCRN, "2", kItem2);
    next_screen();
    note(IOSCRN, "3", kItem3);
    note(IOSCRN, "4", kItem4);
    next_screen();
    note(IOSCRN, "5", kItem5);
    note(IOSCRN, "6", kItem6);
    next_screen();
    note(IOSCRN, "7", kItem7);
    lines(IOSCRN, kFileNote);
    next_screen();
    note(IOSCRN, "8", kItem8);
    lines(IOSCRN, kFileNote);
    if (Bristalon_OK != 0) {
      next_screen();
      note(IOSCRN, "10", kItem10);
    }
    PRSRET(IOSCRN, KBD, ignored);
    return;
  }
  // One note: its number line follows the title directly.
  write_fmt(IOSCRN, "(A,I2)", std::string_view(" ++> Item Number  "), LINE);
  switch (LINE) {
    case 1: lines(IOSCRN, kItem1); break;
    case 2: lines(IOSCRN, kItem2); break;
    case 3: lines(IOSCRN, kItem3); break;
    case 4: lines(IOSCRN, kItem4); break;
    case 5: lines(IOSCRN, kItem5); break;
    case 6: lines(IOSCRN, kItem6); break;
    case 7:
    case 9:
      lines(IOSCRN, kItem7);
      lines(IOSCRN, kFileNote);
      break;
    case 8:
      lines(IOSCRN, kItem8);
      lines(IOSCRN, kFileNote);
      break;
    default:
      if (LINE == 10 && Bristalon_OK != 0) {
        lines(IOSCRN, kItem10);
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
  LRETRN = kRunChecks;
  const bool bristalon_ok = (CREATR == 12 || CREATR == 15) && WriteAuxDatFiles != 0;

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
      if (EDUNIT == kListingUnit) HCLOSE(kListingUnit, INDUMP, EDPRG, kConsole);
      EDUNIT = UNTSAV;
      if (state.USRHCP) {
        state.USRHCP = false;
      } else if (state.BRISTALON_GO) {
        LRETRN = kChain;
        LBACK = kExitWithoutSaving;
        return;
      } else {
        LRETRN = kLeave;
        LBACK = kNavExecute;
        return;
      }
    }
    // Execution asked for on another page: the checks run without the menu.
    if (LBACK == kNavExecute) return;
  }

  for (;;) {
    show_menu(PAGE, CREATR, bristalon_ok);
    std::int32_t isel = 0;
    ENTSEL(isel, kConsole, kKeyboard, IPAG);
    if (isel == kNavHelp) {
      FINHLP(kConsole, kKeyboard, IPAG, CREATR, bristalon_ok ? 1 : 0);
      continue;
    }
    switch (isel) {
      case 1:
        LBACK = kSaveAndExit;
        LRETRN = kLeave;
        return;
      case 2:
        LBACK = kExitWithoutSaving;
        LRETRN = kLeave;
        return;
      case 3:
      case kNavExecute:
        LBACK = kNavExecute;
        LRETRN = FWARN != 0 ? kRunChecks : WARNEM != 0 ? kLeave : kRunChecks;
        return;
      case 4:
        CLEAR(kConsole);
        EDUNIT = kSilent;
        FWARN = 0;
        WARNEM = 0;
        QZOPEN(kDiagnosticsFile, 1, 0, 0, kSilent, "Fintop", kConsole, CMPUTR);
        LBACK = kNavExecute;
        LRETRN = kRunChecks;
        return;
      case 5:
        start_listing(INDUMP, EDPRG, LCOPY, EDUNIT, UNTSAV, LBACK, CMPUTR);
        state.USRHCP = true;
        LRETRN = kLeave;
        return;
      case 6:
        if (CREATR <= 6 || CREATR >= 10) {
          // The regular-wave kinematics report is not part of this build.
          write_fmt(kConsole, "(/,A)",
                    std::string_view(" ++> The regular wave kinematics report is not available in this build."));
          pause(kConsole);
        }
        continue;
      case 7:
        DATLOAD(kImportVesselEnvironment);
        continue;
      case 8:
        if (CREATR >= 7) DATLOAD(kImportMooringSystem);
        continue;
      case 9:
        if (CREATR == 10 || CREATR == 13) DATLOAD(kImportSecondVessel);
        continue;
      case 10:
        if (bristalon_ok) {
          state.BRISTALON_GO = true;
          LBACK = kNavExecute;
          LRETRN = kChain;
          return;
        }
        continue;
      default:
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
  std::int32_t WARNEM = 0;
  std::int32_t FWARN = 0;
  TPCM& t = tpcm;

  apply_forced_settings();

  for (;;) {
    std::int32_t LRETRN = 0;
    FINTOP(PAGE, t.CREATR, LRETRN, INDUMP, EDPRG, t.IPAG, t.LCOPY, t.EDUNIT, state.UNTSAV, t.LBACK, WARNEM, FWARN,
           t.CMPUTR, t.v1.WriteAuxDatFiles);
    if (LRETRN == kLeave) break;

    WARNEM = 0;
    FWARN = 0;
    run_prerun_checks(WARNEM, FWARN);

    if (t.EDUNIT == kSilent) {
      // Nobody watches a silent run: it goes on with plain warnings and ends,
      // as failed, on a fatal one.
      t.NBUG = 0;
      t.NBUG0 = 0;
      t.IUNIT = 1;
      if (FWARN != 0) {
        HCLOSE(kSilent, kDiagnosticsFile, "???FIN", kSilent);
        platform::stop_program(platform::kExitError);
      }
      break;
    }
    if (WARNEM == 0 && FWARN == 0) break;
    if ((WARNEM + FWARN) % kWarningScreen != 0) {
      pause(t.EDUNIT);
      CLEAR(t.EDUNIT);
    }
  }

  if (t.LBACK == kNavExecute && !state.HCDONE) {
    start_listing(INDUMP, EDPRG, t.LCOPY, t.EDUNIT, state.UNTSAV, t.LBACK, t.CMPUTR);
    state.HCDONE = true;
  }
}

}  // namespace harlox
