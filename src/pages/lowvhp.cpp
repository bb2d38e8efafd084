/*
 * Prints the help screens for a vessel's wind, current and wave-drift load models: the main page,
 * the model lists and the bow-shape pages. The HP entries pass help_notes, directly or through
 * model_notes or bow_notes, a title, a list of keyed notes, a mapping from item number to note id
 * and a printer for one id. LINE steers the result: zero walks through the whole list with pauses,
 * while another value shows the one note for that item. The ids tie the three arguments together,
 * so list, mapping and printing switch must change in step.
 */
#include "pages/lowvhp.hpp"

#include <string>

#include "pages/frame.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Columns shared by a title and its two star runs, without the five blanks that centred_title
// adds. A full heading is therefore at most 78 columns wide for a title shorter than this.
constexpr std::size_t kTitleWidth = 73;
constexpr std::size_t kStarRun = 40;  // the most stars a title takes

// Splits the columns the title leaves free evenly between both sides. The 31 characters of "Vessel
// Environmental Load Notes" leave 42, so 21 stars stand on each side; an odd remainder loses one
// column to the integer division. The size test comes before the subtraction because the sizes are
// unsigned: a title longer than 73 would wrap to a huge star count instead of going negative. Such
// a title is printed without stars.
void centred_title(std::int32_t unit, std::string_view title) {
  const std::size_t n = title.size() < kTitleWidth ? std::min((kTitleWidth - title.size()) / 2, kStarRun) : 0;
  const std::string stars(n, '*');
  write_text(unit, " " + stars + "  " + std::string(title) + "  " + stars);
}

// ---- LOWVHP: the page items ----

