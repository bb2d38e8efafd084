// Whole editor sessions of the real editor executable, each run in a fresh
// temporary folder with the keyboard script on its standard input.
//
// Every row of the table below is one session: the files put into the folder
// before the run, the keyboard lines, the exit status, every file the folder
// holds after the run (by size, selected words and texts), the editor pages
// shown in order (read from their title lines) and key screen lines. To add a
// scenario, add a row.
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/lowcof.hpp"
#include "records/tpcm.hpp"
#include "support/child_run.hpp"
#include "support/console_session.hpp"
#include "support/old_layout.hpp"
#include "support/text_checks.hpp"
#include "util/report.hpp"

#ifndef VOSTREL_PATH
#error "VOSTREL_PATH, the path of the built editor, comes from the build"
#endif

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;
using testing::missing_in_order;

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Vocabulary of the table.

// Word n (from 1) of a binary image and the 32 bits it must hold (or, with
// `within` above 0, a real within that of the real those bits hold).
struct WordIs {
  // Counts 32-bit words from 1, so word n starts at byte 4 * (n - 1). Word 217, kVERNO, is at byte
  // 864. The runner requires the word to lie wholly inside the file before it reads it.
  std::int32_t word;
  // Kept as raw bits so that one list can mix integers, reals and packed characters. With `within`
  // at 0 the comparison is bit for bit, which also tells -0.0 from 0.0 and works for a bit pattern
  // that is no number.
  std::uint32_t bits;
  // At 0 the bits must match exactly. Above 0 both sides are turned back into floats and may
  // differ by this much. Rows use it where the expected value is known only to the digits written
  // in the row, such as 32.97 within 0.005.
  float within = 0.0f;
};
// Expects an integer word. The cast to unsigned keeps the two's-complement bits, so I(n, -1)
// expects 0xFFFFFFFF.
WordIs I(std::int32_t word, std::int32_t v) { return {word, static_cast<std::uint32_t>(v)}; }
// Expects a real word to the last bit: F(n, 10.0f) expects 0x41200000. An expression passed here
// must therefore round exactly as the editor's own arithmetic does. Where it can't, FNear is the
// one to use.
WordIs F(std::int32_t word, float v) {
  std::uint32_t b;
  // Copies the bits instead of converting the value. A cast would turn 10.0f into the integer 10,
  // and reading the float through an integer pointer would break the aliasing rules.
  std::memcpy(&b, &v, 4);
  return {word, b};
}
// Like F, but with a tolerance. It starts from F so that `bits` still holds a float's pattern,
// which the runner needs in order to rebuild the wanted value before it compares.
WordIs FNear(std::int32_t word, float v, float within) {
  WordIs w = F(word, v);
  w.within = within;
  return w;
}

// Word numbers of the case record's members.
template <class T>
std::int32_t w(const T& member) {
  // Works from the member's address inside the global `tpcm`, so the argument must be a member or
  // array element of that very object. The reference parameter matters: a copy would have an
  // address outside the record. No value is read, so what `tpcm` holds at that moment is
  // irrelevant.
  return word_number(tpcm, &member);
}
// Header and session words, given as plain numbers where the constants below are computed from the
// record. If a member moved, these would stay put and the rows that read them would fail, which
// ties the tests to the saved file format and not just to the current struct.
const std::int32_t kNTOGO = 1, kCREATR = 2, kSRCDAT = 6, kLEASTP = 7, kIBATCH = 14, kDP_FLAG = 16,
                   kIYEAR = 112, kCMPUTR = 121, kIVERS_SUFX = 163, kVERNO = 217, kLBACK = 700, kIPAG = 701,
                   kLCOPY = 702, kEDUNIT = 703;
// These computed constants are initialized in the order they stand here. The lists further down,
// such as kVersionStepMembers and kStepsFromFive, copy some of their values at start-up, so the
// constants have to stay above those lists.
const std::int32_t kSEMI_LIKE = w(tpcm.v1.SEMI_LIKE);
const std::int32_t kB_SEMI_LIKE = w(tpcm.v2.SEMI_LIKE);
const std::int32_t kBVSTYP = w(tpcm.v2.VESTYP);
const std::int32_t kLQUAS = w(tpcm.v1.LQUAS);
const std::int32_t kLWIND = w(tpcm.LWIND);
const std::int32_t kLCURNT = w(tpcm.LCURNT);
// Gives rows an easy way to get a changed case without typing an edit. Loading a case with 0 or 3
// here makes page 30 turn it into 1, so the editor sees a difference and saves, makes backups or
// asks before leaving.
const std::int32_t kLODTYP = w(tpcm.LODTYP);  // set to 1 on every visit of page 30

// How a file before the run is made.
using Maker = std::function<std::string()>;
// What a name stands for: a regular file, or something a data file's name
// should not be (the runner records those by these marks instead of bytes).
enum class Made { File, Folder, Fifo };
// Stands in for contents both before and after the run. The setup stores the mark, run_editor
// records the same mark if the name is still a folder, and the `unchanged` check then compares the
// two like ordinary bytes.
const std::string kFolderMark = "<folder>";
const std::string kFifoMark = "<fifo>";
// One name to create in the temporary folder before the editor starts. For a folder or a FIFO,
// `bytes` yields just the mark, and `made` decides what is really created.
struct FileBefore {
  std::string name;
  // A function and not the bytes themselves, because most makers need the default case, and
  // getting that means running the editor. Building the table thus starts no process. The work
  // happens when a row runs.
  Maker bytes;
  Made made = Made::File;
};

// Negative, so it can't collide with a real size. 0 is a legitimate expectation: one row expects a
// HARBAK of 0 bytes.
inline constexpr long kAbsent = -1;  // the file must not exist after the run
inline constexpr long kAnySize = -2;

// What is expected of one file after the run. The checks are independent, and those that are set
// must hold together, except that kAbsent ends the matter at once. Designated initializers must
// name the fields in the order declared here, so reordering them breaks the rows.
struct FileAfter {
  std::string name;
  // Left at kAnySize, the length is not compared, though `unchanged`, `same_as` and
  // `default_but_words` still pin it indirectly because they compare contents.
  long size = kAnySize;                 // bytes, or kAbsent / kAnySize
  // Compares with what the row itself put under this name, so it fails for a file that the row did
  // not create beforehand.
  bool unchanged = false;               // the same bytes as before the run
  // Also the list of exceptions for `default_but_words`: a word named here is checked against its
  // own expected value and then left out of the comparison with the default file.
  std::vector<WordIs> words = {};       // selected words of a binary file
  // Searched for in sequence, so a text that occurs earlier in the file than its predecessor in
  // the list counts as missing.
  std::vector<std::string> texts = {};  // appear in this order
  std::vector<std::pair<std::string, int>> counts = {};  // text and how often it appears
  // Names a file as it was before the run, not as it is afterwards. That is how a rotation is
  // written: HARBAK same as HARDAT and LASTBAK same as HARBAK means that both generations moved up
  // by one.
  std::string same_as = "";  // the same bytes as this file before the run
  // The bytes of the default case's file of this name but for the words
  // named in `words`.
  bool default_but_words = false;
};

// One row of the table. Rows fill these fields by position and leave off the trailing ones that
// have defaults, so a new field belongs at the end, with a default. One in the middle would shift
// the values of the rows after it.
struct Scenario {
  std::string name;
  std::vector<FileBefore> before;
  // Joined into lines and given to the editor as its whole standard input. When the list runs out
  // the input is at its end, so a script that is too short ends the session with the input-ended
  // error, not with a wait.
  std::vector<std::string> keys;
  // In the table 0 is a normal exit, 1 a refused load, a failed save or a failed silent run, and 2
  // the end of the keyboard input. A killed session is reported as -1, which no row expects.
  int status;
  // Every file in the folder after the run must be named here (kAbsent
  // names one that must not be there).
  std::vector<FileAfter> after;
  // Pages shown, in order, as their numbers ("1 30 29"); "" is not checked.
  std::string pages;
  // Matched in order against the whole standard output. Repeating a text in the list therefore
  // asks for a second, later appearance, as the rows do with the title line of page 30.
  std::vector<std::string> screen = {};      // appear on the screen in this order
  std::vector<std::string> not_screen = {};  // never appear
  // An empty text is a real demand: standard error must then hold nothing. A non-empty one needs
  // only to appear somewhere in it.
  std::string error = "";                    // on standard error ("" : nothing there)
  // For texts whose number matters, such as a pause that must come exactly once. `screen` alone
  // would accept extra appearances.
  std::vector<std::pair<std::string, std::size_t>> screen_counts = {};  // text and how often the screen shows it
  // The row that uses it sets 100,000 bytes. The 2,720 bytes of LOWDAT fit under that, the 314,540
  // bytes of a case do not, so the save fails when it reaches the data file's generations.
  long file_size_limit = 0;  // bytes a file of the run may reach (a full disk); 0: no limit
};

// The default case as the editor creates and saves it (made once by the
// first row's own keystrokes), with some words changed.
struct WordSet {
  // Counted from 1, like WordIs::word. It must lie within the default case's 78,635 words, since
  // the_case writes without a range check.
  std::int32_t word;
  // Stored as an integer pattern. Reals go through Real(), and a row can also give raw bits, as
  // the one does that puts 0x7FC00000, not a number, into the version word.
  std::int32_t value;
};
// Declared ahead because the makers below call it, while its definition needs run_editor from the
// runner part.
std::string default_case_file(const std::string& name);
// Returns a maker for the default case with `changes` applied. The lambda holds its own copy of
// the list, because it is called long after this function has returned.
Maker the_case(std::vector<WordSet> changes = {}) {
  return [changes] {
    // Works on a copy. default_case_file keeps one cached original for the whole test program, so
    // editing that in place would leak one row's changes into the next.
    std::string bytes = default_case_file("HARDAT");
    for (const WordSet& c : changes) {
      // Overwrites four bytes in the machine's own byte order, the way word_of reads them back.
      // The changes are applied in list order, so if a word appears twice the later value stands.
      std::memcpy(bytes.data() + 4 * static_cast<std::size_t>(c.word - 1), &c.value, 4);
    }
    return bytes;
  };
}
// A maker for the coefficient file saved together with the default case. Paired with Case(), it
// gives the editor a matching set that it has no reason to rewrite.
Maker its_lowdat() {
  return [] { return default_case_file("LOWDAT"); };
}
// The usual starting file, under the name the editor loads. Without changes it is the default case
// exactly as saved, so a session that edits nothing must leave it unchanged.
FileBefore Case(std::vector<WordSet> changes = {}) { return {"HARDAT", the_case(std::move(changes))}; }
FileBefore Lowdat() { return {"LOWDAT", its_lowdat()}; }
// Creates a folder under a name where the editor expects a file. Its maker returns the mark, so
// `unchanged` then means that the name is still a folder.
FileBefore Folder(std::string name) { return {std::move(name), [] { return kFolderMark; }, Made::Folder}; }
// Creates a named pipe. Opening one for reading normally blocks until a writer comes, so an editor
// that simply opened it would hang until the time limit and fail the row.
FileBefore Fifo(std::string name) { return {std::move(name), [] { return kFifoMark; }, Made::Fifo}; }
// A file of literal contents. Text with zero bytes must come in as a string of explicit length, as
// the row with the 5-byte LOWDAT does, because a plain literal would end at its first zero byte.
FileBefore Bytes(std::string name, std::string bytes) {
  return {std::move(name), [bytes] { return bytes; }};
}
// The two files of a case, left as they were.
std::vector<FileAfter> Untouched() { return {{"HARDAT", kAnySize, true}, {"LOWDAT", kAnySize, true}}; }
// An empty list is a strict expectation, not a missing one: the runner rejects a file that no
// entry names, so here the folder must be empty after the run.
std::vector<FileAfter> Nothing() { return {}; }

// The header words of a case saved by this edition, and the session words,
// which a saved file always holds as 0.
const std::vector<WordIs> kSavedHeader = {
    I(kNTOGO, 78635), I(kCREATR, 10),  F(kVERNO, 6.8f),  I(kIYEAR, 2020), I(kCMPUTR, 5),
    I(kSRCDAT, 2),    I(kLEASTP, 2),   I(kDP_FLAG, 0),   I(kIBATCH, 0),   I(kIVERS_SUFX, 0),
    I(kLBACK, 0),     I(kIPAG, 0),     I(kLCOPY, 0),     I(kEDUNIT, 0),
};

// Names in this message are padded with blanks to 12 characters: VOSTREL is 7 letters and 5
// blanks, and the rows write HARDAT with 6. The blanks are part of the comparison.
const std::string kAccessError = "\n ++> File not found or file access error in VOSTREL     \n";
// Held apart from the second line so that it can be counted on its own. The text-copy row uses
// that to show that the listing holds the message just once.
const std::string kBothSemi1 = " ++> Only *one* of the \"tug\" and \"barge\" vessels may be";
const std::string kBothSemi2 = "     of type \"Semisubmersible\".";
// Looked for on standard error as a part of the text. The rows that expect it also expect exit
// status 2.
const std::string kInputEnded = "keyboard input ended";

