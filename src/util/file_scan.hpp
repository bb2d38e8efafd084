// The check of a run's files for what no file of a finished run may hold:
// no report, hinge or node file, support file or console file may hold a
// non-number in any of the forms the formatter writes for one ("NaN",
// "Infinity", "-Infinity", and "Inf", "-Inf" in fields narrower than the
// whole word) or the C library does ("nan", "-nan", "inf", "-inf"), a field
// of asterisks (a value too wide for its field,
// which is also what a non-number becomes in a field narrower than three
// columns or in an integer field), or two fields run together (a value that
// fills its field to the first column, after a number or a name). The run
// checks the files it wrote before it ends with status 0, the export each
// support family before it puts it in place, and the tests read a run's
// folder with the same rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/units.hpp"

namespace harlox {

// Where LINE holds a non-number as a word of its own: "NaN", "Inf" or
// "Infinity" as the formatter writes them, "nan" or "inf" as the C library
// does, signed or not, with no letter, digit or "_" next to it ("Infinite",
// "Information", "info" and "nanometre" are words, "Inf," and "(-inf)" are
// values); npos when nowhere.
std::size_t non_number_at(std::string_view line);

// Where LINE holds a field of asterisks: a run of "*" that is neither a
// frame (a banner line starts and ends with its asterisks) nor part of a
// unit ("ft*kip", "k.lbs**-1": one or two asterisks next to a letter); npos
// when nowhere.
std::size_t asterisk_field_at(std::string_view line);

// Whether a fixed-point number run into a negative one is looked for: in a
// report, not in the export's support files, which are read field by field
// and fill their F10.3 fields with negative map offsets
// ("-49999.949-49999.949").
enum class Negatives : std::uint8_t { Sought, NotSought };

// Where LINE holds two fields run together, as a field filled to its first
// column leaves them after the field before it (the start of the first
// field's text); npos when nowhere. Sought: a number with two decimal points
// ("1800.0099999.00", ".5012.50"), a fixed-point number run into a negative
// one ("1800.00-9999.90", where NEGATIVES seeks them), an exponent run into
// the next number's sign or point ("0.123E+02-0.456E+02", "0.123E+0212.5"),
// or a word run into a decimal number ("POLYESTR10000.00", the exponent
// letter of a number excepted). The version stamp of a report's heading
// ("Version: 6.80.00") is no number.
std::size_t fused_numbers_at(std::string_view line, Negatives negatives = Negatives::Sought);

inline bool has_non_number(std::string_view line) { return non_number_at(line) != std::string_view::npos; }
inline bool has_asterisk_field(std::string_view line) { return asterisk_field_at(line) != std::string_view::npos; }
inline bool has_fused_numbers(std::string_view line, Negatives negatives = Negatives::Sought) {
  return fused_numbers_at(line, negatives) != std::string_view::npos;
}

// How a file of a run is read, from its name.
struct FileScan {
  bool read;            // read at all: not the case files, nor the vessel passes' binary scratch files
  bool fields;          // asterisk fields and fields run together sought too, not only non-numbers
  Negatives negatives;  // numbers run into negative ones sought (not in the export's support files)
};
// The rule of the file NAME (a path relative to the case folder): the case
// ("HARDAT", "LOWDAT"), the editor's backups of it ("HARBAK", "LASTBAK",
// "LOWBAK", "LASTLOW") and the scratch files ("LINEANG", "TUGSTERN",
// "BARGEBOW", "RELMOT") are not read; the console file "Diagnostics.ktxt"
// is read for non-numbers only, since its warnings print counters in the
// narrow fields their layouts give ("Relative error =*****" of an energy
// minimum far off its table's balance); the export's support files (".tdax") are read for all but
// numbers run into negative ones; every other file for all. A support file
// being built under its name and ".part" is read as the file it becomes.
FileScan file_scan(std::string_view name);

// What a field of a run's file holds that no file of a finished run may.
enum class FieldFault : std::uint8_t { NonNumber, Overflow, RunTogether };

// The first such field of a file.
struct FileFault {
  FieldFault fault;         // what the field holds
  std::int64_t line;        // the line's number, from 1
  std::string_view text;    // the line, without its end
  std::size_t at;           // where the field starts in the line
};

// Bytes of a file that hold the case's own text (an identification line, a
// subline name), which the reports print as typed: the field a writer
// printed it in, from the file's start.
struct OwnText {
  std::size_t begin;  // the field's first byte
  std::size_t end;    // one past its last byte
};

// The places of PLACES (the record of platform/units.hpp) in the file NAME
// (a leading "./" of either name aside), into OWN in the order of the file,
// for first_fault.
void own_text_in(const std::vector<platform::CaseTextPlace>& places, std::string_view name, std::vector<OwnText>& own);

// The first line of TEXT (a whole file) that holds a field RULE seeks, or
// nothing. The case's own text is no field where a writer printed it
// (OWN_TEXT: places that do not overlap, in the order of the file): a title
// "Tow 2.1.3", "NaN" or "*****" or a subline named "WIRE2.5" there is read
// as a word of letters of its length (its blanks kept), and the rest of its
// line as it stands, so a number run into the text ("POLYESTR10000.00") is
// still a fault, and so are the same words anywhere else. One pass over the text that looks closely only
// at the few lines that could hold such a field or that hold the case's
// text; the only allocation is the copy of such a line to mask the case's
// text in it, made once for a file that prints any.
std::optional<FileFault> first_fault(std::string_view text, const FileScan& rule,
                                     std::span<const OwnText> own_text = {});

// The one-line message of a fault of the file NAME: the file, the line and
// what the field holds, with the quantity's caption where the line gives one
// before leader dots, "=" or ":", blanks or a tab between ("BARGSUM.ktxt,
// line 119: the natural heave period does not fit its field"), otherwise the field's text in quotes
// ("td_aux/Line_Mass_Map.tdax, line 12: a field is not a number: \"NaN\"")
// or, for a field of asterisks, its columns.
std::string fault_message(std::string_view name, const FileFault& fault);

// The message of the first fault of the file PATH, named NAME in it (see
// fault_message), the case's own text at OWN_TEXT aside (see first_fault),
// read from the disk as it now is through VIEW (reused from file to file);
// nothing when the file holds none, is not read by its rule (file_scan of
// NAME), or is no longer there or readable (a file that could not be
// written is reported by its close).
std::optional<std::string> fault_in_file(const std::string& path, std::string_view name,
                                         std::span<const OwnText> own_text, platform::FileView& view);

}  // namespace harlox
