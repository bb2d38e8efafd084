// The check of a run's files sees every form in which the formatter writes
// a non-number, at every field width, an overflowed field and fields run
// together, and passes the words and frames reports hold; its quick look
// over a whole file finds exactly the first line the close look finds, and
// its message names the file, the line and what the field holds.
#include "util/file_scan.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/console_session.hpp"
#include "support/source_tree.hpp"
#include "support/text_checks.hpp"
#include "util/format.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

namespace fs = std::filesystem;
using testing::ConsoleSession;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const FileScan kReport = file_scan("LOWOUT.ktxt");
const FileScan kSupportFile = file_scan("td_aux/Moor_Force_Map.tdax");

// Each field a report writes a real in, every width from 1 to 12, for NaN and
// both infinities, between a caption and a unit as report lines have them:
// the field is a non-number word or asterisks, and the scan sees it, in the
// line and in a whole file.
TEST(FileScan, SeesEveryFieldTheFormatterWritesForANonNumber) {
  for (float x : {kNaN, kInf, -kInf}) {
    for (int w = 1; w <= 12; ++w) {
      for (const std::string& field : {"F" + std::to_string(w) + ".1", "E" + std::to_string(w) + ".3",
                                      "ES" + std::to_string(w) + ".3", "I" + std::to_string(w)}) {
        const std::string layout = "(' ROLL DAMPING =',F6.1,' =',2X," + field + ",' %')";
        const std::string line = fmt::format_v(fmt::runtime(layout), 1.5f, x).lines.front();
        SCOPED_TRACE(field + " of " + std::to_string(x) + ": \"" + line + "\"");
        EXPECT_TRUE(has_non_number(line) || has_asterisk_field(line));
        EXPECT_TRUE(first_fault(" clean 1.5\n" + line + "\n", kReport).has_value());
      }
    }
    const std::string free = fmt::free_form_v(" VALUE", x);
    EXPECT_TRUE(has_non_number(free)) << free;
  }
}