// A real word of a case, as the bits of the float.
WordSet Real(std::int32_t word, float v) {
  // The counterpart of F() for input: the float's bits travel through an integer, so the file gets
  // the real itself and not its rounded integer value.
  std::int32_t bits;
  std::memcpy(&bits, &v, 4);
  return {word, bits};
}
// The default case with what it lacks to be executed: gyradii and water-plane
// areas of both vessels, a water depth and a line length. Only plain warnings
// are left, which an execution may go past.
std::vector<WordSet> runnable() {
  // A depth of 100 clears two fatal warnings of the default case at once: the depth is positive,
  // and the draft, still 0, is now less than it. The length of 500 for subline 1 of line type 1
  // clears the line-length one.
  std::vector<WordSet> v = {Real(w(tpcm.DEPTH), 100.0f), Real(w(tpcm.SLEN(1, 1)), 500.0f)};
  // Visits both vessels by pointer because w() needs the address of the real member inside `tpcm`.
  // Copies of the blocks would give meaningless word numbers. Nothing is written to the blocks.
  for (VesselBlock* b : {&tpcm.v1, &tpcm.v2}) {
    // The checks ask only for positive values, so one figure serves for the water-plane area and
    // the three gyradii. With the two entries above, the list has 2 + 2 * 4 = 10 changes.
    for (float* x : {&b->AWP, &b->PGYR, &b->RGYR, &b->YGYR}) v.push_back(Real(w(*x), 10.0f));
  }
  return v;
}
// A runnable case that draws no warning at all: main dimensions and metacentres
// of both vessels, the towline's attachment points and a dry weight.
std::vector<WordSet> clean() {
  // Builds on runnable(), which already removes the fatal warnings. What is added here removes the
  // plain ones, so that an execution goes straight through without returning to the menu.
  std::vector<WordSet> v = runnable();
  for (VesselBlock* b : {&tpcm.v1, &tpcm.v2}) {
    v.push_back(Real(w(b->DISPL), 1000.0f));
    // Must be positive to quiet the dimension warning, yet stay below the depth of 100 set in
    // runnable(), or the fatal draft warning would come back.
    v.push_back(Real(w(b->DRAFT), 10.0f));
    v.push_back(Real(w(b->LWL), 100.0f));
    v.push_back(Real(w(b->BWL), 30.0f));
    // With VKML in the next line, lifts the metacentres off their defaults, which removes the
    // warning about a zero GM.
    v.push_back(Real(w(b->VKMT), 20.0f));
    v.push_back(Real(w(b->VKML), 200.0f));
  }
  // The two attachment points, x = -50 on one vessel and x = 40 on the other, both at a height of
  // 5. The row that starts with E at the title menu expects these same figures again in the line
  // data the checks derive, for example 40, 0, 5 in RFLD. Change them together.
  v.push_back(Real(w(tpcm.v1.RACC(1, 1)), -50.0f));
  v.push_back(Real(w(tpcm.v1.RACC(3, 1)), 5.0f));
  v.push_back(Real(w(tpcm.v2.RACC(1, 1)), 40.0f));
  v.push_back(Real(w(tpcm.v2.RACC(3, 1)), 5.0f));
  // Removes the dry-weight warning, and with it the pause it would share with the fairlead
  // messages. The list now has 10 + 12 + 5 = 27 changes.
  v.push_back(Real(w(tpcm.DRYWT(1, 1)), 10.0f));
  return v;
}
// A data file to import: the default case with some words changed.
FileBefore Import(std::vector<WordSet> changes) { return {"ND", the_case(std::move(changes))}; }

// ---- Data files of earlier editions.

using testing::kOldLayoutWords;
using testing::old_word_at;

// The word that tells the layouts apart. Rows use 149 for the current one and 49 or 0 for the
// older one, and the conversion must leave 149 behind.
const std::int32_t kDAT_ID = w(tpcm.DAT_ID);
// The size a HARBAK must have after a converted case is saved: the backup keeps the old file as it
// was, while the new HARDAT has grown to 314,540 bytes.
const long kOldFileBytes = 4L * kOldLayoutWords;  // 55,136

// A data file of the older line layout as an earlier edition of this program
// saved it: 13,784 words, a valid header of version `version` with the layout
// word `dat_id`, session words 0, a semisubmersible-like barge (hull type 5)
// and a tug of hull type 2. Every other word holds its own old word number,
// so that the saved file shows where each word went.
Maker old_layout_case(float version, std::int32_t dat_id) {
  // Captures both values by copy, since the maker runs later. The file is built afresh on each
  // call.
  return [version, dat_id] {
    // Starts from a file whose words hold their own old numbers and overrides the ones that the
    // load examines. An overridden word no longer shows where it came from, so it can't be checked
    // through as_mapped. That is why the rows list the two hull types separately.
    return testing::OldLayoutFile()
        .set(kNTOGO, kOldLayoutWords)
        .set(kCREATR, 10)
        .set_real(kVERNO, version)
        .set(kDAT_ID, dat_id)
        .set(kDP_FLAG, 0)
        .set(kCMPUTR, 5)
        .set(kIVERS_SUFX, 0)
        .set(kIYEAR, 2004)
        .set(kSRCDAT, 2)
        .set(kLEASTP, 2)
        .set(kIBATCH, 0)
        .set(kLBACK, 0)
        .set(kIPAG, 0)
        .set(kLCOPY, 0)
        .set(kEDUNIT, 0)
        .set(w(tpcm.v1.VESTYP), 5)
        .set(kBVSTYP, 2)
        .bytes();
  };
}
FileBefore OldCase(float version, std::int32_t dat_id = 0) { return {"HARDAT", old_layout_case(version, dat_id)}; }
// A coefficient file of zeros.
FileBefore ZeroLowdat() {
  // Rows expect this file to stay at 2,720 bytes, so it is 680 words of 4 bytes. The explicit
  // length is needed to fill the string with zero bytes.
  return {"LOWDAT", [] { return std::string(4u * kLowcofWords, '\0'); }};
}

// The words of a saved case at these places, as the layout map says the
// conversion leaves them: the old word that lands there (its own old number),
// or 0 where the current layout adds room.
std::vector<WordIs> as_mapped(const std::vector<std::int32_t>& places) {
  // Works for files made by old_layout_case only, because the expected value is the old word
  // number that such a file stores in the word itself.
  std::vector<WordIs> v;
  // The map is indexed by the new word number, counted from 1, and gives the old one. A place that
  // the current layout added gives 0, which matches the zero the conversion is to leave there.
  for (std::int32_t n : places) v.push_back(I(n, old_word_at()[static_cast<std::size_t>(n)]));
  return v;
}
// Lets a row join its expectations with `+`, for both WordIs and WordSet lists. T can't be deduced
// from a bare braced list, which is why the rows spell out std::vector<WordIs>{...} on the
// right-hand side.
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  // The left operand was taken by value, so appending changes a private copy. Shared constants
  // such as kSavedHeader stay as they are when they begin a sum.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Samples of a converted case, from every section and every kind of growth:
// last old and first new elements, columns and line types; words that keep
// their shape and only move; the last word. None of them is touched by the
// session itself on the way from loading to saving.
std::vector<WordIs> converted_samples() {
  // Just a shorter name for the long list below. The record's values are not read, only the
  // addresses of its members.
  const TPCM& t = tpcm;
  // Places are picked in neighbouring pairs around the points of growth. SLEN(10, 1) must keep its
  // old word, SLEN(11, 1) must be 0, and SLEN(1, 2) must hold the word that used to follow
  // directly. A conversion that copied the block without spreading its columns would fail on the
  // second and third.
  std::vector<WordIs> v = as_mapped({
      w(t.RTPCM1(2)), w(t.RTPCM2(1)), w(t.RTPCM2(200)), w(t.v1.ITPCM6(4)), w(t.v1.ITPCM6(5)),
      w(t.v1.ITPCM6(104)), w(t.v1.DISPL), w(t.v1.AWP), w(t.v1.RACC(3, 49)), w(t.v1.RACC(1, 50)),
      w(t.v1.RACC(3, 149)), w(t.v2.DISPL), w(t.v2.AWP), w(t.v2.ITPCM6(4)), w(t.v2.ITPCM6(5)),
      w(t.v2.RACC(3, 49)), w(t.v2.RACC(1, 50)), w(t.v2.RACC(3, 149)), w(t.NAVBL(1)), w(t.NAVBL(86)),
      w(t.LODFRE), w(t.IDUM0(9)), w(t.IDUM0(10)), w(t.STRESS_STRAIN_FILE(50)), w(t.STRESS_STRAIN_FILE(51)),
      w(t.ANCTYP(50)), w(t.ANCTYP(51)), w(t.LINTYP(51, 1)), w(t.LINTYP(52, 1)), w(t.LINTYP(151, 1)),
      w(t.LINTYP(2, 50)), w(t.LINTYP(51, 50)), w(t.LINTYP(1, 51)), w(t.NLINE(50)), w(t.NLINE(51)),
      w(t.NELEM(2)), w(t.NELEM(50)), w(t.IDYNEV(50)), w(t.ISCOMP(1, 1, 1)), w(t.ISCOMP(2, 10, 50)),
      w(t.ISCOMP(1, 11, 50)), w(t.ISCOMP(1, 1, 51)), w(t.SLEN(1, 1)), w(t.SLEN(10, 1)), w(t.SLEN(11, 1)),
      w(t.SLEN(1, 2)), w(t.SLEN(10, 50)), w(t.SLEN(11, 50)), w(t.SLEN(25, 50)), w(t.SLEN(1, 51)),
      w(t.DIAM(10, 50)), w(t.WETWT(1, 2)), w(t.ALPHA(3, 10, 50)), w(t.ALPHA(1, 11, 50)), w(t.ALPHA(1, 1, 51)),
      w(t.TBRK(10, 50)), w(t.HTENS(50)), w(t.HTENS(51)), w(t.RFLD(3, 50)), w(t.RFLD(1, 51)),
      w(t.COFMST(10, 50)), w(t.COFDMT(10, 50)), w(t.DRYWT(10, 50)), w(t.MOORDUMMY(10, 50)),
      w(t.MOORDUMMY(11, 50)), w(t.ANGDEP(50)), w(t.ANCHGT(50)), w(t.BOTFRC(50)), w(t.BOTFRC(51)),
      w(t.DUMCOM(17)), w(t.DUMCOM(18)), w(t.DUMCOM(217)), w(t.MORCOM_LAST0), w(t.MORCOM_LAST),
  });
  // The new end marker of the top section is a copy of the word after it,
  // the tug's first word, as the file held it (page 30 later sets the tug's
  // word itself to 1).
  v.push_back(I(w(t.TOPCOM_LAST), old_word_at()[static_cast<std::size_t>(w(t.BNACC()))]));
  // Given as a fixed value, not through as_mapped, because the session overwrites this word on
  // page 30 before the save. The marker above still shows the old one.
  v.push_back(I(w(t.BNACC()), 1));
  // The source files carry 0 or 49 here, so finding 149 proves that the conversion itself updated
  // the word. If it did not, the saved file would be taken for the old layout at the next load.
  v.push_back(I(kDAT_ID, 149));
  return v;
}
// The members that the version steps below 5.57 set.
const std::vector<std::int32_t> kVersionStepMembers = {
    w(tpcm.LEGACY_ID),  w(tpcm.NEXCLD_I),   w(tpcm.IDEXCLD1_I), w(tpcm.IDEXCLD2_I),
    w(tpcm.IDEXCLD3_I), w(tpcm.IDEXCLD4_I), kSEMI_LIKE,         kB_SEMI_LIKE,
};
// ... as a file of version 5.00 leaves them: the list of excluded lines empty,
// the legacy damping on, and the semisubmersible-like flags from the hull types.
const std::vector<WordIs> kStepsFromFive = {
    I(w(tpcm.LEGACY_ID), 1),  I(w(tpcm.NEXCLD_I), 0),   I(w(tpcm.IDEXCLD1_I), 0), I(w(tpcm.IDEXCLD2_I), 0),
    I(w(tpcm.IDEXCLD3_I), 0), I(w(tpcm.IDEXCLD4_I), 0), I(kSEMI_LIKE, 1),         I(kB_SEMI_LIKE, 0),
    I(w(tpcm.v1.VESTYP), 5),  I(kBVSTYP, 2),
};

// The texts of a load report and of the change notes.
const std::string kReportHeading = "\n\n                   >>> Input File Characteristics <<< \n";
// Counts are in words, not bytes, and are right-aligned to six characters: 13784 has one blank of
// padding, and the 600 in the row for the cut file has three. Versions whose size is right do not
// get this message.
const std::string kOldFileSize =
    "\n ++> Input Data File smaller than expected:\n     Expected  78635 I*4s, found  13784 I*4s... CAUTION!\n";
// Takes the version as printed text, not as a float, so the expectation does not depend on how the
// test would round it. "5.00" gives "Data (version  5.00) predates simulation (version  6.80)".
std::string predates(const char* version) {
  return std::string("\n ++> Version mismatch: Data (version  ") + version +
         ") predates simulation (version  6.80)\n\n"
         "     Although a reasonable effort has been made to insure forward\n"
         "     compatibility of data files, this cannot be guaranteed.\n"
         "     Carefully inspect each editor screen before proceeding...\n\n";
}
// The heading that opens the change notes. The row for version 6.80 shows that it appears even
// when there was no mismatch message, because the layout alone can need a note.
std::string changes_since(const char* version) {
  return std::string(16, ' ') + "**** Data File Changes Since Version  " + version + ": ****\n";
}
const std::string kNotesFiveOn =
    "\n ++> Dry weight specification now required for moorings.\n     See line specification pages.\n"
    "\n ++> Isolation database for excluding lines from inertial load correction.\n"
    "\n ++> Wave drag and drift forces on semi/tlp/spar shapes \n     reworked from the ground up.\n"
    "\n ++> Overhaul of low-frequency damping.\n";
// Depends on the layout word, not on the version: a 6.80 file marked 49 gets it, a 6.01 file
// marked 149 does not. In the 5.00 row the screen has the pause just before this note, while
// DATUPWRN.ktxt runs straight on, since a pause belongs to the screen only.
const std::string kResizedNote = "\n ++> Data file resized for 149 fairleads\n";
// Printed when the heading has no note to follow. It and the resizing note exclude each other in
// the rows.
const std::string kNoneNote = "\n ++> None...\n";
// The pause of the change notes, before the sixth counted one.
const std::string kNotePause = " \n Press <RETURN> to continue: ";
// Shared by the load report, the exit warning and the import warning, so a match alone doesn't
// tell which of them asked. Rows put it after a distinctive text or count it.
const std::string kAbortPrompt = "Enter \"A\" to abort or Press <RETURN> to continue: ";

