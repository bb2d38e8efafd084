/*
 * Adds the part of one heading-table entry, wavcom.IRAO, to the response moments kept for each sea
 * height and sea heading. STAT1 runs the swells first, then the sea; for both, STATCM or STATCP
 * turns a transfer function and a wave spectrum of the store into a moment pair in a scratch
 * place, and add_pair sums that pair into the table at LOCSIG. Nothing here clears that table, so
 * the sums build up from call to call, and a spread sea is complete only after each entry holding
 * one of its directions has had its call.
 */
#include "spectra/stat1.hpp"

#include <algorithm>
#include <string_view>

#include "platform/units.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/moments.hpp"
#include "spectra/spreading.hpp"
#include "spectra/wvspec.hpp"
#include "util/dialogue.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Real start of spectrum slot s (1-6 the sea heights, 7 the swell, 8 the
// second swell).
std::int32_t spectrum_slot(std::int32_t s) { return himem.LCNPSD + (s - 1) * himem.NARRAY; }
constexpr std::int32_t kSwellSlot = kMaxHt + 1;
constexpr std::int32_t kSwell2Slot = kMaxHt + 2;

// Responses a call treats: the six degrees of freedom, or three components
// of each point of the batch.
bool point_family() { return himem.LFRFLG > 1; }
std::int32_t response_count() { return point_family() ? 3 * himem.NCOL : kNdof; }
bool skipped(std::int32_t i) { return !point_family() && tpcm.MOTION(i) == 0; }
// Point responses are numbered in sixes by IREP: with IREP 2 the first component gets 7.
std::int32_t response_index(std::int32_t i) { return point_family() ? 6 * (himem.IREP - 1) + i : i; }

// The moments of response i (its squared transfer function at LBASE for a
// point family) in the spectrum at LWPSD, into the slot LSIG.
void response_moments(std::int32_t i, std::int32_t LBASE, std::int32_t LWPSD, std::int32_t LSIG) {
  if (point_family()) {
    STATCP(himem.rldum_at(LBASE), LWPSD, LSIG);
  } else {
    STATCM((i - 1) * himem.NARRAY + 1, LWPSD, LSIG);
  }
}

// Adds VAL times the pair at LSIG to the statistics pair of the current
// (IHT, IHD) and response IIN.
void add_pair(std::int32_t IIN, std::int32_t LSIG, float VAL) {
  HIMEM& h = himem;
  // Pairs run over heights first, then headings, then responses: with MAXHT 4, height 2, heading 3
  // and response 1 give 2 * (1 + 2 * 4) = 18 places past LOCSIG.
  const std::int32_t INSERT = h.LOCSIG + 2 * ((h.IHT - 1) + (h.IHD - 1) * h.MAXHT + (IIN - 1) * h.NHTNHD);
  h.RLDUM(INSERT) = h.RLDUM(INSERT) + h.RLDUM(LSIG) * VAL;
  h.RLDUM(INSERT + 1) = h.RLDUM(INSERT + 1) + h.RLDUM(LSIG + 1) * VAL;
}

std::int32_t sea_heights() { return std::clamp(tpcm.NSEAHT(), 0, kMaxHt); }
std::int32_t sea_headings() { return std::clamp(tpcm.NSEAHG, 0, kMaxHdg); }

