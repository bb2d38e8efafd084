/*
 * Runs an interactive options page that edits the shared record tpcm, together with its sub-menus
 * and help screens. MOROT2 fills the text tables, derives PRNRAO and hands page_loop three
 * callbacks: draw_page, the help notes of MOTHP2, and a handler that passes items 1 to 13 to
 * act_on. act_on toggles a flag or opens a sub-menu, which stores its choice in the same record,
 * so the next drawing shows it. Drawing is not purely output: it rewrites the sigma wording that
 * the algorithm menu later displays, and can clear QSFLAG2. The three note routines share
 * one_per_screen, which shows either a whole set of notes or a single one.
 */
#include "pages/morot2.hpp"

#include <string>

#include "pages/helpnotes.hpp"
#include "pages/pageloop.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "util/captions.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/report.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;

// The one-sigma setting of ONETWO (anything else is two sigma).
constexpr std::int32_t kOneSigma = 1;
constexpr std::int32_t kDebugOn = 1;
constexpr std::int32_t kDebugOff = 0;
// Only the value 1 selects the per-height caption; every other LENDEG draws the degrees caption.
constexpr std::int32_t kAngularPerHeight = 1;  // LENDEG
constexpr std::int32_t kCaptionDegrees = 2;
// Offset added to NUNTS to find the caption of the wave-height unit in UNITP: NUNTS 1 asks for
// caption 8, NUNTS 2 for caption 9.
constexpr std::int32_t kCaptionLength = 7;
// The algorithm the sub-page lists but refuses.
constexpr std::int32_t kJointProbability = 6;
// Highest choice that may reach LBOUND, one below the refused entry, so a stored code from the
// menu is at most 4.
constexpr std::int32_t kStoredAlgorithms = 5;

// The dots pad each label to 66 characters so that the answers printed by yes_no_line start in one
// column.
constexpr std::string_view kItem2 = "  2) Use spectral estimates for line load WF standard deviations? ";
constexpr std::string_view kItem5 = "  5) Output RAOs at all intermediate angles (spread sea case) ... ";
constexpr std::string_view kItem7 = "  7) Utilize ONLY square law driving forces ..................... ";
constexpr std::string_view kItem8 = "  8) Output vessel motions summary .............................. ";
constexpr std::string_view kItem11 = " 11) Use \"2-d API quasi-static\" wave-frequency fairlead loads ... ";
// Stops the build when an edited label changes length; adjust the dots rather than the number, or
// change all five labels together.
static_assert(kItem2.size() == 66 && kItem5.size() == 66 && kItem7.size() == 66 && kItem8.size() == 66 &&
              kItem11.size() == 66);

// The page's text tables, filled on every entry.
struct Tables {
  // Seven slots, six of them filled by name_algorithms. Slot n-1 holds menu choice n, which is
  // also LBOUND + 1.
  std::array<OptionName, 7> PKLDTP;  // peak line-load algorithms 1 to 6
  // Five slots, three of them filled by fill_tables. Slot n-1 holds menu choice n, which is also
  // SQLFRC + 1.
  std::array<OptionName, 5> SQLTYP;  // square-law treatments 1 to 3
  FText<7> NUMSIG;                   // "<<two>>" or "<<one>>"
};

// Writes all six names anew, though only the third, fourth and fifth contain the sigma wording. It
// runs on entry and again at each drawing with LQUAS nonzero, so a changed ONETWO shows up in the
// names as soon as the page is redrawn.
void name_algorithms(Tables& tb, std::string_view sigma) {
  const std::string s(sigma);
  tb.PKLDTP[0] = "++> Kelvane \"lower bound\" algorithm";
  tb.PKLDTP[1] = "++> Kelvane \"upper bound\" algorithm";
  tb.PKLDTP[2] = "++> API \"" + s + " LF, peak HF\" algorithm";
  tb.PKLDTP[3] = "++> Kelvane \"" + s + " LF, peak HF\" algorithm";
  tb.PKLDTP[4] = "++> API \"peak LF, " + s + " HF\" algorithm";
  tb.PKLDTP[5] = "++> Kelvane \"full joint probability distribution\" algorithm";
}