// ---- The pre-run checks of the default case, in their order: vessels and
// environment (2 warnings, 4 fatal), then lines and towline (3 and 1); the
// counting pauses after the eighth message, the page after the last, since 11
// is no multiple of 7.
const std::string kDefaultCaseChecks =
    "\n ++> Warning: A vessel GM is zero.\n"
    "\n ++> Fatal Warning: A vessel gyradii is nonpositive.\n"
    "     The barge's pitch gyradius (page 3, item 1) is 0; it must be positive.\n"
    "\n ++> Fatal Warning: The water depth is nonpositive.\n"
    "     The water depth (page 1, item 4) is 0; it must be positive.\n"
    "\n ++> Warning: A vessel beam, length, draft,\n     or displacement is nonpositive.\n"
    "\n ++> Fatal Warning: A vessel water plane area is nonpositive.\n"
    "     The barge's water plane area (page 2, item 7) is 0; it must be positive.\n"
    "\n ++> Fatal Warning: A vessel draft exceeds water depth.\n"
    "     The barge's mean draft (page 2, item 10) is 0; it must be less than the\n"
    "     water depth (page 1, item 4), 0.\n"
    "\n ++> Fatal Warning: The line length for line type 1, \n     and possibly others, is non-positive.\n"
    "     The length of subline 1 of line type 1 (page 20, item 4) is 0; it must be\n"
    "     positive.\n"
    "\n ++> Warning: Nonpositive dry weight detected for\n"
    "     (type,element) = ( 1, 1), and possibly others.\n"
    "     Default estimates will be applied.\n"
    " \n Press <RETURN> to continue: "
    "\n ++> Warning: Missing barge fairlead data?\n"
    "\n ++> Warning: Missing fairlead data?\n"
    "\n ++> Warning: Missing barge or tanker bow fairlead?\n"
    " \n Press <RETURN> to continue: ";

// The warning of the whole-case conversion on page 1, 26 lines.
const std::string kConversionWarning =
    "\n\n                >>> Warning <<<\n\n"
    "     This option should be exercised with care.\n\n"
    "     Several things to consider:\n\n"
    "     1) Executing this option twice will not in general reproduce exactly\n"
    "     the original data file due to floating-point roundoff errors. Thus,\n"
    "     two \"equivalent\" data files (original and twice-converted) will in\n"
    "     general produce slightly differing output streams.\n\n"
    "     2) Using this option may compromise the usefulness of\n"
    "     inter-simulation data file transfers since the converted variable\n"
    "     sets differ between simulations. Conversions to an existing data\n"
    "     file should in general be carried out in the originating simulation.\n\n"
    "     For example, to transfer a data file from Quilmar (English) to\n"
    "     Corlith (metric), you should do the conversion in Quilmar, then use\n"
    "     the converted QUIDAT file as input to Corlith.\n\n"
    "     3) Any user-supplied data that is dimensional must be converted by\n"
    "     hand. For example, WINDSPEC.txt and CRNTSPEC.txt files contain\n"
    "     dimensional data; if they are to be used they must be converted by\n"
    "     the user to the new set of units.\n";

// The case after pages 1, 28 and 29: metric, 100 ft of water in metres and
// seawater by the conversion's density factor; line 1 excluded from the
// inertial correction; every global direction turned by -90 degrees (the
// tug's direction of motion too); the vessels' load models swapped; one
// sigma; the peak-load algorithm 4.
std::vector<WordIs> pages_1_28_29_words() {
  // These factors are floats, and the steps below are taken in float as well. The results are
  // compared bit for bit, so computing in double or combining the steps could change the last bit
  // and fail the row.
  const float length = 0.3048f;
  const float force = 0.45359248f;
  // Mass per length squared by way of the derived factors: 0.45359248 / 0.3048 is about 1.48816.
  const float mass = force / length;
  // About 1.48816 / 0.0929 = 16.0185, so the 64 of the default case becomes about 1025.18, the
  // density that the row also expects on the screen. The 100 typed for the depth becomes 30.48 in
  // the same way.
  const float density = mass / (length * length);
  const TPCM& t = tpcm;
  // Matches the keys of one row and has to change with them. The swap shows in the two LCBARG
  // words: 1092 is the tug's default, as the rows for page 14 show, and is expected here on the
  // barge. LBOUND holds 3 for the algorithm typed as 4.
  return {I(w(t.NUNTS), 1),          F(w(t.DEPTH), 100.0f * length), F(w(t.DWATR), 64.0f * density),
          I(w(t.INRLFG), 1),         I(w(t.NEXCLD_I), 1),            I(w(t.IDEXCLD1_I), 1),
          F(w(t.WNDHDG), -90.0f),    F(w(t.CURHDG), -90.0f),         F(w(t.SEAHDG(1)), -90.0f),
          F(w(t.v1.VESAN0), -90.0f), F(w(t.v2.VESAN0), -90.0f),      F(w(t.v1.VGLDIR), -90.0f),
          F(w(t.v2.VGLDIR), -90.0f), I(w(t.v1.LCBARG), 1092),        I(w(t.v2.LCBARG), 273),
          I(w(t.ONETWO), 1),         I(w(t.LBOUND), 3)};
}

