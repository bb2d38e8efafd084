// The entries of the coefficient file "LOWDAT" (the user's wind and current
// coefficient tables, record LOWCOF) that the planned stages read, and the
// refusal of a case whose read entries hold no number (NaN or an infinity),
// or a number beyond its range (an attack angle beyond kLargestAngle, a
// coefficient beyond kLargestTableCoefficient, either way): such an entry
// made the equilibrium search fail, or the low-frequency stage find an
// infinite period, or went unnoticed into the loads.
//
// Who reads what: the wind and current models of code 1 ("User-Specified
// LOWDAT") of each vessel read the tables of its own half of the record,
// whichever block the run holds it in: the barge's LOWDAT words 1-340, the
// tug's 341-680, a tug moored alone (the barge treated as an anchor) its own
// too. A vessel that rides reads a table where a planned stage evaluates its
// model: the wind's while the wind blows, the current's while the current
// runs or the ship hull's wave drag takes the current coefficients; the
// time-domain export tabulates both for the first block's vessel whatever is
// switched on. A table is read to its count (clamped to its 21 entries): the
// attack angles when it has two entries or more (a table of one entry gives
// its coefficients at every angle), and the coefficient column of each
// component (Cx, Cy, Cz) of model code 1; a column of another code is not
// read.
//
// Everything here works on the run's records as the run places them:
// after prepare_case has loaded the case and put the vessels in their
// places (or, for a case the preparation would refuse, after its steps up to
// the placing of the vessels).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/plan.hpp"

namespace harlox {

// The two tables of a vessel's half of "LOWDAT" that the stages read.
enum class CoefficientTable : std::int32_t {
  Wind,     // counts NUWNPT, angles UWNANG, columns UWNCX, UWNCY, UWNCZ
  Current,  // counts NUCRPT, angles UCRANG, columns UCRCX, UCRCY, UCRCZ
};

// One table the planned stages read, and how much of it.
struct TableReading {
  CoefficientTable table;          // the wind's or the current's
  std::int32_t owner;              // whose table it is, and whose models read it: kRoleBarge (words 1-340) or kRoleTug (341-680)
  std::int32_t entries;            // the first entries read: the table's count, clamped to 0-21
  bool angles;                     // its attack angles are read (two entries or more)
  std::array<bool, 3> components;  // its Cx, Cy and Cz columns read (component of model code 1 of its owner)
};

// The tables the planned stages read, by vessel as the run places them (the
// first block's first), wind before current; a table no stage reads is not
// listed.
std::vector<TableReading> lowdat_tables_read(const StepPlan& plan);

// The real words of "LOWDAT" (from 1, in the file's order) that the planned
// stages read: the attack angles and coefficients of the entries read, in
// ascending order. The counts, integers that are clamped where they are
// used, are not listed.
std::vector<std::int32_t> lowdat_words_read(const StepPlan& plan);

// The first entry read that holds no number or a number beyond its range,
// as the line of the refusal (" ++> The barge's current coefficient table in
// "LOWDAT" (page 5, item 15) holds no number at entry 3: its Cx (head-on
// force) at 30 degrees is NaN.", " ++> The tug's wind coefficient table in
// "LOWDAT" (page 14, item 5) is out of range at entry 1: its Cy (beam-on
// force) at 0 degrees, 3E+38, is not a number from -100 to 100."); none when
// every entry read is within its range.
std::optional<std::string> lowdat_entry_outside_range(const StepPlan& plan);

}  // namespace harlox
