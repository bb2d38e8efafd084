// Unit captions and the names of the motion modes and spectrum types.
//
// Each function turns a small index into a fixed-length, blank-padded text and
// gives a fixed fallback for an index outside its table. A caption that has an
// English and a metric form is asked for with the English index plus the
// unit-system switch NUNTS (0 English, 1 metric): the metric form always sits
// at the next index.
//
// Three families, not to be mixed up: UNITS (short lower-case captions for
// report columns), UNITP (long captions with a leading blank, written straight
// after a value), CAPUN (upper-case captions of the motion and hull-form
// reports; its slope/height order is the reverse of UNITS).
#pragma once

#include <cstdint>

#include "util/ftext.hpp"

namespace harlox {

FText<16> UNITS(std::int32_t NUNTS);   // 0-22, else 16 blanks
FText<16> UNITP(std::int32_t NUNTS);   // 0-20, else " Index error"
FText<8> CAPUN(std::int32_t IUNTS);    // 0-11, else "ERROR !"
FText<8> DOF(std::int32_t IDOF);       // 1 surge .. 6 yaw, else "ERROR !"
FText<30> WAVPRT(std::int32_t WAVTYP); // wave/swell spectrum code 0-10, else " Index error"
FText<30> WNDPRT(std::int32_t WNDTYP); // wind spectrum code 1-6, else " Index error"
FText<30> CURPRT(std::int32_t CURTYP); // current spectrum code + 1, 1-4, else " Index error"

}  // namespace harlox