// ---------------------------------------------------------------------------
// The scenarios.
//
// Keys: "C"/"M"/"E"/"B" answer the title menu; on a page, RETURN ("") goes
// on, B back, S skip, F first, L last, E execute, Jn jump to page n; on page
// 30, 1 saves and exits, 2 exits without saving (a RETURN after it answers
// the question asked when the case changed). "" at the end of a script is a
// spare RETURN that is not always read.
const std::vector<Scenario>& scenarios() {
  // Built on the first call and then kept, so the parameters come from a single copy. The position
  // of a row gives its test the number in its name, so inserting one in the middle renames the
  // tests after it. A row added at the end leaves the names alone.
  static const std::vector<Scenario> table = {
      // ---- Create and save.
      {"create a new case and save it",
       {},
       {"C", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader},
        {.name = "LOWDAT", .size = 2720, .words = {I(1, 2), I(2, 2), I(3, 2), I(341, 2), I(342, 2), I(343, 2)}},
        {"HARBAK", kAbsent},
        {"LASTBAK", kAbsent}},
       "1 30",
       {"(M) Modify existing, (C) Create new", " ****  Page 1: Site conditions  ****",
        " 3) Units of measure: English", "                    ****  Page 30: End of Session  ****",
        " 1) Exit to operating system and update data file"}},
      {"an unchanged case is not written again",
       {Case(), Lowdat()},
       {"M", "L", "1"},
       0,
       {{"HARDAT", 314540, true}, {"LOWDAT", 2720, true}, {"HARBAK", kAbsent}},
       "1 30"},

      {"exit without saving, A: page 30 again, then 1 saves with a backup",
       {Case({{kLODTYP, 0}}), Lowdat()},
       {"M", "L", "2", "A", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(kLODTYP, 1), I(kEDUNIT, 0)}},
        {.name = "HARBAK", .size = 314540, .words = {I(kLODTYP, 0)}, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "1 30 30",
       {">>> WARNING <<<", "Enter \"A\" to abort or Press <RETURN> to continue: ",
        "****  Page 30: End of Session  ****"}},

      {"a saved case holds 0 in IVERS_SUFX and the session words, whatever the loaded file held",
       {Case({{kIVERS_SUFX, 7}, {kEDUNIT, 41}, {kLBACK, -1983}, {kIPAG, 12}}), Lowdat()},
       {"M", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(kIVERS_SUFX, 0), I(kEDUNIT, 0), I(kLBACK, 0), I(kIPAG, 0), I(kLCOPY, 0)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {.name = "DATUPWRN.ktxt", .texts = {"Version increment mismatch"}},
        {"LOWDAT", 2720, true}},
       "1 30"},

      // ---- Data files of earlier editions: the load report, the change notes,
      // the conversion to the current layout and the save. The keys answer the
      // menu, the pause before the sixth change note (5.00 only), the closing
      // abort prompt of the report, then L and 1 save.
      {"a version-5.00 file of the older layout: report, notes with their pause, conversion, save",
       {OldCase(5.0f), ZeroLowdat()},
       {"M", "", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader + converted_samples() + kStepsFromFive},
        {.name = "HARBAK", .size = kOldFileBytes, .same_as = "HARDAT"},
        {"LASTBAK", kAbsent},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .size = static_cast<long>((kReportHeading + kOldFileSize + predates("5.00") + changes_since("5.00") +
                                    kNotesFiveOn + kResizedNote)
                                       .size()),
         .texts = {kReportHeading + kOldFileSize + predates("5.00") + changes_since("5.00") + kNotesFiveOn +
                   kResizedNote}}},
       "1 30",
       {"Enter letter of selection: " + kReportHeading + kOldFileSize + predates("5.00") + changes_since("5.00") +
            kNotesFiveOn + kNotePause + kResizedNote,
        kAbortPrompt, "****  Page 1: Site conditions  ****", "****  Page 30: End of Session  ****"},
       {"None..."},
       "",
       {{kNotePause, 1}, {kAbortPrompt, 1}}},
      {"a version-4.99 file is refused after the report; nothing is written",
       {OldCase(4.99f), ZeroLowdat()},
       {"M", ""},
       1,
       {{"HARDAT", kOldFileBytes, true},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .texts = {kReportHeading + kOldFileSize + predates("4.99") +
                   "\n\n ++> This Kelvane data file, from version  4.99, is too old to update using version  6.80.\n"
                   "     You must first update it using Kelvane version 5.x or 6.00.\n\n\n"},
         .counts = {{"Data File Changes", 0}}}},
       "",
       {kReportHeading + kOldFileSize + predates("4.99") +
        "\n\n ++> This Kelvane data file, from version  4.99, is too old to update using version  6.80.\n"
        "     You must first update it using Kelvane version 5.x or 6.00.\n\n\n" +
        kNotePause},
       {"Data File Changes", kAbortPrompt, "Page 1"},
       "",
       {{kNotePause, 1}}},
      {"a version-6.00 file of the older layout: only the resizing note, converted and saved",
       {OldCase(6.0f), ZeroLowdat()},
       {"M", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = kSavedHeader + converted_samples() + as_mapped(kVersionStepMembers) +
                  std::vector<WordIs>{I(w(tpcm.v1.VESTYP), 5), I(kBVSTYP, 2)}},
        {.name = "HARBAK", .size = kOldFileBytes, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .size = static_cast<long>(
             (kReportHeading + kOldFileSize + predates("6.00") + changes_since("6.00") + kResizedNote).size()),
         .texts = {kReportHeading + kOldFileSize + predates("6.00") + changes_since("6.00") + kResizedNote}}},
       "1 30",
       {kReportHeading + kOldFileSize + predates("6.00") + changes_since("6.00") + kResizedNote, kAbortPrompt},
       {"None...", "Press <RETURN> to continue: \n"},
       "",
       {{kAbortPrompt, 1}}},
      {"a version-6.01 file of the older layout marked 49: the resizing note, converted and saved",
       {OldCase(6.01f, 49), ZeroLowdat()},
       {"M", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader + converted_samples()},
        {.name = "HARBAK", .size = kOldFileBytes, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .texts = {kReportHeading + kOldFileSize + predates("6.01") + changes_since("6.01") + kResizedNote}}},
       "1 30",
       {kReportHeading + kOldFileSize + predates("6.01") + changes_since("6.01") + kResizedNote, kAbortPrompt}},
      {"a version-6.01 file of the current layout (149): None..., nothing moves, the save stamps 6.80",
       {Case({Real(kVERNO, 6.01f), {kDAT_ID, 149}, {w(tpcm.ANCTYP(51)), 4242}, {w(tpcm.MORCOM_LAST), 777}}),
        Lowdat()},
       {"M", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = kSavedHeader + std::vector<WordIs>{I(kDAT_ID, 149), I(w(tpcm.ANCTYP(51)), 4242),
                                                     I(w(tpcm.MORCOM_LAST), 777), I(w(tpcm.ANCTYP(50)), 0)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .size = static_cast<long>((kReportHeading + predates("6.01") + changes_since("6.01") + kNoneNote).size()),
         .texts = {kReportHeading + predates("6.01") + changes_since("6.01") + kNoneNote}}},
       "1 30",
       {kReportHeading + predates("6.01") + changes_since("6.01") + kNoneNote, kAbortPrompt},
       {"resized", "smaller than expected"}},
      {"a version-6.80 file with the older layout word 49: no version message, the resizing note, converted",
       {OldCase(6.8f, 49), ZeroLowdat()},
       {"M", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = kSavedHeader + converted_samples() + as_mapped(kVersionStepMembers) +
                  std::vector<WordIs>{I(w(tpcm.v1.VESTYP), 5), I(kBVSTYP, 2)}},
        {.name = "HARBAK", .size = kOldFileBytes, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .size = static_cast<long>((kReportHeading + kOldFileSize + changes_since("6.80") + kResizedNote).size()),
         .texts = {kReportHeading + kOldFileSize + changes_since("6.80") + kResizedNote}}},
       "1 30",
       {kReportHeading + kOldFileSize + changes_since("6.80") + kResizedNote, kAbortPrompt},
       {"Version mismatch", "None..."}},

      // ---- Execution asked for: page 30 runs the checks at once, without its
      // menu (the default case draws warnings, and the input ends at their pause).
      {"menu letter E: straight to page 30 towards execution, no page 1",
       {Case(), Lowdat()},
       {"E"},
       2,
       Untouched(),
       "",
       {"Warning: ", "Press <RETURN> to continue: "},
       {"Page 1: Site conditions", "End of Session"},
       kInputEnded},
      {"E on a page: page 30 towards execution",
       {Case(), Lowdat()},
       {"M", "J5", "E"},
       2,
       Untouched(),
       "1 5",
       {"Page 5: Barge Low-Frequency", "Warning: ", "Press <RETURN> to continue: "},
       {"End of Session"},
       kInputEnded},

      // ---- Wrapping around the ends of the chain.
      {"B on page 1, B and S on pages 29 and 30, RETURN on page 30",
       {Case(), Lowdat()},
       {"M", "B", "B", "S", "L", "", "L", "S", "L", "2", ""},
       0,
       Untouched(),
       "1 30 29 1 30 1 30 2 30"},
      {"F and L from any page",
       {Case(), Lowdat()},
       {"M", "J17", "F", "J9", "L", "F", "L", "2", ""},
       0,
       Untouched(),
       "1 17 1 9 30 1 30",
       {},
       {},
       ""},

      // ---- Skips: the step after the next, over empty slots.
      {"S skips one page, and lands past the empty slots",
       {Case(), Lowdat()},
       {"M", "J4", "S", "J5", "S", "J10", "S", "J16", "S", "J20", "S", "J28", "S", "2", ""},
       0,
       Untouched(),
       "1 4 7 5 8 10 14 16 20 20 21 28 30"},

      // ---- Jumps.
      {"J to pages 6, 12, 15, 18 and 19 lands on the next page shown; J0, J31 and J alone on page 1",
       {Case(), Lowdat()},
       {"M", "J6", "J12", "J15", "J18", "J19", "J0", "J7", "J31", "J7", "J", "J30", "2", ""},
       0,
       Untouched(),
       "1 5 14 16 20 20 1 7 1 7 1 30"},
      {"J and B from page 30; 1 there saves and exits",
       {Case(), Lowdat()},
       {"M", "L", "J13", "L", "B", "L", "1"},
       0,
       Untouched(),
       "1 30 14 30 29 30"},

      // ---- Low-frequency dynamics off: pages 22 to 27 are passed over.
      {"LQUAS 0: RETURN on page 21 shows page 28, B on page 28 shows page 21, J24 page 28",
       {Case({{kLQUAS, 0}}), Lowdat()},
       {"M", "J21", "", "B", "J24", "J20", "S", "", "B", "B", "L", "2", ""},
       0,
       Untouched(),
       "1 21 28 21 28 20 21 28 21 20 30"},
      // ---- Low-frequency dynamics on: the wind and current pages only when they apply.
      {"LQUAS 1, wind and current on: pages 21 to 28 in turn",
       {Case({{kLQUAS, 1}, {kLWIND, 1}, {kLCURNT, 1}}), Lowdat()},
       {"M", "J21", "", "", "", "", "", "", "", "B", "B", "B", "L", "2", ""},
       0,
       Untouched(),
       "1 21 22 23 24 25 26 27 28 27 26 25 30",
       {"****  Page 22: Wind Conditions  ****", "****  Page 23: Current Conditions  ****",
        "****  Page 24: Line Extension / Regular wave characteristics  ****",
        "****  Page 25: Regular Wave Characteristics  ****", " ****  Page 26: Irregular wave specifications  ****",
        " ****  Page 27: Background swell characteristics  ***", " ****  Page 28: Output options 1 ****"}},
      {"LQUAS 1, wind off, current on: RETURN on page 21 shows page 23, B there page 21",
       {Case({{kLQUAS, 1}, {kLWIND, 0}, {kLCURNT, 1}}), Lowdat()},
       {"M", "J21", "", "B", "J22", "L", "2", ""},
       0,
       Untouched(),
       "1 21 23 21 23 30"},
      {"LQUAS 1, wind and current off: RETURN on page 21 shows page 24, B there page 21",
       {Case({{kLQUAS, 1}, {kLWIND, 0}, {kLCURNT, 0}}), Lowdat()},
       {"M", "J21", "", "B", "J23", "S", "L", "2", ""},
       0,
       Untouched(),
       "1 21 24 21 24 26 30"},

      // ---- Slot 13, the hull-member page.
      {"no semisubmersible-like vessel: page 11 RETURN shows 14, B there 11; M on page 14 shows it again",
       {Case({{kSEMI_LIKE, 0}, {kB_SEMI_LIKE, 0}}), Lowdat()},
       {"M", "J11", "", "B", "", "M", "J13", "L", "2", ""},
       0,
       Untouched(),
       "1 11 14 11 14 14 14 30"},
      {"only the tug semisubmersible-like (hull type 3): page 11 RETURN shows the member page 13",
       {Case({{kB_SEMI_LIKE, 1}, {kBVSTYP, 3}}), Lowdat()},
       {"M", "J11", "", "B", "S", "L", "2", ""},
       0,
       Untouched(),
       "1 11 13 11 13 30",
       {"                  ****  Page 13: Member Particulars  ****"}},
      {"both semisubmersible-like: forward from page 11 or J13 shows the message and page 2",
       {Case({{kSEMI_LIKE, 1}, {kB_SEMI_LIKE, 1}}), Lowdat()},
       {"M", "J11", "", "", "J13", "", "L", "2", ""},
       0,
       Untouched(),
       "1 11 2 2 30",
       {kBothSemi1, kBothSemi2, "Press <RETURN> to continue: ", "Page 2: Barge Hydrostatic Characteristics", kBothSemi1,
        "Page 2: Barge Hydrostatic Characteristics"}},
      {"both semisubmersible-like, text copy: the listing holds the message once and goes on to page 29",
       {Case({{kSEMI_LIKE, 1}, {kB_SEMI_LIKE, 1}}), Lowdat()},
       {"M", "L", "5", "2", ""},
       0,
       {{"HARDAT", kAnySize, true},
        {"LOWDAT", kAnySize, true},
        {.name = "VAVEV.ktxt",
         .texts = {"Page 1: Site conditions", "Page 11: Tug Period and Damping Specifications", kBothSemi1, kBothSemi2,
                   "Page 14: Tug Low-Frequency Dynamics Characteristics", "Page 29: Output options 2"},
         .counts = {{kBothSemi1, 1}, {"Page 2: Barge", 1}, {"Page 30", 0}}}},
       "1 30 30",
       {},
       {"Press <RETURN> to continue"}},

      // ---- The vessel pages.
      {"tanker estimate on page 2: 100,000 LT, past the draft warning, then 40 ft; AGQ takes three values",
       {},
       {"C", "J2", "12", "1", "100000", "", "2", "40", "AGQ", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {FNear(w(tpcm.v1.DISPL), 223822.0f, 0.1f), FNear(w(tpcm.v1.PGYR), 209.00f, 0.005f),
                   FNear(w(tpcm.v1.VKG), 32.97f, 0.005f)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 2 2 30",
       {" ++> Requested draft is less than the minimum", "Enter \"A\" to abort or Press <RETURN> to continue: ",
        "  1) Vessel displacement ................................  223822.06 k.lbs ",
        "  5) Vertical center of gravity (VKG) ...................      32.97 ft    "}},
      {"tanker estimate left without replacement; the tug's page 9 finds the barge's working set, Z takes it all",
       {},
       {"C", "J2", "12", "1", "100000", "", "2", "40", "", "J9", "12", "Z", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {F(w(tpcm.v2.DWTONS), 224000.0f), FNear(w(tpcm.v2.DISPL), 223822.0f, 0.1f),
                   F(w(tpcm.v2.DRAFT), 40.0f), FNear(w(tpcm.v2.LWL), 796.80f, 0.005f),
                   FNear(w(tpcm.v2.BWL), 138.11f, 0.005f), FNear(w(tpcm.v2.VKB), 20.63f, 0.005f),
                   FNear(w(tpcm.v2.VKG), 32.97f, 0.005f), FNear(w(tpcm.v2.VKMT), 60.87f, 0.005f),
                   FNear(w(tpcm.v2.VKML), 1140.41f, 0.005f), FNear(w(tpcm.v2.AWP), 95708.0f, 0.5f),
                   FNear(w(tpcm.v2.PGYR), 209.00f, 0.005f), FNear(w(tpcm.v2.RGYR), 46.36f, 0.005f),
                   FNear(w(tpcm.v2.YGYR), 212.11f, 0.005f), FNear(w(tpcm.v2.BILGR), 9.67f, 0.005f),
                   FNear(w(tpcm.v2.XWNDAR), 9032.0f, 0.5f), FNear(w(tpcm.v2.YWNDAR), 25456.0f, 0.5f),
                   FNear(w(tpcm.v2.XCURAR), 5524.0f, 0.5f), FNear(w(tpcm.v2.YCURAR), 31872.0f, 0.5f),
                   FNear(w(tpcm.v2.LOADED), 72.7f, 0.05f), FNear(w(tpcm.v2.DFTPCT), 85.4f, 0.05f),
                   FNear(w(tpcm.v2.DSPPCT), 84.1f, 0.05f)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 2 2 9 9 30",
       {"Page 9: Tug Hydrostatic Characteristics", " >>> Independent variables for     1. Deadweight (DWT)....  100000."}},
      {"hull type 7 on page 2 gives the caisson spar; the member page then has room for none",
       {},
       {"C", "J2", "11", "7", "J13", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(w(tpcm.v1.VESTYP), 6), I(kSEMI_LIKE, 1)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 2 2 13 30",
       {" +++   Vessel type for wave-frequency dynamics simulation  +++", " 6) Caisson Spar",
        " 11) Vessel type for simulation ......................... Caisson Spar",
        "                  ****  Page 13: Member Particulars  ****", "  1) Number of members (Max  0):  0"},
       {" 12) Help for Tanker-Type Physical Characteristics\n \n Enter number of selection (\"H\" for help): J13"}},
      {"speed in knots, a help without a note, damping asked at once, the external moment in exponent form",
       {},
       {"C", "J3", "9", "10", "?4", "", "J4", "5", "3.5", "J7", "1", "4", "125000", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {F(w(tpcm.v1.VFWD), 10.0f * 1.687f), I(w(tpcm.v1.LRLDMP), 1), F(w(tpcm.v1.RLDAMP), 3.5f),
                   I(w(tpcm.v1.AUXFRC), 1), F(w(tpcm.v1.VESMOM), 125000.0f)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 3 3 3 4 4 7 7 7 30",
       {"  9) Vessel speed (knots) ...............................     10.00       \n",
        " 10) Global direction of vessel motion (degrees) ........       .00       \n",
        " ++> Item Number 4\n\n ++> Sorry, no help for this item...\n",
        "  6) Roll damping (percent of critical) .................      .00\n Enter new value: ",
        " 4) Applied moment (force couple) value ......  0.125E+06 k. ft-lbs \n"}},
      {"members of a semisubmersible barge: three, a dimension warning, a reflected copy, a new default, insert, delete",
       {Case({{w(tpcm.MAXCYL), 50}, {w(tpcm.v1.VESTYP), 3}, {kSEMI_LIKE, 1}, Real(w(tpcm.RCYLB(1, 1)), 10.0f),
              Real(w(tpcm.RCYLB(2, 1)), 20.0f), Real(w(tpcm.RCYLB(3, 1)), -3.0f)}),
        Lowdat()},
       {"M", "J13", "1", "3", "2", "0.8", "", "4", "2,3,1", "", "", "C", "1", "1", "I", "D", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(w(tpcm.NCYL), 3), I(w(tpcm.NMEM), 3), I(w(tpcm.MAXCYL), 50), F(w(tpcm.CCOFDX), 0.8f),
                   F(w(tpcm.CYLCD(1, 1)), 0.8f), F(w(tpcm.CYLCDI(1, 1)), 0.8f), F(w(tpcm.CYLCD(1, 2)), 0.8f),
                   F(w(tpcm.CYLCD(1, 3)), 0.8f), F(w(tpcm.CYLCD(1, 4)), 0.0f), F(w(tpcm.DIAMS(1, 1)), 2.0f),
                   F(w(tpcm.DIAMS(2, 1)), 3.0f), F(w(tpcm.DIAMS(3, 1)), 1.0f), F(w(tpcm.DIAMS(2, 2)), 3.0f),
                   F(w(tpcm.RCYLB(1, 2)), 10.0f), F(w(tpcm.RCYLB(2, 2)), -20.0f), F(w(tpcm.RCYLB(3, 2)), -3.0f),
                   F(w(tpcm.RCYLB(2, 1)), 20.0f), I(w(tpcm.MEMDIR(1)), 1), I(w(tpcm.MEMDIR(2)), 1)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "1 13 13 13 30",
       {"  1) Number of members (Max 50):  0", " ++> NOTE: This will change the coefficient for ALL members;",
        " +++ Member Specification +++", " ++> WARNING: The largest member dimension is NOT the axial dimension Mz.",
        "  1) Member number:  2 of  3", "Copy data from which member? : ",
        " +++   Coordinate Transformation Properties  +++",
        " 10) (Vx,Vy,Vz) coordinate of member base:       10.00    -20.00     -3.00",
        " 10) (Vx,Vy,Vz) coordinate of member base:         .00       .00       .00",
        " 10) (Vx,Vy,Vz) coordinate of member base:       10.00    -20.00     -3.00"}},
      {"batch modify: 5 keeps a toggle, y sets it to No; ?13, Back, B and M on page 2",
       {Case({{w(tpcm.v1.AUXVSH), 1}}), Lowdat()},
       {"B", "J3", "5", "5", "13", "y", "J2", "?13", "Back", "B", "M", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.v1.AUXVSH), 0), I(w(tpcm.v1.LKEEL), 0)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "1 3 3 3 2 2 3 2 1 30",
       {"Enter 1 for \"Yes\", 0 for \"No\": ", "Enter 1 for \"Yes\", 0 for \"No\": "},
       {"Vessel Definition Notes"},
       "",
       {{"Enter 1 for \"Yes\", 0 for \"No\": ", 2}}},
      {"text copy of a semisubmersible barge: the vessel pages, the member page and a sub-page per member",
       {Case({{w(tpcm.MAXCYL), 50}, {w(tpcm.NCYL), 2}, {w(tpcm.NMEM), 2}, {w(tpcm.v1.VESTYP), 3}, {kSEMI_LIKE, 1},
              {w(tpcm.MEMDIR(1)), 3}, {w(tpcm.MEMDIR(2)), 3}}),
        Lowdat()},
       {"M", "L", "5", "2"},
       0,
       {{"HARDAT", 314540, true},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt",
         .texts = {"Page 2: Barge Hydrostatic Characteristics",
                   " 11) Vessel type for simulation ......................... Semisubmersible",
                   "Page 3: Barge Gyradii and Bilge Specifications", " 13) Utilize user-supplied vessel RAO data",
                   "Page 4: Barge Period and Damping Specifications", " 11) Roll period is",
                   "Page 7: Barge External Force/Moment Specification",
                   " 1) Simulate constant force/moment on vessel:   No", "Page 9: Tug Hydrostatic Characteristics",
                   " 12) Help for Tanker-Type Physical Characteristics", "Page 10: Tug Gyradii",
                   "Page 11: Tug Period and Damping", "Page 13: Member Particulars", "  1) Member number:  1 of  2",
                   "  1) Member number:  2 of  2", "Page 14"},
         .counts = {{" 12) Help for Tanker", 1}, {"Enter number of selection", 0}, {"Member Specification", 2}}}},
       "1 30 30",
       {},
       {"Press <RETURN> to continue", ">>> WARNING <<<"}},

      // ---- The environment and low-frequency pages.
      {"page 5: a wind table of 19 angles by auto repeat lands in LOWDAT",
       {},
       {"C", "J5", "5", "1", "19", "2", "20", "0", "10", "", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .default_but_words = true},
        {.name = "LOWDAT", .size = 2720, .words = [] {
           // The first word of LOWDAT is the number of angles, 19 as typed.
           std::vector<WordIs> v = {I(1, 19)};
           // The auto repeat, started at 0 with a step of 10, fills the whole table of 21 places
           // and not just the 19 in use. Words 5 to 25 are therefore expected to hold 0, 10, and
           // so on up to 200, the last at i = 20.
           for (int i = 0; i < 21; ++i) v.push_back(F(5 + i, 10.0f * static_cast<float>(i)));
           return v;
         }()}},
       "1 5 5 30",
       {" +++ <<Wind Force>> Coefficient Specification +++", "   1) Number of angles (21 Maximum): 19",
        "  20) Auto repeat"}},
      {"page 14: item 19 toggles the tug's NSMB Mean curve though its line is hidden",
       {},
       {"C", "J14", "19", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.v2.LCBARG), 1103)}, .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 14 14 30",
       {"****  Page 14: Tug Low-Frequency Dynamics Characteristics  ****"},
       {"Use NSMB \"Mean\" curve"}},
      {"page 14: item 19 twice gives the tug's current word back",
       {},
       {"C", "J14", "19", "19", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.v2.LCBARG), 1092)}, .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 14 14 14 30"},
      {"page 5: the OCIMF wind model brings its items; a negative load percentage stores 0",
       {},
       {"C", "J5", "2", "4", "7", "-5", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(w(tpcm.v1.LWBARG), 1092), F(w(tpcm.v1.LOADED), 0.0f)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 5 5 5 30",
       {" +++  Wind Model Selection  +++", "  6) Above-Water Bow Shape .......................",
        "  7) Freeboard-Based Load ........................        .00 Percent",
        " 31) Vessel Deadweight ..........................."}},
      {"page 8: wind on brings page 22 into the walk; the reflection group kept at A, reset at RETURN",
       {},
       {"C", "J8", "1", "20", "21", "1.4", "20", "A", "20", "", "J21", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(kLWIND, 1), F(w(tpcm.v1.BOWFAC), 1.0f), F(w(tpcm.v1.STRNFC), 1.25f), F(w(tpcm.v1.WVFCX), 1.0f),
                   F(w(tpcm.v1.WVFCY), 1.0f), F(w(tpcm.v1.WVFCM), 1.0f), F(w(tpcm.v1.VWDFAC), 1.0f)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 8 8 8 8 8 8 21 22 30",
       {" 21) Bow shape factor ...............................       1.40",
        " >>> Warning: Completing this request will reset all wave reflection",
        "Enter \"A\" to abort or Press <RETURN> to continue: ",
        " >>> Warning: Completing this request will reset all wave reflection",
        "****  Page 22: Wind Conditions  ****"}},
      {"page 21: a user damping of 0 keeps the page; 5 lets it go on to page 24; dynamics off go on to 28",
       {},
       {"C", "J21", "2", "", "", "", "3", "5", "", "J21", "1", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(w(tpcm.v1.LSGLFD), 1), F(w(tpcm.v1.SGLFDP), 5.0f), I(kLQUAS, 0), I(w(tpcm.v1.LDYN), 0)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 21 21 21 21 24 21 21 28 30",
       {"\n >>> User-specified damping must be positive definite.\n", "Press <RETURN> to continue: ",
        " 3) Surge damping (percent of critical) ...........      5.00"}},
      {"page 22: the A.P.I. spectrum with its parameter",
       {Case({{kLWIND, 1}}), Lowdat()},
       {"M", "J22", "3", "4", ".025", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.WNDTYP), 4), F(w(tpcm.APIPRM), 0.025f)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "1 22 22 30",
       {" -- Wind type --", "    A.P.I. wind spectrum parameter .............        .02500\n"}},
      {"page 23: the white spectrum's level, a faster current, and a two-row profile past the surface check",
       {Case({{kLCURNT, 1}}), Lowdat()},
       {"M", "J23", "1", "2", "6", "4", "0.1", "1", "4", "3", "3", "", "", "1", "10,1", "300,0", "", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {F(w(tpcm.CURSPD), 4.0f), I(w(tpcm.CURTYP), 3), F(w(tpcm.RMS_CRNT), 0.1f),
                   F(w(tpcm.CURDEN), (4.0f * 0.1f) * (4.0f * 0.1f) * (2.846f / 0.1257f)), I(w(tpcm.LCSTCR), 2),
                   I(w(tpcm.NCURNT), 2), F(w(tpcm.DPTHI(1)), 10.0f), F(w(tpcm.VELI(1)), 1.0f),
                   F(w(tpcm.DPTHI(2)), 300.0f), F(w(tpcm.VELI(2)), 0.0f)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "",
       {" 0.906E+00 feet^2/sec", " 0.362E+01 feet^2/sec", " ++> Enter Current Speed Profile Specification",
        "  1)          .00         .00\n  2)          .00         .00\n",
        " ++> WARNING: A surface point at depth 0.00 is implicit. You must", " Enter new data for #  2 (x,y): ",
        "  1)        10.00        1.00\n  2)       300.00         .00\n", "****  Page 23: Current Conditions  ****"},
       {},
       "",
       {{" ++> WARNING: A surface point", 1}}},
      {"page 24: the line extension turns page 25 into the extension page",
       {},
       {"C", "J24", "1", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.v1.LEXTND), 1)}, .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 24 24 25 30",
       {" 1) Line extension characteristics follow", "****  Page 25: Line Extension Characteristics  ****"}},
      {"page 26: a general JONSWAP sea, its Alpha, and the wedge count made even and bounded",
       {},
       {"C", "J26", "1", "2", "6", "8", "3.3", "9", "0.07", "10", "0.09", "11", "40,12", "", "20", "23", "7", "23",
        "41", "23", "-5", "L", "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = {I(w(tpcm.LRANDM), 1), I(w(tpcm.WAVTYP), 5), F(w(tpcm.JONGAM), 3.3f), F(w(tpcm.JONPL), 0.07f),
                   F(w(tpcm.JONPG), 0.09f), I(w(tpcm.LSPRED), 1), I(w(tpcm.NA), 0)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "",
       {" -- Irregular wave types --", " ++> The JONSWAP \"Alpha\" Parameter is:   .0238\n",
        " 23) Number of angular wedges (Max 36) .......................    6\n",
        " 23) Number of angular wedges (Max 36) .......................   36\n",
        " 23) Number of angular wedges (Max 36) .......................    0\n"}},
      {"page 27: the Ochi-Hubble spectrum is refused for a swell",
       {},
       {"C", "J27", "1", "2", "10", "", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.LSWELL), 1), I(w(tpcm.SWLTYP), 0)},
         .default_but_words = true},
        {"LOWDAT", 2720}},
       "1 27 27 27 30",
       {" -- Irregular swell types --", " ++> The Ochi-Hubble spectrum cannot be used for swell seas.",
        "  2) Swell type: Kelvane default swell"}},
      {"a count of 200 periods from the file: a table of 100 rows, no overflow stop",
       {Case({{w(tpcm.NWP), 200}}), Lowdat()},
       {"M", "J25", "2", "", "L", "2", ""},
       0,
       Untouched(),
       "1 25 25 30",
       {" 1) Number of different periods (Max 100): 200", " 100)", " 101) Auto repeat"},
       {"Array overflow"}},
      {"an Ochi-Hubble sea of no components from the file shows two",
       {Case({{w(tpcm.LRANDM), 1}, {w(tpcm.WAVTYP), 9}, {w(tpcm.N_OCHI_COMP), 0}}), Lowdat()},
       {"M", "J26", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(w(tpcm.N_OCHI_COMP), 2), I(w(tpcm.MAXPRM), 4)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "1 26 30",
       {"  5) Number of Ochi-Hubble wave components ......... (Max  4):  2"}},
      {"a profile of 7 rows from the file: the table shows and uses 5, the count stays until typed",
       {Case({{kLCURNT, 1}, {w(tpcm.LCSTCR), 2}, {w(tpcm.NCURNT), 7}}), Lowdat()},
       {"M", "J23", "5", "9", "L", "2", ""},
       0,
       Untouched(),
       "1 23 23 30",
       {"  4) Number of points in current profile (Max 5)          5", "  5)          .00         .00\n\n  6) Change",
        "  9) Abort entry"}},
      {"a LOWDAT count of 150: shown and used as 21, stored until typed",
       {Case(), {"LOWDAT", [] {
          // A private copy of the cached file, taken only when the row runs.
          std::string bytes = default_case_file("LOWDAT");
          // Well above the 21 angles a table can hold. The row shows that the page limits what it
          // displays and uses without correcting the stored count, so the file must come out
          // unchanged.
          const std::int32_t count = 150;
          // The count is the first word, so it goes to the very start of the file and the other
          // 676 words... stay as the default case saved them.
          std::memcpy(bytes.data(), &count, 4);
          return bytes;
        }}},
       {"M", "J5", "5", "", "L", "1"},
       0,
       {{"HARDAT", 314540, true}, {.name = "LOWDAT", .size = 2720, .unchanged = true, .words = {I(1, 150)}}},
       "1 5 5 30",
       {"   1) Number of angles (21 Maximum): 21"}},
      {"text copy with wind, current and the legacy profile: page 5 and its tables, pages 21 to 27 and the profile",
       {Case({{kLWIND, 1}, {kLCURNT, 1}, {w(tpcm.LCSTCR), 2}}), Lowdat()},
       {"M", "L", "5", "1"},
       0,
       {{"HARDAT", 314540, true},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt",
         .texts = {"Page 5: Barge Low-Frequency Dynamics Characteristics", "<<Wind Force>> Coefficient Specification",
                   "<<Current Force>> Coefficient Specification", "Page 8: Barge Environmental",
                   "Page 14: Tug Low-Frequency", "Page 16: Tug Environmental", "Page 21: Low-frequency dynamics",
                   "Page 22: Wind Conditions", "Page 23: Current Conditions",
                   " ++> Enter Current Speed Profile Specification", "Page 24: Line Extension",
                   "Page 25: Regular Wave Characteristics", "Page 26: Irregular wave specifications",
                   "Page 27: Background swell characteristics", "Page 28: Output options 1"},
         .counts = {{"Enter number of selection", 0}, {"<<Wind Force>> Coefficient Specification", 1}}}},
       "1 30 30",
       {},
       {"Press <RETURN> to continue"}},

      // ---- The end of the keyboard input ends the program, never a loop.
      {"input ends at the title menu", {}, {}, 2, Nothing(), "", {"Enter letter of selection: "}, {}, kInputEnded},
      {"input ends on a page", {}, {"C", "J9"}, 2, Nothing(), "1 9", {}, {}, kInputEnded},
      {"input ends on page 30", {Case(), Lowdat()}, {"M", "L"}, 2, Untouched(), "1 30", {}, {}, kInputEnded},
      {"input ends at the pause of the page-13 message",
       {Case({{kSEMI_LIKE, 1}, {kB_SEMI_LIKE, 1}}), Lowdat()},
       {"M", "J13"},
       2,
       Untouched(),
       "1",
       {kBothSemi1},
       {},
       kInputEnded},
      {"M without a data file: the file error ends the program",
       {},
       {"M", ""},
       1,
       Nothing(),
       "",
       {" ++> File not found or file access error in VOSTREL", "     File name: HARDAT"}},

      // ---- End of Session: saves and backups.
      {"first save of a changed case: the loaded file becomes HARBAK byte for byte",
       {Case({{kLODTYP, 3}}), Lowdat()},
       {"M", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(kLODTYP, 1), I(kSRCDAT, 2), I(kEDUNIT, 0), I(kLBACK, 0)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LASTBAK", kAbsent},
        {"LOWDAT", 2720, true}},
       "1 30"},
      {"second save: HARBAK becomes LASTBAK, HARDAT becomes HARBAK, byte for byte",
       {Case({{kLODTYP, 3}}), {"HARBAK", the_case({{kLODTYP, 4}})}, Lowdat()},
       {"M", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(kLODTYP, 1)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {.name = "LASTBAK", .size = 314540, .same_as = "HARBAK"},
        {"LOWDAT", 2720, true}},
       "1 30"},
      {"third save: the oldest generation gives way",
       {Case({{kLODTYP, 3}}), {"HARBAK", the_case({{kLODTYP, 4}})}, {"LASTBAK", the_case({{kLODTYP, 5}})},
        Lowdat()},
       {"M", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(kLODTYP, 1)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {.name = "LASTBAK", .size = 314540, .same_as = "HARBAK"},
        {"LOWDAT", 2720, true}},
       "1 30"},
      {"C over an existing case: the new case is saved, the backup holds the old one",
       {Case({{kLODTYP, 3}}), Lowdat()},
       {"C", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LASTBAK", kAbsent},
        {"LOWDAT", 2720}},
       "1 30"},
      {"exit without saving, RETURN: the changes are dropped and nothing is written",
       {Case({{kLODTYP, 3}}), Lowdat()},
       {"M", "L", "2", ""},
       0,
       Untouched(),
       "1 30",
       {"\n\n                         >>> WARNING <<<\n\n"
        " This action will result in the loss of data changes to HARDAT or LOWDAT\n"
        " made during this editing session. If you wish to \"Abort\" this\n"
        " decision and reinspect your data, enter \"A\" below.\n",
        "Enter \"A\" to abort or Press <RETURN> to continue: "}},
      {"exit without saving, A and then RETURN: page 30 again, then nothing is written",
       {Case({{kLODTYP, 3}}), Lowdat()},
       {"M", "L", "2", "A", "2", ""},
       0,
       Untouched(),
       "1 30 30",
       {">>> WARNING <<<", "****  Page 30: End of Session  ****", ">>> WARNING <<<"}},

      // ---- The towline and subline pages.
      {"a new towline: page 17 items, three sublines, a chain from the property help, copy and insert",
       {},
       {"C",    "J17", "1", "3", "2",  "1500", "5", "1.2", "7", "1", "2.5,0,12", "",  "11", "12",
        "",     "3",   "CHAIN", "4", "300", "5", "3", "21", "1", "3", "1",        "2", "1",  "3",
        "2",    "1",   "4",  "1", "",  "",   "C", "1", "I", "E", "L", "5",        "1"},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         .words = [] {
           // Follows the typed keys: three sublines, a load of 1500, and the point 2.5,0,12 split
           // into its x and its height. A change to the script must be carried over here.
           std::vector<WordIs> v = {I(w(tpcm.NELEM(1)), 3), F(w(tpcm.v1.TLOAD), 1500.0f),
                                    F(w(tpcm.v1.XSALM), 2.5f),   F(w(tpcm.v1.TLNHT), 12.0f),
                                    I(w(tpcm.v1.IANC), 1),       I(w(tpcm.MOORTP), 1),
                                    F(w(tpcm.COFMAS), 1.2f)};
           // The coefficient is typed once but goes to 25 sublines of line type 1, although just
           // three are in use. A subline added later then already has it.
           for (int e = 1; e <= 25; ++e) v.push_back(F(w(tpcm.COFMST(e, 1)), 1.2f));
           // Sublines 1 and 3 hold the chain (3 was copied onto 2, then pushed
           // down by the insert), subline 2 is cleared.
           for (int e : {1, 3}) {
             // Characters are packed four to a word with the lowest byte first: 0x43, 0x48, 0x41,
             // 0x49 are C, H, A, I. The name takes two words, and the second is filled up with
             // blanks, 0x20.
             v.push_back(I(w(tpcm.ISCOMP(1, e, 1)), 0x49414843));  // "CHAI"
             v.push_back(I(w(tpcm.ISCOMP(2, e, 1)), 0x2020204E));  // "N   "
             v.push_back(F(w(tpcm.SLEN(e, 1)), 300.0f));
             v.push_back(F(w(tpcm.DIAM(e, 1)), 3.0f));
             // Stored in thousands of pounds per foot, while the page shows pounds: 0.0782 here is
             // the 78.20 lbs/foot that the row expects on the screen. It comes from the property
             // help, not from a typed value.
             v.push_back(F(w(tpcm.WETWT(e, 1)), 0.0782033205f));
             v.push_back(F(w(tpcm.TBRK(e, 1)), 970.2f));
             // The same figure appears on the screen, rounded to 0.977E-05. The stored value is
             // checked to the last bit, so a change in the help's formula shows here even where
             // the screen looks the same.
             v.push_back(F(w(tpcm.ALPHA(1, e, 1)), 9.7711809e-6f));
             v.push_back(F(w(tpcm.ALPHA(2, e, 1)), 0.0f));
             v.push_back(F(w(tpcm.DRYWT(e, 1)), 0.09f));
           }
           // A cleared name is four blanks, not zero, so it can't join the loop over the real
           // words below.
           v.push_back(I(w(tpcm.ISCOMP(1, 2, 1)), 0x20202020));
           // Pointers are used because w() needs the addresses inside the record. These words held
           // the chain's data after the copy, so zeros prove that the insert cleared the subline
           // and did not merely push the old data down.
           for (const float* x : {&tpcm.SLEN(2, 1), &tpcm.DIAM(2, 1), &tpcm.WETWT(2, 1), &tpcm.TBRK(2, 1),
                                  &tpcm.ALPHA(1, 2, 1), &tpcm.DRYWT(2, 1)}) {
             v.push_back(F(w(*x), 0.0f));
           }
           return v;
         }()},
        {.name = "LOWDAT", .size = 2720},
        {"HARBAK", kAbsent},
        {.name = "VAVEV.ktxt",
         .texts = {"****  Page 17: Towline Information ****", " 2) Subline number:  1 of  3",
                   " 2) Subline number:  2 of  3", " 2) Subline number:  3 of  3"},
         .counts = {{"Page 17: Towline Information", 1}, {"Page 20A:  Subline Specifics", 3}}}},
       "",
       {"  1) Number of subline segments (Max 25) ...............       3",
        "  7) Towline attachment point on Barge (x,y,z):  [    2.50,     .00,   12.00]",
        "  6) Immersed weight/unit length ..................      78.20 lbs/foot",
        " 12) Compliance coefficient #1  (alpha1) ..........  0.977E-05 (k.lbs)**-1",
        " Copy data from which element number?",
        " Insert a single \"E\"lement or an entire \"T\"ype?: "}},
      {"the fairlead subline length of a taut vertical line from the property help",
       {Case({{kLODTYP, 2},
              Real(w(tpcm.HTENS(1)), 500.0f),
              Real(w(tpcm.DIAM(1, 1)), 3.0f),
              {w(tpcm.NELEM(1)), 1},
              Real(w(tpcm.WETWT(1, 1)), 0.05f),
              Real(w(tpcm.ALPHA(1, 1, 1)), 1e-4f),
              {w(tpcm.LINTYP(1, 1)), 1},
              Real(w(tpcm.ANCHGT(1)), 1000.0f),
              Real(w(tpcm.v1.DRAFT), 0.0f),
              Real(w(tpcm.RFLD(3, 1)), 0.0f)}),
        Lowdat()},
       {"M", "J20", "21", "5", "", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {F(w(tpcm.SLEN(1, 1)), 954.5504150390625f)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true}},
       "",
       {" ++> The requested computation REQUIRES the following data:",
        "Enter \"A\" to abort or Press <RETURN> to continue: ", " ****  Simulation Help Facility  ****",
        "****  Page 30: End of Session  ****"},
       {"WARNING", "Bounds error", "Iteration overflow"}},

      // ---- End of Session: the text copy and the kinematics report.
      {"text copy: every page once into VAVEV.ktxt, page 30 not, then the menu again",
       {Case(), Lowdat()},
       {"M", "L", "5", "1"},
       0,
       {{"HARDAT", 314540, true},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt",
         .texts = {"Welcome to Harlox", "Page 1: Site conditions", "Page 2: Barge Hydrostatic Characteristics",
                   "Page 9: Tug Hydrostatic Characteristics", "Page 17: Towline Information",
                   "Page 20A:  Subline Specifics", "Page 29: Output options 2"},
         .counts = {{"Page 1: Site conditions", 1}, {"Page 30", 0}, {"Enter number of selection", 0}}}},
       "1 30 30",
       {},
       {"Press <RETURN> to continue"}},
      // ---- Pages 1, 28 and 29: the whole case converted to metric, a line
      // excluded from the inertial correction, the system rotated by 90
      // degrees, the vessels swapped, the sigma and the peak-load algorithm
      // chosen; then the listing and the save.
      {"pages 1, 28 and 29: conversion, excluded line, rotation, swap, options; listing and save",
       {},
       {"C", "4", "100", "3", "2", "", "J28", "21", "22", "1", "23", "1", "1", "", "55", "90", "56", "", "1", "3",
        "6", "", "4", "L", "5", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader + pages_1_28_29_words()},
        {"LOWDAT", 2720},
        {"HARBAK", kAbsent},
        {.name = "VAVEV.ktxt",
         .texts = {"Page 1: Site conditions", " 3) Units of measure: Metric", "Page 28: Output options 1",
                   " 21) Apply inertial correction to wave-frequency catenary loads  Yes",
                   " 22) Total number of lines EXCLUDED from correction:  1\n"
                   " 23) Line numbers selected for exclusion:\n      1,\n",
                   "Page 29: Output options 2", "  1) Use <<one>> sigma values for statistical estimates"},
         .counts = {{"Page 1: Site conditions", 1},
                    {"Page 28: Output options 1", 1},
                    {"Page 29: Output options 2", 1},
                    {"Enter number of selection", 0}}}},
       "1 1 1 28 28 28 28 28 28 29 29 29 30 30",
       {kConversionWarning, " 3) Units of measure: Metric", " 4) Site water depth:           30.48 meters",
        " 5) Water density:            1025.18 kgw/cubic meter",
        " 22) Total number of lines EXCLUDED from correction:  1\n"
                   " 23) Line numbers selected for exclusion:\n      1,\n",
        "  1) Use <<one>> sigma values for statistical estimates",
        " ++> This item not yet implemented; see help notes",
        "     ++> Kelvane \"one-sigma LF, peak HF\" algorithm", "****  Page 30: End of Session  ****"}},
      {"choice 6 with no water depth: the report refuses, the menu again, nothing changes",
       {Case(), Lowdat()},
       {"M", "L", "6", "", "2"},
       0,
       Untouched(),
       "1 30 30",
       {" ++> Wave kinematics need positive depth and periods.", "Press <RETURN> to continue: ",
        "****  Page 30: End of Session  ****"},
       {">>> WARNING <<<", " >>> Outputting wave kinematics data..."}},
      {"choice 6 with a sea and a swell: WAVEOUT.ktxt, the menu again; 1 finds the case unchanged",
       {Case({Real(w(tpcm.DEPTH), 100.0f), {w(tpcm.LRANDM), 1}, {w(tpcm.WAVTYP), 2}, Real(w(tpcm.SWHT(1)), 10.0f),
              Real(w(tpcm.SIGPD(1)), 10.0f), {w(tpcm.LSWELL), 1}, {w(tpcm.SWLTYP), 1}, Real(w(tpcm.SWELHT), 5.0f),
              Real(w(tpcm.SWELPD), 9.0f)}),
        Lowdat()},
       {"M", "L", "6", "1"},
       0,
       {{"HARDAT", kAnySize, true},
        {"LOWDAT", kAnySize, true},
        {"HARBAK", kAbsent},
        {.name = "WAVEOUT.ktxt",
         .texts = {"REGULAR WAVE KINEMATICS SUMMARY", " >>> Wave Properties", "    10.00     451.96",
                   " >>> Water Particle Dynamics At Surface", "Irregular Wave Spectral Values",
                   "     Swell Spectral Type --  Pierson-Moskowitz", "Swell period .........................      6.18",
                   "Irregular Wave Group Spectral Values", "\n  .1850        33.96 "},
         .counts = {{"\f\n", 4}, {"Infinity", 3}}}},
       "1 30 30",
       {" >>> Outputting wave kinematics data...", "****  Page 30: End of Session  ****"},
       {"Press <RETURN> to continue"}},
      {"choice 6 with the swell outside the period table: told, the menu again; 1 finds the case unchanged",
       {Case({Real(w(tpcm.DEPTH), 100.0f), {w(tpcm.LSWELL), 1}, Real(w(tpcm.SWELHT), 5.0f),
              Real(w(tpcm.SWELPD), 25.0f)}),
        Lowdat()},
       {"M", "L", "6", "", "1"},
       0,
       {{"HARDAT", kAnySize, true},
        {"LOWDAT", kAnySize, true},
        {"HARBAK", kAbsent},
        {.name = "WAVEOUT.ktxt",
         .texts = {" >>> Water Particle Dynamics At Surface"},
         .counts = {{"Irregular", 0}, {"\f\n", 1}}}},
       "1 30 30",
       {" >>> Outputting wave kinematics data...", " ++> Swell outside wave period range",
        "Press <RETURN> to continue: ", "****  Page 30: End of Session  ****"}},

      // ---- End of Session: executions.
      {"execute: fatal warnings refuse the run, the menu comes back, nothing is saved",
       {Case(), Lowdat()},
       {"M", "L", "3", "", "", "2", ""},
       0,
       Untouched(),
       "1 30 30",
       {" ++> Fatal Warning: A vessel gyradii is nonpositive.", " ++> Fatal Warning: The line length for line type 1,",
        "Press <RETURN> to continue: ", " ++> Warning: Missing barge fairlead data?", "Press <RETURN> to continue: ",
        "****  Page 30: End of Session  ****"},
       {"passed preliminary error checks"}},
      {"execute with plain warnings: 3 again goes past them, lists, saves and ends after RETURN",
       {Case(runnable()), Lowdat()},
       {"M", "L", "3", "", "3", ""},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(kEDUNIT, 0), I(kLCOPY, 0), I(kLBACK, 0)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt", .texts = {"Page 1: Site conditions", "Page 29: Output options 2"}}},
       "1 30 30",
       {" ++> Warning: A vessel GM is zero.", "****  Page 30: End of Session  ****",
        "           This data file passed preliminary error checks;\n"
        "              it is ready for submission to the server.\n",
        "Press <RETURN> to continue: "},
       {"Fatal Warning"}},
      {"E on a page of a case without warnings: no menu, the listing, the save and the notice",
       {Case(clean()), Lowdat()},
       {"M", "E", ""},
       0,
       {{.name = "HARDAT", .size = 314540},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt", .texts = {"Page 1: Site conditions", "Page 29: Output options 2"}}},
       "1",
       {"This data file passed preliminary error checks;"},
       {"Warning", "End of Session"}},
      {"E on the default case: every check message in order, the menu again, nothing is saved",
       {Case(), Lowdat()},
       {"E", "", "", "2", ""},
       0,
       Untouched(),
       "30",
       {"Enter letter of selection: " + kDefaultCaseChecks + "                    ****  Page 30: End of Session  ****",
        "Enter number of selection"},
       {"passed preliminary", "Page 1: Site conditions", ">>> WARNING <<<"},
       "",
       {{" ++> Fatal Warning: ", 5}, {" ++> Warning: ", 6}, {"Press <RETURN> to continue: ", 2}}},
      {"E at the title menu on a case without warnings: the listing, the save with the derived line data, the notice",
       {Case(clean() + std::vector<WordSet>{{kIYEAR, 2019}}), Lowdat()},
       {"E", ""},
       0,
       {{.name = "HARDAT",
         .size = 314540,
         // The towline's ends as the line checks derive them from the two
         // attachment points; the header words as loaded.
         .words = {F(w(tpcm.RFLD(1, 1)), 40.0f), F(w(tpcm.RFLD(2, 1)), 0.0f), F(w(tpcm.RFLD(3, 1)), 5.0f),
                   F(w(tpcm.v2.RACC(1, 1)), 40.0f), F(w(tpcm.v2.RACC(3, 1)), 5.0f),
                   F(w(tpcm.v1.RACC(1, 2)), -50.0f), F(w(tpcm.v1.RACC(3, 2)), 5.0f), F(w(tpcm.v1.XSALM), -50.0f),
                   F(w(tpcm.v1.TLNHT), 5.0f), F(w(tpcm.BXSALM()), 40.0f), F(w(tpcm.BLNHT()), 5.0f),
                   F(w(tpcm.ANCHGT(1)), 5.0f), I(w(tpcm.ANCTYP(1)), 0), I(w(tpcm.BTOUCH), 0),
                   F(w(tpcm.SHORTY), 500.0f), F(w(tpcm.LONGIE), 500.0f), I(kIYEAR, 2019), I(kEDUNIT, 0),
                   I(kLBACK, 0), I(kLCOPY, 0), I(kIPAG, 0)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt",
         .texts = {"Page 1: Site conditions", "Page 14", "Page 29: Output options 2"},
         .counts = {{"Page 1: Site conditions", 1}, {"Page 30", 0}, {"Warning", 0}}}},
       "",
       {"Enter letter of selection: ",
        "\n                    >>> Kelvane Editor Software <<<\n\n\n"
        "           This data file passed preliminary error checks;\n"
        "              it is ready for submission to the server.\n\n",
        "Press <RETURN> to continue: "},
       {"Warning", "End of Session", "Page 1: Site conditions"}},
      {"silent run with fatal warnings: they go to Diagnostics.ktxt and the run ends as failed",
       {Case(), Lowdat()},
       {"M", "L", "4"},
       1,
       {{"HARDAT", 314540, true},
        {"LOWDAT", 2720, true},
        {"VAVEV.ktxt", kAbsent},
        {.name = "Diagnostics.ktxt",
         .texts = {" ++> Fatal Warning: A vessel gyradii is nonpositive.",
                   " ++> Fatal Warning: The line length for line type 1,"}}},
       "1 30",
       {},
       {"Fatal Warning", "Press <RETURN> to continue"}},
      {"silent run with plain warnings: it lists, saves and ends without waiting for the keyboard",
       {Case(runnable()), Lowdat()},
       {"M", "L", "4"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {I(kEDUNIT, 0), I(kLCOPY, 0), I(w(tpcm.IUNIT), kReportFileUnit)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "VAVEV.ktxt", .texts = {"Page 1: Site conditions", "Page 29: Output options 2"}},
        {.name = "Diagnostics.ktxt",
         .texts = {" ++> Warning: A vessel GM is zero."},
         .counts = {{"Fatal Warning", 0}, {"Press <RETURN>", 0}}}},
       "1 30",
       {"This data file passed preliminary error checks;"},
       {"Warning", "Press <RETURN> to continue"}},

      // ---- End of Session: imports.
      {"import of the tug: success, and the save takes it",
       {Case(), Lowdat(), Import({Real(w(tpcm.v2.DISPL), 555.0f)})},
       {"M", "L", "9", "ND", "", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {F(w(tpcm.v2.DISPL), 555.0f)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {"ND", 314540, true}},
       "1 30 30",
       {" >>> Input full or relative path to import target in quotes", " >>> Path: ", " >>> Import successful!"}},
      {"import of barge and environment: the size warning, RETURN keeps the import",
       {Case(), Lowdat(), Import({Real(w(tpcm.v1.DISPL), 777.0f)})},
       {"M", "L", "7", "ND", "", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = {F(w(tpcm.v1.DISPL), 777.0f), I(kNTOGO, 78635)}},
        {.name = "HARBAK", .size = 314540, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {"ND", 314540, true}},
       "1 30 30",
       {" >>> Suspicious import file size;there may be a problem!", "Enter \"A\" to abort"},
       {"Import successful"}},
      {"import aborted at the size warning: the case is as before, so leaving it asks nothing",
       {Case(), Lowdat(), Import({Real(w(tpcm.v1.DISPL), 777.0f), Real(w(tpcm.DEPTH), 40.0f)})},
       {"M", "L", "7", "ND", "A", "2"},
       0,
       {{"HARDAT", 314540, true}, {"LOWDAT", 2720, true}, {"ND", 314540, true}},
       "1 30 30",
       {" >>> Suspicious import file size;there may be a problem!"},
       {">>> WARNING <<<"}},
      {"import of a file in other units is refused",
       {Case(), Lowdat(), Import({{w(tpcm.NUNTS), 1}, Real(w(tpcm.v2.DISPL), 555.0f)})},
       {"M", "L", "9", "ND", "", "2"},
       0,
       {{"HARDAT", 314540, true}, {"LOWDAT", 2720, true}, {"ND", 314540, true}},
       "1 30 30",
       {" >>> Import refused: the file is in metric units, this case in English units."},
       {"Import successful", ">>> WARNING <<<"}},

      // ---- Damaged and foreign files: each reported at the load, before
      // anything is written, or loaded as far as it goes.
      {"a FIFO named HARDAT is reported as a file-access error, never waited on",
       {Fifo("HARDAT"), Lowdat()},
       {"M", ""},
       1,
       {{"HARDAT", kAnySize, true}, {"LOWDAT", 2720, true}},
       "",
       {kAccessError, "     File name: HARDAT      \n"},
       {"Page 1"}},
      {"a FIFO named LOWDAT stops a new case at the load",
       {Case(), Fifo("LOWDAT")},
       {"C", ""},
       1,
       {{"HARDAT", 314540, true}, {"LOWDAT", kAnySize, true}},
       "",
       {kAccessError, "     File name: LOWDAT      \n"},
       {"Page 1"}},
      {"a folder named HARDAT is reported at the load of a new case, before LOWDAT is written",
       {Folder("HARDAT")},
       {"C", ""},
       1,
       {{"HARDAT", kAnySize, true}, {"LOWDAT", kAbsent}},
       "",
       {kAccessError, "     File name: HARDAT      \n"},
       {"Page 1"}},
      {"an empty HARDAT does not block a new case; the save keeps it as HARBAK",
       {Bytes("HARDAT", ""), Lowdat()},
       {"C", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader},
        {.name = "HARBAK", .size = 0},
        {"LOWDAT", 2720, true}},
       "1 30",
       {},
       {"file access error"}},
      {"a LOWDAT of 5 bytes does not stop a new case; the save keeps its whole word as LOWBAK",
       {Bytes("LOWDAT", std::string("\x01\x00\x00\x00\x07", 5))},
       {"C", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader},
        {.name = "LOWDAT", .size = 2720, .words = {I(1, 2), I(2, 2), I(3, 2), I(341, 2), I(680, 0)}},
        {.name = "LOWBAK", .size = 4, .words = {I(1, 1)}}},
       "1 30",
       {},
       {"file access error"}},
      {"a LOWDAT of 3 bytes under M: the load goes on, and leaving writes nothing",
       {Case(), Bytes("LOWDAT", "abc")},
       {"M", "L", "2"},
       0,
       {{"HARDAT", 314540, true}, {"LOWDAT", 3, true}},
       "1 30",
       {},
       {"file access error", ">>> WARNING <<<"}},
      {"a version-5.00 file cut to 600 words: updated, not an internal error, and saved",
       {{"HARDAT", [] { return old_layout_case(5.0f, 0)().substr(0, 2400); }}, ZeroLowdat()},
       {"M", "", "", "L", "1"},
       0,
       {{.name = "HARDAT", .size = 314540, .words = kSavedHeader + std::vector<WordIs>{I(kDAT_ID, 149)}},
        {.name = "HARBAK", .size = 2400, .same_as = "HARDAT"},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .texts = {kReportHeading +
                       "\n ++> Input Data File smaller than expected:\n"
                       "     Expected  78635 I*4s, found    600 I*4s... CAUTION!\n" +
                       predates("5.00") + changes_since("5.00") + kNotesFiveOn + kResizedNote}}},
       "1 30",
       {changes_since("5.00"), kNotePause, kResizedNote, kAbortPrompt, "****  Page 30: End of Session  ****"},
       {"internal error"}},
      {"an 8-byte file of an older version is too old to update, not an internal error; nothing is written",
       {{"HARDAT", [] { return old_layout_case(5.0f, 0)().substr(0, 8); }}, ZeroLowdat()},
       {"M", "", ""},
       1,
       {{"HARDAT", 8, true},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt", .texts = {"is too old to update using version  6.80."}}},
       "",
       {"\n ++> This Kelvane data file, from version   .00, is too old to update using version  6.80.\n"},
       {"internal error", "Page 1"}},
      {"creator code 18 is named by its number in the report",
       {Case({{kCREATR, 18}}), Lowdat()},
       {"M", "", "", "L", "2", ""},
       0,
       {{"HARDAT", 314540, true},
        {"LOWDAT", 2720, true},
        {.name = "DATUPWRN.ktxt",
         .texts = {kReportHeading + "\n ++> Input Data File Creator was unknown (code 18)\n"}}},
       "1 30",
       {" ++> Warning: Data file is seriously corrupt.\n",
        "\n ++> Input Data File Creator was unknown (code 18)\n", ">>> WARNING <<<"}},
      {"a version word that is no number is a corrupt file: reported, nothing written",
       {Case({{kVERNO, 0x7FC00000}}), Lowdat()},
       {"E", ""},
       1,
       {{"HARDAT", 314540, true}, {"LOWDAT", 2720, true}},
       "",
       {"\n ++> Warning: Data file is corrupt.\n\n", "Press <RETURN> to continue: "},
       {"Page 30", "Input File Characteristics"}},

      // ---- A save that fails part way: a new case over an existing one
      // changes both files, and the data file's generations cannot be
      // written in full (a file-size limit, as on a full disk).
      {"a save that fails part way leaves every file as it was and ends with status 1",
       {Case({Real(w(tpcm.DEPTH), 100.0f)}), ZeroLowdat(), {"HARBAK", the_case({{kLODTYP, 7}})},
        {"LASTBAK", the_case({{kLODTYP, 8}})}},
       {"C", "L", "1", ""},
       1,
       {{"HARDAT", 314540, true}, {"LOWDAT", 2720, true}, {"HARBAK", 314540, true}, {"LASTBAK", 314540, true}},
       "1 30",
       {kAccessError, "     File name: LASTBAK     \n"},
       {},
       "",
       {},
       100000},
  };
  // A reference to the function's static table, valid until the program ends.
  return table;
}

