/*
 * Carries out the copy, delete, insert and exchange commands on the line tables of the shared
 * record tpcm, where a slot is addressed by element and line type. Each dialogue asks what to act
 * on and builds the command from COPY, SWAP and CLRDAT, which handle one element slot per call.
 * Shifts run in the order that reads a slot before it is overwritten. Counts of the record are
 * clamped before they bound a loop, but ITYP and IELEM are used as given, so the caller must pass
 * valid slots.
 */
#include "pages/sublines.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/tpcm.hpp"
#include "util/arraymove.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"

namespace harlox {

namespace {

using platform::kKeyboardUnit;
using SV = std::string_view;

// With most 25, -3 gives 0 and 40 gives 25; a count of 0 makes the element loops run no times.
std::int32_t clamped(std::int32_t n, std::int32_t most) { return n < 0 ? 0 : n > most ? most : n; }

using ElementArray = FArray<float, 25, 150>;

// The real members of an element record.
std::array<ElementArray*, 8> element_reals(TPCM& t) {
  // CLRDAT, COPY and SWAP all walk this list, so a member added here is handled by the three at
  // once. SCOMP and ALPHA differ in type or shape and are handled apart.
  return {&t.SLEN, &t.DIAM, &t.WETWT, &t.DRYWT, &t.MOORDUMMY, &t.COFMST, &t.COFDMT, &t.TBRK};
}

// Must be asked before CLUMP or SPRGBY is indexed, since these have slots for types 1 to 12 only.
bool has_buoy_and_clump(std::int32_t t) { return t >= 1 && t <= kBuoyClumpTypes; }

// Anchor data belong to the type, so they go along only when its last element lands on the other's
// last. With 4 elements in the destination and 6 in the source, 6 onto 4 takes them along and 4
// onto 4 does not. A shift within one type never does, as its two element numbers differ.
bool last_onto_last(std::int32_t IELTO, std::int32_t IELFRM, std::int32_t ITPTO, std::int32_t ITPFRM) {
  return IELTO == tpcm.NELEM(ITPTO) && IELFRM == tpcm.NELEM(ITPFRM);
}

void prompt(SV text) { WRTLIN(text, static_cast<std::int32_t>(text.size()), tpcm.EDUNIT); }

// The E/T question.
enum class Form { None, Element, Type };

// RETURN or a letter other than E and T gives None, and the command then changes nothing. A number
// asks again, as does a character that is no letter; a typed 0 comes back as a blank and is caught
// that way.
Form element_or_type(SV question) {
  for (;;) {
    prompt(question);
    logical empty = 0;
    char c = ' ';
    std::int32_t number = 0;
    READ_TYPE(empty, c, number, kKeyboardUnit);
    if (empty) return Form::None;
    if (number != 0) continue;
    std::int32_t ierr = 0;
    UPCASE(c, ierr);
    if (c < 'A' || c > 'Z') continue;
    if (c == 'T') return Form::Type;
    if (c == 'E') return Form::Element;
    return Form::None;
  }
}

// The type question: the other type, or 0 when the command ends. A number
// above the last type ends the command when `larger_ends`, else asks again.
std::int32_t other_type(SV question, bool larger_ends, char CHSUP) {
  const std::int32_t ntyp = line_types();
  // With a single type there is nothing to choose, so type 1 is taken without a question.
  if (ntyp == 1) return 1;
  for (;;) {
    prompt(question);
    logical empty = 0;
    char c = ' ';
    std::int32_t number = 0;
    READ_TYPE(empty, c, number, kKeyboardUnit);
    if (empty) return 0;
    if (number != 0) {
      if (number <= ntyp) return number;
      if (larger_ends) return 0;
      continue;
    }
    // Designators from type 64 on have codes above 127, which a signed char would hold as negative
    // numbers, so the comparison is made unsigned. Case is not folded: C is 67 - 64 = type 3, but
    // c is 99 - 64 = type 35.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 'A' && code <= static_cast<unsigned char>(CHSUP) && code - 64 <= ntyp) return code - 64;
  }
}

// An element number typed at `question` (RETURN counts as 0).
std::int32_t element_answer(SV question) {
  prompt(question);
  std::int32_t KELEM = 0;
  std::int32_t page = 0;
  READI(KELEM, kKeyboardUnit, page);
  return KELEM;
}

// This and the code for all elements lie above 25, the most elements a type can have, so neither
// can be taken for an element number.
constexpr std::int32_t kAbortElement = 99;
constexpr std::int32_t kAllElements = 101;

// The destination's count decides how many slots are copied. From 6 elements to 4, the note
// appears and 1 to 4 are copied; from 4 to 6, source slots 5 and 6 are copied too, whatever they
// hold.
void copy_all(std::int32_t ITYP, std::int32_t KTYP) {
  const std::int32_t to = elements_of(ITYP);
  const std::int32_t from = elements_of(KTYP);
  const std::int32_t EDUNIT = tpcm.EDUNIT;
  if (to < from) {
    write_fmt(EDUNIT, "(/,A,I3,A,A,I3,A)", SV(" >>> More elements in source Type ("), from, SV(") than dest"),
              SV("ination Type ("), to, SV(")."));
    write_fmt(EDUNIT, "(A,I2,A)", SV("     Only the first "), to, SV(" Elements will be copied..."));
    std::int32_t ignored = 0;
    PRSRET(EDUNIT, kKeyboardUnit, ignored);
  }
  for (std::int32_t e = 1; e <= to; ++e) COPY(e, e, ITYP, KTYP);
}

// Runs over the slots up to MAXELM, not just the NELEM in use, so nothing stays behind the last
// element.
void clear_type(std::int32_t t) {
  for (std::int32_t e = 1; e <= element_slots(); ++e) CLRDAT(e, t);
}

}  // namespace

std::int32_t line_types() { return clamped(tpcm.NTYP, kLineTypeSlots); }
std::int32_t type_slots() { return clamped(tpcm.MAXTYP, kLineTypeSlots); }
std::int32_t element_slots() { return clamped(tpcm.MAXELM, kElementSlots); }
std::int32_t elements_of(std::int32_t t) {
  // The type is checked first because NELEM may not be indexed outside 1 to 150.
  return t >= 1 && t <= kLineTypeSlots ? clamped(tpcm.NELEM(t), kElementSlots) : 0;
}

char type_designator(std::int32_t n) { return static_cast<char>(64 + n); }

void CLRDAT(const std::int32_t& IELEM, const std::int32_t& ITYP) {
  TPCM& t = tpcm;
  const std::int32_t e = IELEM, ty = ITYP;
  t.SCOMP()(e, ty) = "";
  for (ElementArray* a : element_reals(t)) (*a)(e, ty) = 0.0f;
  for (std::int32_t k = 1; k <= 3; ++k) t.ALPHA(k, e, ty) = 0.0f;
  // The loop over the real members has just zeroed these two as well, so the defaults must be
  // stored after it.
  t.COFMST(e, ty) = t.COFMAS;
  t.COFDMT(e, ty) = t.COFDMP;
  if (e == t.NELEM(ty)) {
    t.ANCHGT(ty) = t.ANCHT0;
    t.ANCTYP(ty) = t.MOORTP;
  }
  if (has_buoy_and_clump(ty)) {
    t.CLUMP(ty) = 0.0f;
    t.SPRGBY(ty) = 0.0f;
  }
}

void COPY(const std::int32_t& IELTO, const std::int32_t& IELFRM, const std::int32_t& ITPTO,
          const std::int32_t& ITPFRM) {
  TPCM& t = tpcm;
  t.SCOMP()(IELTO, ITPTO) = t.SCOMP()(IELFRM, ITPFRM);
  for (ElementArray* a : element_reals(t)) (*a)(IELTO, ITPTO) = (*a)(IELFRM, ITPFRM);
  for (std::int32_t k = 1; k <= 3; ++k) t.ALPHA(k, IELTO, ITPTO) = t.ALPHA(k, IELFRM, ITPFRM);
  // If either type is above 12 the destination keeps its own buoy and clump.
  if (has_buoy_and_clump(ITPTO) && has_buoy_and_clump(ITPFRM)) {
    t.CLUMP(ITPTO) = t.CLUMP(ITPFRM);
    t.SPRGBY(ITPTO) = t.SPRGBY(ITPFRM);
  }
  if (last_onto_last(IELTO, IELFRM, ITPTO, ITPFRM)) {
    t.ANCHGT(ITPTO) = t.ANCHGT(ITPFRM);
    t.ANCTYP(ITPTO) = t.ANCTYP(ITPFRM);
  }
}

void SWAP(const std::int32_t& IELTO, const std::int32_t& IELFRM, const std::int32_t& ITPTO,
          const std::int32_t& ITPFRM) {
  // Follows COPY member by member under the same two conditions; a change to one belongs in the
  // other.
  TPCM& t = tpcm;
  SWAPC(t.SCOMP()(IELTO, ITPTO), t.SCOMP()(IELFRM, ITPFRM));
  for (ElementArray* a : element_reals(t)) SWAPX((*a)(IELTO, ITPTO), (*a)(IELFRM, ITPFRM));
  for (std::int32_t k = 1; k <= 3; ++k) SWAPX(t.ALPHA(k, IELTO, ITPTO), t.ALPHA(k, IELFRM, ITPFRM));
  if (has_buoy_and_clump(ITPTO) && has_buoy_and_clump(ITPFRM)) {
    SWAPX(t.CLUMP(ITPTO), t.CLUMP(ITPFRM));
    SWAPX(t.SPRGBY(ITPTO), t.SPRGBY(ITPFRM));
  }
  if (last_onto_last(IELTO, IELFRM, ITPTO, ITPFRM)) {
    SWAPX(t.ANCHGT(ITPTO), t.ANCHGT(ITPFRM));
    SWAPI(t.ANCTYP(ITPTO), t.ANCTYP(ITPFRM));
  }
}

void READ_TYPE(logical& CR, char& AVAL, std::int32_t& NUMVAL, std::int32_t KBD) {
  std::string line;
  if (platform::units().read_record(KBD, line) != platform::IoResult::Ok) platform::keyboard_ended();
  std::string field = line.substr(0, 3);
  // Padding makes field[0] valid even for an empty line.
  field.resize(3, ' ');
  NUMVAL = 0;
  if (field.find_first_not_of(' ') == std::string::npos) {
    CR = 1;
    return;
  }
  if (field[0] >= '0' && field[0] <= '9') {
    // For a typed 0 or 999, NUMVAL stays 0 and the blank here gives no letter either, so the
    // questions above ask again.
    AVAL = ' ';
    std::int32_t n = 0;
    if (!fmt::read_int_field(field, n)) {
      CR = 1;
      return;
    }
    CR = 0;
    if (n >= 1 && n <= 998) NUMVAL = n;
    return;
  }
  CR = 0;
  AVAL = field[0];
}

void ENTER_TYPE(char& ANSWER, std::int32_t IOSCRN, std::int32_t KBD) {
  constexpr SV text = "Enter new type: ";
  WRTLIN(text, static_cast<std::int32_t>(text.size()), IOSCRN);
  READC(ANSWER, KBD);
}

void copy_dialogue(std::int32_t ITYP, std::int32_t IELEM, char CHSUP) {
  // A number above the last type ends this command, whereas exchange_dialogue asks again.
  const std::int32_t KTYP = other_type("Copy data from which type?: ", true, CHSUP);
  if (KTYP == 0) return;
  // A source with one element or none leaves no choice, so its slot 1 is used without asking.
  if (elements_of(KTYP) < 2) return COPY(IELEM, 1, ITYP, KTYP);
  for (;;) {
    write_text(tpcm.EDUNIT, " Copy data from which element number?");
    const std::int32_t KELEM = element_answer("(99 to abort; 101 to copy all elements): ");
    if (KELEM == kAbortElement) return;
    if (KELEM == kAllElements) return copy_all(ITYP, KTYP);
    if (KELEM >= 1 && KELEM <= elements_of(KTYP)) return COPY(IELEM, KELEM, ITYP, KTYP);
  }
}

void delete_dialogue(std::int32_t ITYP, std::int32_t IELEM) {
  const Form form = element_or_type("Delete this \"E\"lement or all elements of this \"T\"ype?: ");
  const std::int32_t maxtyp = type_slots();
  const std::int32_t maxelm = element_slots();
  if (form == Form::Type) {
    // The last type slot has no type above it to move down: it is cleared.
    if (ITYP == maxtyp) return clear_type(ITYP);
    // Goes upward so that a type is read before the next one replaces it: deleting type 2 of 5
    // moves 3 to 2, 4 to 3 and 5 to 4.
    for (std::int32_t t = ITYP + 1; t <= maxtyp; ++t) {
      for (std::int32_t e = 1; e <= maxelm; ++e) {
        COPY(e, e, t - 1, t);
        if (t == maxtyp) CLRDAT(e, t);
      }
    }
  } else if (form == Form::Element && maxelm >= 1) {
    // Deleting element 2 of 25 moves 3 to 2 and so on up to 25 to 24, then clears 25. For element
    // 25 the loop does not run and only the clearing is left.
    for (std::int32_t e = IELEM + 1; e <= maxelm; ++e) COPY(e - 1, e, ITYP, ITYP);
    CLRDAT(maxelm, ITYP);
  }
}

void insert_dialogue(std::int32_t ITYP, std::int32_t IELEM) {
  const Form form = element_or_type("Insert a single \"E\"lement or an entire \"T\"ype?: ");
  const std::int32_t maxtyp = type_slots();
  const std::int32_t maxelm = element_slots();
  if (form == Form::Type) {
    if (ITYP == maxtyp) return clear_type(ITYP);
    // Goes downward, the reverse of the deletion, since going upward would spread type ITYP over
    // all the types above it. What the last type slot held is lost.
    for (std::int32_t t = maxtyp - 1; t >= ITYP; --t) {
      for (std::int32_t e = 1; e <= maxelm; ++e) {
        COPY(e, e, t + 1, t);
        if (t == ITYP) CLRDAT(e, t);
      }
    }
  } else if (form == Form::Element) {
    // Inserting at 3 with 25 slots moves 24 to 25 first and 3 to 4 last, then clears 3; the old
    // element 25 is lost.
    for (std::int32_t e = maxelm - 1; e >= IELEM; --e) COPY(e + 1, e, ITYP, ITYP);
    CLRDAT(IELEM, ITYP);
  }
}

void exchange_dialogue(std::int32_t ITYP, std::int32_t IELEM, char CHSUP) {
  const Form form = element_or_type("Exchange a single \"E\"lement or an entire \"T\"ype?: ");
  if (form == Form::None) return;
  const std::int32_t KTYP = other_type("Exchange data with which type?: ", false, CHSUP);
  if (KTYP == 0) return;
  if (form == Form::Type) {
    // The element counts stay with their slots, so anchor data change places only when both types
    // have the same count.
    for (std::int32_t e = 1; e <= element_slots(); ++e) SWAP(e, e, ITYP, KTYP);
    return;
  }
  if (elements_of(KTYP) < 2) return SWAP(IELEM, 1, ITYP, KTYP);
  for (;;) {
    const std::int32_t KELEM = element_answer("Exchange with which element number? (99 to abort): ");
    if (KELEM == kAbortElement) return;
    if (KELEM >= 1 && KELEM <= elements_of(KTYP)) return SWAP(IELEM, KELEM, ITYP, KTYP);
  }
}

}  // namespace harlox
