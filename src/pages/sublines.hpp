// The subline editing commands of the subline page: copy, delete, insert and
// exchange of one element (subline) or of a whole line type between slots of
// the line tables; the slot operations they are built from; the reader of a
// line-type answer; and the counts of the case record that size the line
// tables, clamped to the arrays.
//
// The commands move data between slots only: they never change NTYP, NELEM,
// the file bits of STRESS_STRAIN_FILE or the line lists. Line type n is
// designated by the character of code 64 + n (A for type 1, a for 33).
#pragma once

#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// Type slots of the line tables, and element slots of a type.
inline constexpr std::int32_t kLineTypeSlots = 150;
inline constexpr std::int32_t kElementSlots = 25;
// Line types that have a spring buoy and a clump weight slot.
inline constexpr std::int32_t kBuoyClumpTypes = 12;

// Counts of the case record as the line pages use them: NTYP and MAXTYP
// within 0-150, MAXELM within 0-25, NELEM(t) within 0-25 (0 for a type
// outside 1-150). The stored words are left as they are.
std::int32_t line_types();
std::int32_t type_slots();
std::int32_t element_slots();
std::int32_t elements_of(std::int32_t t);

// The designator of line type n.
char type_designator(std::int32_t n);

// Clears element IELEM of type ITYP: blank composition, zero values, the
// default Cm and Cd; the type's anchor depth and bottom flag take their
// defaults when the element is the type's last; the spring buoy and clump of
// the type (types 1-12) become 0.
void CLRDAT(const std::int32_t& IELEM, const std::int32_t& ITYP);

// Copies element IELFRM of type ITPFRM onto element IELTO of type ITPTO, with
// the spring buoy and clump (both types within 1-12) and, last element onto
// last element, the anchor depth and bottom flag.
void COPY(const std::int32_t& IELTO, const std::int32_t& IELFRM, const std::int32_t& ITPTO,
          const std::int32_t& ITPFRM);

// Exchanges the same data as COPY moves.
void SWAP(const std::int32_t& IELTO, const std::int32_t& IELFRM, const std::int32_t& ITPTO,
          const std::int32_t& ITPFRM);

// Reads one line-type answer from KBD (its first three characters): an empty
// answer sets CR (AVAL kept); one starting with a digit is a number, NUMVAL
// 1-998 (0 for 0 and 999, CR when unreadable), AVAL blank; any other answer
// gives its first character in AVAL and NUMVAL 0.
void READ_TYPE(logical& CR, char& AVAL, std::int32_t& NUMVAL, std::int32_t KBD);

// Prompts "Enter new type: " and reads one character.
void ENTER_TYPE(char& ANSWER, std::int32_t IOSCRN, std::int32_t KBD);

// The dialogues of the page's commands "C", "D", "I" and "X" on the current
// type ITYP and element IELEM; CHSUP is the designator of the last type slot.
void copy_dialogue(std::int32_t ITYP, std::int32_t IELEM, char CHSUP);
void delete_dialogue(std::int32_t ITYP, std::int32_t IELEM);
void insert_dialogue(std::int32_t ITYP, std::int32_t IELEM);
void exchange_dialogue(std::int32_t ITYP, std::int32_t IELEM, char CHSUP);

}  // namespace harlox