// ---------------------------------------------------------------------------
// The runner.

fs::path fresh_folder(const char* what) {
  // mkdtemp needs a template that ends in six X characters and overwrites them in place, so the
  // path is built as a modifiable string. The result looks like vostrel-session-XXXXXX in the
  // system's temporary folder, with the X's replaced.
  std::string tmpl = (fs::temp_directory_path() / (std::string("vostrel-") + what + "-XXXXXX")).string();
  // Creates the folder as well as choosing its name, so two test processes can't end up in the
  // same one. On failure the test stops here, before an editor could run in a folder that does not
  // exist.
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // `tmpl` now holds the real name. Removing the folder is left to the caller.
  return tmpl;
}

// What is known of a finished session. The contents of the files are held in memory, so the folder
// can be deleted before the checks begin.
struct Outcome {
  int status = -1;  // exit status; -1 killed by a signal or by the time limit
  // Needed next to `status`, because -1 alone doesn't say whether a signal or the time limit ended
  // the session. The test of the killed save depends on the difference.
  bool hung = false;
  std::string out, err;
  // Keyed by bare file name. Folders and FIFOs hold their mark in place of contents, and what lies
  // inside a folder is not recorded.
  std::map<std::string, std::string> files;  // the folder after the run
};

// Runs the editor in `folder` with the keyboard lines on its standard input
// (and, with a limit, files that may not grow beyond it). A session that has
// not ended after 60 seconds is killed and reported hung.
Outcome run_editor(const fs::path& folder, const std::vector<std::string>& keys, long file_size_limit = 0,
                   testing::OverLimit over = testing::OverLimit::Fails) {
  // The editor gets no arguments. Its folder and its input are what a scenario controls, so
  // relative names such as HARDAT resolve inside the temporary folder.
  testing::ChildJob job;
  job.argv = {VOSTREL_PATH};
  job.folder = folder;
  job.input = testing::ChildInput::Typed;
  // An empty string in the list becomes an empty line, that is, a plain RETURN.
  job.typed = testing::join_lines(keys);
  job.file_size_limit = file_size_limit;
  // Decides what happens at the size limit. With Fails the editor sees the failed write and can
  // report it. With Kills it is ended on the spot and can't clean up. With a limit of 0 the choice
  // has no effect.
  job.over_limit = over;
  // Returns when the editor has ended or been killed, so the folder is no longer changing when it
  // is read below.
  const testing::ChildRun run = testing::run_child(job, std::chrono::seconds(60));
  Outcome r;
  r.status = run.status;
  r.hung = run.timed_out;
  r.out = run.out;
  r.err = run.err;
  // A FIFO is never opened here: the open would wait for a writer.
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    // Sorted out before reading: only what is neither a folder nor a FIFO goes on to read_file.
    if (e.is_directory()) {
      r.files[name] = kFolderMark;
    } else if (e.is_fifo()) {
      r.files[name] = kFifoMark;
    } else {
      r.files[name] = ConsoleSession::read_file(e.path());
    }
  }
  return r;
}