void page_note(std::int32_t u, std::int32_t id) {
  // These are note ids, not item numbers; page_note_for translates between the two. Id 12, the
  // deadweight note of item 31, has no case of its own and is served by the default branch, so a
  // new id needs its own case or it will print the deadweight text.
  switch (id) {
    case 1:
      write_note(u, {"For each force type (wind, current, wave drift) three coefficient sets",
                     "must be designated: Cx (longitudinal force coefficients), Cy (lateral",
                     "force coefficients) and Cz (vertical moment coefficients). They",
                     "determine all static and low-frequency environmental forces and",
                     "moments; the help of the model sub-page describes the built-in",
                     "databases. Normally all three come from one comprehensive database (for",
                     "example the 1977 OCIMF VLCC tanker coefficients), but they may be",
                     "chosen independently: Cx user-specified, for instance, while Cy and Cz",
                     "use built-in databases."});
      return;
    case 2:
      write_note(u, {"The item leads to a sub-page of options for coefficient selection,",
                     "which has its own help."});
      return;
    case 3:
      write_note(u, {"The item leads to a sub-page for user specification of the",
                     "coefficients, which has its own help."});
      return;
    case 4:
      write_note(u, {"The item leads to a sub-page for the bow type to be used with the",
                     "chosen database, which has its own help."});
      return;
    case 5:
      // The full-load freeboard is the numerator because freeboard shrinks as the vessel is
      // loaded. With 8 m at full load and 25 m in the simulation the result is 100 x 8 / 25 = 32
      // %, the ballasted curve; with 8 m in both it is 100 %, the loaded curve. A value of 66 %
      // lies halfway between the two.
      write_note(u, {"The wind load condition of VLCC tankers (OCIMF 1977 report) is set by the",
                     "simulation freeboard:",
                     "  freeboard load percent = 100 x full-load freeboard / simulation freeboard.",
                     "It is used for wind loads only. 100 % selects the OCIMF \"Loaded\" data,",
                     "32 % the \"Ballasted\" data; other values interpolate or extrapolate",
                     "linearly between the two curves, with care outside [32 %, 100 %]. It is",
                     "close to, but seldom equal to, the draft load percentage of the current",
                     "model."});
      return;
    case 6:
      write_note(u, {"When the bow shape is interpolated, the interpolation factor between 0",
                     "and 1 must be given; the bow-shape sub-page tells more."});
      return;
    case 7:
      // Here the simulation value is the numerator, the reverse of the freeboard formula, because
      // draft grows with load. A simulation draft of 8 m against 20 m at full load gives 40 %, the
      // lower data set; 14 m gives 70 %, halfway between the two curves.
      write_note(u, {"The current load condition of VLCC tankers (NSMB 1991 rework of the OCIMF",
                     "1977 results) is set by the draft:",
                     "  draft load percent = 100 x simulation draft / full-load draft.",
                     "It is used for current loads only, and the item is hidden unless the",
                     "NSMB '91 database is in use. 100 % selects the NSMB loaded data, 40 %",
                     "the 40 % draft condition; other values interpolate or extrapolate",
                     "linearly between the two curves, with care outside [40 %, 100 %]. The",
                     "OCIMF 1977 report found current loads nearly independent of the load",
                     "condition, depending only on the bow type and the water depth-to-draft",
                     "ratio."});
      return;
    case 8:
      write_note(u, {"A preliminary NSMB '91 report gave current data for \"ballasted\" (40 % of",
                     "loaded draft) conditions for both bow types at several depth-to-draft",
                     "ratios. Because the differences were small, the final report lumped much",
                     "of it into one \"Mean\" curve for all bow types and shallow water depths.",
                     "The item chooses between the \"Mean\" data and the complete raw data of",
                     "the preliminary report."});
      return;
    case 9:
      write_note(u, {"Current strongly changes wave drift forces. User drift coefficients",
                     "normally include current, and then need a separate DRFTCOFS.txt file for",
                     "each combination of current speed and direction relative to the waves.",
                     "To use one file for all current directions, supply zero-current",
                     "coefficients and set this toggle: the program then adjusts them",
                     "approximately. This is for convenience only; the software that produced",
                     "the file should preferably supply the current corrections."});
      return;
    case 10:
      // The constant scales the waterline that faces the waves: a beam of 60 m with 0.67 counts as
      // 40.2 m, and with 1.0 as the full 60 m. Items 27 and 28 share this text, so it has to cover
      // both the head-on and the beam-on factor.
      write_note(u, {"Used only by the legacy semisubmersible built-in drift model: subjective,",
                     "adjustable constants that multiply the user-specified beam and length to",
                     "give an effective waterline length for the short-wavelength limit of the",
                     "head-on and beam-on drift forces. 1.0 for flat-faced rectangular columns",
                     "without shadowing between columns, 0.67 for circular columns without",
                     "shadowing (a circular waterline scatters waves in all directions), lower",
                     "for shadowing but rarely below about 0.4. They do not apply to the",
                     "\"Semi/TLP (2001)\" and \"Caisson Spar\" models, which are the recommended",
                     "defaults."});
      return;
    case 11:
      write_note(u, {"The legacy cylinder drift force coefficients, used before late 2001 for",
                     "semisubmersibles, TLPs and spars, remain for backward compatibility. They",
                     "give slightly smaller drift forces and force spectra than the default",
                     "coefficients and are meant for special purposes, not production runs."});
      return;
    default:
      // Reached for id 12. The limits in the text mean that 155 kDWT or more takes the VLCC data
      // unchanged and 80 kDWT or less the small-tanker data; only a value between them, such as
      // 100 kDWT, mixes the two. The same limits are quoted in wind_model_note and should stay
      // equal there.
      write_note(u, {"The deadweight serves only to tell VLCCs (above 155 kDWT) from small",
                     "tankers (below 80 kDWT) in the \"OCIMF '77 (extended)\" wind database;",
                     "tankers between 80 and 155 kDWT are interpolated between the OCIMF and",
                     "\"Small\" data by the deadweight. The item is neither used nor shown for",
                     "any other wind model."});
      return;
  }
}

