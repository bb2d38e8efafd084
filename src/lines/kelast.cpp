#include "lines/kelast.hpp"

#include <cmath>
#include <string_view>

#include "lines/catenary.hpp"
#include "lines/shared.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/catcom.hpp"
#include "records/codes.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

KelastWarnings kelast_warnings{};

void reset_kelast_warnings() { kelast_warnings = KelastWarnings{}; }

float modulus(const std::complex<float>& z) { return std::sqrt(ABS2(z)); }

namespace {

// pi/4 x 0.001: the displaced water weight per length of a cylinder of
// diameter D is this times D^2 times the density, with D in length units.
constexpr float kSectionFactor = 0.00078539824f;
// Squared diameter units into squared length units.
constexpr float kSquareInchToFoot = 1.0f / 144.0f;
constexpr float kSquareMillimetreToMetre = 0.000001f;

// The once-per-type warning about element `element` of type `type`: a
// negative `what`, to be replaced by `by` (the element then counts as `kind`).
void element_warning(std::string_view what, std::string_view value, std::string_view by, std::string_view kind,
                     std::int32_t type, std::int32_t element) {
  write_fmt(tpcm.EDUNIT,
            "(/' ++> Warning: A negative ',A,' was ','encountered'/"
            "'              in line (type,element) = (',I2,',',I2,').'/"
            "'              The ',A,' value will be replaced by ',A/"
            "'              (',A,' line) if you choose to continue'/)",
            what, type, element, value, by, kind);
  abort_if_asked(tpcm.EDUNIT, platform::kKeyboardUnit);
}

// Weight per length of element i of type t in air: its dry weight, or, when
// none is given, the wet weight plus the added-mass share of the displaced
// water (negative when the element floats).
float air_weight(std::int32_t i, std::int32_t t) {
  const float dry = tpcm.DRYWT(i, t);
  if (dry > 0.0f) return dry;
  const float unit = tpcm.NUNTS == kUnitsMetric ? kSquareMillimetreToMetre : kSquareInchToFoot;
  const float d = tpcm.DIAM(i, t);
  return tpcm.WETWT(i, t) + kSectionFactor * d * d * tpcm.DWATR * tpcm.COFMST(i, t) * unit;
}

// The walk from the held end toward the driven end through the elements
// (steps over pairs of neighbours), carrying the unit solution of the axial
// waves from one elastic element into the next: A and B are the coefficients
// at the start of the current upper elastic element IHI, ILO the last elastic
// element met, NBOT the first.
struct WaveWalk {
  const float* k;       // wave numbers, by element from 1 (k[e - 1])
  const float* SLEN;    // element lengths
  const float* ALPHA;   // compliance coefficients
  float TSTAT;          // tension of the compliances
  std::int32_t N;       // elements
  std::int32_t IREVRS;  // 1: held at element N's outer end

  float A = 0.0f;
  float B = 1.0f;
  std::int32_t NBOT = 0;
  std::int32_t NTOP = 0;
  std::int32_t ILO = 0;
  std::int32_t IHI = 0;
  bool found = false;

  float wave(std::int32_t e) const { return k[e - 1]; }
  float mu(std::int32_t e) const { return EAINV(ALPHA, TSTAT, e); }
  float len(std::int32_t e) const { return SLEN[e - 1]; }
  // Element at place j (1..N) counted from the held end.
  std::int32_t element_at(std::int32_t j) const { return IREVRS == 1 ? N - j + 1 : j; }
  // The node between the elements at places j and j + 1.
  std::int32_t node_after(std::int32_t j) const { return IREVRS == 1 ? N - j + 1 : j + 1; }

  void start() {
    A = 0.0f;
    B = 1.0f;
    NBOT = NTOP = element_at(N);
    ILO = IHI = 0;
    found = false;
  }

  // Axial force per unit B1FAC at the far end of element e whose start
  // coefficients are A, B.
  float end_force(std::int32_t e) const {
    const float a = wave(e) * len(e);
    return wave(e) / mu(e) * (B * std::cos(a) - A * std::sin(a));
  }

  // Step j; false when it ends early (no elastic element met yet).
  bool step(std::int32_t j) {
    const std::int32_t e1 = element_at(j);
    if (wave(e1) != 0.0f) {
      ILO = e1;
      if (!found) {
        found = true;
        NBOT = e1;
        IHI = e1;
      }
    } else if (!found) {
      return false;
    }
    return true;
  }

  // The rest of step j after the caller has read the state at the node.
  void carry(std::int32_t j) {
    const std::int32_t e2 = element_at(j + 1);
    if (wave(e2) != 0.0f) {
      IHI = e2;
      const float a = wave(ILO) * len(ILO);
      const float ca = std::cos(a);
      const float sa = std::sin(a);
      const float A2 = A * ca + B * sa;
      const float B2 = (B * ca - A * sa) * (wave(ILO) * mu(e2)) / (wave(e2) * mu(ILO));
      A = A2;
      B = B2;
    }
    NTOP = IHI;
  }
};

}  // namespace