// The page numbers of the title lines on the screen, in order.
std::string pages_shown(const std::string& screen) {
  // Wants at least four asterisks before the word, so mentions such as "(page 3, item 1)" in a
  // warning don't count. The digits stop at a letter: "Page 20A" is reported as 20, which is why
  // rows show 20 twice when both page 20 and its subline page come up. Compiled once for the whole
  // run.
  static const std::regex title(R"(\*{4,} +Page (\d+))");
  std::string s;
  // A default-constructed iterator marks the end. The iterator refers into `screen`, which must
  // not change during the loop. A page drawn again is found again, so "1 30 30" means that page 30
  // was shown twice.
  for (std::sregex_iterator it(screen.begin(), screen.end(), title), end; it != end; ++it) {
    // A blank goes between numbers but not before the first, so the result can be compared
    // directly with a row's "1 30 29". A screen without titles gives an empty string.
    if (!s.empty()) s += ' ';
    s += (*it)[1].str();
  }
  return s;
}

// Reads word n, counted from 1. It does not check the range, so the caller must make sure that 4 *
// n is no more than the size of the file.
std::uint32_t word_of(const std::string& bytes, std::int32_t n) {
  std::uint32_t v = 0;
  // A byte copy works at any alignment of the string's data and keeps the bits as they are,
  // whether the word is an integer, a real or characters.
  std::memcpy(&v, bytes.data() + 4 * static_cast<std::size_t>(n - 1), 4);
  return v;
}