// Maps an item number of the main page to the id that page_note prints; related items share one
// id, so 1, 11 and 21 all give 1. Zero means that the item has no note, as for 9 or 25, and makes
// help_notes print its sorry line. The groups repeat the keys listed in LOWVHP, and nothing checks
// that the two agree.
std::int32_t page_note_for(std::int32_t n) {
  // Negative numbers do reach this function, since help_notes singles out only zero. They get the
  // sub-page note; without this test they would fall to the default and be answered as items
  // without a note.
  if (n < 0) return 2;
  switch (n) {
    case 1: case 11: case 21: return 1;
    case 2: case 3: case 4: case 12: case 13: case 14: case 22: case 23: case 24: return 2;
    case 5: case 15: return 3;
    case 6: case 16: return 4;
    case 7: return 5;
    case 8: case 18: return 6;
    case 17: return 7;
    case 19: return 8;
    case 26: return 9;
    case 27: case 28: return 10;
    case 29: return 11;
    case 31: return 12;
    default: return 0;
  }
}

// ---- The model notes ----

// Notes 1 and 2 of the wind and current models: the user tables.
void note_user_table(std::int32_t u, std::string_view load) {
  // The closing words "the next model" hold only while the text-file model directly follows this
  // one, as ids 1 and 2 do in both the wind and the current switch. Reordering the models would
  // send the reader to the wrong entry.
  write_note(u, {"User-Specified LOWDAT: " + std::string(load) + " coefficient arrays entered in the editor",
                 "replace the built-in databases and are stored in the binary file LOWDAT.",
                 "For input from a text file use the next model."});
}

// Shared by wind and current, which differ in the file name and in `from`, the phrase placed
// before "from dead ahead". That phrase brings its own article where grammar needs one: "wind"
// against "a current".
void note_user_file(std::int32_t u, std::string_view file, std::string_view from) {
  // The record counts include both 0 and 360 degrees, so a 10 degree step gives 360 / 10 + 1 = 37
  // records, as in the example. The limit of 145 allows an even step of 2.5 degrees, since 144
  // steps make 145 records.
  write_note(u, {"The coefficient arrays come from the text file \"" + std::string(file) + "\". Its first",
                 "line is the number of records, then one record per line of heading angle,",
                 "Cx, Cy, Cz:",
                 "  * at most 145 records;",
                 "  * angles are environmental heading angles in degrees relative to the",
                 "    bow, counter-clockwise (" + std::string(from) + " from dead ahead has heading 180);",
                 "  * head-on force = 0.5 x Ah x Df x V^2 x Cx,",
                 "    beam-on force = 0.5 x Ab x Df x V^2 x Cy,",
                 "    moment about the centre of gravity = 0.5 x L x Ab x Df x V^2 x Cz",
                 "    (V wind or current speed, Ah head-on projected area, Ab beam-on",
                 "    projected area, L vessel length, Df air or water density);",
                 "  * the records cover 0 to 360 degrees, both ends included with equal data",
                 "    at 0 and 360, in increasing angle order;",
                 "  * any floating-point style and any standard separator (comma or tab);",
                 "  * the file ends with at least one empty line.",
                 "Example, 37 records, one every 10 degrees:",
                 " 37",
                 "   0., -0.80, 0.00, 0.000",
                 "  10., -0.78, 0.15, 0.020",
                 "  ...",
                 " 360., -0.80, 0.00, 0.000"});
}

// `density` names the fluid, "air" or "water", and `load` the matching "wind" or "current". Both
// are set in mid-sentence, hence the lower case, unlike the capitalised word note_user_table
// expects at the start of its phrase.
void note_barge(std::int32_t u, std::string_view density, std::string_view load) {
  write_note(u, {"Barge (Kelvane): square-law loads computed from the " + std::string(density) + " density, a",
                 "projected area for the " + std::string(load) + " direction (from the bow-on and beam-on",
                 "areas), the area centroid, a drag coefficient Cd and the speed:",
                 "  force  = 0.5 x density x Cd x projected area x V^2,",
                 "  moment = force x arm to the centroid of the projected area.",
                 "The force is aligned with the " + std::string(load) + "."});
}