// Starts with the two-sigma wording; draw_page replaces it according to ONETWO, but only while
// LQUAS is nonzero.
Tables fill_tables() {
  Tables tb;
  name_algorithms(tb, "two-sigma");
  tb.SQLTYP[0] = "++> Resonant damping ONLY, no square-law driving forces";
  tb.SQLTYP[1] = "++> Full square-law driving force calculation at all wave periods";
  tb.SQLTYP[2] = "++> Resonant damping PLUS square-law driving forces on fixed vessel";
  tb.NUMSIG = "<<two>>";
  return tb;
}

// Entry n (from 1) of a table; a code outside the table names nothing.
template <std::size_t N>
OptionName entry(const std::array<OptionName, N>& table, std::int32_t n) {
  // Stored codes count from 0 and the table from 1, so callers add 1: LBOUND 2 asks for entry 3,
  // which is PKLDTP[2]. The check keeps a damaged code such as -1 (entry 0) from reading outside
  // the array; it then prints a blank name. The limit is the array size, not the number of filled
  // names.
  if (n < 1 || n > static_cast<std::int32_t>(N)) return OptionName();
  return table[static_cast<std::size_t>(n - 1)];
}

// Expects a label of the fixed width checked above; the answer follows it in a five-column field.
void yes_no_line(std::int32_t u, std::string_view label, std::int32_t value) {
  write_fmt(u, "(A,A5)", label, YESNO(value));
}

// Indents the name by five columns, which sets it below the heading of its item.
void write_named(std::int32_t u, const OptionName& name) { write_fmt(u, "(5X,A)", name); }

// Items 2 to 11, drawn with wave-frequency dynamics on.
void draw_dynamics_items(TPCM& t, const Tables& tb) {
  // Called only when both LQUAS and LDYN are nonzero. The conditions below decide what is drawn,
  // not what is accepted: act_on does not repeat them, so an item typed while its line is hidden
  // still acts.
  const std::int32_t u = t.EDUNIT;
  yes_no_line(u, kItem2, t.RMSFLG);
  write_text(u, "  3) Line peak load calculation treatment:");
  write_text(u, "");
  write_named(u, entry(tb.PKLDTP, t.LBOUND + 1));
  write_text(u, "");
  // Intermediate angles matter only with spread seas and with some RAO report requested; PRNRAO is
  // the summary of those requests that MOROT2 works out on entry.
  if (t.LSPRED != 0 && t.PRNRAO != 0) yes_no_line(u, kItem5, t.ALLRAO);
  // Items 6 and 7 concern the square-law forces on submerged members and are drawn only for hulls
  // with SEMI_LIKE set.
  if (t.v1.SEMI_LIKE != 0) {
    write_text(u, "");
    write_text(u, "  6) Square-law driving force treatment:");
    write_text(u, "");
    write_named(u, entry(tb.SQLTYP, t.SQLFRC + 1));
    write_text(u, "");
    yes_no_line(u, kItem7, t.DRAG_ONLY);
  }
  // The page asks the positive sense of the suppression flag.
  TOGGLE(t.NEGSUM);
  // The copy is taken between the two flips. A stored NEGSUM of 0 (summary wanted) becomes 1 and
  // prints as yes, then returns to 0 before the test below. Dropping the second flip would invert
  // the stored option at every redraw.
  const std::int32_t summary = t.NEGSUM;
  TOGGLE(t.NEGSUM);
  yes_no_line(u, kItem8, summary);
  // Rotation centre and angular units affect only the motions summary, so both lines vanish when
  // it is suppressed.
  if (t.NEGSUM == 0) {
    write_text(u, t.LCGFLG == 0 ? "  9) Motions & loads reported at \"natural\" rotation centers"
                                : "  9) Motions & loads reported at vessel c.g.");
    // With LENDEG 1 and NUNTS 1 this is caption 8, a length unit; with any other LENDEG it is
    // caption 2 whatever NUNTS holds.
    const std::int32_t caption = t.LENDEG == kAngularPerHeight ? t.NUNTS + kCaptionLength : kCaptionDegrees;
    write_fmt(u, "(A,A)", std::string_view(" 10) RAO units for angular motions: degrees/"), UNITP(caption));
  }
  // The 2-d quasi-static option is offered only for creator codes without a second vessel.
  if (!two_vessels(t.CREATR)) {
    yes_no_line(u, kItem11, t.QSFLAG2);
  } else {
    // Drawing changes the record here: for two-vessel codes the flag is forced off, including one
    // just switched on by typing the hidden item 11. This happens only when the dynamics items are
    // drawn; with LQUAS or LDYN at 0 the flag keeps its value.
    t.QSFLAG2 = 0;
  }
}

