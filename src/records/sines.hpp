// The record SINES: sines and cosines of one to ten times the attack angle of
// the last harmonic fill, with the wind and current load constants and the
// depth-over-draft ratio that the coefficient models read beside them.
#pragma once

#include <cstddef>
#include <type_traits>

#include "records/record_words.hpp"
#include "util/farray.hpp"

namespace harlox {

struct SINES {
  float S1;      // sin(theta), theta the attack angle of the last harmonic fill (rad)
  float S2;      // sin(2 theta)
  float S3;      // sin(3 theta)
  float S4;      // sin(4 theta)
  float S5;      // sin(5 theta)
  float S6;      // sin(6 theta)
  float S7;      // sin(7 theta)
  float S8;      // sin(8 theta)
  float S9;      // sin(9 theta)
  float S10;     // sin(10 theta)
  float C1;      // cos(theta)
  float C2;      // cos(2 theta)
  float C3;      // cos(3 theta)
  float C4;      // cos(4 theta)
  float C5;      // cos(5 theta)
  float C6;      // cos(6 theta)
  float C7;      // cos(7 theta)
  float C8;      // cos(8 theta)
  float C9;      // cos(9 theta)
  float C10;     // cos(10 theta)
  float WNDCOF;  // wind load constant: force per unit area per unit coefficient (kips/ft2 or t/m2)
  float CURCOF;  // current load constant: force per unit area per unit coefficient (kips/ft2 or t/m2)
  float WAVCOF;  // reserved; nothing reads or writes it
  float HOVERD;  // water depth over vessel draft (-)
  float SWLCOF;  // reserved; nothing reads or writes it
  float WAVCFT;  // reserved; nothing reads or writes it
  float SWLCFT;  // reserved; nothing reads or writes it

  // SN(n) is Sn, n = 1..10.
  HARLOX_OVER(SN, S1, FArray<float, 10>)
  // CN(n + 1) is Cn, n = 1..10; CN(1) is S10.
  HARLOX_OVER(CN, S10, FArray<float, 11>)
};
static_assert(std::is_standard_layout_v<SINES> && sizeof(SINES) == 27 * 4);
static_assert(offsetof(SINES, C1) == 10 * 4 && offsetof(SINES, WNDCOF) == 20 * 4 &&
              offsetof(SINES, HOVERD) == 23 * 4);

extern SINES sines;

// Every member back to 0.
void reset_sines();

}  // namespace harlox