// Takes no load name because the text is worded to fit both fluids: it is wind model 5 and current
// model 7. A change made for one of them shows up in the other as well.
void note_cylinder(std::int32_t u) {
  write_note(u, {"Cylindrical Vessel: square-law loads",
                 "  Fx = 0.5 x Df x Cd x Ah x V^2 x cos(theta),",
                 "  Fy = 0.5 x Df x Cd x Ab x V^2 x sin(theta),  Mz = 0,",
                 "theta the relative attack angle. With equal head-on and beam-on areas the",
                 "force magnitude is the same for every heading, which suits spars and",
                 "circular buoys."});
}

void wind_model_note(std::int32_t u, std::int32_t id) {
  // Ids 1 to 5 are the model numbers themselves. Model 5, the cylindrical vessel, is the default
  // branch; numbers above 5 are turned into 0 by `numbered` and never get here through WNDFHP.
  switch (id) {
    case 1: note_user_table(u, "Wind"); return;
    case 2: note_user_file(u, "WINDCOFS.txt", "wind"); return;
    case 3: note_barge(u, "air", "wind"); return;
    case 4:
      write_note(u, {"OCIMF Tanker '77 (extended): the empirical coefficients of the OCIMF 1977",
                     "report on the prediction of wind and current loads on VLCCs (tankers of",
                     "155 kDWT and more), extended with data for small deckhouse-aft tankers",
                     "(below 80 kDWT). Tankers between 80 and 155 kDWT are interpolated by the",
                     "deadweight, which need not be the vessel's own (155 kDWT or more gives",
                     "the VLCC coefficients for any tanker) and is asked only for this model.",
                     "Two above-water bow profiles, conventional (knife-edged, V-shaped",
                     "waterline and profile) and cylindrical (blunt, nearly cylindrical), with",
                     "interpolation between them."});
      return;
    default: note_cylinder(u); return;
  }
}

void current_model_note(std::int32_t u, std::int32_t id) {
  // The first three models match the wind list, but the cylindrical vessel is number 7 here and
  // not 5, because three tanker databases stand between. It is again the default branch, so an
  // eighth model would need its own case and a larger count in CURFHP.
  switch (id) {
    case 1: note_user_table(u, "Current"); return;
    case 2: note_user_file(u, "CRNTCOFS.txt", "a current"); return;
    case 3: note_barge(u, "water", "current"); return;
    case 4:
      // Two interpolations are described, with different behaviour at their ends. At 100 % load a
      // depth-to-draft ratio of 1.35 lies midway between the 1.2 and 1.5 data, while a ratio of 5
      // simply takes the 4.4 data. The load condition, in contrast, is extrapolated beyond 40 %
      // and 100 %.
      write_note(u, {"NSMB Tanker '91: measurements at the Netherlands Ship Model Basin (NSMB)",
                     "that corrected deficiencies of OCIMF '77. They cover load conditions of",
                     "40 % and 100 % of full-load draft for bows with a submerged bulb",
                     "(conventional) and without (cylindrical in the 1977 terms); water",
                     "depth-to-draft ratios 1.1, 1.2, 1.5, 3.0 and 4.4 at 100 % load and 1.1,",
                     "1.5 and 4.4 at 40 % load. At 40 % and 100 % the program interpolates",
                     "linearly within the ratio range and uses the end data outside it; other",
                     "load conditions are interpolated or extrapolated linearly from the 100 %",
                     "and 40 % data; bows between the two types are interpolated linearly."});
      return;
    case 5:
      write_note(u, {"Extreme Cylindrical Bow '91: measurements on one 200 kDWT model at NSMB",
                     "with a far more extreme cylindrical bow than the OCIMF '77 cylindrical",
                     "type, at one depth-to-draft ratio (1.1) and one load condition (100 %).",
                     "The model reproduces only that condition, with no interpolation on",
                     "depth, load or bow."});
      return;
    case 6:
      // The depth-to-draft range is wider than for NSMB '91: a ratio of 4.5 lies midway between
      // the 3.0 and 6.0 data, and 8 uses the 6.0 data unchanged.
      write_note(u, {"OCIMF Tanker '77: the empirical current coefficients of the OCIMF 1977",
                     "report (tankers of 190 kDWT and more); conventional bows (submerged bulb,",
                     "V-shaped waterline) and cylindrical bows (no bulb, blunt waterline),",
                     "interpolated linearly; depth-to-draft ratios 1.05, 1.1, 1.2, 1.5, 3.0",
                     "and 6.0, interpolated within [1.05, 6.0] with the end data outside. The",
                     "data are known to be weak in longitudinal loads and in load-condition",
                     "dependence, which NSMB '91 partly addressed."});
      return;
    default: note_cylinder(u); return;
  }
}

