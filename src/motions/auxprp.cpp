/*
 * Runs the vessel passes on a temporarily altered case record. AUXPRP cuts the case to one sea
 * state, turns the headings, writes the line-angle file and runs VESL1, VESL2 and, with a random
 * sea or swell, VESL3. The steps share tpcm, so the words must be saved before the first of them
 * changes and put back after the last pass.
 */
#include "motions/auxprp.hpp"

#include "lines/lindrv.hpp"
#include "motions/lineang.hpp"
#include "motions/vesl1.hpp"
#include "motions/vesl2.hpp"
#include "motions/vesl3.hpp"
#include "platform/process.hpp"
#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "util/degrees.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The case words the stage changes for the passes and puts back.
struct KeptWords {
  float SEAHDG, WAVHDG, CURHDG, WNDHDG, SWLHDG, SWLHDG2, VGLDIR;
  std::int32_t NEGSUM, IPLOTS;
};

KeptWords keep_words() {
  const TPCM& t = tpcm;
  return {t.SEAHDG(1), t.WAVHDG(1), t.CURHDG, t.WNDHDG, t.SWLHDG, t.SWLHDG2, t.v1.VGLDIR, t.NEGSUM, t.IPLOTS};
}

void restore_words(const KeptWords& k, bool restore_negsum) {
  TPCM& t = tpcm;
  t.v1.VGLDIR = k.VGLDIR;
  t.SWLHDG = k.SWLHDG;
  t.SWLHDG2 = k.SWLHDG2;
  t.CURHDG = k.CURHDG;
  t.WNDHDG = k.WNDHDG;
  t.SEAHDG(1) = k.SEAHDG;
  t.WAVHDG(1) = k.WAVHDG;
  // NEGSUM is put back only if the stage forced it to 1; otherwise the value the passes leave
  // there stands.
  if (restore_negsum) t.NEGSUM = k.NEGSUM;
  t.IPLOTS = k.IPLOTS;
}

}  // namespace

void turn_headings(float VESANQ) {
  TPCM& t = tpcm;
  // A VESANQ of 0.5 gives about 28.65 degrees, so a sea heading of 10 becomes -18.65; nothing here
  // wraps the result into 0 to 360.
  const float turn = VESANQ * kDegPerRad;
  t.SEAHDG(1) -= turn;
  t.CURHDG -= turn;
  t.WNDHDG -= turn;
  t.SWLHDG -= turn;
  t.SWLHDG2 -= turn;
  t.v1.VGLDIR -= turn;
  if (t.LRANDM != 0) {
    t.WAVHDG(1) = t.SEAHDG(1);
  } else if (t.LSWELL != 0) {
    t.WAVHDG(1) = t.SWLHDG;
  }
}

void AUXPRP(const float* RANCHR, const float* ANGDPR, const float* ZANCHR, const logical& VESDAT,
            const float* VESLOC) {
  TPCM& t = tpcm;
  refuse_unsupported_role();
  if (t.NBUG0 == 1) {
    write_free(t.EDUNIT, " ### In AUXPRP:");
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  } else {
    t.NBUG = 0;
  }
  reset_himem();
  const float VESANQ = VESLOC[2];
  LINDRV(RANCHR, ZANCHR);
  t.LFORCE = 1;
  t.LMOTN = 1;
  const KeptWords kept = keep_words();
  t.NSEAHT() = 1;
  t.NSEAHG = 1;
  t.NDIR = 1;
  if (VESDAT == 0) t.NEGSUM = 1;
  turn_headings(VESANQ);
  t.IPLOTS = 0;
  const std::int32_t hawser = t.HAWSLN >= 1 && t.HAWSLN <= t.NLIN ? t.HAWSLN : 1;
  write_line_angle_file({RANCHR, ANGDPR, ZANCHR, VESANQ, ANGDPR[hawser - 1], t.TENSRF != 0, "Auxprp"});
  VESL1();
  // VESL2 is handed the sea heading from before the turn, since the record now holds the turned
  // one.
  VESL2(kept.SEAHDG);
  if (t.LRANDM != 0 || t.LSWELL != 0) VESL3();
  restore_words(kept, VESDAT == 0);
}

}  // namespace harlox