// Takes the tables by non-const reference because it refreshes the sigma wording. A nonzero LCOPY
// leaves out both the screen clearing and the output device line. With LQUAS at 0 all that can
// remain below the title are items 12 and 13.
void draw_page(TPCM& t, Tables& tb, std::string_view page) {
  const std::int32_t u = t.EDUNIT;
  if (t.LCOPY == 0) CLEAR(u);
  write_text(u, "                    ****  Page " + std::string(page) + ": Output options 2 ****");
  write_text(u, "");
  if (t.v1.LQUAS != 0) {
    // Both the label of item 1 and the algorithm names must follow ONETWO, so they are set
    // together before anything is written. A value other than 1 counts as two sigma.
    const bool one = t.ONETWO == kOneSigma;
    tb.NUMSIG = one ? "<<one>>" : "<<two>>";
    name_algorithms(tb, one ? "one-sigma" : "two-sigma");
    write_text(u, "  1) Use " + tb.NUMSIG.str() + " sigma values for statistical estimates");
    if (t.v1.LDYN != 0) draw_dynamics_items(t, tb);
  }
  if (t.NBUG0 == kDebugOn || t.NBUG0 == kDebugOff) {
    write_text(u, "");
    write_text(u, t.NBUG0 == kDebugOn ? " 12) Debug option is on" : " 12) Debug option is off");
  }
  if (t.LCOPY == 0) {
    if (t.IUNIT == t.EDUNIT) write_text(u, " 13) Output goes to Console");
    if (t.IUNIT == kReportFileUnit && t.IDRIVE == 0) write_text(u, " 13) Output goes to Disk, on logged drive");
    if (t.IUNIT == kReportFileUnit && t.IDRIVE > 0) write_text(u, " 13) Output goes to Disk, on drive C");
  }
}

// Item 3: repeated until a choice is stored; RETURN keeps the algorithm.
void peak_algorithm_menu(TPCM& t, const Tables& tb) {
  // Loops until a choice from 1 to 5 is stored. Help, the refused algorithm and out-of-range
  // numbers all lead back to a fresh menu. The names come from the tables as the last drawing left
  // them.
  const std::int32_t u = t.EDUNIT;
  for (;;) {
    CLEAR(u);
    write_text(u, "");
    write_text(u, " +++ Peak Line Load Computation Options +++");
    write_text(u, "");
    for (std::int32_t n = 1; n <= 6; ++n) write_fmt(u, "(1X,I1,A,A)", n, std::string_view(") "), entry(tb.PKLDTP, n));
    write_text(u, "");
    std::int32_t choice = 0;
    ENTSEL(choice, u, kKeyboardUnit, t.IPAG);
    if (choice == kNavHelp) {
      // IPAG, which was also given to ENTSEL, serves as the LINE of the help routine: zero shows
      // every algorithm note, another number a single one.
      MOTHP3(u, kKeyboardUnit, t.IPAG);
      continue;
    }
    // RETURN is turned into the current choice so that it takes the same path as a typed number:
    // LBOUND 3 becomes choice 4 and is stored again as 3. Because the refusal test comes
    // afterwards, a record already holding LBOUND 5 is refused too, and RETURN cannot leave the
    // menu.
    if (choice == 0) choice = t.LBOUND + 1;
    if (choice == kJointProbability) {
      CLEAR(u);
      write_text(u, "");
      write_text(u, " ++> This item not yet implemented; see help notes");
      write_text(u, "");
      // The pause needs a variable to write to; a number typed here is dropped and the menu is
      // drawn again.
      std::int32_t ignored = 0;
      PRSRET(u, kKeyboardUnit, ignored);
      continue;
    }
    // Negative navigation codes other than help, and numbers above 6, redraw the menu without
    // touching LBOUND.
    if (choice < 0 || choice > kJointProbability) continue;
    MAXCHK(choice, kStoredAlgorithms);
    // Menu numbers count from 1 and LBOUND from 0: choice 5 is stored as 4.
    t.LBOUND = choice - 1;
    return;
  }
}