// The default case files, made once by creating and saving a new case.
std::string default_case_file(const std::string& name) {
  // Run at most once if it succeeds, however many rows ask for the files. If the lambda throws,
  // the static stays uninitialized and the next call tries again, so the rows that depend on it
  // fail with the reason instead of working on empty data.
  static const std::map<std::string, std::string> files = [] {
    const fs::path dir = fresh_folder("default");
    // The same keystrokes as the first row of the table. That row doesn't use this cache, so it
    // checks independently what the other rows take as their starting point.
    Outcome r = run_editor(dir, {"C", "L", "1"});
    std::error_code ec;
    // Done before the result is examined, so the folder goes away even when an exception follows.
    // The error code version doesn't throw if the removal itself fails.
    fs::remove_all(dir, ec);
    // Both files must exist as well as the exit status being 0, since an empty or partial map
    // would otherwise show up much later as puzzling differences in unrelated rows.
    if (r.status != 0 || !r.files.count("HARDAT") || !r.files.count("LOWDAT")) {
      throw std::runtime_error("creating the default case failed:\n" + r.err);
    }
    return r.files;
  }();
  // Returns a copy that the caller may edit. A name the editor did not save makes at() throw.
  return files.at(name);
}

// Carries no state of its own. It exists to give the rows their parameter type, and a session's
// folder is made inside the test body.
class EditorSession : public ::testing::TestWithParam<Scenario> {};

