/*
 * For each active wave system, sets the relative heading, brings that heading's responses into the
 * store, and has RELRAO turn them into transfer quantities. The responses are either recomputed
 * and saved, or copied back from relraoup_kept when heading and draft have barely moved. Data
 * passes through shared records: the heading through REDANG, the responses through the store slots
 * that INDXUP selects, the results through PASCOM.
 */
#include "motions/relraoup.hpp"

#include <algorithm>
#include <cmath>

#include "hulls/hull_table.hpp"
#include "motions/relrao.hpp"
#include "records/case_units.hpp"
#include "records/codes.hpp"
#include "records/himem.hpp"
#include "records/pascom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/indices.hpp"
#include "spectra/usrrao.hpp"
#include "util/creator_codes.hpp"
#include "util/degrees.hpp"
#include "util/vectors.hpp"

namespace harlox {

RelraoupKept relraoup_kept;

void reset_relraoup_kept() { relraoup_kept = RelraoupKept{}; }

namespace {

constexpr std::int32_t kUserFileLength = 13;

struct WaveSystem {
  bool active;
  float heading;  // global heading, degrees
};

WaveSystem wave_system(std::int32_t IWAVID) {
  const TPCM& t = tpcm;
  switch (IWAVID) {
    case kWaveSea: return {t.LRANDM != 0, t.SEAHDG(1)};
    case kWaveSwell: return {t.LSWELL != 0, t.SWLHDG};
    default: return {t.LSWEL2 != 0, t.SWLHDG2};
  }
}

// The address holds only for the current h.IW, after INDXUP has run for it. Modes count from 1.
std::complex<float>* mode_slot(std::int32_t mode) {
  HIMEM& h = himem;
  const std::int32_t at[kModes] = {h.LSG, h.LSW, h.LHV, h.LRL, h.LPT, h.LYA};
  return &h.CXDUM(at[mode - 1]);
}

bool may_reuse(std::int32_t IWAVID, const float& TNKANG, bool forced) {
  const RelraoupKept& k = relraoup_kept;
  if (forced || k.SAVED(IWAVID) == 0) return false;
  // The difference is reduced before the test because kept headings are stored within one turn:
  // 6.28 against 0.01 is a change of about 0.013 and still allows reuse. The comparison is with
  // the last recomputation, not the last call, so many small turns cannot add up unnoticed.
  const float dA = REDRAD_SYM(k.LAST_VESANG(IWAVID) - TNKANG);
  const float dD = k.LAST_DELTA_DRAFT(IWAVID) - pascom.DELTA_DRAFT;
  return std::fabs(dA) <= kReuseHeading && std::fabs(dD) <= case_length(kReuseDraftFeet);
}

// Characteristics, both force passes and the responses of the hull model, or
// the user's transfer functions in place of the model's responses.
void compute_responses() {
  const HullModel* model = hull_model();
  if (model != nullptr) {
    model->characteristics();
    std::int32_t pass = kCharacteristicsPass;
    model->forces(pass);
    pass = kResponsePass;
    model->forces(pass);
  }
  if (tpcm.v1.AUXVSH == 0) {
    if (model != nullptr) model->responses();
    return;
  }
  // The file replaces only the responses; the characteristics and both force passes above have
  // still been run.
  std::string USRDAT;
  USRDATSEL(tpcm.CREATR, tpcm.ISPM, USRDAT);
  USRRAO(USRDAT);
}

void save_responses(std::int32_t IWAVID, const float& TNKANG) {
  RelraoupKept& k = relraoup_kept;
  HIMEM& h = himem;
  k.LAST_VESANG(IWAVID) = REDRAD(TNKANG);
  k.LAST_DELTA_DRAFT(IWAVID) = pascom.DELTA_DRAFT;
  k.SAVED(IWAVID) = 1;
  const std::int32_t nwp = std::clamp(tpcm.NWP, 0, kNarray);
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    INDXUP();
    for (std::int32_t m = 1; m <= kModes; ++m) k.SAVED_RAOS(h.IW, m, IWAVID) = *mode_slot(m);
  }
}

void restore_responses(std::int32_t IWAVID) {
  const RelraoupKept& k = relraoup_kept;
  HIMEM& h = himem;
  const std::int32_t nwp = std::clamp(tpcm.NWP, 0, kNarray);
  for (h.IW = 1; h.IW <= nwp; ++h.IW) {
    INDXUP();
    for (std::int32_t m = 1; m <= kModes; ++m) *mode_slot(m) = k.SAVED_RAOS(h.IW, m, IWAVID);
  }
}

// The sea column into the swell's when there is a sea, else the swell's into the sea's.
void copy_column() {
  // With both a sea and a swell present, this overwrites the swell values just computed. Only the
  // four drag and drift columns are copied.
  PASCOM& p = pascom;
  const std::int32_t s = tpcm.LRANDM != 0 ? kWaveSea : kWaveSwell;
  const std::int32_t t = tpcm.LRANDM != 0 ? kWaveSwell : kWaveSea;
  const std::int32_t nwp = std::clamp(tpcm.NWP, 0, kNarray);
  for (std::int32_t iw = 1; iw <= nwp; ++iw) {
    p.RLRAO2(iw, t) = p.RLRAO2(iw, s);
    p.RLRAOH2(iw, t) = p.RLRAOH2(iw, s);
    p.FDRGLAT(iw, t) = p.FDRGLAT(iw, s);
    p.MDRGLAT(iw, t) = p.MDRGLAT(iw, s);
  }
}

}  // namespace

