#include "lines/foblq.hpp"

#include <cmath>
#include <string_view>

#include "lines/layers.hpp"
#include "lines/shared.hpp"
#include "lines/vrtlin.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/case_units.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"
#include "util/tables.hpp"

namespace harlox {

FoblqFlags foblq_flags{};
TableSpans table_spans{};

void reset_foblq_flags() { foblq_flags = FoblqFlags{}; }
void reset_table_spans() { table_spans = TableSpans{}; }

namespace {

// The probe: its first extension (ft), the share of the mean tension its
// linear change must exceed, and the doublings allowed.
constexpr float kFirstProbeFeet = 0.01f;
constexpr float kProbeShare = 0.01f;
constexpr int kProbeTests = 100;
constexpr int kProbeRounds = 3;
// A zero-load line whose end distance and grounded length differ by more.
constexpr float kLengthMismatch = 1.0e-5f;
// Relative size of a difference or nonlinearity worth a warning.
constexpr float kWarnRatio = 0.5f;
// The answer that silences a repeated warning.
constexpr std::int32_t kSilence = 99;

// What one lookup needs besides the displacement.
struct Lookup {
  std::int32_t ILINE, ITYP;
  float RANCQ;
  const LineTable& ANCDST;
  const LineTable& TOPANG;
  const LineTable& TOPTEN;
  const float* TOTWT;
  const float* HLOAD;
  std::int32_t MIDLYR;
  float DLAYER;
  std::int32_t NLAYER, NTAB;
  float ZSPAN;
  std::int32_t IOSCRN, KBD;
  float FXCOMP, FZCOMP;
};

void span_warning(float DFLZG, std::int32_t ILINE, std::int32_t IOSCRN, std::int32_t KBD) {
  write_fmt(IOSCRN,
            "(/' ++> Warning: A vertical translation of amount ',F6.2,' has carried'/"
            "'     fairlead number ',I2,' (and possibly others)',' outside the bounds of the'/"
            "'     specified vertical interpolation span in FOBLQ.'/"
            "'     Consider increasing the span before continuing',' simulation.'/)",
            DFLZG, ILINE);
  abort_if_asked(IOSCRN, KBD);
}

// The top tension at the fairlead displaced by EXTN along the direction;
// RFORCE and FGZTMP the horizontal load and vertical force there.
float displaced_tension(const Lookup& c, float EXTN, float& RFORCE, float& FGZTMP) {
  const float DFLXG = c.FXCOMP * EXTN;
  const float DFLZG = c.FZCOMP * EXTN;
  std::int32_t ILAYER = 1;
  float DELLAY = 0.0f;
  std::int32_t OUTWRN = 0;
  SETLYR(c.NLAYER, c.MIDLYR, c.DLAYER, c.ZSPAN, DFLZG, ILAYER, DELLAY, OUTWRN);
  FoblqFlags& f = foblq_flags;
  if (OUTWRN == 1 && f.FRSTIM == 1) {
    f.FRSTIM = 0;
    span_warning(DFLZG, c.ILINE, c.IOSCRN, c.KBD);
  }
  // Tables of one layer (or of layers with no spacing) have no height: the
  // displacement counts as horizontal.
  const bool one_layer = c.NLAYER <= 1 || c.DLAYER == 0.0f;
  const float dz = one_layer ? 0.0f : DFLZG;

  const float TMPDST = c.RANCQ + DFLXG;
  const float* X = c.ANCDST.at(1, ILAYER, c.ITYP);
  std::int32_t IER = 0;
  std::int32_t MIN = 1;
  BSRCHQ(X, DELLAY, TMPDST, IER, MIN, c.NTAB);
  INTRPR(X, c.HLOAD, TMPDST, RFORCE, MIN, DELLAY);
  float FTMPQ = 0.0f;
  if (RFORCE > 0.0f) {
    float angle = 0.0f;
    INTRPQ(X, c.TOPTEN.at(1, ILAYER, c.ITYP), TMPDST, FTMPQ, MIN, DELLAY);
    INTRPQ(X, c.TOPANG.at(1, ILAYER, c.ITYP), TMPDST, angle, MIN, DELLAY);
    FGZTMP = -RFORCE * std::tan(angle);
    return FTMPQ;
  }
  RFORCE = 0.0f;
  const float DELZ = table_spans.middle(c.ITYP) + dz;
  std::int32_t status = 0;
  float anchor = 0.0f, angle = 0.0f, grounded = 0.0f, bottom_angle = 0.0f;
  VRTLIN(DELZ, c.ITYP, status, c.TOTWT[c.ITYP - 1], anchor, angle, FTMPQ, grounded, bottom_angle);
  FGZTMP = -std::copysign(std::fabs(FTMPQ), angle);
  if (std::fabs(anchor - grounded) > kLengthMismatch) {
    write_free(c.IOSCRN, std::string_view("Bottom length mismatch in FOBLQ:VRTLIN"));
    abort_if_asked(c.IOSCRN, c.KBD);
  }
  return FTMPQ;
}

// The catenary part of the extension EXTN whose tension change is dT: the
// extension less the elastic stretch; 0 (all elastic) when the change is at
// least what the elastic spring alone would give.
float catenary_part(float EXTN, float dT, float KELAS, bool& ELASFL) {
  ELASFL = !(std::fabs(dT) < std::fabs(KELAS * EXTN));
  return ELASFL ? 0.0f : EXTN - dT / KELAS;
}

// The question after a warning that 99 can silence: 99 or another answer
// (an abort ends the run). A silent run takes 99 after an empty line.
std::int32_t answer_or_silence(std::int32_t IOSCRN, std::int32_t KBD) {
  if (IOSCRN == platform::kDiagnosticsUnit) {
    write_text(IOSCRN, "");
    return kSilence;
  }
  write_fmt(IOSCRN, "('              Enter 99 to ignore additional ','ocurrences of this condition OR...'/)");
  std::int32_t LBACK = 0;
  ABORT3(IOSCRN, KBD, LBACK);
  if (LBACK == -1) platform::stop_program(platform::kExitOk);
  return LBACK;
}

void singular_warning(std::string_view what, std::int32_t ILINE, std::int32_t IOSCRN) {
  write_fmt(IOSCRN, "(/' ++> Warning: Singular ',A,' in line',I3,'; routine FOBLQ.')", what, ILINE);
}

void stiffness_warning(std::int32_t ILINE, std::int32_t IOSCRN, std::int32_t KBD) {
  FoblqFlags& f = foblq_flags;
  write_fmt(IOSCRN, "(/' ++> Warning: KCAT, KCATO differ in FOBLQ for line #',I3)", ILINE);
  f.LSTLN = ILINE;
  f.KFIRST = answer_or_silence(IOSCRN, KBD) == kSilence ? 0 : 1;
}

void singular_kcato_warning(std::int32_t ILINE, std::int32_t IOSCRN, std::int32_t KBD) {
  foblq_flags.KFRSTP = 0;
  singular_warning("KCATO", ILINE, IOSCRN);
  if (IOSCRN == platform::kDiagnosticsUnit) {
    write_text(IOSCRN, "");
    return;
  }
  write_fmt(IOSCRN, "('              Enter 99 to ignore additional ','ocurrences of this condition OR...'/)");
  abort_if_asked(IOSCRN, KBD);
}

void singular_sigcq_warning(std::int32_t ILINE, std::int32_t IOSCRN, std::int32_t KBD) {
  singular_warning("SIGCQ", ILINE, IOSCRN);
  foblq_flags.SGFRST = answer_or_silence(IOSCRN, KBD) == kSilence ? 0 : 1;
}

// The probe extension: the first of 0.01, 0.02, 0.04, ... ft whose linear
// series-spring tension change exceeds 1 % of the mean tension, in rounds of
// 100 doublings with the abort question between them. False when the third
// round fails too.
bool size_probe(float KEFF, float FTMPQ0, std::int32_t IOSCRN, std::int32_t KBD, float& EXTN) {
  EXTN = case_length(kFirstProbeFeet);
  for (int round = 1; round <= kProbeRounds; ++round) {
    for (int test = 1; test <= kProbeTests; ++test) {
      if (std::isfinite(EXTN) && KEFF * EXTN / FTMPQ0 > kProbeShare) return true;
      EXTN = 2.0f * EXTN;
    }
    if (round == kProbeRounds) break;
    write_fmt(IOSCRN, "(/' ++> Warning: DO-loop overflow in FOBLQ (label 49).'/)");
    abort_if_asked(IOSCRN, KBD);
  }
  return false;
}

}  // namespace

void FOBLQ(const std::int32_t& ILINE, const std::int32_t& ITYP, const float& RANCQ, const float& EXTNSN,
           const float& KCAT, const float& KELAS, const LineTable& ANCDST, const LineTable& TOPANG,
           const LineTable& TOPTEN, const float* TOTWT, const float* /*ANCHGT*/, const float* HLOAD,
           const float* /*RFLD*/, const std::int32_t& MIDLYR, const float& DLAYER, const std::int32_t& NLAYER,
           const std::int32_t& NTAB, const float& ZSPAN, const float& /*XMCTR*/, const float& /*YMCTR*/,
           const float& /*ZMCTR*/, const std::int32_t& IOSCRN, const std::int32_t& KBD, float& RFORCE,
           float& FGZTMP, float& KSTATN, const float& FXCOMP, const float& FZCOMP, float& KCATO, float& SIGCP,
           float& SIGCM, float& YCATP, float& YCATM) {
  FoblqFlags& f = foblq_flags;
  std::int32_t LSTLN2 = 0;
  const Lookup c{ILINE, ITYP,  RANCQ,  ANCDST, TOPANG, TOPTEN, TOTWT, HLOAD,  MIDLYR,
                 DLAYER, NLAYER, NTAB, ZSPAN, IOSCRN, KBD,   FXCOMP, FZCOMP};

  // Mean tension from the middle layer, unblended.
  const float* X = ANCDST.at(1, MIDLYR, ITYP);
  std::int32_t IER = 0;
  std::int32_t MIN = 1;
  BSRCH(X, RANCQ, IER, MIN, NTAB);
  float FTMPQ0 = 0.0f;
  INTERP(X, TOPTEN.at(1, MIDLYR, ITYP), RANCQ, FTMPQ0, MIN);
  const float KEFF = 1.0f / (1.0f / KCAT + 1.0f / KELAS);

  // Pass 1: the probe.
  float EXTN = 0.0f;
  if (size_probe(KEFF, FTMPQ0, IOSCRN, KBD, EXTN)) {
    const float dT = displaced_tension(c, EXTN, RFORCE, FGZTMP) - FTMPQ0;
    bool ELASFL = false;
    const float YCAT = catenary_part(EXTN, dT, KELAS, ELASFL);
    KCATO = ELASFL ? KCAT : dT / YCAT;
    KSTATN = dT / EXTN;
    if (f.KFIRST == 1 && f.LSTLN != ILINE && std::fabs(KCAT - KCATO) / KCAT > kWarnRatio) {
      stiffness_warning(ILINE, IOSCRN, KBD);
    }
    if (f.KFRSTP == 1 && !(KCATO > 0.0f)) singular_kcato_warning(ILINE, IOSCRN, KBD);
  } else {
    write_fmt(IOSCRN, "(/' ++> Warning: FOBLQ probe search abandoned for line #',I3,'; series stiffness used.'/)",
              ILINE);
    KCATO = KCAT;
    KSTATN = KEFF;
  }

  // Passes 2 and 3: the extension and the slackening.
  for (int pass = 2; pass <= 3; ++pass) {
    EXTN = pass == 2 ? EXTNSN : -EXTNSN;
    const float dT = displaced_tension(c, EXTN, RFORCE, FGZTMP) - FTMPQ0;
    bool ELASFL = false;
    const float YCAT = catenary_part(EXTN, dT, KELAS, ELASFL);
    float SIGCQ = 0.0f, FLIN = dT, FNLIN = 0.0f;
    if (!ELASFL) {
      SIGCQ = (dT * (1.0f + KCATO / KELAS) - KCATO * EXTN) / (YCAT * YCAT);
      FLIN = KCAT * YCAT;
      FNLIN = SIGCQ * YCAT * YCAT;
    }
    const float RATIOQ = FLIN != 0.0f ? FNLIN / FLIN : 0.0f;
    (pass == 2 ? SIGCP : SIGCM) = SIGCQ;
    (pass == 2 ? YCATP : YCATM) = YCAT;
    if (LSTLN2 != ILINE && SIGCQ < 0.0f && std::fabs(RATIOQ) > kWarnRatio && std::fabs(dT / FTMPQ0) > kWarnRatio &&
        f.SGFRST == 1) {
      LSTLN2 = ILINE;
      singular_sigcq_warning(ILINE, IOSCRN, KBD);
    }
  }
}

}  // namespace harlox