TEST(FileScan, NamesEachFormAsANonNumberAndNoWord) {
  struct Case {
    const char* line;
    bool non_number;
  };
  const Case cases[] = {
      {" ROLL DAMPING =   Inf", true},
      {" ROLL DAMPING =  -Inf %", true},
      {"   Infinity   -Infinity", true},
      {"HAx_ves\tNaN\t1.5", true},
      {"(-Inf)", true},
      {"Inf", true},
      {" Infinite Sway period in QDYNAM", false},
      {" Information: 12 lines", false},
      {" INF NAN", false},
      {" NaNs Infs", false},
      {" MPE in 3.0 hr. storm", false},
      // The C library's spellings.
      {"\tLine Fairlead Tension:\t   -nan", true},
      {" ROLL DAMPING =  inf %", true},
      {"   -inf", true},
      {"nan", true},
      {"HAx_ves\t1.5\tnan", true},
      {" info, infinite, nanometre, banana, inf_x, x_nan, 3inf", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_non_number(c.line), c.non_number) << c.line;
}

TEST(FileScan, NamesAnOverflowedFieldAndNoFrameOrUnit) {
  struct Case {
    const char* line;
    bool asterisks;
  };
  const Case cases[] = {
      {" total line types = **", true},
      {"   12.5 ****** 3.0", true},
      {"      Waves***      180.0000000000", true},
      {"     Swell2***         .0000000000", true},
      {"****   12.0", true},
      {" *** WARNING: the case is old ***", false},
      {" ************************************", false},
      {" MOMENT (ft*kip)   STIFFNESS (k.lbs**-1)", false},
      {" nothing here", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_asterisk_field(c.line), c.asterisks) << c.line;
}

// Two fields run together, as a value filling its field to the first
// column leaves them (the subline table of the line tables' report with a
// diameter too wide for a blank before it, or a length that fills its field
// after an eight-letter name, an exponent field followed by another), and
// no text or frame a report holds: leader dots, a version stamp, unit
// captions, a date, names with digits, exponents.
TEST(FileScan, NamesNumbersRunTogetherAndNoTextOrVersion) {
  struct Case {
    const char* line;
    bool fused;
  };
  const Case cases[] = {
      {"  1  WIRE     1800.0099999.00      9.50    0.150E-03", true},
      // The line tables' subline table as it was laid out: the name's A8
      // right before the length's F8.2.
      {"  1  POLYESTR10000.00    2.00      6.30     0.560E-05   0.000E+00   0.000E+00", true},
      {"  1  POLYESTR 10000.00    2.00      6.30     0.560E-05   0.000E+00   0.000E+00", false},
      {"  .5012.50", true},
      {"  0.123E+02-0.456E+02", true},
      {"  1800.00-9999.90", true},
      {"  -49999.949-49999.949    -3.142", true},
      {"  0.123E+0212.5", true},
      {"  1  WIRE     1800.00 9999.99      9.50    0.150E-03", false},
      {"                            Harlox Version: 6.80.00 ", false},
      {" Software Version: 6.80.00", false},
      {" 4) Subline length ..................... 1800.00 ft", false},
      {" 4) Subline length .....................1800.00 ft", false},
      {"  -0.123E+02 -0.456E+02   .50   -.25", false},
      {" MOMENT (ft*kip)   STIFFNESS (k.lbs**-1)", false},
      {" Run of 2024-05-17, 10.5-s wave", false},
      {" MPE in 3.0 hr. storm", false},
      {"  2  CHAIN3IN   500.00", false},
      {"  0.560E-05 0.5e+01 1.D+00 .5E-3 1.5E5", false},
      {" Swell2   13.00", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_fused_numbers(c.line), c.fused) << c.line;
  // The export's support files fill their fields with negative offsets.
  EXPECT_FALSE(has_fused_numbers("  -49999.949-49999.949    -3.142", Negatives::NotSought));
  EXPECT_TRUE(has_fused_numbers("  1800.0099999.00", Negatives::NotSought));
}

// Which files are read, and for what.
TEST(FileScan, ReadsEachFileByItsName) {
  struct Case {
    const char* name;
    bool read, fields;
    Negatives negatives;
  };
  const Case cases[] = {
      {"HAROUT.ktxt", true, true, Negatives::Sought},
      {"Hinge_Motn.ktxt", true, true, Negatives::Sought},
      {"Diagnostics.ktxt", true, false, Negatives::Sought},
      {"td_aux/Line_Mass_Map.tdax", true, true, Negatives::NotSought},
      {"td_aux/Line_Mass_Map.tdax.part", true, true, Negatives::NotSought},
      {"HARDAT", false, false, Negatives::Sought},
      {"LOWDAT", false, false, Negatives::Sought},
      {"HARBAK", false, false, Negatives::Sought},
      {"LASTLOW", false, false, Negatives::Sought},
      {"LINEANG", false, false, Negatives::Sought},
      {"TUGSTERN", false, false, Negatives::Sought},
      {"BARGEBOW", false, false, Negatives::Sought},
      {"RELMOT", false, false, Negatives::Sought},
  };
  for (const Case& c : cases) {
    const FileScan rule = file_scan(c.name);
    EXPECT_EQ(rule.read, c.read) << c.name;
    if (!c.read) continue;
    EXPECT_EQ(rule.fields, c.fields) << c.name;
    EXPECT_EQ(rule.negatives, c.negatives) << c.name;
  }
}

// The quick look over a whole file reads closely only the lines that could
// hold a fault: over lines of every character the checks look at, in any
// order and at every place of the looked-at blocks (a run of digits across
// a block's end included), it finds exactly the first line that a close
// look at each line finds, for each rule; and so with the case's own text
// at a few places of half the texts (one across a line end included), each
// of its characters but blanks read as a letter.
TEST(FileScan, QuickLookFindsTheFirstFaultyLineOfAnyText) {
  std::mt19937 random(77);
  const std::string alphabet = "0123456789012345.....----+EeDNaInfnainfR* \t(/";
  int faulty = 0, with_own_text = 0;
  for (int text_number = 0; text_number < 3000; ++text_number) {
    std::vector<std::string> lines(1 + random() % 6);
    std::string text;
    for (std::string& line : lines) {
      const std::size_t size = random() % 90;
      for (std::size_t i = 0; i < size; ++i) line += alphabet[random() % alphabet.size()];
      text += line + "\n";
    }
    // Some files end without a line end.
    if (random() % 4 == 0) text.pop_back();
    // The case's own text at up to three places, and the text as the scan
    // reads it.
    std::vector<OwnText> own;
    std::string as_read = text;
    for (std::size_t next = 0; text_number % 2 == 1 && own.size() < 3 && !text.empty();) {
      const std::size_t begin = next + random() % (text.size() / 2 + 1);
      if (begin >= text.size()) break;
      const std::size_t end = std::min(text.size(), begin + 1 + random() % 12);
      own.push_back({begin, end});
      for (std::size_t i = begin; i < end; ++i) {
        if (as_read[i] != ' ' && as_read[i] != '\n') as_read[i] = 'x';
      }
      next = end;
    }
    if (!own.empty()) ++with_own_text;
    const std::vector<std::string> read_lines = testing::split_lines(as_read + "\n");
    for (const FileScan& rule : {kReport, kSupportFile, file_scan("Diagnostics.ktxt")}) {
      std::optional<std::size_t> expected;
      for (std::size_t i = 0; i < lines.size() && !expected; ++i) {
        const std::string& l = read_lines.at(i);
        const bool fault = has_non_number(l) || (rule.fields && (has_asterisk_field(l) ||
                                                                  has_fused_numbers(l, rule.negatives)));
        if (fault) expected = i;
      }
      const std::optional<FileFault> found = first_fault(text, rule, own);
      ASSERT_EQ(found.has_value(), expected.has_value()) << text;
      if (!found) continue;
      ++faulty;
      EXPECT_EQ(found->line, static_cast<std::int64_t>(*expected) + 1) << text;
      EXPECT_EQ(found->text, lines[*expected]) << text;
    }
  }
  EXPECT_GT(with_own_text, 1000);
  // Most texts hold a fault somewhere; enough are clean to test both ways.
  EXPECT_GT(faulty, 3000);
  EXPECT_LT(faulty, 9000);
  // A fraction of 80 digits run into a second number, at every place
  // before and across the ends of the looked-at blocks.
  for (std::size_t at = 0; at < 140; ++at) {
    const std::string line = std::string(at, ' ') + ".5" + std::string(80, '0') + ".5";
    const std::optional<FileFault> f = first_fault(" clean\n" + line + "\n", kSupportFile);
    ASSERT_TRUE(f.has_value()) << at;
    EXPECT_EQ(f->line, 2);
    EXPECT_EQ(f->fault, FieldFault::RunTogether);
  }
}

// The message of each form, with the line's caption where it gives one
// (before leader dots, "=" or ":", blanks or a tab between) and the
// field's text or columns where it does not.
TEST(FileScan, MessageNamesTheFileTheLineAndWhatTheFieldHolds) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> message;
  };
  const std::string head = " report\n\n";
  const Case cases[] = {
      {"BARGSUM.ktxt", head + "               NATURAL HEAVE PERIOD ....****** SECONDS \n",
       "BARGSUM.ktxt, line 3: the natural heave period does not fit its field"},
      {"DYNOUT.ktxt", head + "    Endpoint separation ..... ******* ft\n",
       "DYNOUT.ktxt, line 3: the endpoint separation does not fit its field"},
      {"LOWOUT.ktxt", head + " Two Sig VFx-: ********* -16111.73\n",
       "LOWOUT.ktxt, line 3: the Two Sig VFx- does not fit its field"},
      {"MEANOUT.ktxt", head + "               TRANSVERSE GM (GMT) ...........   NaN FEET\n",
       "MEANOUT.ktxt, line 3: the transverse gm (GMT) is not a number: \"NaN\""},
      {"LOWOUT.ktxt", head + " GX =  -Inf\n", "LOWOUT.ktxt, line 3: the GX is not a number: \"-Inf\""},
      {"td_aux/Line_Mass_Map.tdax", "   33  17  17  7761884  0\n     -0.000    -0.000    -3.142           NaN\n",
       "td_aux/Line_Mass_Map.tdax, line 2: a field is not a number: \"NaN\""},
      // Tab-separated lines: the caption before ":" and the tab, from the
      // tab before it; a row of values gives none.
      {"Node_Motn.ktxt", head + " \tFairlead-End Line Plan Angle:        \tInfinity\n",
       "Node_Motn.ktxt, line 3: the Fairlead-End Line Plan Angle is not a number: \"Infinity\""},
      {"Hinge_Motn.ktxt", head + " \tLine Fairlead Tension:\t   -nan\n",
       "Hinge_Motn.ktxt, line 3: the Line Fairlead Tension is not a number: \"-nan\""},
      {"Node_Motn.ktxt", head + " \tVessel Heading: \t ******\n",
       "Node_Motn.ktxt, line 3: the Vessel Heading does not fit its field"},
      {"Hinge_Motn.ktxt", head + "HAx_ves\t1.5\t-inf\n", "Hinge_Motn.ktxt, line 3: a field is not a number: \"-inf\""},
      {"BARGRAO.ktxt", head + "   12.5 ****** 3.0\n",
       "BARGRAO.ktxt, line 3: a value does not fit its field, columns 9-14"},
      {"BARGRAO.ktxt", head + "   12.5 *\n", "BARGRAO.ktxt, line 3: a value does not fit its field, column 9"},
      {"BARGRAO.ktxt", head + "     .20   80.4191033.016   12.0\n",
       "BARGRAO.ktxt, line 3: two fields run together: \"80.4191033.016\""},
      {"DYNOUT.ktxt", head + "   Endpoint separation ....8.0341962.81/-156341962.62/\n",
       "DYNOUT.ktxt, line 3: the endpoint separation runs together with another field: "
       "\"8.0341962.81/-156341962.62/\""},
      // Negative offsets filling the support files' fields are no fault;
      // the console's counters in narrow fields neither.
      {"td_aux/Moor_Force_Map.tdax", "  -49999.949-49999.949    -3.142\n", std::nullopt},
      {"Diagnostics.ktxt", " IEXTRM = *** NUMTRY =  5\n 1800.0099999.00\n", std::nullopt},
      {"Diagnostics.ktxt", " IEXTRM = *** NUMTRY =  5\n GX = NaN\n",
       "Diagnostics.ktxt, line 2: the GX is not a number: \"NaN\""},
      {"Diagnostics.ktxt", " IEXTRM = *** NUMTRY =  5\n GX = nan\n",
       "Diagnostics.ktxt, line 2: the GX is not a number: \"nan\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<FileFault> f = first_fault(c.text, file_scan(c.name));
    ASSERT_EQ(f.has_value(), c.message.has_value());
    if (f) {
      EXPECT_EQ(fault_message(c.name, *f), *c.message);
    }
  }
}

// The bytes of TEXT at the first place of each of PRINTED, as a writer
// records them, in the order of the text.
std::vector<OwnText> printed_at(const std::string& text, const std::vector<std::string>& printed) {
  std::vector<platform::CaseTextPlace> places;
  for (const std::string& p : printed) {
    const std::size_t at = text.find(p);
    if (at == std::string::npos) ADD_FAILURE() << p << " not in the text";
    places.push_back({"./REPORT.ktxt", static_cast<std::int64_t>(at), static_cast<std::int64_t>(at + p.size())});
  }
  places.push_back({"OTHER.ktxt", 0, static_cast<std::int64_t>(text.size())});
  std::vector<OwnText> own;
  own_text_in(places, "REPORT.ktxt", own);
  return own;
}

// The case's own text is read as blanks exactly where a writer printed it:
// a title or a name there is no field, whatever it reads as, while the same
// words elsewhere, a field beside it in its line and a field run into it
// are. The title printed first below is the field of its writer (padded
// with blanks); the rest of the file is what a stage printed.
TEST(FileScan, TheCasesOwnTextIsNoFieldOnlyWhereItIsPrinted) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> printed;
    std::optional<std::string> message;
  };
  const std::string head = " report\n\n";
  const std::string heave_nan = "               NATURAL HEAVE PERIOD ....   NaN SECONDS\n";
  const std::string stars = "**************";
  const Case cases[] = {
      {"titles and names that read as fields", head + "     Tow v1.2.3 of NaN ***    \n     nan\n     " + stars +
       "\n  1  WIRE2.5   1800.00\n  2  -Inf      500.00\n",
       {"Tow v1.2.3 of NaN ***    ", "nan", stars, "WIRE2.5 ", "-Inf    "}, std::nullopt},
      {"a title \"NaN\" and a stage's NaN", head + "     NaN\n" + heave_nan, {"NaN"},
       "REPORT.ktxt, line 4: the natural heave period is not a number: \"NaN\""},
      {"a subline \"NaN\" and a stage's NaN", head + "  1  NaN       1800.00\n" + heave_nan, {"NaN     "},
       "REPORT.ktxt, line 4: the natural heave period is not a number: \"NaN\""},
      {"a title of asterisks and an overflow standing alone",
       head + "     " + stars + "\n\n    X Mooring Moment (ft-kp)      " + stars + "        -16.47\n", {stars},
       "REPORT.ktxt, line 5: a value does not fit its field, columns 35-48"},
      {"a field beside the title in its line", head + "     NaN   NaN\n", {"NaN"},
       "REPORT.ktxt, line 3: a field is not a number: \"NaN\""},
      {"a name run into a number", head + "  1  POLYESTR10000.00    2.00\n", {"POLYESTR"},
       "REPORT.ktxt, line 3: two fields run together: \"POLYESTR10000.00\""},
      {"a name ending in a stroke, run into a number", head + "  1  ROPE/10000.00    2.00\n", {"ROPE/"},
       "REPORT.ktxt, line 3: two fields run together: \"ROPE/10000.00\""},
      {"a short name's blanks before a number that fills its field", head + "  1  ROPE    10000.00    2.00\n",
       {"ROPE    "}, std::nullopt},
      {"a title with a version and fields run together", head + "     Tow v1.2.3\n   .5012.50\n", {"Tow v1.2.3"},
       "REPORT.ktxt, line 4: two fields run together: \".5012.50\""},
      {"a title holding a line end", head + "     Tow\nNaN ****\n", {"Tow\nNaN ****"}, std::nullopt},
      {"no places: the text is read as it stands", head + "     NaN\n", {},
       "REPORT.ktxt, line 3: a field is not a number: \"NaN\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<OwnText> own = printed_at(c.text, c.printed);
    ASSERT_EQ(own.size(), c.printed.size());
    const std::optional<FileFault> f = first_fault(c.text, kReport, own);
    ASSERT_EQ(f.has_value(), c.message.has_value()) << (f ? fault_message("REPORT.ktxt", *f) : "");
    if (f) {
      EXPECT_EQ(fault_message("REPORT.ktxt", *f), *c.message);
    }
  }
}

// The reviewed reports kept beside the tests hold no fields run together,
// and those of whole runs no fault at all: the rules pass every report
// line this program writes there. (A hull page tested alone prints the
// period of a mode without restoring in asterisks, as a run's report would
// and the run's check then refuses.)
TEST(FileScan, NoReviewedReportHoldsAFault) {
  std::size_t reports = 0, whole_run_reports = 0;
  for (const auto& e : fs::recursive_directory_iterator(testing::tests_source_dir())) {
    const fs::path& p = e.path();
    const std::string folder = p.parent_path().generic_string();
    if (!e.is_regular_file() || p.extension() != ".ktxt" || folder.find("golden") == std::string::npos) continue;
    ++reports;
    const std::string text = ConsoleSession::read_file(p);
    for (const std::string& line : testing::split_lines(text)) {
      EXPECT_FALSE(has_fused_numbers(line)) << p.string() << ": " << line;
    }
    if (folder.find("golden/full_run") == std::string::npos) continue;
    ++whole_run_reports;
    const std::optional<FileFault> f = first_fault(text, kReport);
    EXPECT_FALSE(f.has_value()) << p.string() << ": " << (f ? fault_message(p.filename().string(), *f) : "");
  }
  EXPECT_GT(reports, 0u) << "no reviewed report found under " << testing::tests_source_dir().string();
  EXPECT_GT(whole_run_reports, 0u);
}

// A file read from the disk: its first fault, or nothing for a clean file,
// a file its rule does not read, and a file no longer there.
TEST(FileScan, ReadsAFileFromTheDisk) {
  ConsoleSession session;
  ConsoleSession::write_file("LOWOUT.ktxt", " first\n GX =  -Inf\n");
  ConsoleSession::write_file("HARDAT", "NaN\n");
  ConsoleSession::write_file("MEANOUT.ktxt", " clean 1.5\n");
  ConsoleSession::write_file("empty.ktxt", "");
  platform::FileView view;
  EXPECT_EQ(fault_in_file("LOWOUT.ktxt", "LOWOUT.ktxt", {}, view),
            "LOWOUT.ktxt, line 2: the GX is not a number: \"-Inf\"");
  for (const char* name : {"HARDAT", "MEANOUT.ktxt", "empty.ktxt", "missing.ktxt"}) {
    EXPECT_EQ(fault_in_file(name, name, {}, view), std::nullopt) << name;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