// Runs one row: creates its files, plays the keys, deletes the folder, then checks the exit
// status, the screen and finally the files. Checks are mostly of the kind that goes on after a
// failure, so one run shows as many differences as possible.
TEST_P(EditorSession, Runs) {
  const Scenario& sc = GetParam();
  const fs::path dir = fresh_folder("session");
  std::map<std::string, std::string> before;
  for (const FileBefore& f : sc.before) {
    // The maker is called once and its result kept. `unchanged` and `same_as` must compare with
    // the very bytes that were written, and this map is their only record after the editor has
    // replaced the files.
    before[f.name] = f.bytes();
    switch (f.made) {
      case Made::File:
        ConsoleSession::write_file(dir / f.name, before[f.name]);
        break;
      case Made::Folder:
        // The mark stored above is not written anywhere. It only serves the later comparison.
        fs::create_directory(dir / f.name);
        break;
      case Made::Fifo:
        // Readable and writable by the owner, so that a failure to use it comes from its being a
        // pipe and not from its permissions. Without the pipe the row would test something else,
        // so the test stops if it can't be made.
        ASSERT_EQ(::mkfifo((dir / f.name).c_str(), 0600), 0);
        break;
    }
  }

  const Outcome r = run_editor(dir, sc.keys, sc.file_size_limit);
  std::error_code ec;
  // Comes before the first check, because an ASSERT leaves the function at once and would skip a
  // removal placed at the end. What the checks need is already in `r`.
  fs::remove_all(dir, ec);

  // Adds the whole screen and the error output to any failure reported below it, which is usually
  // what is needed to see where a script lost step with the pages.
  SCOPED_TRACE("screen:\n" + r.out + "\nerror output:\n" + r.err);
  // Stops here, since the screen and files of a session killed at the time limit would only
  // produce a string of follow-up failures.
  ASSERT_FALSE(r.hung) << "the session did not end";
  EXPECT_EQ(r.status, sc.status);
  // No expected text means that standard error must be silent, so an unexpected complaint fails
  // rows that never thought of it.
  if (sc.error.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    EXPECT_NE(r.err.find(sc.error), std::string::npos) << "standard error lacks \"" << sc.error << "\"";
  }
  // An empty list skips the check and doesn't demand that no page is shown. Rows that need that
  // put a page title into `not_screen`.
  if (!sc.pages.empty()) {
    EXPECT_EQ(pages_shown(r.out), sc.pages);
  }
  // The helper gives back an empty string when the texts were found in order, so on failure the
  // comparison prints what it could not find.
  EXPECT_EQ(missing_in_order(r.out, sc.screen), "") << "screen lines out of order or missing";
  for (const std::string& s : sc.not_screen) EXPECT_EQ(r.out.find(s), std::string::npos) << s;
  for (const auto& [text, n] : sc.screen_counts) EXPECT_EQ(count_of(r.out, text), n) << "screen: \"" << text << "\"";

  std::map<std::string, bool> named;
  for (const FileAfter& f : sc.after) {
    // Noted before the file is looked at. A file that should be absent but exists is then reported
    // once, with the fitting message, and not a second time as unexpected.
    named[f.name] = true;
    const auto it = r.files.find(f.name);
    if (f.size == kAbsent) {
      EXPECT_EQ(it, r.files.end()) << f.name << " should not exist";
      // There are no contents to check, so the remaining expectations of this entry are passed
      // over.
      continue;
    }
    if (it == r.files.end()) {
      ADD_FAILURE() << f.name << " is missing";
      // Moves on to the next entry instead of ending the test, so the state of the other files is
      // still reported.
      continue;
    }
    const std::string& bytes = it->second;
    if (f.size != kAnySize) {
      EXPECT_EQ(static_cast<long>(bytes.size()), f.size) << f.name;
    }
    if (!f.same_as.empty()) {
      // The count is tested first because operator[] would insert an empty string for an unknown
      // name, and that would wrongly match an empty file.
      EXPECT_TRUE(before.count(f.same_as) && before[f.same_as] == bytes) << f.name << " differs from " << f.same_as;
    }
    if (f.unchanged) {
      EXPECT_TRUE(before.count(f.name) && before[f.name] == bytes) << f.name << " changed";
    }
    for (const WordIs& wd : f.words) {
      // Protects word_of, which has no range check of its own. Word 680 of a 2,720-byte file just
      // passes, while word 1 of a 3-byte file fails, because the word must be there in full.
      ASSERT_LE(4 * static_cast<std::size_t>(wd.word), bytes.size()) << f.name;
      // Both patterns are turned back into floats, because a tolerance makes no sense on raw bits.
      // A NaN in the file fails the comparison.
      if (wd.within > 0.0f) {
        float got, want;
        const std::uint32_t got_bits = word_of(bytes, wd.word);
        std::memcpy(&got, &got_bits, 4);
        std::memcpy(&want, &wd.bits, 4);
        EXPECT_NEAR(got, want, wd.within) << f.name << " word " << wd.word;
      } else {
        EXPECT_EQ(word_of(bytes, wd.word), wd.bits) << f.name << " word " << wd.word;
      }
    }
    if (f.default_but_words) {
      // A copy of the cached default, about to be patched with the words this row allows to
      // differ.
      std::string expected = default_case_file(f.name);
      // The loop below reads both files up to the size of one of them, so unequal sizes would run
      // past the end of the shorter.
      ASSERT_EQ(expected.size(), bytes.size()) << f.name;
      for (const WordIs& wd : f.words) {
        // Takes the named words from the file just saved, so they compare as equal below. They
        // were already checked against their own expectations above, and what remains is to show
        // that nothing else moved.
        std::memcpy(expected.data() + 4 * static_cast<std::size_t>(wd.word - 1),
                    bytes.data() + 4 * static_cast<std::size_t>(wd.word - 1), 4);
      }
      // Goes over the whole file, 78,635 words for a case, and reports each difference by its word
      // number. This catches an edit that also disturbs a word nobody thought of naming.
      for (std::int32_t n = 1; 4 * static_cast<std::size_t>(n) <= bytes.size(); ++n) {
        EXPECT_EQ(word_of(bytes, n), word_of(expected, n)) << f.name << ": word " << n << " is not the default";
      }
    }
    EXPECT_EQ(missing_in_order(bytes, f.texts), "") << f.name << ": text out of order or missing";
    for (const auto& [text, n] : f.counts) EXPECT_EQ(count_of(bytes, text), n) << f.name << ": \"" << text << "\"";
  }
  // The reverse check: what the folder holds must have been named by the row. A stray backup,
  // listing or temporary therefore fails the row, and a scenario that creates a new file has to
  // list it.
  for (const auto& [name, bytes] : r.files) EXPECT_TRUE(named.count(name)) << "unexpected file " << name;
}

// A save killed in the middle of its writes (by the file-size limit's
// signal, before any rename) leaves its temporaries and every file as it was;
// the next save removes them and leaves nothing behind.
TEST(EditorSessionAfterAKilledSave, LeavesNoTemporary) {
  // One folder serves both sessions of this test, because the second has to find what the first
  // left behind.
  const fs::path dir = fresh_folder("killed");
  // The four files differ from one another: the case has a depth of 100, LOWDAT is zeros, and the
  // backups carry 7 and 8 in kLODTYP. A file that ended up under the wrong name is therefore
  // recognized.
  const std::map<std::string, std::string> before = {
      {"HARDAT", the_case({Real(w(tpcm.DEPTH), 100.0f)})()},
      {"LOWDAT", std::string(4u * kLowcofWords, '\0')},
      {"HARBAK", the_case({{kLODTYP, 7}})()},
      {"LASTBAK", the_case({{kLODTYP, 8}})()},
  };
  for (const auto& [name, bytes] : before) ConsoleSession::write_file(dir / name, bytes);
  // Picks out names ending in ".part", the temporaries of a save. It looks at the recorded outcome
  // and not at the folder, so it still works after the folder is gone.
  const auto temporaries = [](const Outcome& r) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : r.files) {
      if (name.ends_with(".part")) names.push_back(name);
    }
    return names;
  };

  // A new case over the old one changes both families; the data file's
  // generations do not fit under the limit.
  const Outcome killed = run_editor(dir, {"C", "L", "1"}, 100000, testing::OverLimit::Kills);
  // Rules out the time limit, so that the -1 checked next can only mean a signal.
  ASSERT_FALSE(killed.hung);
  EXPECT_EQ(killed.status, -1) << killed.out;
  // Shows that the kill really came in the middle of the writing. Without it the test could pass
  // on a save that never began, and the clean-up below would have had nothing to remove.
  EXPECT_GE(temporaries(killed).size(), 3u);
  // The old files must be intact because the new contents go to temporaries first and are renamed
  // only afterwards. at() throws if one of them has vanished.
  for (const auto& [name, bytes] : before) EXPECT_EQ(killed.files.at(name), bytes) << name;

  // The same keys in the same folder, now without a limit, so the leftovers of the killed session
  // are present when this save starts.
  const Outcome saved = run_editor(dir, {"C", "L", "1"});
  std::error_code ec;
  fs::remove_all(dir, ec);
  SCOPED_TRACE("screen:\n" + saved.out + "\nerror output:\n" + saved.err);
  ASSERT_FALSE(saved.hung);
  EXPECT_EQ(saved.status, 0);
  EXPECT_EQ(temporaries(saved), std::vector<std::string>{});
  // Equal to the default case in full, so nothing of the old case, such as its depth of 100, has
  // found its way into the new one.
  EXPECT_EQ(saved.files.at("HARDAT"), default_case_file("HARDAT"));
  // The backups move by exactly one generation although two saves were attempted: the killed one
  // must not count. The oldest, marked 8, is the one that drops out.
  EXPECT_EQ(saved.files.at("HARBAK"), before.at("HARDAT"));
  EXPECT_EQ(saved.files.at("LASTBAK"), before.at("HARBAK"));
  EXPECT_EQ(saved.files.at("LOWDAT"), default_case_file("LOWDAT"));
}

// Failures name the scenario, not its bytes.
void PrintTo(const Scenario& sc, std::ostream* os) { *os << '"' << sc.name << '"'; }

// "r07_J_to_pages_6_12_15_18_and_19_lands_on_the_next_page": the row number
// and the start of its description.
std::string row_name(const ::testing::TestParamInfo<Scenario>& info) {
  // The index starts at 0 and the row number at 1, with a zero in front below 10 so that names
  // sort in table order: r09, r10. The number also keeps names unique when two descriptions begin
  // alike.
  std::string n = (info.index + 1 < 10 ? "r0" : "r") + std::to_string(info.index + 1) + "_";
  bool gap = false;
  for (char c : info.param.name) {
    // Checked before a character is added. One round can add an underscore and a character, so a
    // name is at most 61 characters long.
    if (n.size() >= 60) break;
    // Test names may hold only letters, digits and underscores. The cast is needed because isalnum
    // is undefined for negative values, which a plain char can have outside ASCII.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      // A run of other characters becomes one underscore, written only when a usable character
      // follows. "J0, J31" gives J0_J31, and a name never ends in an underscore because of
      // trailing punctuation. The test on the last character prevents a double one after the
      // number.
      if (gap && n.back() != '_') n += '_';
      n += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return n;
}

// Makes one test per row, named like Table/EditorSession.Runs/r01_create_a_new_case_and_save_it. A
// single scenario can be run by giving that name, or a pattern such as *r01*, to the test filter.
INSTANTIATE_TEST_SUITE_P(Table, EditorSession, ::testing::ValuesIn(scenarios()), row_name);

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