void KELAST(float& KELAS, const std::int32_t& ITYP, float* WAVEK, const float& WFREQ, const float& TPTEN0) {
  KelastWarnings& w = kelast_warnings;
  if (w.FIRSTM == 0) {
    w.FIRSTM = 1;
    w.EAWARN.fill(0);
    w.WTWARN.fill(0);
  }
  const float G = wavcom.G;
  if (!(G > 0.0f)) platform::internal_error("KELAST: gravity is not set before the line dynamics");
  KELAS = 0.0f;
  bool EAFLG = false;
  bool WTFLG = false;
  const float* alpha = tpcm.ALPHA.at(1, 1, ITYP);
  for (std::int32_t i = 1; i <= tpcm.NELEM(ITYP); ++i) {
    float TMPEAI = EAINV(alpha, TPTEN0, i);
    tpcm.COFMAS = tpcm.COFMST(i, ITYP);
    if (TMPEAI < 0.0f) {
      if (w.EAWARN(ITYP) == 0) {
        EAFLG = true;
        element_warning("stress-strain curve slope", "slope", "infinity", "inextensible", ITYP, i);
      }
      TMPEAI = 0.0f;
    }
    KELAS = KELAS + tpcm.SLEN(i, ITYP) * TMPEAI;
    float TMPWT = air_weight(i, ITYP);
    if (TMPWT < 0.0f) {
      TMPWT = 0.0f;
      if (TMPEAI != 0.0f && w.WTWARN(ITYP) == 0) {
        WTFLG = true;
        element_warning("dry segment weight", "weight", "zero", "weightless", ITYP, i);
      }
    }
    WAVEK[i - 1] = WFREQ * std::sqrt(TMPEAI * TMPWT / G);
  }
  if (EAFLG) w.EAWARN(ITYP) = 1;
  if (WTFLG) w.WTWARN(ITYP) = 1;
  KELAS = KELAS > 0.0f ? 1.0f / KELAS : kInextensible;
}

void KCATN(float& KCAT, const float& KELAS, float& KSTAT, const std::complex<float>& CAFLD,
           const std::complex<float>& CABOT, const float& DTFDAF, const float& DTBDAB) {
  const float RELAMP = modulus(CAFLD - CABOT);
  KSTAT = RELAMP > 0.0f ? modulus(DTFDAF * CAFLD + DTBDAB * CABOT) / RELAMP : DTFDAF;
  if (KSTAT == 0.0f) {
    KCAT = 0.0f;  // the limit of the series formula
    return;
  }
  const float c = 1.0f / KSTAT - 1.0f / KELAS;
  KCAT = c > 0.0f ? 1.0f / c : 100000.0f * KELAS;
}

void LNGWAV(const float& WFREQ, const std::complex<float>& CYCAT, const std::complex<float>& CYELAS,
            const float& CATMASQ, const float& CQCNST, const float& XCAT, const float& SIGCAT, const float& TSTAT,
            std::complex<float>& CTOPF, std::complex<float>& CBOTF, const std::int32_t& /*NBUG*/,
            const std::int32_t& /*IOSCRN*/, const std::int32_t& IREVRS, const float* SLEN, const float* ALPHA,
            const std::int32_t& NELEM, std::complex<float>* CTOPFI, const std::int32_t& GETNODE) {
  const std::int32_t N = NELEM;
  WaveWalk w{lincom.WAVEK.data(), SLEN, ALPHA, TSTAT, N, IREVRS};
  w.start();
  for (std::int32_t j = 1; j <= N - 1; ++j) {
    if (w.step(j)) w.carry(j);
  }
  const std::int32_t driven = IREVRS == 1 ? 1 : N + 1;
  const std::int32_t held = IREVRS == 1 ? N + 1 : 1;

  if (w.wave(w.NBOT) == 0.0f) {
    // No element carries waves: the catenary spring alone.
    const std::complex<float> Z((catcom.KCTAN + SIGCAT * modulus(CYCAT)) - WFREQ * WFREQ * CATMASQ,
                                CQCNST * WFREQ * XCAT);
    CBOTF = CYCAT * Z;
    CTOPF = CBOTF;
    if (GETNODE != 0) {
      for (std::int32_t n = 1; n <= N + 1; ++n) CTOPFI[n - 1] = CBOTF;
    }
    return;
  }

  const std::int32_t e = w.NTOP;
  const float a = w.wave(e) * w.len(e);
  float D = w.A * std::cos(a) + w.B * std::sin(a);
  if (D == 0.0f) D = 1.0e-20f;  // longitudinal resonance of the held line
  const std::complex<float> B1FAC = CYELAS / D;
  CBOTF = w.wave(w.NBOT) / w.mu(w.NBOT) * B1FAC;
  CTOPF = w.end_force(e) * B1FAC;
  if (GETNODE == 0) return;

  CTOPFI[driven - 1] = CTOPF;
  CTOPFI[held - 1] = CBOTF;
  // The interior nodes: the force at the far end of the last elastic element
  // on the held side; the held-end force before the first elastic element.
  w.start();
  for (std::int32_t j = 1; j <= N - 1; ++j) {
    const std::int32_t node = w.node_after(j);
    if (!w.step(j)) {
      CTOPFI[node - 1] = CBOTF;
      continue;
    }
    CTOPFI[node - 1] = w.end_force(w.ILO) * B1FAC;
    w.carry(j);
  }
}

}  // namespace harlox
