// The subline editing commands: the slot operations, the line-type reader and
// the four dialogues, on a case whose every element slot holds data that
// tells where it came from.
#include "pages/sublines.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "support/check_messages.hpp"
#include "support/console_session.hpp"

namespace harlox {
namespace {
namespace HARLOX_UNIT_ID {

using testing::ConsoleSession;
using testing::count_of;

// Defaults of the case that a cleared slot falls back to. They are not zero, so a coefficient
// reset to its default can be told from one that was merely zeroed.
constexpr float kCofmas = 1.5f, kCofdmp = 2.5f, kAncht0 = -7.0f;
constexpr std::int32_t kMoortp = 1;

// Where an element slot's data came from: (element, type), or (0, 0) when
// the slot is cleared.
using Origin = std::pair<std::int32_t, std::int32_t>;
// Elements and types count from 1, so this pair cannot be the origin of a real slot.
constexpr Origin kCleared{0, 0};

// Element 4 of type 2 gives 2004. Elements stop at 25, so the two parts do not run into each
// other, and no tag is 0, which lets a zero length stand for a cleared slot.
float tag(std::int32_t e, std::int32_t t) { return static_cast<float>(1000 * t + e); }

std::string composition(std::int32_t e, std::int32_t t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "T%dE%d", t, e);
  return buf;
}

// Every slot of types 1 to `types` holds its tagged data; counts as given.
void fill_lines(std::int32_t maxtyp, std::int32_t ntyp, std::vector<std::int32_t> nelem) {
  reset_tpcm();
  TPCM& r = tpcm;
  r.EDUNIT = platform::kScreenUnit;
  r.MAXELM = 25;
  r.MAXTYP = maxtyp;
  r.NTYP = ntyp;
  r.COFMAS = kCofmas;
  r.COFDMP = kCofdmp;
  r.ANCHT0 = kAncht0;
  r.MOORTP = kMoortp;
  for (std::int32_t t = 1; t <= 20; ++t) {
    // Only the counts follow the argument; a type without an entry gets 0. The data below fill all
    // 25 slots of all 20 types whatever the counts are, so that moves beyond the last counted
    // element are seen too.
    r.NELEM(t) = static_cast<std::size_t>(t) <= nelem.size() ? nelem[static_cast<std::size_t>(t - 1)] : 0;
    for (std::int32_t e = 1; e <= 25; ++e) {
      // The members of a slot differ by fixed offsets from the tag, so a value copied into the
      // wrong member is noticed. The quarters are exact in a float, which allows comparison with
      // ==.
      const float v = tag(e, t);
      r.SCOMP()(e, t) = composition(e, t);
      r.SLEN(e, t) = v;
      r.DIAM(e, t) = v + 0.25f;
      r.WETWT(e, t) = v + 0.5f;
      r.DRYWT(e, t) = v + 0.75f;
      r.MOORDUMMY(e, t) = v + 1.25f;
      r.COFMST(e, t) = v + 1.5f;
      r.COFDMT(e, t) = v + 1.75f;
      r.TBRK(e, t) = v + 2.25f;
      for (std::int32_t k = 1; k <= 3; ++k) r.ALPHA(k, e, t) = v + 3.0f * static_cast<float>(k);
    }
    // Values of the whole type, not of an element: type 2 has the anchor depth 20 and the flag
    // 102.
    r.ANCHGT(t) = 10.0f * static_cast<float>(t);
    r.ANCTYP(t) = 100 + t;
    // Spring buoys and clumps are filled for the first twelve types only.
    if (t <= 12) {
      r.CLUMP(t) = static_cast<float>(t) + 0.5f;
      r.SPRGBY(t) = static_cast<float>(t) + 0.25f;
    }
  }
}

// The origin of slot (e, t), checking that every member came from there.
Origin holds(std::int32_t e, std::int32_t t) {
  const TPCM& r = tpcm;
  // The length decides which check applies. A slot that is only partly cleared gives (-1, -1),
  // which matches no expected origin.
  if (r.SLEN(e, t) == 0.0f) {
    const bool cleared = r.SCOMP()(e, t) == "" && r.DIAM(e, t) == 0.0f && r.WETWT(e, t) == 0.0f &&
                         r.DRYWT(e, t) == 0.0f && r.MOORDUMMY(e, t) == 0.0f && r.TBRK(e, t) == 0.0f &&
                         r.ALPHA(1, e, t) == 0.0f && r.ALPHA(2, e, t) == 0.0f && r.ALPHA(3, e, t) == 0.0f &&
                         r.COFMST(e, t) == kCofmas && r.COFDMT(e, t) == kCofdmp;
    return cleared ? kCleared : Origin{-1, -1};
  }
  // Takes the tag apart again: 2004 gives element 2004 % 1000 = 4 and type 2004 / 1000 = 2. The
  // other members are then compared with what that origin held, and a mixture gives (-2, -2).
  const auto v = static_cast<std::int32_t>(r.SLEN(e, t));
  const Origin o{v % 1000, v / 1000};
  const float w = tag(o.first, o.second);
  const bool whole = r.SCOMP()(e, t) == composition(o.first, o.second) && r.DIAM(e, t) == w + 0.25f &&
                     r.WETWT(e, t) == w + 0.5f && r.DRYWT(e, t) == w + 0.75f && r.MOORDUMMY(e, t) == w + 1.25f &&
                     r.COFMST(e, t) == w + 1.5f && r.COFDMT(e, t) == w + 1.75f && r.TBRK(e, t) == w + 2.25f &&
                     r.ALPHA(1, e, t) == w + 3.0f && r.ALPHA(2, e, t) == w + 6.0f && r.ALPHA(3, e, t) == w + 9.0f;
  return whole ? o : Origin{-2, -2};
}

// Slots of type t expected to hold (e + shift, from_type) for e in [first, last].
void expect_slots(std::int32_t t, std::int32_t first, std::int32_t last, std::int32_t shift,
                  std::int32_t from_type) {
  // With shift 1, slot 3 is expected to hold element 4; with shift -1, element 2. An empty range,
  // last below first, checks nothing.
  for (std::int32_t e = first; e <= last; ++e) {
    // The parentheses around the Origin are needed: the macro would otherwise take the comma
    // inside the braces as the end of its argument.
    EXPECT_EQ(holds(e, t), (Origin{e + shift, from_type})) << "slot " << e << " of type " << t;
  }
}

void expect_cleared(std::int32_t t, std::int32_t first, std::int32_t last) {
  for (std::int32_t e = first; e <= last; ++e)
    EXPECT_EQ(holds(e, t), kCleared) << "slot " << e << " of type " << t;
}

// ---- Slot operations ---------------------------------------------------------------------

TEST(Clrdat, ClearsTheSlotAndTheTypeValuesThatGoWithIt) {
  fill_lines(3, 3, {5, 5, 5});
  // The element comes first and the type second. Element 3 is not the last of the 5, so the anchor
  // values stay, yet the clump and the spring buoy of the type go to 0 all the same.
  CLRDAT(3, 2);
  EXPECT_EQ(holds(3, 2), kCleared);
  EXPECT_EQ(tpcm.ANCHGT(2), 20.0f);  // not the last element
  EXPECT_EQ(tpcm.ANCTYP(2), 102);
  EXPECT_EQ(tpcm.CLUMP(2), 0.0f);
  EXPECT_EQ(tpcm.SPRGBY(2), 0.0f);
  EXPECT_EQ(tpcm.CLUMP(1), 1.5f);
  // Now the last counted element is cleared, and the anchor depth and bottom flag return to the
  // defaults of the case.
  CLRDAT(5, 2);
  EXPECT_EQ(tpcm.ANCHGT(2), kAncht0);
  EXPECT_EQ(tpcm.ANCTYP(2), kMoortp);
  EXPECT_EQ(holds(4, 2), (Origin{4, 2}));
}

TEST(Clrdat, ATypeAboveTwelveLeavesEverySpringBuoyAndClump) {
  fill_lines(20, 20, std::vector<std::int32_t>(20, 3));
  CLRDAT(1, 13);
  EXPECT_EQ(holds(1, 13), kCleared);
  // Type 13 has no entry in these two lists, so clearing it must leave all twelve as filled; a
  // write by type number alone would miss them or hit a neighbour.
  for (std::int32_t t = 1; t <= 12; ++t) {
    EXPECT_EQ(tpcm.CLUMP(t), static_cast<float>(t) + 0.5f);
    EXPECT_EQ(tpcm.SPRGBY(t), static_cast<float>(t) + 0.25f);
  }
}

TEST(Copy, MovesTheElementAndTheTypeValuesItCarries) {
  struct Case {
    const char* name;
    // In the order of the arguments: both elements first, then both types, the destination before
    // the source each time.
    std::int32_t to_e, from_e, to_t, from_t;
    bool anchor;  // the anchor depth and bottom flag come along
    bool clump;   // the spring buoy and clump come along
  };
  // The anchor follows when both elements are the last of their types: 4 in type 1, 6 in type 2
  // and 3 in the others. The clump follows when neither type is above 12, whichever elements are
  // copied.
  const Case cases[] = {
      {"last onto last", 4, 6, 1, 2, true, true},
      {"last onto a middle element", 2, 6, 1, 2, false, true},
      {"a middle element onto the last", 4, 3, 1, 2, false, true},
      {"from a type above 12", 4, 3, 1, 13, true, false},
      {"onto a type above 12", 3, 4, 13, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> nelem(20, 3);
    nelem[0] = 4;
    nelem[1] = 6;
    fill_lines(20, 20, nelem);
    COPY(c.to_e, c.from_e, c.to_t, c.from_t);
    EXPECT_EQ(holds(c.to_e, c.to_t), (Origin{c.from_e, c.from_t}));
    // The source has to keep its data; this is a copy and not a move.
    EXPECT_EQ(holds(c.from_e, c.from_t), (Origin{c.from_e, c.from_t}));
    // For the first case the anchor depth of type 1 becomes that of type 2, 20 instead of 10, and
    // the flag 102 instead of 101.
    EXPECT_EQ(tpcm.ANCHGT(c.to_t), 10.0f * static_cast<float>(c.anchor ? c.from_t : c.to_t));
    EXPECT_EQ(tpcm.ANCTYP(c.to_t), 100 + (c.anchor ? c.from_t : c.to_t));
    // All twelve entries are looked at, so a value stored under a wrong type is found even when
    // the destination is right.
    for (std::int32_t t = 1; t <= 12; ++t) {
      const std::int32_t want = c.clump && t == c.to_t ? c.from_t : t;
      EXPECT_EQ(tpcm.CLUMP(t), static_cast<float>(want) + 0.5f) << t;
      EXPECT_EQ(tpcm.SPRGBY(t), static_cast<float>(want) + 0.25f) << t;
    }
  }
}

TEST(Swap, ExchangesWhatCopyMoves) {
  fill_lines(3, 3, {4, 6, 2});
  // Element 4 is the last of type 1 and element 6 the last of type 2, so the anchors change places
  // along with the slots, and the clumps and spring buoys do too.
  SWAP(4, 6, 1, 2);
  EXPECT_EQ(holds(4, 1), (Origin{6, 2}));
  EXPECT_EQ(holds(6, 2), (Origin{4, 1}));
  EXPECT_EQ(tpcm.ANCHGT(1), 20.0f);
  EXPECT_EQ(tpcm.ANCHGT(2), 10.0f);
  EXPECT_EQ(tpcm.ANCTYP(1), 102);
  EXPECT_EQ(tpcm.CLUMP(1), 2.5f);
  EXPECT_EQ(tpcm.SPRGBY(2), 1.25f);
  // Within one type the spring buoy and clump stay.
  SWAP(1, 2, 3, 3);
  EXPECT_EQ(holds(1, 3), (Origin{2, 3}));
  EXPECT_EQ(holds(2, 3), (Origin{1, 3}));
  EXPECT_EQ(tpcm.CLUMP(3), 3.5f);
  // A middle element of one type and the last of another: anchors stay.
  SWAP(1, 2, 1, 3);
  EXPECT_EQ(tpcm.ANCHGT(3), 30.0f);
}

// ---- The line-type reader ----------------------------------------------------------------

TEST(ReadType, ClassifiesTheAnswer) {
  struct Case {
    std::string answer;
    bool cr;
    char aval;  // '#': left as it was
    std::int32_t numval;
  };
  // 999 gives 0 while 998 is accepted. The answer 0012 gives 1, from its first three characters,
  // and a blank between digits is skipped, so 1 2 gives 12. A number that cannot be read, such as
  // 1x, is reported like an empty answer, but with the character set to a blank.
  const Case cases[] = {
      {"", true, '#', 0},       {"   ", true, '#', 0},  {"12", false, ' ', 12}, {"1 2", false, ' ', 12},
      {"998", false, ' ', 998}, {"999", false, ' ', 0}, {"0", false, ' ', 0},   {"0012", false, ' ', 1},
      {"abc", false, 'a', 0},   {"B", false, 'B', 0},   {" 5", false, ' ', 0},  {"1x", true, ' ', 0},
      {"-3", false, '-', 0},    {"[", false, '[', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.answer + "\"");
    ConsoleSession s({c.answer});
    // Starting values that no answer produces, so a result left untouched is visible. The
    // character does stay as it was after an empty answer; the number does not.
    logical cr = 7;
    char aval = '#';
    std::int32_t numval = -5;
    READ_TYPE(cr, aval, numval, platform::kKeyboardUnit);
    // Compared as a truth value, since a logical may hold numbers other than 1.
    EXPECT_EQ(cr != 0, c.cr);
    EXPECT_EQ(aval, c.aval);
    EXPECT_EQ(numval, c.numval);
  }
}

TEST(EnterType, PromptsAndReadsOneCharacter) {
  ConsoleSession s({"xyz"});
  char answer = ' ';
  ENTER_TYPE(answer, platform::kScreenUnit, platform::kKeyboardUnit);
  // The whole line is read and echoed, but only its first character is kept.
  EXPECT_EQ(answer, 'x');
  EXPECT_EQ(s.screen(), " Enter new type: xyz\n");
}

// ---- The dialogues --------------------------------------------------------------------------

enum class Command { Copy, Delete, Insert, Exchange };

// A row prepares the record, plays the keys to one dialogue and then runs check. The screen list
// gives pieces of text with the exact number of times each must appear, which is how repeated
// questions are counted.
struct DialogueCase {
  const char* name;
  std::function<void()> setup;
  std::int32_t ityp, ielem;
  Command command;
  std::vector<std::string> keys;
  std::function<void()> check;
  std::vector<std::pair<std::string, std::size_t>> screen = {};
};

void run(const DialogueCase& c) {
  SCOPED_TRACE(c.name);
  // Has to come first: the counts and the last type designator below are read from the record it
  // fills.
  c.setup();
  std::vector<std::int32_t> counts;
  // All twenty counts are kept, because the commands move data between slots but must leave the
  // number of elements to the user.
  for (std::int32_t t = 1; t <= 20; ++t) counts.push_back(tpcm.NELEM(t));
  const char chsup = type_designator(type_slots());
  ConsoleSession s(c.keys);
  switch (c.command) {
    case Command::Copy:
      copy_dialogue(c.ityp, c.ielem, chsup);
      break;
    case Command::Delete:
      delete_dialogue(c.ityp, c.ielem);
      break;
    case Command::Insert:
      insert_dialogue(c.ityp, c.ielem);
      break;
    case Command::Exchange:
      exchange_dialogue(c.ityp, c.ielem, chsup);
      break;
  }
  // No key may be left over: a dialogue that ended too early would otherwise pass unnoticed.
  EXPECT_EQ(s.keys_left(), 0u);
  c.check();
  for (const auto& [text, n] : c.screen) EXPECT_EQ(count_of(s.screen(), text), n) << text;
  // The counts never change.
  for (std::int32_t t = 1; t <= 20; ++t) EXPECT_EQ(tpcm.NELEM(t), counts[static_cast<std::size_t>(t - 1)]);
}

// The towline of this program: one type slot, 5 elements.
void towline() { fill_lines(1, 1, {5}); }
// Three type slots in use, types of 5, 6 and 6 elements.
void three_types() { fill_lines(3, 3, {5, 6, 6}); }
// 149 type slots as the other products have, three of them in use.
void library_case() { fill_lines(149, 3, {5, 6, 6}); }

// The three questions are kept here in full, so that the rows can count how often each is asked.
const std::string kDeleteQuestion = " Delete this \"E\"lement or all elements of this \"T\"ype?: ";
const std::string kInsertQuestion = " Insert a single \"E\"lement or an entire \"T\"ype?: ";
const std::string kCopyElement =
    " Copy data from which element number?\n (99 to abort; 101 to copy all elements): ";

TEST(SublineCommands, DeleteAndInsert) {
  const DialogueCase cases[] = {
      {"delete element 3 of 5: the later slots move up, the last is cleared",
       towline,
       1,
       3,
       Command::Delete,
       {"E"},
       [] {
         // Slot 3 now holds element 4 and so on up to slot 24 with element 25. All 25 slots take
         // part although the type counts only 5 elements.
         expect_slots(1, 1, 2, 0, 1);
         expect_slots(1, 3, 24, 1, 1);
         expect_cleared(1, 25, 25);
       }},
      {"insert at element 2: slots 2-24 move down, 25 is lost, 2 is cleared",
       towline,
       1,
       2,
       Command::Insert,
       {"e"},
       [] {
         // Slot 3 must hold the old element 2, slot 4 the old 3. Moving the slots in the wrong
         // order would repeat one element's data down the line, and the origins would show it.
         expect_slots(1, 1, 1, 0, 1);
         expect_cleared(1, 2, 2);
         expect_slots(1, 3, 25, -1, 1);
       }},
      {"insert at the last element slot clears it alone",
       towline,
       1,
       25,
       Command::Insert,
       {"E"},
       [] {
         expect_slots(1, 1, 24, 0, 1);
         expect_cleared(1, 25, 25);
       }},
      {"insert a type on the only type slot clears it",
       towline,
       1,
       1,
       Command::Insert,
       {"t"},
       [] { expect_cleared(1, 1, 25); }},
      {"delete the type on the only type slot clears it as insert does",
       towline,
       1,
       4,
       Command::Delete,
       {"T"},
       [] {
         // With a single type there is no other to move into its place, so its slots are cleared
         // and the anchor goes back to the defaults.
         expect_cleared(1, 1, 25);
         EXPECT_EQ(tpcm.ANCHGT(1), kAncht0);
         EXPECT_EQ(tpcm.ANCTYP(1), kMoortp);
       }},
      {"delete type 1 of three slots: the others move down, the last slot is cleared",
       three_types,
       1,
       2,
       Command::Delete,
       {"T"},
       [] {
         // The counts stay at 5, 6 and 6, and the anchor goes along only from last element to last
         // element. Types 2 and 3 match at element 6; between types 1 and 2 the last elements are
         // 5 and 6 and never meet.
         expect_slots(1, 1, 25, 0, 2);
         expect_slots(2, 1, 25, 0, 3);
         expect_cleared(3, 1, 25);
         EXPECT_EQ(tpcm.ANCHGT(2), 30.0f);  // types 2 and 3 have equal counts
         EXPECT_EQ(tpcm.ANCHGT(1), 10.0f);  // 5 and 6 elements: the anchor stays
       }},
      {"insert at type 2 of three slots: type 2 moves up and is cleared, type 3 is lost",
       three_types,
       2,
       1,
       Command::Insert,
       {"T"},
       [] {
         // Type 3 has to receive type 2 before type 2 is cleared, or both would end up empty.
         expect_slots(1, 1, 25, 0, 1);
         expect_cleared(2, 1, 25);
         expect_slots(3, 1, 25, 0, 2);
       }},
      {"a digit or a character that is no letter asks again; another letter ends",
       towline,
       1,
       3,
       Command::Delete,
       {"5", "{", "Q"},
       [] { expect_slots(1, 1, 25, 0, 1); },
       {{kDeleteQuestion, 3}}},
      {"an empty answer ends",
       towline,
       1,
       3,
       Command::Insert,
       {""},
       [] { expect_slots(1, 1, 25, 0, 1); },
       {{kInsertQuestion, 1}}},
      {"an unreadable number ends", towline, 1, 3, Command::Insert, {"1x"}, [] { expect_slots(1, 1, 25, 0, 1); }},
  };
  for (const DialogueCase& c : cases) run(c);
}

TEST(SublineCommands, CopyAndExchange) {
  // Types can be named by number or by letter, B being type 2. In the case with 149 slots, D and a
  // stand for types 4 and 33, beyond the three in use, so the question returns; the number 4 is
  // just as far out but ends the dialogue.
  const DialogueCase cases[] = {
      {"copy on the towline: no type question; an element of the towline",
       towline,
       1,
       2,
       Command::Copy,
       {"0", "", "4"},
       [] {
         // The keys 0 and RETURN are no element numbers and bring the question back, so it is
         // asked three times before 4 is taken.
         EXPECT_EQ(holds(2, 1), (Origin{4, 1}));
         EXPECT_EQ(holds(4, 1), (Origin{4, 1}));
       },
       {{kCopyElement, 3}, {"Copy data from which type?", 0}}},
      {"copy 101 on the towline copies it onto itself",
       towline,
       1,
       2,
       Command::Copy,
       {"101"},
       [] { expect_slots(1, 1, 25, 0, 1); }},
      {"copy 99 aborts", towline, 1, 2, Command::Copy, {"99"}, [] { expect_slots(1, 1, 25, 0, 1); }},
      {"copy all from 6 elements onto 5: the warning, a pause, the first 5",
       three_types,
       1,
       3,
       Command::Copy,
       {"B", "101", ""},
       [] {
         // The destination's count of 5 limits the copy, so slot 6 keeps its own data. The last
         // key ends the pause after the warning.
         expect_slots(1, 1, 5, 0, 2);
         expect_slots(1, 6, 25, 0, 1);
       },
       {{"\n >>> More elements in source Type (  6) than destination Type (  5).\n     Only the first  5 Elements "
         "will "
         "be copied...\n \n Press <RETURN> to continue: ",
         1}}},
      {"copy all from 5 onto 6: no warning, the sixth slot copied as it is",
       three_types,
       2,
       3,
       Command::Copy,
       {"1", "101"},
       [] {
         // The destination's count of 6 sets the range here too. Slot 6 of type 1 lies beyond that
         // type's count but holds data in this case, and it is copied like the rest.
         expect_slots(2, 1, 6, 0, 1);
         expect_slots(2, 7, 25, 0, 2);
       },
       {{">>> More elements", 0}}},
      {"copy: a designator beyond the types asks again, a number beyond them ends",
       library_case,
       1,
       1,
       Command::Copy,
       {"D", "a", "4"},
       [] { expect_slots(1, 1, 25, 0, 1); },
       {{" Copy data from which type?: ", 3}}},
      {"copy from a type of one element takes it without asking",
       [] {
         fill_lines(3, 3, {5, 6, 1});
       },
       1,
       4,
       Command::Copy,
       {"C"},
       [] {
         // Element 1 is the only possible source in type 3, so the letter C is the only key
         // needed.
         EXPECT_EQ(holds(4, 1), (Origin{1, 3}));
       },
       {{kCopyElement, 0}}},
      {"exchange a whole type",
       three_types,
       1,
       1,
       Command::Exchange,
       {"T", "3"},
       [] {
         // The exchange covers all 25 slots, not just the 5 and 6 that are counted.
         expect_slots(1, 1, 25, 0, 3);
         expect_slots(3, 1, 25, 0, 1);
         // 25 exchanges, one per slot: the spring buoys and clumps end exchanged.
         EXPECT_EQ(tpcm.CLUMP(1), 3.5f);
         EXPECT_EQ(tpcm.CLUMP(3), 1.5f);
       }},
      {"exchange of the towline with itself changes nothing",
       towline,
       1,
       1,
       Command::Exchange,
       {"T"},
       [] { expect_slots(1, 1, 25, 0, 1); }},
      {"exchange an element: a number beyond the types asks again",
       three_types,
       1,
       2,
       Command::Exchange,
       {"E", "9", "2", "7", "0", "6"},
       [] {
         // Type 9 is refused and 2 taken, hence two type questions; elements 7 and 0 are refused
         // and 6 taken, hence three element questions.
         EXPECT_EQ(holds(2, 1), (Origin{6, 2}));
         EXPECT_EQ(holds(6, 2), (Origin{2, 1}));
       },
       {{" Exchange data with which type?: ", 2}, {" Exchange with which element number? (99 to abort): ", 3}}},
      {"exchange an element, 99 aborts",
       towline,
       1,
       2,
       Command::Exchange,
       {"E", "99"},
       [] { expect_slots(1, 1, 25, 0, 1); }},
  };
  for (const DialogueCase& c : cases) run(c);
}

TEST(SublineCounts, CountsFromAFileAreClamped) {
  reset_tpcm();
  TPCM& r = tpcm;
  // Counts beyond the room in the record or below zero, as a damaged file might bring them. The
  // functions return a limited value, 150 for 400 and 0 for -3, so loops that use them stay inside
  // the lists.
  r.NTYP = 400;
  r.MAXTYP = -3;
  r.MAXELM = 99;
  r.NELEM(7) = 26;
  r.NELEM(8) = -1;
  EXPECT_EQ(line_types(), 150);
  EXPECT_EQ(type_slots(), 0);
  EXPECT_EQ(element_slots(), 25);
  EXPECT_EQ(elements_of(7), 25);
  EXPECT_EQ(elements_of(8), 0);
  // Type numbers outside 1 to 150 have no elements; the answer is 0 and not a look outside the
  // list.
  EXPECT_EQ(elements_of(0), 0);
  EXPECT_EQ(elements_of(151), 0);
  // The designator is the character with code 64 + n: 1 gives A, 26 gives Z and 33 gives a. Types
  // 27 to 32 fall on the characters between Z and a, such as the square bracket for 27.
  EXPECT_EQ(type_designator(1), 'A');
  EXPECT_EQ(type_designator(26), 'Z');
  EXPECT_EQ(type_designator(33), 'a');
}

}  // namespace HARLOX_UNIT_ID
}  // namespace
}  // namespace harlox