void drift_model_note(std::int32_t u, std::int32_t id) {
  // The drift models have a numbering of their own, and only model 1, the user file, has a
  // counterpart among the wind and current ids. Semi/TLP (2001) is number 7 and is handled by the
  // default branch.
  switch (id) {
    case 1:
      // The text quotes a toggle and a page title word for word, so renaming either on the page
      // means changing it here too. The limit of 145 attack angles equals the record limit of the
      // wind and current text files.
      write_note(u, {"User-Specified DRFTCOFS.txt: a formatted file of second-order drift",
                     "coefficients Cx, Cy, Cz on a two-dimensional array of circular wave",
                     "frequencies and wave headings, interpolated for other frequencies and",
                     "headings; at most 121 frequencies and 145 attack angles in the 0 to 360",
                     "degree circle. The coefficients may include current, or be for zero",
                     "current and then be corrected by the toggle \"Apply current correction",
                     "to drift forces?\" of the \"Low-Frequency Dynamics Characteristics\" page."});
      return;
    case 2:
      write_note(u, {"Tanker (Legacy): the built-in tanker model before release 4.4, replaced",
                     "by \"Tanker (2001)\" and kept for backward compatibility. Empirical drift",
                     "data from several sources for displacement hulls; head-on coefficients",
                     "based on VLCC tankers with conventional bows, made dimensionless and",
                     "tied to the heave and pitch natural periods, with a simplified",
                     "bow-stern symmetric waterline and analytical short-wavelength results."});
      return;
    case 3:
      write_note(u, {"Semi (Legacy): empirical data with analytical short-wavelength results",
                     "tied to user-specifiable waterplane shapes; azimuthally symmetric, so it",
                     "gives no drift moment for any wave direction. \"Semi/TLP (2001)\" is",
                     "usually better."});
      return;
    case 4:
      write_note(u, {"Buoy or round ship: empirical data for azimuthally symmetric puck-shaped",
                     "bodies with a small draft-to-beam ratio, with analytical",
                     "short-wavelength results."});
      return;
    case 5:
      write_note(u, {"Caisson Spar: a wave-diffraction analysis of long vertical circular",
                     "cylinders piercing the waterplane."});
      return;
    case 6:
      write_note(u, {"Tanker (2001): the default tanker model from release 4.4. It allows",
                     "fore-aft asymmetry and limited control of the long-period fall-off of",
                     "the head-on and beam-on coefficients, and contains the Legacy model as a",
                     "special case."});
      return;
    default:
      write_note(u, {"Semi/TLP (2001): a wave-diffraction analysis of a distributed array of",
                     "vertical circular cylinders piercing the waterplane; generally better",
                     "than \"Semi (Legacy)\"."});
      return;
  }
}

// Notes 1 to `count`, keyed by their numbers.
std::int32_t numbered(std::int32_t n, std::int32_t count) { return n >= 1 && n <= count ? n : 0; }

