#include "pages/ranhp.hpp"

#include <string_view>

#include "pages/frame.hpp"
#include "pages/note_screens.hpp"
#include "records/codes.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"

namespace harlox {

namespace {

constexpr std::string_view kTitle = "****  Random Wave Definition Notes  ****";
constexpr std::int32_t kTitleColumn = 19;

// True for the two types whose gamma and sigmas are free. It decides which note item 8 gets and
// whether items 9 to 11 have one. spectrum_items.cpp holds the same test, so a further type with
// free shape parameters has to go into both, or notes and page items would disagree.
bool jonswap_shape(std::int32_t type) {
  return type == kSpectrumGeneralJonswap || type == kSpectrumTmaShallowWater;
}

// ---- RANHP1: the page items ----

void note_categories(std::int32_t u) {
  // The seven categories condense the eleven entries of the type list: the second takes in
  // Bretschneider and the three fixed JONSWAP forms, the last both custom entries. A new spectrum
  // type needs a place here as well as in type_note.
  write_note(u, {"The built-in spectra fall into seven categories:",
                 "  * a one-parameter spectrum (Pierson-Moskowitz: significant height only);",
                 "  * two-parameter spectra (Bretschneider and the selected JONSWAP forms:",
                 "    significant height and peak period);",
                 "  * a specialized 3-parameter swell spectrum of this system;",
                 "  * the generalized 5-parameter JONSWAP spectrum;",
                 "  * the generalized multi-parameter Ochi-Hubble spectrum;",
                 "  * the generalized 6-parameter TMA shallow-water spectrum;",
                 "  * custom spectra, with values at each period of the wave period array."});
}

// Example of the locked case: with a relative angle of 30 degrees, wave directions of 0 and 90
// degrees give swell directions of 30 and 120. With the fixed value the swell stays put for both.
void note_lock(std::int32_t u) {
  write_note(u, {"The swell heading is either one fixed value in the global system for all",
                 "irregular wave directions, or locked to them: the \"relative\" angle is",
                 "*added* to each irregular wave direction to give the swell direction of",
                 "that request."});
}

void note_angles(std::int32_t u) {
  write_note(u, {"Angles are measured in a right-handed earth-fixed system with z up: zero",
                 "along positive x, increasing counter-clockwise, 90 degrees along positive",
                 "y. \"Heading\" is the direction toward which the waves travel: 180-degree",
                 "waves progress toward negative x, 90-degree waves from right to left. At",
                 "a vessel heading of zero the global and vessel systems coincide."});
  heading_sketch(u);
}

// Serves items 5 to 7 and, for the same spectrum, item 8, so the all-notes sequence shows it once,
// under 8.
void note_ochi(std::int32_t u) {
  write_note(u, {"Ochi-Hubble: each component needs a significant height, a peak (modal)",
                 "period and a \"Lambda\" parameter, up to a maximum of 4 components."});
}

// 68% is the share of a Gaussian within one standard deviation either side of its centre, so width
// times peak frequency is that deviation. A width of 0.1 at a peak of 0.5 rad/s puts the band from
// 0.45 to 0.55 rad/s.
void note_width(std::int32_t u) {
  write_note(u, {"The dimensionless width parameter applies only to the Gaussian swell",
                 "spectrum of this system: the band of twice (width x peak frequency),",
                 "centred on the peak, holds 68% of the energy. A typical value is 1/10,",
                 "for ocean swell from moderately distant storms."});
}

// One text for items 8, 9 and 10, because the three values define the spectrum shape only
// together.
void note_shape(std::int32_t u) {
  write_note(u, {"The JONSWAP shape parameters \"Sigma a\" (or \"Sigma <\", below the peak",
                 "frequency), \"Sigma b\" (\"Sigma >\", above it) and \"Gamma\" must be given;",
                 "with the significant height and the peak period they define the",
                 "five-parameter JONSWAP spectrum. For details see the paper that",
                 "introduced it at the 1974 Offshore Technology Conference."});
}

// Item 11 is a calculation and not an input: alpha_calculator prints the result and stores no
// alpha, since height, period and shape already fix it.
void note_alpha(std::int32_t u) {
  write_note(u, {"\"Alpha\" (the \"Phillips Parameter\") was the fifth free parameter of the",
                 "JONSWAP paper; here the significant height replaces it. This item",
                 "computes the \"Alpha\" that belongs to the shape parameters and a pair of",
                 "significant height and peak period."});
}

void note_long_crested(std::int32_t u) {
  write_note(u, {"The long-crested model simulates most wave basins, which cannot generate",
                 "the azimuthal spreading of \"crossed seas\"."});
}

// At the sector edge, A = Ac/2, the cosine's argument is pi/2, so for a positive p the energy
// falls to zero there and meets the zero beyond without a jump. With Ac = 180 and p = 2, a
// direction 45 degrees off the centre gets cos^2(45 degrees), half the value at the centre.
void note_exponent(std::int32_t u) {
  write_note(u, {"The spreading exponent is the power p of the cos^p distribution:",
                 "  Sd(w,A) = S(w)*K*[cos(pi*A/Ac)]^p   for -Ac/2 < A < +Ac/2,",
                 "  Sd(w,A) = 0                         beyond,",
                 "K a normalization constant and A = 0 the \"direction of maximum seas\".",
                 "Ac must be positive and is otherwise free."});
}

// Kept apart from note_sector because item 21 adds it too. Above 360 the cosine no longer reaches
// zero at the opposite direction: with Ac = 400 and A = 180 its argument is 81 degrees, which
// leaves some energy there.
void note_sector_value(std::int32_t u) {
  write_note(u, {"Ac = 180 degrees has been the usual value (no energy at and beyond +/-90",
                 "degrees). Any positive value may be used, for instance for the eye of a",
                 "hurricane; above 360 the energy comes from all directions."});
}

void note_sector(std::int32_t u) {
  write_note(u, {"Ac is the size in degrees of the sector that holds all approaching wave",
                 "energy; it must be positive and is otherwise not restricted."});
}

// The wedge count sets the angular step: a sector of 180 degrees in 12 wedges is integrated in
// steps of 15 degrees.
void note_wedges(std::int32_t u) {
  write_note(u, {"The sector is divided into the given number of wedges, used in the",
                 "angular integration of motion and load responses. The number",
                 "must be an even integer, which the page enforces."});
}

// The note of item n on the asking page; false for the "no help" line.
bool item_note(std::int32_t u, std::int32_t n, std::int32_t creatr, bool swell, std::int32_t type) {
  // The first switch holds the items up to 11, the second the spreading items of the sea page. A
  // number without a case in the first one goes on to the second unless a swell page asks; item 1
  // and unknown numbers, negative ones included, end as false.
  const bool ochi = type == kSpectrumOchiHubble;
  switch (n) {
    case 2: note_categories(u); return true;
    case 3:
      // The lock ties a swell to the wave directions, so the sea page has no such item. RANHP1
      // repeats this condition for its all-notes sequence; change both together.
      if (creatr >= kCreatorHarlox || !swell) return false;
      note_lock(u);
      return true;
    case 4: note_angles(u); return true;
    case 5:
    case 6:
    case 7:
      if (!ochi) return false;
      note_ochi(u);
      return true;
    case 8:
      // Item 8 has a different meaning for each spectrum: the bandwidth of the Gaussian swell, the
      // first JONSWAP shape value or an Ochi-Hubble component. The remaining types have no item 8
      // and get false.
      if (type == kSpectrumSwellBandwidth) {
        note_width(u);
      } else if (jonswap_shape(type)) {
        note_shape(u);
      } else if (ochi) {
        note_ochi(u);
      } else {
        return false;
      }
      return true;
    case 9:
    case 10:
      if (!jonswap_shape(type)) return false;
      note_shape(u);
      return true;
    case 11:
      if (!jonswap_shape(type)) return false;
      note_alpha(u);
      return true;
    default: break;
  }
  if (swell) return false;  // a swell page has no items from 12 on
  switch (n) {
    case 20: note_long_crested(u); return true;
    case 21:
      // The exponent's formula contains Ac, so the usual values of Ac follow it here although they
      // belong to item 22.
      note_exponent(u);
      note_sector_value(u);
      return true;
    case 22:
      note_sector(u);
      note_sector_value(u);
      return true;
    case 23: note_wedges(u); return true;
    default: return false;
  }
}

// ---- RANHP2: the spectrum types ----

void note_user_spectrum(std::int32_t u) {
  // The factor comes from the change of variable: w = 2*pi*f, and equal areas under both curves
  // require S(w) = S(f)/(2*pi). A density of 10 per Hertz is entered as 1.59.
  write_note(u, {"Every user spectrum must be defined so that the area under the curve over",
                 "the angular frequencies (0, infinity) equals the variance of the sea",
                 "surface elevation: values given per Hertz must be divided by",
                 "2*pi = 6.2832."});
}

// Writes only the text and leaves the heading to the caller. Entries 3 to 6 share one text, as the
// JONSWAP forms differ only in whether gamma and the sigmas are fixed or given. Entries 8 and 9
// both take densities from the user and so add the rule on units. Numbers outside 1 to 11 write
// nothing and return false.
bool type_note(std::int32_t u, std::int32_t n) {
  switch (n) {
    case 1:
      write_note(u, {"The default swell spectrum of this system is a Gaussian exponential",
                     "function of wave frequency with its maximum at the given peak period.",
                     "Being symmetric, its peak, significant and average periods are all",
                     "equal, as befits narrow-banded swell."});
      return true;
    case 2:
      write_note(u, {"Pierson-Moskowitz: a widely used single-parameter spectrum of a \"fully",
                     "developed\" wind sea; only the significant height is needed."});
      return true;
    case 3:
    case 4:
    case 5:
    case 6:
      write_note(u, {"JONSWAP (North Sea data) has five parameters; three special cases and a",
                     "general one are offered:",
                     "  \"Mean\"    Q = 3.3, Pa (P<) = .07, Pb (P>) = .09",
                     "  \"Sharp\"   Q = 4.2, Pa (P<) = .05, Pb (P>) = .07",
                     "  \"Squat\"   Q = 7.0, Pa (P<) = .68, Pb (P>) = .123",
                     "  \"General\" all three user-specified.",
                     "Q and P stand for the gamma and sigma of the 1974 conference paper.",
                     "Fixing {Pa, Pb, Q} leaves a two-parameter spectrum in significant height",
                     "and peak period, and the \"Phillips Parameter\" alpha is then determined.",
                     "{Pa, Pb} is also written {P<, P>} or {Sigma<, Sigma>}."});
      return true;
    case 7:
      write_note(u, {"Bretschneider: two parameters (significant height and peak period), the",
                     "analytical form of Pierson-Moskowitz with a somewhat greater bandwidth",
                     "than the JONSWAP spectra. It is equivalent to the ISSC two-parameter",
                     "spectrum except that the peak period is asked instead of the mean",
                     "period; either determines the other."});
      return true;
    case 8:
      write_note(u, {"\"WAVSPEC.txt input file\": a user spectrum in a formatted text file: a",
                     "first line with the number of (frequency, spectral value) pairs, then",
                     "one pair per line.",
                     "  * at most 1000 pairs;",
                     "  * circular frequencies in radians/second;",
                     "  * spectral values in ft^2*sec/radian (English units) or",
                     "    m^2*sec/radian (metric units);",
                     "  * the frequency span must include the frequencies of the end periods",
                     "    of the wave period array of the regular wave page, but the",
                     "    frequencies need not match that array;",
                     "  * pairs ordered monotonically, ascending or descending;",
                     "  * values separated by any standard separator, typically comma or tab;",
                     "  * the file ends with at least one empty line."});
      note_user_spectrum(u);
      return true;
    case 9:
      // The single array is USRPSD of the case record; run_wave_page passes it to density_table
      // for sea and swell alike.
      write_note(u, {"\"Legacy Custom\" spectrum: the densities, in the units of the user",
                     "spectrum file, are entered in the editor at each period of the regular",
                     "wave period array (for a file use the WAVSPEC.txt option). There is a",
                     "single such array, reachable from the swell page and the irregular wave",
                     "page, so that swell and waves using it will share the same spectral data."});
      note_user_spectrum(u);
      return true;
    case 10:
      // With N = 2 the count 3*N gives the six parameters in the title of the cited paper.
      write_note(u, {"Ochi-Hubble: a sum of 3-parameter sub-spectra {SWH, TP, LAMBDA}, 3*N",
                     "parameters for N sub-spectra, up to 4 sub-spectra. Reference:",
                     "Proceedings of the 15th Conference on Coastal Engineering, 1976,",
                     "\"Six-Parameter Wave Spectra\".",
                     "Multi-peaked spectra are not advised in spectral simulations: isolate",
                     "the most important component as a single-peaked swell or random-wave",
                     "spectrum and lump the rest into a second one. The choice may depend on",
                     "the purpose (wave drift for extreme low-frequency offsets, a shorter",
                     "peak period for fatigue). Ochi-Hubble is restricted to the \"random",
                     "wave\" type."});
      return true;
    case 11:
      write_note(u, {"TMA: the shallow-water form of the general JONSWAP spectrum, identical",
                     "to it in deep water. It needs the whole general JONSWAP parameter set",
                     "plus the water depth, which is given elsewhere in the editor.",
                     "Reference: US Army Corps of Engineers technical report CERC-84-7",
                     "(1984), \"The TMA Shallow-Water Spectrum\"."});
      return true;
    default: return false;
  }
}

// The pause that ends a screen of the all-notes sequence; `clear` clears the
// screen after it.
void end_screen(std::int32_t u, std::int32_t kbd, std::int32_t& LINE, bool clear) {
  if (clear) {
    next_help_screen(u, kbd, LINE);
  } else {
    help_pause(u, kbd, LINE);
  }
}

}  // namespace

// LINE is both input and output: its value on entry picks one note or the whole sequence, and the
// pauses then receive it by reference. The sequence does not test it between screens, so a number
// typed at an early pause does not cut the sequence short.
void RANHP1(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE, std::int32_t CREATR, std::int32_t L_SWELL,
            std::int32_t WAVTYP) {
  const bool swell = L_SWELL == 1;
  help_title(IOSCRN, kTitleColumn, kTitle);
  if (LINE != 0) {
    item_heading(IOSCRN, LINE);
    if (!item_note(IOSCRN, LINE, CREATR, swell, WAVTYP)) write_sorry(IOSCRN, kSorryLine);
    help_pause(IOSCRN, KBD, LINE);
    return;
  }
  // One screen per note.
  auto screen = [&](std::string_view label, std::int32_t item) {
    // The result of item_note is dropped here, so nothing replaces a note that does not exist.
    // Each call below therefore has to be made only under the conditions for which item_note has a
    // text.
    note_heading(IOSCRN, label);
    item_note(IOSCRN, item, CREATR, swell, WAVTYP);
    end_screen(IOSCRN, KBD, LINE, true);
  };
  screen("2", 2);
  if (CREATR < kCreatorHarlox && swell) screen("3", 3);
  screen("4", 4);
  // Item 8 stands for the whole range 8 to 10, whose note is the same. The two types in the other
  // branch have a note for item 8 but none for 9 to 11, and for all further types no shape screen
  // appears.
  if (jonswap_shape(WAVTYP)) {
    screen("8-10", 8);
    screen("11", 11);
  } else if (WAVTYP == kSpectrumSwellBandwidth || WAVTYP == kSpectrumOchiHubble) {
    screen("8", 8);
  }
  // The spreading items follow from here. A swell page can stop at once, because the screen before
  // has already had its pause.
  if (swell) return;
  screen("20", 20);
  screen("21", 21);
  // Calls note_sector directly, since item_note would add the usual values of Ac again, right
  // after the screen of item 21 has shown them. Items 22 and 23 share the last screen.
  note_heading(IOSCRN, "22");
  note_sector(IOSCRN);
  note_heading(IOSCRN, "23");
  note_wedges(IOSCRN);
  end_screen(IOSCRN, KBD, LINE, false);
}

void RANHP2(std::int32_t IOSCRN, std::int32_t KBD, std::int32_t& LINE) {
  help_title(IOSCRN, kTitleColumn, kTitle);
  if (LINE != 0) {
    item_heading(IOSCRN, LINE);
    if (!type_note(IOSCRN, LINE)) write_sorry(IOSCRN, kSorryLine);
    help_pause(IOSCRN, KBD, LINE);
    return;
  }
  // The first two notes share a screen, so they stand outside the loop, which pauses after every
  // note.
  note_heading(IOSCRN, "1");
  type_note(IOSCRN, 1);
  note_heading(IOSCRN, "2");
  type_note(IOSCRN, 2);
  end_screen(IOSCRN, KBD, LINE, true);
  // The two arrays run in parallel: a label and the list number whose text goes under it. Number 3
  // fetches the text common to 3 to 6. A new type needs an entry in both arrays.
  constexpr std::string_view kLabels[] = {"3 -> 6", "7", "8", "9", "10", "11"};
  constexpr std::int32_t kNotes[] = {3, 7, 8, 9, 10, 11};
  for (std::size_t i = 0; i < std::size(kNotes); ++i) {
    note_heading(IOSCRN, kLabels[i]);
    type_note(IOSCRN, kNotes[i]);
    // Clears after every screen but the last: at i = 5, 6 < 6 is false and the final note stays on
    // view.
    end_screen(IOSCRN, KBD, LINE, i + 1 < std::size(kNotes));
  }
}

}  // namespace harlox
