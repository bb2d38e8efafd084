// Driving forces of the semisubmersible hull model: the member sums per wave
// frequency, the optional square-law drag with its Newton iteration of the
// six responses, the normalised forces in the response store, and the
// resonance passes that size the linearised damping of roll, pitch and heave.
#pragma once

#include <complex>
#include <cstdint>

#include "util/logical.hpp"

namespace harlox {

// The asymmetry warning of SEMFRC's pitch pass is given at most once per run.
struct SemfrcFlags {
  logical FRSTIM = 1;  // the symmetry check has not run yet
};
extern SemfrcFlags semfrc_flags;
void reset_semfrc_flags();

// NPASS2 0 (in/out): the roll, pitch and heave resonance passes (0, 1, 2),
// returning 2; above 2: the sweep over the periods of heading IRAO into the
// response store. An encounter frequency of 0 is taken as 1e-10.
void SEMFRC(std::int32_t& NPASS2);

// CRFRC(i) = FCOFS(i) x CFORCE(i); with the case's SQLFRC 1 also the six
// responses CRAO of those forces (uncoupled oscillators at WENC).
void GETRAO(const std::complex<float>* CFORCE, const float* FCOFS, std::complex<float>* CRFRC,
            std::complex<float>* CRAO, const float& WH, const float& WP, const float& WR, const float& WENC,
            const float& WH2, const float& WP2, const float& WR2, const float& WENC2, const float& GAMHV,
            const float& GAMPT, const float& GAMRL, const float& W2SCAL, const float& WAVK, const float& GPSG,
            const float& GPSW, const float& YAWFAC, const float& HFCTLP, const float& RFCTLP, const float& PFCTLP);

// Copies N complex values COLD into CNEW.
void CEQUAL(std::complex<float>* CNEW, const std::complex<float>* COLD, const std::int32_t& N);
// N complex values to 0.
void CCLEAR(std::complex<float>* CNEW, const std::int32_t& N);
// CDIF(k) = CP(k) - CM(k), k = 1..6.
void CDIFF(std::complex<float>* CDIF, const std::complex<float>* CP, const std::complex<float>* CM);

// The square-law iteration's convergence test of one step, and its prompt
// after every 100 failed checks (counts kept in SqlCounts).
struct SqlCounts {
  std::int32_t NCOUNT = 0;  // failed checks since the last prompt
  std::int32_t NTOTL = 0;   // iterations reported so far
};
enum class SqlCheck { kConverged, kIterate, kStopSweep };
// CRAO the new responses, CG0 the Newton step; THETA the heading (radians)
// and IW the period, for the message. The answer 99 leaves NWP at the
// periods already stored, never below 2, and ends the sweep.
SqlCheck semfrc_convergence(const std::complex<float>* CRAO, const std::complex<float>* CG0, float WAVK,
                            float THETA, std::int32_t IW, SqlCounts& counts);

}  // namespace harlox
