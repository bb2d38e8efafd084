#include "motions/accout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "motions/headers.hpp"
#include "motions/motion_files.hpp"
#include "platform/units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/moments.hpp"
#include "spectra/stat1.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/matrix.hpp"
#include "util/output.hpp"
#include "util/vectors.hpp"

namespace harlox {

namespace {

using cfloat = std::complex<float>;

constexpr float kTwoPi = 6.2831855f;
constexpr float kZeroGuard = 1.0e-10f;  // stands for an encounter frequency of 0
constexpr std::string_view kFileUnknown = "Unknown";
constexpr std::string_view kLabel = "ACCOUT";
constexpr std::int32_t kPointAccelerations = 2;
constexpr std::int32_t kPointVelocities = 3;

enum class Family { None, Yoke, Hinge, TowPair, Other };

Family family_of(std::int32_t role, std::int32_t simtyp) {
  if (role <= kRoleNone) return Family::None;
  if (role == kRoleTanker) return Family::Yoke;
  if (role == kRoleSpreadMoored || role == kRoleSinglePoint || role == kRoleTlp || role == kRoleSpar ||
      (role == kRoleTug && simtyp == kCreatorCalmBuoy))
    return Family::Hinge;
  if (role == kRoleTug || role == kRoleBarge) return Family::TowPair;
  return Family::Other;
}

// What one pair's tables print, kept so that a back answer can show them again.
struct PairTable {
  std::array<float, kNarray> TENC;                     // period of each row, s
  std::array<std::array<float, 6>, kNarray> amp[2];    // per row and point: X, Y, Z amplitudes
  std::array<std::array<std::int32_t, 6>, kNarray> iph[2];  // per row and point: X, Y, Z phases, degrees
  std::array<std::array<float, 3>, kNarray> hinge_amp[2];       // hinge amplitudes, degrees
  std::array<std::array<std::int32_t, 3>, kNarray> hinge_iph[2];  // hinge phases, degrees
};

// Per-pair work of the moving vessel and the second point's records.
struct PairWork {
  std::array<float, kNarray> WENCTR;
  std::array<cfloat, kNarray> CENC[2][3];
  std::array<cfloat, kNarray> CHINGE_ENC[2][3];
  std::array<LineEndMotionRecord, kNarray> second;
};

std::int32_t truncated_phase(const cfloat& c) { return static_cast<std::int32_t>(PHASE(c)); }

void print_rows(std::int32_t ncol, std::int32_t nwp, const PairTable& tb, bool hinge) {
  const std::int32_t u = tpcm.IUNIT;
  for (std::int32_t iw = 0; iw < nwp; ++iw) {
    const auto a = [&](int j, int c) { return hinge ? tb.hinge_amp[j][iw][c] : tb.amp[j][iw][c]; };
    const auto p = [&](int j, int c) { return hinge ? tb.hinge_iph[j][iw][c] : tb.iph[j][iw][c]; };
    if (ncol == 2) {
      write_fmt(u, "(1X,F6.2,6(F7.3,'/',I4))", tb.TENC[iw], a(0, 0), p(0, 0), a(0, 1), p(0, 1), a(0, 2), p(0, 2),
                a(1, 0), p(1, 0), a(1, 1), p(1, 1), a(1, 2), p(1, 2));
    } else {
      write_fmt(u, "(1X,F6.2,6(F7.3,'/',I4))", tb.TENC[iw], a(0, 0), p(0, 0), a(0, 1), p(0, 1), a(0, 2), p(0, 2));
    }
  }
}

float encounter_period(float wenc) { return kTwoPi / (wenc == 0.0f ? kZeroGuard : wenc); }

void store_squares(std::int32_t lbasex, std::int32_t point_offset, std::int32_t iw, const cfloat (&c)[3]) {
  HIMEM& h = himem;
  const std::int32_t IN = point_offset * 3 * h.NARRAY + (iw - 1);
  for (std::int32_t k = 0; k < 3; ++k) h.RLDUM(lbasex + k * h.NARRAY + IN) = std::norm(c[k]);
}

// The axes of a line at its end, from its vertical and lateral angles: along
// the line (tu), across it level (yp) and their normal (xp).
struct LineFrame {
  float tu[3] = {0, 0, 0};
  float yp[3] = {0, 0, 0};
  float xp[3] = {0, 0, 0};
};

LineFrame line_frame(float ANGVRT, float ANGLAT) {
  const float ZUNIT[3] = {0.0f, 0.0f, 1.0f};
  LineFrame f;
  RCTNGL(ANGVRT, ANGLAT, f.tu);
  XPROD(ZUNIT, f.tu, f.yp);
  const float len = VMOD(f.yp);
  if (!(len > 0.0f)) {
    f.yp[0] = 0.0f;
    f.yp[1] = 1.0f;
    f.yp[2] = 0.0f;
  } else {
    for (float& e : f.yp) e /= len;
  }
  XPROD(f.yp, f.tu, f.xp);
  return f;
}

// What one call works with: the case, the vessel and its heading, the work
// areas, and the line angles of the pair in hand.
struct AccoutWork {
  TPCM& t;
  HIMEM& h;
  const WAVCOM& wv;
  const VesselBlock& v;
  std::int32_t role;  // ISPM
  Family fam;
  std::int32_t nwp;   // wave periods in use
  bool moving;        // the vessel makes way: encounter frequencies
  bool tilted;        // heeled or trimmed: line-end motions turned into the vessel's axes
  bool printed;       // the pair tables are printed (else only what the statistics take is tabulated)
  float beta;         // wave heading, radians
  float SINTMP, COSTMP;
  float VCOMP;        // speed component along the wave heading
  PairTable& tb;
  PairWork& work;
  float ANGLAT[2] = {0, 0};  // lateral line angle at each point of the pair
  float ANGVRT[2] = {0, 0};  // vertical line angle at each point of the pair
  LineFrame frame[2];        // the line's axes at each point of the pair, from its angles
};

// The motion flags of this heading to the pass's own file, after reading the
// line count from the line-angle file and, for the barge, passing over the
// partner's flags (and a buoy's line-end records).
void exchange_pass_flags(AccoutWork& w) {
  const HIMEM& h = w.h;
  const WAVCOM& wv = w.wv;
  MotionFlagRecord flags{wv.NRAO, wv.IRAO == wv.ISWELL ? 1 : 0, wv.IRAO == wv.ISWEL2 ? 1 : 0, 0, w.beta};
  if (wv.LEXP == 0) {
    flags.first_sea = wv.IRAO == h.IRAN(1) ? 1 : 0;
  } else {
    for (std::int32_t IA = 1; IA <= w.t.NA + 1 && IA <= kHeadingRoom; ++IA)
      if (wv.IRAO == h.INTGFL(IA, 1)) flags.first_sea = 1;
  }
  std::int32_t NLIN = 0;
  if (role_on_lines(w.role)) read_motion_record(kLineAngleUnit, NLIN, kFileUnknown, kLabel);
  if (w.role != kRoleNone) write_motion_record(kOwnMotionUnit, flags, kFileUnknown, kLabel);
  if (w.role == kRoleBarge) {
    MotionFlagRecord partner{};
    read_motion_record(h.IUNX, partner, kFileUnknown, kLabel);
    if (w.t.SIMTYP() == kCreatorCalmBuoy) {
      LineEndMotionRecord skip{};
      for (std::int32_t n = 0; n < (NLIN - 1) * w.nwp; ++n) read_motion_record(h.IUNX, skip, kFileUnknown, kLabel);
    }
  }
}

// The six body motions of one wave period.
struct BodyMotions {
  cfloat S1, S2, S3;  // surge, sway, heave
  cfloat R4, R5, R6;  // roll, pitch, yaw
};

// The motion of the point (x, y, z) of the vessel: displacement, or
// acceleration or velocity as LFRFLG asks, or with the gap option the motion
// relative to the wave.
void point_motion(const AccoutWork& w, const BodyMotions& m, float x, float y, float z, float wenc, float k,
                  cfloat (&C)[3]) {
  const HIMEM& h = w.h;
  const WAVCOM& wv = w.wv;
  const cfloat CQI(0.0f, 1.0f);
  cfloat X = m.S1 + (z - h.VTCRP) * m.R5 - y * m.R6;
  cfloat Y = m.S2 + x * m.R6 - (z - h.VTCRR) * m.R4;
  cfloat Z = m.S3 + y * m.R4 - x * m.R5;
  if (h.LFRFLG == kPointAccelerations) {
    const float we2 = wenc * wenc;
    X = we2 * X + wv.G * m.R5;
    Y = we2 * Y - wv.G * m.R4;
    Z = we2 * Z;
  } else if (h.LFRFLG == kPointVelocities) {
    X = CQI * wenc * X;
    Y = CQI * wenc * Y;
    Z = CQI * wenc * Z;
  } else if (w.t.LGAP != 0) {
    const float D = (w.t.LGAP != 2 || z >= w.v.TDRAFT()) ? 1.0f : std::exp(k * (z - w.v.TDRAFT()));
    const float ph = -k * (x * w.COSTMP + y * w.SINTMP);
    const cfloat E(std::cos(ph), std::sin(ph));
    const float we = wenc == 0.0f ? kZeroGuard : wenc;
    const cfloat HORRAO(0.0f, k * wv.G / (we * we));
    X += D * HORRAO * E * w.COSTMP;
    Y += D * HORRAO * E * w.SINTMP;
    Z -= D * E;
  }
  C[0] = X;
  C[1] = Y;
  C[2] = Z;
}

// The line-end motion at point J of the pair in the line's axes (along the
// line, across it, and their normal) with the hinge rotations, written to the
// pass's own file as its family does; a barge adds its partner's end. C
// becomes the line-end motion, turned into the vessel's axes when tilted.
void line_end_motion(AccoutWork& w, std::int32_t J, std::int32_t iw, float k, const BodyMotions& m,
                     cfloat (&C)[3], cfloat (&hinge)[3]) {
  const HIMEM& h = w.h;
  const cfloat X = C[0], Y = C[1], Z = C[2];
  if (iw == 1) {
    float pair[2] = {0, 0};
    read_motion_record(kLineAngleUnit, pair, kFileUnknown, kLabel);
    w.ANGLAT[J] = pair[0];
    w.ANGVRT[J] = pair[1];
    // The angles hold for every period of the pair: so do the line's axes.
    w.frame[J] = line_frame(w.ANGVRT[J], w.ANGLAT[J]);
  }
  const float(&tu)[3] = w.frame[J].tu;
  const float(&yp)[3] = w.frame[J].yp;
  const float(&xp)[3] = w.frame[J].xp;
  const auto dot = [](const cfloat (&c)[3], const float* r) { return c[0] * r[0] + c[1] * r[1] + c[2] * r[2]; };
  cfloat CQR[3] = {-dot(C, xp), dot(C, yp), -dot(C, tu)};
  if (w.t.SIMTYP() == kCreatorTlp) CQR[2] = -Z * tu[2] + X * pascom.DSTRECH_DX + Y * pascom.DSTRECH_DY;
  const cfloat TH[3] = {m.R4, m.R5, m.R6};
  hinge[0] = -dot(TH, xp);
  hinge[1] = dot(TH, yp);
  hinge[2] = -dot(TH, tu);
  if (w.fam == Family::Hinge) {
    const LineEndMotionRecord rec{{CQR[0], CQR[1], CQR[2]}, {m.R4, m.R6, m.R5}, {hinge[0], hinge[1], hinge[2]}};
    if (J == 0) {
      write_motion_record(kOwnMotionUnit, rec, kFileUnknown, kLabel);
    } else {
      w.work.second[iw - 1] = rec;
    }
    for (int c = 0; c < 3; ++c) C[c] = CQR[c];
  } else if (w.fam == Family::TowPair) {
    if (w.role == kRoleBarge) {
      const float ph = k * w.v.TCNTSP() * w.COSTMP;
      const cfloat P(std::cos(ph), std::sin(ph));
      for (cfloat& c : CQR) c *= P;
      if (J == 1) {
        LineEndMotionRecord partner{};
        read_motion_record(h.IUNX, partner, kFileUnknown, kLabel);
        CQR[0] = partner.local[0] - CQR[0];
        CQR[1] = partner.local[1] + CQR[1];
        CQR[2] = partner.local[2] + CQR[2];
      }
    }
    for (int c = 0; c < 3; ++c) C[c] = CQR[c];
    if (J == 0) {
      const float sign = w.role == kRoleBarge ? -1.0f : 1.0f;
      const LineEndMotionRecord rec{{sign * CQR[0], sign * CQR[1], sign * CQR[2]},
                                    {m.R4, m.R6, m.R5},
                                    {hinge[0], hinge[1], hinge[2]}};
      write_motion_record(kOwnMotionUnit, rec, kFileUnknown, kLabel);
    }
  }
  if (w.tilted) {
    cfloat R[3];
    GMPDCX(h.ROTVES.data(), C, R, 3, 3, 1);
    for (int c = 0; c < 3; ++c) C[c] = R[c];
  }
}

// Point J's row of the pair's tables, and its squared amplitudes (kept per
// encounter frequency for a moving vessel, to be resampled).
void tabulate_point(AccoutWork& w, std::int32_t J, std::int32_t iw, const cfloat (&C)[3], const cfloat (&hinge)[3]) {
  PairTable& tb = w.tb;
  // Amplitudes and phases only the printed tables show are left out when
  // nothing is printed; the hinge amplitudes also feed a still vessel's
  // hinge statistics.
  for (int c = 0; c < 3; ++c) {
    if (w.printed) {
      tb.amp[J][iw - 1][c] = std::abs(C[c]);
      tb.iph[J][iw - 1][c] = truncated_phase(C[c]);
      tb.hinge_iph[J][iw - 1][c] = truncated_phase(hinge[c]);
    }
    if (w.printed || !w.moving) tb.hinge_amp[J][iw - 1][c] = std::abs(hinge[c]) * kDegPerRad5;
  }
  if (w.moving) {
    for (int c = 0; c < 3; ++c) {
      w.work.CENC[J][c][iw - 1] = C[c];
      w.work.CHINGE_ENC[J][c][iw - 1] = hinge[c];
    }
  } else {
    store_squares(w.h.LBASEX, J, iw, C);
  }
}

// The motions of points IMIN..IMAX (one or two) at every wave period.
void pair_motions(AccoutWork& w, const float* RRR, std::int32_t IMIN, std::int32_t IMAX) {
  HIMEM& h = w.h;
  for (h.IW = 1; h.IW <= w.nwp; ++h.IW) {
    INDXUP();
    const std::int32_t iw = h.IW;
    const float wf = h.RLDUM(h.LW), k = h.RLDUM(h.LWK);
    const float wenc = w.moving ? wf - k * w.VCOMP : wf;
    w.work.WENCTR[iw - 1] = wenc;
    const BodyMotions m{h.CXDUM(h.LSG), h.CXDUM(h.LSW), h.CXDUM(h.LHV),
                        h.CXDUM(h.LRL), h.CXDUM(h.LPT), h.CXDUM(h.LYA)};
    for (std::int32_t I = IMIN; I <= IMAX; ++I) {
      const std::int32_t J = I - IMIN;  // 0 first point of the pair, 1 second
      const float x = RRR[3 * (I - 1)], y = RRR[3 * (I - 1) + 1], z = RRR[3 * (I - 1) + 2];
      cfloat C[3];
      point_motion(w, m, x, y, z, wenc, k, C);
      cfloat hinge[3] = {0.0f, 0.0f, 0.0f};
      if (w.fam == Family::Yoke) {
        const PointMotionRecord rec{{C[0], C[1], C[2]}, {m.R4, m.R6, m.R5}};
        write_motion_record(kOwnMotionUnit, rec, kFileUnknown, kLabel);
      }
      if (role_on_lines(w.role)) line_end_motion(w, J, iw, k, m, C, hinge);
      tabulate_point(w, J, iw, C, hinge);
    }
    w.tb.TENC[iw - 1] = w.moving ? encounter_period(wf - k * w.VCOMP) : w.t.T(iw);
  }
}

// The table of the pair; a back answer at the pause shows it again.
void show_pair_table(AccoutWork& w, const float* RRR, std::int32_t IMIN, std::int32_t IMAX, bool PC) {
  TPCM& t = w.t;
  do {
    if (PC) {
      ACC_HEADER(RRR, IMIN, IMAX, 0);
      print_rows(w.h.NCOL, w.nwp, w.tb, false);
    }
    t.LBACK = 0;
    if (t.IUNIT == t.EDUNIT && t.NEGSUM == 0) PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  } while (t.LBACK <= -1);
}

// A moving vessel's squared amplitudes, resampled from the encounter
// frequencies onto the wave frequencies.
void resample_encounter_motions(AccoutWork& w) {
  HIMEM& h = w.h;
  for (h.IW = 1; h.IW <= w.nwp; ++h.IW) {
    INDXUP();
    for (std::int32_t J = 0; J < h.NCOL; ++J) {
      cfloat C[3];
      for (int c = 0; c < 3; ++c)
        C[c] = encounter_resample(w.work.WENCTR.data(), w.work.CENC[J][c].data(), w.nwp, h.RLDUM(h.LW));
      store_squares(h.LBASEX, J, h.IW, C);
    }
  }
}

// The hinge rotations' table and statistics of the pair.
void hinge_statistics(AccoutWork& w, const float* RRR, std::int32_t IMIN, std::int32_t IMAX, bool PC) {
  HIMEM& h = w.h;
  if (PC) ACC_HEADER(RRR, IMIN, IMAX, 1);
  h.LBASEX = h.LACRAO + 3 * h.NARRAY;
  for (h.IW = 1; h.IW <= w.nwp; ++h.IW) {
    INDXUP();
    for (std::int32_t J = 0; J < h.NCOL; ++J) {
      cfloat Hd[3];
      for (int c = 0; c < 3; ++c) {
        // Degrees at every speed, as the tables print them.
        Hd[c] = w.moving ? kDegPerRad5 * encounter_resample(w.work.WENCTR.data(), w.work.CHINGE_ENC[J][c].data(),
                                                           w.nwp, h.RLDUM(h.LW))
                         : cfloat(w.tb.hinge_amp[J][h.IW - 1][c], 0.0f);
      }
      store_squares(h.LBASEX, J, h.IW, Hd);
    }
  }
  if (PC) print_rows(h.NCOL, w.nwp, w.tb, true);
  if (h.LSKIP == 0) {
    const std::int32_t kept = h.LOCSIG;
    h.LOCSIG = h.LCNHNG;
    STAT1();
    h.LOCSIG = kept;
  }
}

}  // namespace

void ACCOUT(const std::int32_t& NNN, const float* RRR) {
  TPCM& t = tpcm;
  HIMEM& h = himem;
  const WAVCOM& wv = wavcom;
  const VesselBlock& v = t.v1;
  static PairTable tb;   // work area: every entry a table prints is refilled for its pair
  static PairWork work;  // work area: refilled for every pair
  const float beta = h.RAOANG(wv.IRAO) / kDegPerRad5;
  const bool PC = t.NEGSUM == 0 && ((h.LRAO(wv.IRAO) != 0 && t.LODRAO() != 0) || t.ALLRAO != 0);
  AccoutWork w{t,
               h,
               wv,
               v,
               t.ISPM,
               family_of(t.ISPM, t.SIMTYP()),
               std::clamp(t.NWP, 0, kNarray),
               v.VFWD != 0.0f,
               v.HEELDG != 0.0f || v.TRIMDG != 0.0f,
               PC,
               beta,
               std::sin(beta),
               std::cos(beta),
               v.VFWD * std::cos((h.RAOANG(wv.IRAO) - v.VGLDIR) / kDegPerRad5),
               tb,
               work,
               {0.0f, 0.0f},
               {0.0f, 0.0f},
               {}};
  exchange_pass_flags(w);

  const std::int32_t NREP = (NNN + 1) / 2;
  for (h.IREP = 1; h.IREP <= NREP; ++h.IREP) {
    const std::int32_t IMIN = 2 * h.IREP - 1;
    const std::int32_t IMAX = h.IREP == NREP ? NNN : IMIN + 1;
    h.NCOL = IMAX % 2 == 0 ? 2 : 1;
    h.LBASEX = h.LACRAO;
    w.ANGLAT[0] = w.ANGLAT[1] = 0.0f;  // the line angles are read with each pair's first period
    w.ANGVRT[0] = w.ANGVRT[1] = 0.0f;
    pair_motions(w, RRR, IMIN, IMAX);
    show_pair_table(w, RRR, IMIN, IMAX, PC);
    if (w.fam == Family::Hinge && h.NCOL == 2)
      for (std::int32_t iw = 1; iw <= w.nwp; ++iw)
        write_motion_record(kOwnMotionUnit, work.second[iw - 1], kFileUnknown, kLabel);
    if (w.moving) resample_encounter_motions(w);
    if (h.LSKIP == 0) STAT1();
    if (role_on_lines(w.role)) hinge_statistics(w, RRR, IMIN, IMAX, PC);
  }
}

}  // namespace harlox