// Shortens the calls in act_on by supplying the batch flag and the two units that are the same for
// every question.
void toggle(TPCM& t, std::int32_t& flag) { TOGGLE2(flag, t.IBATCH, t.EDUNIT, kKeyboardUnit); }
// Same as toggle, with the two wordings of the setting given by the caller, first the one for the
// flag being on.
void toggle3(TPCM& t, std::int32_t& flag, std::string_view yes, std::string_view no) {
  TOGGLE3(flag, t.IBATCH, t.EDUNIT, kKeyboardUnit, yes, no);
}

// Carries out one item without asking whether its line was drawn. Number 4 has no case and changes
// nothing, although the caller still reports it as handled.
void act_on(TPCM& t, const Tables& tb, std::int32_t item) {
  switch (item) {
    case 1: toggle3(t, t.ONETWO, "One", "Two"); break;
    case 2: toggle(t, t.RMSFLG); break;
    case 3: peak_algorithm_menu(t, tb); break;
    case 5: toggle(t, t.ALLRAO); break;
    // Passes just the three filled names, in menu order, since the menu takes a plain array and
    // not the private Tables type.
    case 6: square_law_menu({tb.SQLTYP[0], tb.SQLTYP[1], tb.SQLTYP[2]}); break;
    case 7: toggle(t, t.DRAG_ONLY); break;
    case 8:
      // Asked in the positive sense of the label.
      TOGGLE(t.NEGSUM);
      // The question works on the flipped flag, so the flips around it must stay paired: a stored
      // 0 is presented as 1, and if the user changes that to 0 it is flipped back to 1, meaning
      // suppressed.
      toggle(t, t.NEGSUM);
      TOGGLE(t.NEGSUM);
      break;
    case 9: toggle3(t, t.LCGFLG, "c.g.", "Rotation center"); break;
    case 10: toggle3(t, t.LENDEG, "degrees/height", "degrees/degree"); break;
    case 11: toggle(t, t.QSFLAG2); break;
    case 12: toggle3(t, t.NBUG0, "On", "Off"); break;
    case 13: output_device_menu(); break;
    default: break;
  }
}

// Must follow the highest case of act_on; larger numbers never reach the switch.
constexpr std::int32_t kLastItem = 13;

}  // namespace

// The tables live for the whole visit and the callbacks capture them by reference, which is how
// the sigma wording set while drawing reaches the algorithm menu.
void MOROT2(std::string_view PAGE) {
  TPCM& t = tpcm;
  Tables tb = fill_tables();
  // One nonzero report switch out of the three is enough for 1. The value is worked out once per
  // entry, before the loop, because drawing item 5 depends on it; no item of this page changes the
  // three sources.
  t.PRNRAO = (t.LSTDYN() != 0 || t.LFLDLN() != 0 || t.LANCLN() != 0) ? 1 : 0;
  page_loop([&] { draw_page(t, tb, PAGE); }, [&](std::int32_t& item) { MOTHP2(t.EDUNIT, kKeyboardUnit, item); },
            [&](std::int32_t item) {
              // False tells page_loop that the number is not an item of this page: zero, negative
              // codes and anything from 14 up.
              if (item <= 0 || item > kLastItem) return false;
              act_on(t, tb, item);
              return true;
            });
}

// Unlike the algorithm menu, RETURN leaves at once with SQLFRC unchanged. Help and kNavSame draw
// the menu again.
void square_law_menu(const std::array<OptionName, 3>& names) {
  TPCM& t = tpcm;
  const std::int32_t u = t.EDUNIT;
  for (;;) {
    CLEAR(u);
    write_text(u, "");
    write_text(u, " +++ Square-Law Driving Force Treatment Options +++");
    write_text(u, "");
    for (std::int32_t n = 1; n <= 3; ++n) {
      write_fmt(u, "(1X,I1,A,A)", n, std::string_view(") "), names[static_cast<std::size_t>(n - 1)]);
      write_text(u, "");
    }
    std::int32_t choice = 0;
    ENTSEL(choice, u, kKeyboardUnit, t.IPAG);
    if (choice == kNavHelp) {
      SMO3HP(u, kKeyboardUnit, t.IPAG);
      continue;
    }
    if (choice == kNavSame) continue;
    // The upper limit equals the number of names, so it has to grow with the list if a treatment
    // is added.
    MAXCHK(choice, 3);
    // Stored counting from 0: choice 2 gives SQLFRC 1, which draw_dynamics_items looks up again as
    // entry 2.
    if (choice != 0) t.SQLFRC = choice - 1;
    return;
  }
}