void swell_statistics() {
  HIMEM& h = himem;
  WAVCOM& w = wavcom;
  TPCM& t = tpcm;
  std::int32_t IHDSAV = 0;
  std::int32_t IHDSAV2 = 0;
  const bool locked = t.LSWLOK == 1;
  if (locked) {
    for (std::int32_t ihd = 1; ihd <= sea_headings(); ++ihd) {
      if (h.ISWL(ihd) == w.IRAO) {
        w.ISWELL = w.IRAO;
        IHDSAV = ihd;
      }
      if (h.ISWL2(ihd) == w.IRAO) {
        w.ISWEL2 = w.IRAO;
        IHDSAV2 = ihd;
      }
    }
  }
  const bool first = w.ISWELL == w.IRAO;
  const bool second = w.ISWEL2 == w.IRAO;
  if (!first && !second) return;
  if (first) {
    WVSPEC(t.SWLTYP, h.rldum_at(spectrum_slot(kSwellSlot)), t.SWELHT, t.SWELPD, w.WSWLPK, w.WKSWLPK,
           kWaveSystemSwell);
    SMPIN2(h.rldum_at(spectrum_slot(kSwellSlot)), h.LCNSWL);
  }
  if (second) {
    WVSPEC(t.SWLTYP2, h.rldum_at(spectrum_slot(kSwell2Slot)), t.SWELHT2, t.SWELPD2, w.WSWLPK2, w.WKSWLPK2,
           kWaveSystemSwell2);
    SMPIN2(h.rldum_at(spectrum_slot(kSwell2Slot)), h.LCNSWL2);
  }

  std::int32_t LBASE = h.LBASEX;
  // A swell without any sea still needs a place in the table, so it goes to height 1 and heading
  // 1.
  const std::int32_t heights = std::max(sea_heights(), 1);
  const std::int32_t headings = std::max(sea_headings(), 1);
  for (std::int32_t i = 1; i <= response_count(); ++i) {
    // Skipping leaves LBASE behind, but only point families read it, and they skip nothing.
    if (skipped(i)) continue;
    if (first) response_moments(i, LBASE, spectrum_slot(kSwellSlot), h.LCNSIG);
    if (second) response_moments(i, LBASE, spectrum_slot(kSwell2Slot), h.LCNSIG2);
    const std::int32_t IIN = response_index(i);
    for (h.IHT = 1; h.IHT <= heights; ++h.IHT) {
      for (h.IHD = 1; h.IHD <= headings; ++h.IHD) {
        // An unlocked swell keeps its own heading, so it counts in every sea case; a locked one
        // counts only at the sea heading found above.
        if (first && (!locked || h.IHD == IHDSAV)) add_pair(IIN, h.LCNSIG, 1.0f);
        if (second && (!locked || h.IHD == IHDSAV2)) add_pair(IIN, h.LCNSIG2, 1.0f);
      }
    }
    LBASE = LBASE + h.NARRAY;
  }
}

void sea_statistics() {
  HIMEM& h = himem;
  WAVCOM& w = wavcom;
  const TPCM& t = tpcm;
  const bool spread = w.LEXP != 0;
  const std::int32_t LOOP = spread ? t.NA + 1 : 1;
  const std::int32_t heights = sea_heights();
  for (h.IHT = 1; h.IHT <= heights; ++h.IHT) {
    const std::int32_t slot = spectrum_slot(h.IHT);
    // The sea spectra do not depend on the heading, so one call makes them and later calls reuse
    // them; LWVCMP has to be 0 again before changed sea settings take effect.
    if (w.LWVCMP == 0) {
      w.TPK = t.SIGPD(h.IHT);
      w.SWH = t.SWHT(h.IHT);
      WVSPEC(t.WAVTYP, h.rldum_at(slot), w.SWH, w.TPK, w.WPK, w.WKPK, kWaveSystemSea);
      SMPIN2(h.rldum_at(slot), h.LCNWV + 3 * (h.IHT - 1));
    }
    std::int32_t LBASE = h.LBASEX;
    for (std::int32_t i = 1; i <= response_count(); ++i) {
      if (skipped(i)) continue;
      response_moments(i, LBASE, slot, h.LCNSIG);
      LBASE = LBASE + h.NARRAY;
      const std::int32_t IIN = response_index(i);
      for (h.IHD = 1; h.IHD <= sea_headings(); ++h.IHD) {
        if (!spread && h.IRAN(h.IHD) != w.IRAO) continue;
        for (std::int32_t IANG = 1; IANG <= LOOP; ++IANG) {
          // Directions merged into one entry each add their own weight: two directions entered as
          // IRAO give two additions of the same pair.
          if (spread && h.INTGFL(IANG, h.IHD) != w.IRAO) continue;
          add_pair(IIN, h.LCNSIG, spread ? spread_direction_weight(IANG) : 1.0f);
        }
      }
    }
  }
  // Set only after the loop, so that the call making the spectra fills the slots of all heights.
  w.LWVCMP = 1;
}

}  // namespace

void STAT1() {
  TPCM& t = tpcm;
  if (t.NBUG == 1) {
    write_fmt(t.EDUNIT, "(1X,A30,2I5)", std::string_view(" IN STAT1. IRAO,LRFGLG = "), wavcom.IRAO, himem.LFRFLG);
    INBUG(t.NBUG, t.EDUNIT, platform::kKeyboardUnit);
  }
  if (t.LSWELL != 0) swell_statistics();
  if (t.LRANDM != 0) sea_statistics();
}

}  // namespace harlox