// Adapts a model list, where item number, printed key and note id are the same number, to
// help_notes. `count` must be 5 or 7: every value other than 5 selects the seven-entry list, while
// `numbered` would still cut off at `count`, so the full listing and the single-item answer would
// disagree.
void model_notes(std::int32_t u, std::int32_t kbd, std::int32_t& LINE, std::string_view title, std::int32_t count,
                 void (*note)(std::int32_t, std::int32_t)) {
  // Each entry holds the printed key, whether the heading says "Numbers", and the note id. A
  // longer model list needs a further entry here as well as a list that includes it.
  constexpr KeyedNote kNumbered[] = {{"1", false, 1}, {"2", false, 2}, {"3", false, 3}, {"4", false, 4},
                                     {"5", false, 5}, {"6", false, 6}, {"7", false, 7}};
  // The lists are named variables because a braced list cannot be an operand of the conditional
  // operator below. Being initialised directly, each keeps its backing array alive until this
  // function returns, which covers the whole help_notes call.
  std::initializer_list<KeyedNote> five = {kNumbered[0], kNumbered[1], kNumbered[2], kNumbered[3], kNumbered[4]};
  std::initializer_list<KeyedNote> seven = {kNumbered[0], kNumbered[1], kNumbered[2], kNumbered[3],
                                            kNumbered[4], kNumbered[5], kNumbered[6]};
  // `numbered` rejects what lies outside the list: item 6 gives 0 for the five wind models but 6
  // for the seven current models. Capturing `note` by reference is sound because help_notes makes
  // its calls before it returns and stores neither callable.
  help_notes(u, kbd, LINE, title, count == 5 ? five : seven, [count](std::int32_t n) { return numbered(n, count); },
             [&](std::int32_t id) { note(u, id); });
}

// ---- The bow types ----

void bow_notes(std::int32_t u, std::int32_t kbd, std::int32_t& LINE, std::string_view title, std::string_view key,
               std::initializer_list<std::string_view> shapes, std::initializer_list<std::string_view> interpolation) {
  // Items 1 and 2 are the two bow types and share the shape note, id 1; item 3 is the
  // interpolation and has id 3. Id 2 is left out, so the printer needs to test only for 1. Any
  // other non-zero item, negative ones included, maps to 0 and gets the sorry line. The key comes
  // from the caller and is merely printed.
  help_notes(u, kbd, LINE, title, {{key, true, 1}, {"3", false, 3}},
             [](std::int32_t n) { return n == 1 || n == 2 ? 1 : n == 3 ? 3 : 0; },
             [&](std::int32_t id) { write_note(u, id == 1 ? shapes : interpolation); });
}

}  // namespace

// Runs one help request in one of two modes. With a non-zero LINE, `note_for` picks the note and
// `notes` is not consulted; with zero, `notes` is shown in its given order and `note_for` is not
// called. Each id must therefore mean the same note in both. Id 0 is reserved for "no note", so
// real ids start at 1.
void help_notes(std::int32_t unit, std::int32_t kbd, std::int32_t& LINE, std::string_view title,
                std::initializer_list<KeyedNote> notes, FuncRef<std::int32_t(std::int32_t)> note_for,
                FuncRef<void(std::int32_t)> write) {
  CLEAR(unit);
  centred_title(unit, title);
  write_text(unit, "");
  if (LINE != 0) {
    // The I2 field is two columns wide, so item 7 is padded on the left and lines up with item 17.
    write_fmt(unit, "(A,I2)", std::string_view(" ++> Item Number  "), LINE);
    const std::int32_t id = note_for(LINE);
    // The test has to come before `write`, because the note switches have no case for 0:
    // page_note, for one, would print the deadweight text from its default branch.
    if (id == 0) {
      write_sorry(unit, kSorryLine);
    } else {
      write(id);
    }
    help_pause(unit, kbd, LINE);
    return;
  }
  // Counts the notes still to come, since the range loop gives no index to recognise the last one.
  // An empty list would leave only the title on the screen, without a pause.
  std::size_t left = notes.size();
  for (const KeyedNote& n : notes) {
    // The singular label carries a second trailing blank to make up for the missing "s". Both
    // labels are 18 characters long, so the keys start in the same column.
    write_text(unit, std::string(n.plural ? " ++> Item Numbers " : " ++> Item Number  ") + std::string(n.key));
    write(n.id);
    // The decrement happens before the test, so the last note sees zero and ends with help_pause
    // instead of next_help_screen. The twelve notes of the main page thus make eleven screen
    // changes and one final pause.
    if (--left > 0) {
      next_help_screen(unit, kbd, LINE);
    } else {
      help_pause(unit, kbd, LINE);
    }
  }
}

void LOWVHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  help_notes(IOSCRN, KBD, LINE, "Vessel Environmental Load Notes",
             {{"1, 11, 21", true, 1},
              {"2->4, 12->14, 22->24", true, 2},
              {"5, 15", true, 3},
              {"6, 16", true, 4},
              {"7", false, 5},
              {"8, 18", true, 6},
              {"17", false, 7},
              {"19", false, 8},
              {"26", false, 9},
              {"27, 28", false, 10},
              {"29", false, 11},
              {"31", false, 12}},
             page_note_for, [&](std::int32_t id) { page_note(IOSCRN, id); });
}

void WNDFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  model_notes(IOSCRN, KBD, LINE, "Wind Load Model Notes", 5, wind_model_note);
}

// LINE is a position in the current model list: 4 is NSMB '91, 6 is OCIMF '77 and 7 the
// cylindrical vessel.
void CURFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  model_notes(IOSCRN, KBD, LINE, "Current Load Model Notes", 7, current_model_note);
}

// All seven drift models have a note, so only a LINE below 0 or above 7 ends in the sorry line.
void WAVFHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  model_notes(IOSCRN, KBD, LINE, "Wave Load Model Notes", 7, drift_model_note);
}

// The first list answers items 1 and 2, the second item 3. A factor of 0.25 means three quarters
// conventional and one quarter cylindrical data.
void WBOWHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  bow_notes(IOSCRN, KBD, LINE, "Wind-Associated Bow Shape Notes", "1, 2",
            {"The OCIMF '77 and small-tanker wind databases hold data for conventional",
             "bows (knife-edged, V-shaped waterline and above-water profile) and",
             "cylindrical bows (blunt, nearly cylindrical). The report's conventional",
             "data belong to a bulbous bow, but only the above-water bow affects wind",
             "loads, so they serve conventional bows with or without bulb, at least when",
             "loaded; in light ballast, with the bulb breaking the surface, small",
             "differences may exist that the report does not treat."},
            {"Either bow type or a linear interpolation between them may be used: the",
             "factor runs from 0 (conventional) to 1 (cylindrical), and 0.5 gives the",
             "average of the two."});
}

// The factor has the same ends as for wind, but it concerns the bow below the water, so the two
// factors of one vessel may differ.
void OCIMHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  bow_notes(IOSCRN, KBD, LINE, "OCIMF '77 Current-Associated Bow Shape Notes", "1,2",
            {"The OCIMF '77 current database has two bow shapes, conventional (V-shaped",
             "waterline, bulbous below-water profile) and cylindrical (blunt waterline",
             "and below-water profile). Only the below-water bow affects current loads,",
             "so the conventional coefficients may not suit conventional bows without",
             "bulb; later measurements (NSMB '91) covered conventional bows with and",
             "without bulb."},
            {"As for wind, the factor runs from 0 (conventional) to 1 (cylindrical); 0.5",
             "gives the average of the two OCIMF bow types."});
}

// Here the ends of the factor mean something else than on the other two bow pages: 1 is a
// conventional bow without bulb, not a cylindrical one. A factor carried over from OCIMF '77
// therefore describes a different hull.
void NSMBHP(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  bow_notes(IOSCRN, KBD, LINE, "NSMB '91 Current-Associated Bow Shape Notes", "1,2",
            {"The NSMB '91 current database has conventional bows with and without a",
             "bulbous below-water profile, both with V-shaped waterlines. It has only",
             "one cylindrical configuration, without data for interpolation between bow",
             "types, load conditions or depth-to-draft ratios, so that type has no",
             "interpolation options; OCIMF '77 has a complete family for cylindrical",
             "bows."},
            {"The factor runs from 0 (conventional bow with bulb) to 1 (conventional bow",
             "without bulb); 0.5 gives the average of the two NSMB '91 bow types."});
}

}  // namespace harlox