void output_device_menu() {
  TPCM& t = tpcm;
  const std::int32_t u = t.EDUNIT;
  for (;;) {
    CLEAR(u);
    write_text(u, "");
    write_text(u, " >>> Output Device Selection: <<<");
    write_text(u, "");
    write_text(u, " 1) Console");
    write_text(u, " 2) Disc");
    write_text(u, "");
    write_text(u, "");
    std::int32_t choice = 0;
    ENTSEL(choice, u, kKeyboardUnit, t.IPAG);
    if (choice == kNavHelp) {
      NOHELP(u, kKeyboardUnit, t.IPAG);
      continue;
    }
    if (choice == 1) t.IUNIT = t.EDUNIT;
    if (choice == 2) t.IUNIT = kReportFileUnit;
    return;
  }
}

// ---- Help notes ----------------------------------------------------------------

namespace {

// Note texts are stored as ready-broken screen lines, one array element per line, so rewording
// means rebreaking the lines by hand.
constexpr std::string_view kP1[] = {
    "Characteristic motions and loads are given as a standard deviation",
    "(\"RMS\" or \"sigma\"). The toggle selects one or two standard deviations",
    "as the characteristic value of all low- and wave-frequency statistical",
    "estimates. For nonlinear responses such as mooring loads the",
    "characteristic value is closely related to, not strictly, a standard",
    "deviation.",
};
constexpr std::string_view kP2[] = {
    "Vessel motions are Gaussian and are typified by an RMS value and a",
    "spectrum; line loads respond nonlinearly. A characteristic load close",
    "to the true standard deviation is formed in the frequency domain",
    "either (1) as a quasi-linear spectral average of a characteristic line",
    "load RAO, averaging over the wave periods (useful for fatigue), or (2)",
    "as the load response to a sinusoidal vessel motion whose amplitude and",
    "period are the RMS amplitude and the spectral peak period of the",
    "motions (a single frequency).",
};
constexpr std::string_view kP3[] = {
    "A line load is the mean from pretension, plus a mean environmental",
    "part, plus a slowly varying (low-frequency) part, plus a rapidly",
    "varying (wave-frequency) part, computed in that order, each depending",
    "on the previous ones. The options combine the two regimes and bound",
    "the peak loads: weakly nonlinear moorings give a narrow range of",
    "estimates, strongly nonlinear ones a wide range. Details: help (\"?\")",
    "on this item's sub-page.",
};
constexpr std::string_view kP4[] = {
    "Output of the wave-frequency motion and load RAOs for the principal",
    "wave directions (irregular waves and swell, if specified).",
};
constexpr std::string_view kP5[] = {
    "Output of the wave-frequency motion and load RAOs for all intermediate",
    "angles of spread seas. The item is invisible unless the spread sea",
    "option is selected.",
};
constexpr std::string_view kP6[] = {
    "The semisubmersible hull model offers several treatments of the",
    "square-law hydrodynamic driving and damping forces on submerged",
    "members; details on this item's sub-page.",
};
constexpr std::string_view kP7[] = {
    "The wave driving force on a submerged member has three components by",
    "phase relative to the undisturbed water-particle acceleration:",
    "\"reactive\" (in phase), \"restorative\" (180 degrees) and \"dissipative\"",
    "(90 degrees); for semisubmersibles the dissipative part is dominated",
    "by square-law drag. The flag isolates the cumulative vessel-wide",
    "dissipative contributions to the net vessel driving forces, a",
    "specialised feature used for checking the square-law driving-force",
    "model.",
};
constexpr std::string_view kP8[] = {
    "Output of the vessel RAOs and random-wave data, including the motions",
    "at the fairlead points.",
};
constexpr std::string_view kP9[] = {
    "For a free body the centre of gravity is the point where a force",
    "causes no rotation. A floating vessel's \"natural\" roll centre (where a",
    "sway force causes no roll) lies below the centre of gravity, roughly at",
    "the centre of the vessel mass plus the sway added mass; the natural",
    "pitch centre lies at another height, since the surge and sway added",
    "masses differ. Forces and motions are reported relative to the centre",
    "of gravity or to the natural centres, as the toggle selects.",
};
constexpr std::string_view kP10[] = {
    "Angular RAOs are scaled either by the wave slope (degrees per degree",
    "of slope, dimensionless) or, like surge, sway and heave, by the wave",
    "amplitude (degrees per foot or meter).",
};
constexpr std::string_view kP11[] = {
    "The API 2-d quasi-static option (1) quenches all vertical fairlead",
    "motions (heave, pitch and roll RAOs set to zero), so that all reported",
    "motions and loads are two-dimensional, and (2) makes the wave-frequency",
    "load contributions in the RANOUT and DYNOUT reports purely the",
    "quasi-static load of the horizontal fairlead motions, from the static",
    "catenary tables, without hydrodynamic damping or line inertia. It",
    "exists for an outdated API design method, is incompatible with the",
    "XCLDAT and SNAPOUT output (missing when it is selected) and is meant",
    "only with the API n-sigma LF, peak HF or the API peak LF, n-sigma HF",
    "algorithm.",
};
constexpr std::string_view kP12[] = {
    "With debug \"on\", a stream of debugging information goes to the screen",
    "during execution, for pinpointing execution problems with support.",
};
// Position decides the number: the note of item n must stand at n-1. Item 13 has no entry, so
// asking for it gives the "none" message. The screen table below uses these item numbers, with 0
// filling the unused places, and groups short notes such as 4, 5 and 6 on one screen.
constexpr std::array<NoteLines, 12> kPageNotes = {kP1, kP2, kP3, kP4, kP5, kP6, kP7, kP8, kP9, kP10, kP11, kP12};
// The items on each screen of all notes.
constexpr std::array<std::array<std::int32_t, 3>, 9> kPageScreens = {{
    {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 5, 6}, {7, 8, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}, {12, 0, 0},
}};

constexpr std::string_view kA1[] = {
    "Lower bound: the wave-frequency line load statistics are taken with the",
    "vessel at its MEAN position; the peak load combines the peak",
    "low-frequency oscillation estimate and the peak wave-frequency load by",
    "a simplified statistical algorithm. The lowest \"most loaded line\"",
    "estimates of the Kelvane options; with comparable low- and",
    "wave-frequency magnitudes it may nevertheless exceed either API option.",
    "With this algorithm the analysis of wave-frequency motions and loads at",
    "a specified LF offset (Output options 1) gives unreasonably low peak",
    "loads, lacking any low-frequency contribution.",
};
constexpr std::string_view kA2[] = {
    "Upper bound: the wave-frequency statistics are taken at the EXTREME",
    "low-frequency offset, the mean offset plus the PEAK low-frequency",
    "excursion; the largest \"most loaded line\" peak loads of all options.",
    "The analysis at a specified LF offset gives identical peak loads with",
    "it.",
};
constexpr std::string_view kA3[] = {
    "API n-sigma LF, peak HF: wave-frequency motions at the n-sigma",
    "low-frequency offset; the storm extreme loads are the peak",
    "wave-frequency loads added directly to the quasi-static loads at that",
    "offset (the API prescription, also used by the analysis at a specified",
    "LF offset). Smaller than the Kelvane n-sigma variant in the most loaded",
    "line. With comparable low- and wave-frequency magnitudes the API",
    "options are vulnerable to underestimation.",
};
constexpr std::string_view kA4[] = {
    "Kelvane n-sigma LF, peak HF: wave-frequency motions at the n-sigma",
    "low-frequency offset; the storm extremes combine the peak",
    "wave-frequency loads with the PEAK low-frequency loads by a simplified",
    "statistical algorithm. Larger than the API method; usually between the",
    "lower and the upper bounds.",
};
constexpr std::string_view kA5[] = {
    "API peak LF, n-sigma HF: the n-sigma wave-frequency load, computed at",
    "the extreme low-frequency excursion, added to the quasi-static load at",
    "that same excursion (an API-recommended practice). Always below the",
    "upper bound in the most loaded line. With comparable low- and",
    "wave-frequency magnitudes the API options are vulnerable to",
    "underestimation.",
};
constexpr std::string_view kA6[] = {
    "Full joint probability distribution: the wave-frequency motions and",
    "loads are evaluated over a wide range of surge, sway and yaw",
    "configurations, each weighted by its probability from the",
    "low-frequency statistics, and combined into the joint distribution",
    "needed for rigorous peak loads. This algorithm is under development",
    "and not yet available.",
};
// Same order as PKLDTP, including the sixth algorithm, whose note explains why the menu refuses
// it.
constexpr std::array<NoteLines, 6> kAlgorithmNotes = {kA1, kA2, kA3, kA4, kA5, kA6};

constexpr std::string_view kS1[] = {
    "Resonant damping only: the square-law wave forces on the submerged",
    "members are ignored. Damping near resonance comes from an approximate",
    "nonlinear procedure that gives quasi-linear damping coefficients,",
    "applied at all wave periods (fixed linear damping levels can be",
    "specified instead). Quick turnaround for first checks of new data",
    "files.",
};
constexpr std::string_view kS2[] = {
    "Full square-law calculation: the most comprehensive and formally exact",
    "treatment. Square-law forces on all submerged members with a fully",
    "nonlinear response, iterated at each wave period, with long execution",
    "times. The quoted quasi-linear damping coefficients then only",
    "characterise the RAO height near resonance, and the RAOs depend on the",
    "wave amplitude. A user-specified linear damping is added to the",
    "square-law damping.",
};
constexpr std::string_view kS3[] = {
    "Resonant damping plus square-law forces on a fixed vessel: the",
    "square-law wave forces are included approximately at each regular wave",
    "period without iteration, the vessel being held fixed in space for the",
    "square-law forces only; the resonance damping as in treatment 1. Much",
    "shorter execution, normally comparable to treatment 2.",
};
// Same order as SQLTYP, so that note n describes menu choice n.
constexpr std::array<NoteLines, 3> kSquareLawNotes = {kS1, kS2, kS3};

// All notes one per screen, or the single note of a nonzero LINE (as
// chosen by `pick`: 0 for none).
template <std::size_t N>
void one_per_screen(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE,
                    const std::array<NoteLines, N>& notes, std::int32_t pick) {
  // LINE is tested once, before the loop, although every pause receives it by reference: a number
  // typed between screens does not cut the series short, and the value after the last pause goes
  // back to the caller.
  if (LINE == 0) {
    for (std::size_t k = 0; k < N; ++k) {
      // The first screen is not cleared, because the title written by the caller already stands on
      // it.
      if (k > 0) CLEAR(IOSCRN);
      note_with_label(IOSCRN, std::to_string(k + 1), notes[k]);
      PRSRET(IOSCRN, KBD, LINE);
    }
    return;
  }
  // The heading shows the number asked for, while the text follows pick; the two may differ, as
  // when MOTHP3 maps a negative LINE to the first note.
  note_item_heading(IOSCRN, LINE);
  // A number without a note, such as 13 among the 12 page notes, gets a message instead of an
  // access outside the array.
  if (pick >= 1 && pick <= static_cast<std::int32_t>(N)) {
    note_body(IOSCRN, notes[static_cast<std::size_t>(pick - 1)]);
  } else {
    note_none(IOSCRN);
  }
  PRSRET(IOSCRN, KBD, LINE);
}

}  // namespace

