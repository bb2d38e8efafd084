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
      {" INF NAN inf nan", false},
      {" NaNs Infs", false},
      {" MPE in 3.0 hr. storm", false},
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
// look at each line finds, for each rule.
TEST(FileScan, QuickLookFindsTheFirstFaultyLineOfAnyText) {
  std::mt19937 random(77);
  const std::string alphabet = "0123456789012345.....----+EeDNaInfR* \t(/";
  int faulty = 0;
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
    for (const FileScan& rule : {kReport, kSupportFile, file_scan("Diagnostics.ktxt")}) {
      std::optional<std::size_t> expected;
      for (std::size_t i = 0; i < lines.size() && !expected; ++i) {
        const std::string& l = lines[i];
        const bool fault = has_non_number(l) || (rule.fields && (has_asterisk_field(l) ||
                                                                  has_fused_numbers(l, rule.negatives)));
        if (fault) expected = i;
      }
      const std::optional<FileFault> found = first_fault(text, rule);
      ASSERT_EQ(found.has_value(), expected.has_value()) << text;
      if (!found) continue;
      ++faulty;
      EXPECT_EQ(found->line, static_cast<std::int64_t>(*expected) + 1) << text;
      EXPECT_EQ(found->text, lines[*expected]) << text;
    }
  }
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
// (before leader dots, "=" or ":") and the field's text or columns where it
// does not; the case's own words (a title, a subline's name) are no fields,
// while a name run into a number still is.
TEST(FileScan, MessageNamesTheFileTheLineAndWhatTheFieldHolds) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> own;
    std::optional<std::string> message;
  };
  const std::string head = " report\n\n";
  const Case cases[] = {
      {"BARGSUM.ktxt", head + "               NATURAL HEAVE PERIOD ....****** SECONDS \n", {},
       "BARGSUM.ktxt, line 3: the natural heave period does not fit its field"},
      {"DYNOUT.ktxt", head + "    Endpoint separation ..... ******* ft\n", {},
       "DYNOUT.ktxt, line 3: the endpoint separation does not fit its field"},
      {"LOWOUT.ktxt", head + " Two Sig VFx-: ********* -16111.73\n", {},
       "LOWOUT.ktxt, line 3: the Two Sig VFx- does not fit its field"},
      {"MEANOUT.ktxt", head + "               TRANSVERSE GM (GMT) ...........   NaN FEET\n", {},
       "MEANOUT.ktxt, line 3: the transverse gm (GMT) is not a number: \"NaN\""},
      {"LOWOUT.ktxt", head + " GX =  -Inf\n", {}, "LOWOUT.ktxt, line 3: the GX is not a number: \"-Inf\""},
      {"td_aux/Line_Mass_Map.tdax", "   33  17  17  7761884  0\n     -0.000    -0.000    -3.142           NaN\n", {},
       "td_aux/Line_Mass_Map.tdax, line 2: a field is not a number: \"NaN\""},
      {"BARGRAO.ktxt", head + "   12.5 ****** 3.0\n", {},
       "BARGRAO.ktxt, line 3: a value does not fit its field, columns 9-14"},
      {"BARGRAO.ktxt", head + "   12.5 *\n", {}, "BARGRAO.ktxt, line 3: a value does not fit its field, column 9"},
      {"BARGRAO.ktxt", head + "     .20   80.4191033.016   12.0\n", {},
       "BARGRAO.ktxt, line 3: two fields run together: \"80.4191033.016\""},
      {"DYNOUT.ktxt", head + "   Endpoint separation ....8.0341962.81/-156341962.62/\n", {},
       "DYNOUT.ktxt, line 3: the endpoint separation runs together with another field: "
       "\"8.0341962.81/-156341962.62/\""},
      // Negative offsets filling the support files' fields are no fault;
      // the console's counters in narrow fields neither.
      {"td_aux/Moor_Force_Map.tdax", "  -49999.949-49999.949    -3.142\n", {}, std::nullopt},
      {"Diagnostics.ktxt", " IEXTRM = *** NUMTRY =  5\n 1800.0099999.00\n", {}, std::nullopt},
      {"Diagnostics.ktxt", " IEXTRM = *** NUMTRY =  5\n GX = NaN\n", {},
       "Diagnostics.ktxt, line 2: the GX is not a number: \"NaN\""},
      // The case's own words.
      {"HAROUT.ktxt", head + "     Tow v1.2.3 of NaN *** \n  1  WIRE2.5   1800.00\n",
       {"Tow v1.2.3 of NaN ***", "WIRE2.5"}, std::nullopt},
      {"HAROUT.ktxt", head + "  1  POLYESTR10000.00    2.00\n", {"POLYESTR"},
       "HAROUT.ktxt, line 3: two fields run together: \"POLYESTR10000.00\""},
      {"HAROUT.ktxt", head + "     Tow v1.2.3\n   .5012.50\n", {"Tow v1.2.3"},
       "HAROUT.ktxt, line 4: two fields run together: \".5012.50\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<FileFault> f = first_fault(c.text, file_scan(c.name), c.own);
    ASSERT_EQ(f.has_value(), c.message.has_value());
    if (f) {
      EXPECT_EQ(fault_message(c.name, *f), *c.message);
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
  EXPECT_EQ(fault_in_file("LOWOUT.ktxt", "LOWOUT.ktxt", {}, view), "LOWOUT.ktxt, line 2: the GX is not a number: \"-Inf\"");
  for (const char* name : {"HARDAT", "MEANOUT.ktxt", "empty.ktxt", "missing.ktxt"}) {
    EXPECT_EQ(fault_in_file(name, name, {}, view), std::nullopt) << name;
  }
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