void USRDATSEL(const std::int32_t& CREATR, const std::int32_t& ISPM, std::string& USRDAT) {
  const bool first_role = ISPM == kRoleTug;
  if (CREATR == kCreatorCalmBuoy) {
    USRDAT = first_role ? "UBUOYRAO.txt" : "UTANKRAO.txt";
  } else if (CREATR == kCreatorHarlox) {
    USRDAT = first_role ? "UTUGSRAO.txt" : "UBARGRAO.txt";
  } else {
    USRDAT = "USERRAOS.txt";
  }
  USRDAT.resize(kUserFileLength, ' ');
}

void RELRAOUP(float& RELDEG, const float& TNKANG, const std::int32_t& ITYPFLG, const logical& DOSPEC,
              const logical& FORCE_NEW_RAO) {
  // Cleared once ahead of the loop, because each system's RELRAO call adds to the statistics of
  // the one before.
  if (DOSPEC != 0) clear_relrao_statistics();
  for (std::int32_t IWAVID = kWaveSea; IWAVID <= kWaveSwell2; ++IWAVID) {
    const WaveSystem ws = wave_system(IWAVID);
    if (!ws.active) continue;
    // RELDEG is left unreduced: a wave heading of 30 with the vessel at 350 gives -320. Only the
    // copy in REDANG is reduced.
    if (ITYPFLG == kEachOwnHeading) RELDEG = ws.heading - TNKANG * kDegPerRad;
    wavcom.IRAO = 1;
    himem.REDANG()(1) = REDDEG(RELDEG);
    const float kept_direction = tpcm.v1.VGLDIR;
    // The direction is made relative to the vessel while responses are obtained. It starts from
    // the kept value for each system, so the turn is not applied twice.
    tpcm.v1.VGLDIR = REDDEG(kept_direction - TNKANG * kDegPerRad);
    if (may_reuse(IWAVID, TNKANG, FORCE_NEW_RAO != 0)) {
      restore_responses(IWAVID);
    } else {
      compute_responses();
      save_responses(IWAVID, TNKANG);
    }
    tpcm.v1.VGLDIR = kept_direction;
    RELRAO(TNKANG, DOSPEC, IWAVID);
  }
  if (ITYPFLG == kGivenHeading) copy_column();
}

}  // namespace harlox