// Takes no creator code and looks at no option, so it also shows notes for items the page is
// currently hiding. A single note goes through one_per_screen; the full series uses the grouped
// screens instead.
void MOTHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  note_title(IOSCRN, "                     ****  Output Definition Notes  ****");
  if (LINE != 0) {
    one_per_screen(IOSCRN, KBD, LINE, kPageNotes, LINE);
    return;
  }
  for (std::size_t k = 0; k < kPageScreens.size(); ++k) {
    if (k > 0) CLEAR(IOSCRN);
    for (std::int32_t item : kPageScreens[k]) {
      // Zero marks an empty place and must be skipped, since it would turn into index -1.
      if (item != 0) note_with_label(IOSCRN, std::to_string(item), kPageNotes[static_cast<std::size_t>(item - 1)]);
    }
    PRSRET(IOSCRN, KBD, LINE);
  }
}

// The lower bound on the note number matters only for a nonzero LINE; with 0 all six notes are
// shown and the pick is ignored.
void MOTHP3(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  note_title(IOSCRN, "                   ****  Mooring Definition Notes  ****");
  // Any number below 2 asks for the first algorithm.
  one_per_screen(IOSCRN, KBD, LINE, kAlgorithmNotes, LINE < 2 ? 1 : LINE);
}

// LINE is used as the note number unchanged: 0 shows all three notes, 1 to 3 a single one, and
// anything else the message that there is none.
void SMO3HP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  note_title(IOSCRN, "                     ****  Output Definition Notes  ****");
  one_per_screen(IOSCRN, KBD, LINE, kSquareLawNotes, LINE);
}

}  // namespace harlox
