// The scan of a run's files for what no report of a finished run may hold:
// a non-number in any of the forms the formatter writes for one ("NaN",
// "Infinity", "-Infinity", and "Inf", "-Inf" in fields narrower than the
// whole word), and a field of asterisks (a value too wide for its field,
// which is also what a non-number becomes in a field narrower than three
// columns or in an integer field), and two fields run together (a value
// that fills its field to the first column, after a number or a name). The
// word sweep, the damaged cases and the hostile cases share it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace harlox::testing {

// True when LINE holds a non-number as a word of its own: "NaN", "Inf" or
// "Infinity", signed or not, with no letter or digit next to it ("Infinite"
// and "Information" are words, "Inf," and "(-Inf)" are values).
bool has_non_number(std::string_view line);

// True when LINE holds a field of asterisks: a run of "*" that is neither a
// frame (a banner line starts and ends with its asterisks) nor part of a
// unit ("ft*kip", "k.lbs**-1": one or two asterisks next to a letter).
bool has_asterisk_field(std::string_view line);

// Whether a fixed-point number run into a negative one is looked for: in a
// report, not in the export's support files, which are read field by field
// and fill their F10.3 fields with negative map offsets
// ("-49999.949-49999.949").
enum class Negatives { Sought, NotSought };

// True when LINE holds two fields run together, as a field filled to its
// first column leaves them after the field before it: a number with two
// decimal points ("1800.0099999.00", ".5012.50"), a fixed-point number run
// into a negative one ("1800.00-9999.90", where NEGATIVES seeks them), an
// exponent run into the next number's sign or point ("0.123E+02-0.456E+02",
// "0.123E+0212.5"), or a word run into a decimal number
// ("POLYESTR10000.00", the exponent letter of a number excepted). The
// version stamp of a report's heading ("Version: 6.80.00") is no number.
bool has_fused_numbers(std::string_view line, Negatives negatives = Negatives::Sought);

// The files of a run's folder (and its subfolders) that hold a non-number,
// a field of asterisks or numbers run together (a number run into a negative
// one but in the export's support files, ".tdax"), each as "name: its first
// such line", the name relative to FOLDER. Not read: the case files, the
// vessel passes' binary scratch files, and the subfolders named in SKIPPED
// (a copy of another run's files kept beside the run). The console file
// "Diagnostics.ktxt" is read for non-numbers only: its warnings print
// counters in the narrow fields their layouts give ("IEXTRM = ***" of a wide
// excursion search).
std::vector<std::string> faults_in_run_files(const std::filesystem::path& folder,
                                             const std::vector<std::string>& skipped = {});

// The files of a run's folder (and its subfolders: the export's support
// files in "td_aux") that hold a non-number, each as "name: its first such
// line", read as faults_in_run_files reads them but for non-numbers alone:
// what no file of a run that ended with status 0 may hold, whatever its
// fields.
std::vector<std::string> non_numbers_in_run_files(const std::filesystem::path& folder);

}  // namespace harlox::testing
