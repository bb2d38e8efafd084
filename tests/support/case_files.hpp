// Case files for tests of the run driver, made as the editor makes a case:
// the new-case defaults of this program in the records, edits on top, and
// "HARDAT" and "LOWDAT" written from the records as a save writes them. No
// binary file is made by hand.
#pragma once

namespace harlox {
struct TPCM;
}

namespace harlox::testing {

// The records of a new case, as the editor's "C" leaves them: the blank
// case, the new-case table counts of the coefficient record, the new-case
// settings of this program, and the header words of this edition.
void new_case();

// On top of a new case, what a tow needs to be run without a fatal warning
// (English units): 300 ft of water; a 300 x 90 ft barge drawing 15 ft and a
// 120 x 36 ft tug drawing 14 ft, with their hydrostatics and gyradii; the
// towline from the tug's stern towpoint (55 ft aft, 20 ft above its keel) to
// the barge's bow (150 ft forward, 25 ft above its keel): 1800 ft of 2 in
// wire in one element, breaking at 300 kips, tables to 100 kips; for a
// current (off, as in a new case), the vessels' areas and models with
// complete tables (the barge model 3 for the tug, whose new-case model 4 has
// none in this build); and regular waves of 5.66 ft, the 8 ft sea of
// sea_from_ahead over the root of 2, which the line dynamics of a new case
// take their waves of (a new case's 0 is refused there).
void valid_tow();

// An 8 ft Pierson-Moskowitz sea of 9 s travelling toward 180 degrees: from
// ahead of the barge, pushing it away from the tug; both vessels take the
// tanker drift model, which needs no file.
void sea_from_ahead(TPCM& t);

// A 4 ft swell of the two-parameter (Bretschneider) form, 13 s, travelling
// toward 150 degrees.
void swell_toward_150(TPCM& t);

// "HARDAT" (the case record's data image) and "LOWDAT" (the coefficient
// record) in the current folder, with the session words 0 as a save leaves
// them; WITH_LOWDAT false writes the data file alone.
void write_case_files(bool with_lowdat = true);

}  // namespace harlox::testing
