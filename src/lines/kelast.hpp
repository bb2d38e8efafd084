// The two springs in series of the wave-frequency line model, and the
// longitudinal elastic waves along the line's elements.
//
// Along its chord a line is a catenary spring (its sag) in series with an
// elastic spring (its material). KELAST gives the elastic stiffness of a line
// type at its static tension and the axial wave number of each element at a
// frequency; KCATN the static stiffness seen by the relative end motion and
// the catenary stiffness that, in series with the elastic one, gives it;
// LNGWAV the axial force amplitudes at the ends (and nodes) when the elastic
// part of the extension is imposed at the driven end and the other end is
// held. Amplitudes are single-precision complex values at one frequency
// (rad/s); stiffnesses are force per length.
#pragma once

#include <complex>
#include <cstdint>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

// The modulus sqrt(re^2 + im^2), in single precision as the wave-frequency
// line routines take it.
float modulus(const std::complex<float>& z);

// The elastic stiffness of an inextensible line.
inline constexpr float kInextensible = 1.0e28f;

// KELAST's warnings, kept for the whole run: a type warns once about a
// negative compliance and once about a negative estimated dry weight.
struct KelastWarnings {
  std::int32_t FIRSTM;                      // 1 once the first call of the run has cleared the flags
  FArray<std::int32_t, kMaxTables> EAWARN;  // per type: 1 once the negative-slope warning was given
  FArray<std::int32_t, kMaxTables> WTWARN;  // per type: 1 once the negative-weight warning was given
};
extern KelastWarnings kelast_warnings;
void reset_kelast_warnings();

// KELAS of type ITYP at the tension TPTEN0 (1e28 when every element is
// inextensible) and WAVEK(1..NELEM), the axial wave number of each element at
// WFREQ. A negative compliance makes its element inextensible, a negative
// estimated dry weight its element weightless, each after a once-per-type
// warning on EDUNIT and the abort-or-continue question.
void KELAST(float& KELAS, const std::int32_t& ITYP, float* WAVEK, const float& WFREQ, const float& TPTEN0);

// KSTAT, the modulus of the tension change per unit relative end motion
// (DTFDAF when the ends move together), and KCAT, the catenary spring in
// series with KELAS that gives it (1e5 KELAS when KSTAT reaches KELAS; 0 for
// KSTAT 0).
void KCATN(float& KCAT, const float& KELAS, float& KSTAT, const std::complex<float>& CAFLD,
           const std::complex<float>& CABOT, const float& DTFDAF, const float& DTBDAB);

// The force amplitudes CTOPF at the driven end and CBOTF at the held end when
// CYELAS is imposed at the driven end through the elastic elements (wave
// numbers WAVEK of LINCOM at WFREQ, compliances at TSTAT); with no element
// carrying waves, the catenary spring KCTAN of CATCOM with its mass CATMASQ,
// damping CQCNST (scaled by XCAT) and second-order coefficient SIGCAT acting
// on CYCAT. IREVRS 1: element NELEM's outer end is held and element 1's outer
// end (node 1) driven; otherwise the reverse. With GETNODE nonzero,
// CTOPFI(1..NELEM+1) gets the force at every node. A longitudinal resonance
// of the held line (no end displacement for a unit force) is taken at a
// displacement of 1e-20. NBUG and IOSCRN are not used.
void LNGWAV(const float& WFREQ, const std::complex<float>& CYCAT, const std::complex<float>& CYELAS,
            const float& CATMASQ, const float& CQCNST, const float& XCAT, const float& SIGCAT, const float& TSTAT,
            std::complex<float>& CTOPF, std::complex<float>& CBOTF, const std::int32_t& NBUG,
            const std::int32_t& IOSCRN, const std::int32_t& IREVRS, const float* SLEN, const float* ALPHA,
            const std::int32_t& NELEM, std::complex<float>* CTOPFI, const std::int32_t& GETNODE);

}  // namespace harlox
