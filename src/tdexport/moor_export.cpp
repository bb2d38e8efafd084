#include "tdexport/moor_export.hpp"

#include <cmath>
#include <string>

#include "lines/table_reach.hpp"
#include "lowfreq/wind_damping.hpp"
#include "platform/units.hpp"
#include "records/equilb.hpp"
#include "records/lincom.hpp"
#include "records/outcom.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "spectra/freeread.hpp"
#include "statics/towline_end.hpp"
#include "tdexport/drift_spectra.hpp"
#include "tdexport/env_spectra.hpp"
#include "tdexport/export_files.hpp"
#include "tdexport/line_damp_map.hpp"
#include "tdexport/moor_map.hpp"
#include "tdexport/td_misc.hpp"
#include "util/creator_codes.hpp"
#include "util/dialogue.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// The caller name of the support files' open and close reports.
constexpr std::string_view kCaller = "QUASOT";
// The statistic level of the storm extremes the automatic diameter follows.
constexpr std::int32_t kStormLevel = 3;
constexpr std::int32_t kTurnarounds = 4;
// Automatic diameter: three times the largest storm excursion, at least
// twice 0.9 of the smallest anchor-distance room of the tables and at least
// a tenth of the depth.
constexpr float kExcursionFactor = 3.0f;
constexpr float kRoomShare = 0.9f;
constexpr float kDepthShare = 0.1f;
constexpr float kNoRoom = 1.0e20f;
// The first line evaluated by the map builders.
constexpr std::int32_t kFirstLine = 1;

void progress(std::string_view text) { write_fmt(tpcm.EDUNIT, "(/,A,/)", text); }

// Whether the header of an earlier family's file reads as four integers;
// they go to `values`. A missing file reads as nothing.
bool read_header(std::string_view name, std::int32_t unit, std::int32_t (&values)[4]) {
  auto& u = platform::units();
  if (u.open(unit, export_path(name), platform::Form::Formatted, platform::Disp::ReadOnly) != 0) return false;
  const bool read = read_free_v(unit, values[0], values[1], values[2], values[3]);
  u.close(unit);
  return read;
}

// The stored span of the maps: the diameter truncated toward zero.
std::int32_t stored_span(float XSPAN) { return static_cast<std::int32_t>(XSPAN); }

// The largest absolute storm extreme of the two pose records.
float largest_storm_excursion(const FArray<float, 4, 3>& high, const FArray<float, 4, 3>& low) {
  float largest = 0.0f;
  for (std::int32_t k = 1; k <= kTurnarounds; ++k) {
    if (std::fabs(high(k, kStormLevel)) > largest) largest = std::fabs(high(k, kStormLevel));
    if (std::fabs(low(k, kStormLevel)) > largest) largest = std::fabs(low(k, kStormLevel));
  }
  return largest;
}

// The smallest room left in the line tables beyond the reference anchor
// distance (`room`), and the smallest span of anchor distances they cover
// (`span`), over the line types at the middle layer.
void table_room(float& room, float& span) {
  const TPCM& t = tpcm;
  const LINCOM& c = lincom;
  room = kNoRoom;
  span = kNoRoom;
  const std::int32_t N = t.v1.NTAB;
  const std::int32_t L = c.MIDLYR;
  for (std::int32_t type = 1; type <= t.NTYP; ++type) {
    const float last = c.ANCDST(N, L, type);
    // The reference distance is read at the line whose number is the type.
    if (last - c.RANC(type) < room) room = last - c.RANC(type);
    if (last - c.ANCDST(1, L, type) < span) span = last - c.ANCDST(1, L, type);
  }
}

// Whether the creator's mooring maps are only approximate.
bool maps_approximate() {
  const std::int32_t code = tpcm.SIMTYP();
  return code == kCreatorTlp || code == kCreatorSpar;
}

// The mooring force family: "Moor_Force_Map.tdax" (the header the reuse
// test reads, put in place last) and "OneLine_Force_Map.tdax".
struct MooringFamily {
  StagedFamily staged{kCaller};
  std::string one_line;
  std::string map;
};

void open_mooring_family(MooringFamily& f) {
  const TPCM& t = tpcm;
  f.one_line = f.staged.add(export_path(kOneLineForceMapFile));
  f.map = f.staged.add(export_path(kMoorForceMapFile));
  QZOPEN(f.map, 1, 0, t.IDRIVE, kMoorForceMapUnit, kCaller, t.EDUNIT, t.CMPUTR);
  QZOPEN(f.one_line, 1, 0, t.IDRIVE, kOneLineForceMapUnit, kCaller, t.EDUNIT, t.CMPUTR);
}

// The scratch of the six-degree-of-freedom evaluation that both builders
// are handed.
struct MapScratch {
  float TOPTH[kMaxLines], TOPTZ[kMaxLines], TOPTT[kMaxLines], TOPAN[kMaxLines], BOTLIN[kMaxLines];
  float BOTAN[kMaxLines], BOTTZ[kMaxLines], BOTTH[kMaxLines], LINERG[kMaxLines];
  float ENSNPS, ZENSNPS;
  float ROTVO[9], ZROTL[9];
};

void build_mooring_family(MooringFamily& f, float XSPAN, float YSPAN, MapScratch& s, std::int32_t& mapMakeSecs) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& c = lincom;
  const logical TEST_FMOOR2 = 0;
  progress(" >>> Bristalon: building mooring force map...");
  GET_MOOR_FORCES_MAP(t.EDUNIT, kMoorForceMapUnit, kMoorForceMap2Unit, kOneLineForceMapUnit, TEST_FMOOR2,
                      t.v1.VESAN0, e.TRTNGL, e.TRTNG0, c.HLOD.data(), t.ANGDEP.data(), c.RANC.data(),
                      c.ZANCP.data(), t.RFLD.data(), c.ANCDST, c.TOPTEN, c.TOPANG, c.BOTLEN, c.BOTANG, c.ANCDST,
                      c.MIDLYR, c.DLAYER, t.NLAYER, c.LINEID.data(), t.NLIN, kFirstLine, t.NLIN, t.v1.NTAB, XSPAN,
                      YSPAN, t.v1.LSPM, t.LOCK_TRT, e.YAWARM, t.v1.DRAFT, t.TENDON_FLG, c.TT_SPLINE_DERIV,
                      c.ZDIST_ARR.data(), s.TOPTH, s.TOPTZ, s.TOPTT, s.TOPAN, s.BOTLIN, s.BOTAN, s.BOTTZ, s.BOTTH,
                      s.LINERG, s.ENSNPS, s.ZENSNPS, c.TOTWT.data(), c.TOTLN.data(), t.ANCHGT.data(), s.ROTVO,
                      s.ZROTL, t.v1.TVKG(), t.LRANDM, t.LSWELL, t.CREATR, mapMakeSecs, t.cylMap);
  HCLOSE(kMoorForceMapUnit, f.map, kCaller, t.EDUNIT);
  HCLOSE(kOneLineForceMapUnit, f.one_line, kCaller, t.EDUNIT);
  f.staged.commit(t.EDUNIT);
}

// The line damping family: "Fairlead_Load_Map.tdax" holds the header the
// reuse test reads and is put in place last.
void build_line_damping_family(std::int32_t& waveEnvironID, float XSPAN, float YSPAN, MapScratch& s,
                               std::int32_t& linDampSecs) {
  TPCM& t = tpcm;
  EQUILB& e = equilb;
  LINCOM& c = lincom;
  progress(" >>> Bristalon: building wave-frequency line damping map...");
  StagedFamily staged(kCaller);
  const std::string damping = staged.add(export_path(kLineDampingMapFile));
  const std::string quadratic = staged.add(export_path(kLineQuadCofMapFile));
  const std::string mass = staged.add(export_path(kLineMassMapFile));
  const std::string fairlead = staged.add(export_path(kFairleadLoadMapFile));
  QZOPEN(damping, 1, 0, t.IDRIVE, kLineDampingMapUnit, kCaller, t.EDUNIT, t.CMPUTR);
  QZOPEN(quadratic, 1, 0, t.IDRIVE, kLineQuadCofMapUnit, kCaller, t.EDUNIT, t.CMPUTR);
  QZOPEN(mass, 1, 0, t.IDRIVE, kLineMassMapUnit, kCaller, t.EDUNIT, t.CMPUTR);
  QZOPEN(fairlead, 1, 0, t.IDRIVE, kFairleadLoadMapUnit, kCaller, t.EDUNIT, t.CMPUTR);
  GET_LINE_DAMP_MAP(t.EDUNIT, kLineDampingMapUnit, kFairleadLoadMapUnit, kLineQuadCofMapUnit, kLineDragMapUnit,
                    kLineMassMapUnit, t.v1.VESAN0, e.TRTNGL, e.TRTNG0, c.HLOD.data(), t.ANGDEP.data(),
                    c.RANC.data(), c.ZANCP.data(), t.RFLD.data(), c.ANCDST, c.TOPTEN, c.TOPANG, c.BOTLEN, c.BOTANG,
                    c.MIDLYR, c.DLAYER, t.NLAYER, c.LINEID.data(), t.NLIN, kFirstLine, t.NLIN, t.v1.NTAB, XSPAN,
                    YSPAN, t.v1.LSPM, t.LOCK_TRT, e.YAWARM, t.v1.DRAFT, t.TENDON_FLG, c.TT_SPLINE_DERIV,
                    c.ZDIST_ARR.data(), s.TOPTH, s.TOPTZ, s.TOPTT, s.TOPAN, s.BOTLIN, s.BOTAN, s.BOTTZ, s.BOTTH,
                    s.LINERG, &s.ENSNPS, &s.ZENSNPS, c.TOTWT.data(), c.TOTLN.data(), t.ANCHGT.data(), s.ROTVO,
                    s.ZROTL, t.v1.TVKG(), t.LRANDM, t.LSWELL, t.CREATR, linDampSecs, waveEnvironID);
  HCLOSE(kFairleadLoadMapUnit, fairlead, kCaller, t.EDUNIT);
  HCLOSE(kLineDampingMapUnit, damping, kCaller, t.EDUNIT);
  HCLOSE(kLineQuadCofMapUnit, quadratic, kCaller, t.EDUNIT);
  HCLOSE(kLineMassMapUnit, mass, kCaller, t.EDUNIT);
  staged.commit(t.EDUNIT);
}

void write_environment_summary(float XSPAN, float YSPAN) {
  const TPCM& t = tpcm;
  const LINCOM& c = lincom;
  const WAVCOM& w = wavcom;
  const EQUILB& e = equilb;
  // The user's spectral levels, not the low-frequency stage's densities.
  const float WNDDEN = user_wind_density();
  const float CURDEN = user_current_density();
  WRITE_TD_MISC(t.IDRIVE, t.EDUNIT, t.CMPUTR, t.NUNTS, t.LWIND, t.LCURNT, t.LCURML, t.LRANDM, t.LSWELL, t.LSWEL2,
                t.LEGDRG, t.v1.AUXFRC, t.v1.AXFC2, t.v1.AXFC3, t.WNDTYP, t.WNDHDG, t.WNDSPD, WNDDEN, t.WSPEC_HGT,
                t.APIPRM, t.CURTYP, t.CURHDG, t.CURSPD, CURDEN, c.FCURNT_LNS, c.CURF_ANG_LINS, w.WPSD.data(),
                t.WAVTYP, t.SEAHDG.data(), e.SWAVE_ATTACK, t.SWHT.data(), w.TPK, w.SWLPSD.data(), t.SWLTYP,
                t.SWLHDG, e.SSWEL_ATTACK, t.SWELHT, t.SWELPD, w.SWLPSD2.data(), t.SWLTYP2, t.SWLHDG2,
                e.SSWEL_ATTACK2, t.SWELHT2, t.SWELPD2, XSPAN, YSPAN);
}

}  // namespace

float excursion_diameter() {
  const TPCM& t = tpcm;
  if (t.v1.excursionLimitDiameter != 0.0f) return t.v1.excursionLimitDiameter;
  const OUTCOM& o = outcom;
  const float XTEMP = largest_storm_excursion(o.GXMAXQ, o.GXMINQ);
  const float YTEMP = largest_storm_excursion(o.GYMAXQ, o.GYMINQ);
  float XSPAN = kExcursionFactor * (XTEMP > YTEMP ? XTEMP : YTEMP);
  float room = 0.0f, span = 0.0f;
  table_room(room, span);
  room = kRoomShare * room;
  if (XSPAN < 2.0f * room) XSPAN = 2.0f * room;
  if (XSPAN < kDepthShare * t.DEPTH) XSPAN = kDepthShare * t.DEPTH;
  if (t.NLIN == 1) XSPAN = 2.0f * span;
  return XSPAN;
}

namespace {

// Whether a wave system's identity term of the case is saturated.
bool any_identity_term_saturated() {
  for (const float term : {sea_identity_term(), swell_identity_term(), second_swell_identity_term()}) {
    if (identity_of(term) == kSaturatedIdentity) return true;
  }
  return false;
}

}  // namespace

bool moor_force_family_reusable(float XSPAN, std::int32_t ForceAllRebuilds) {
  std::int32_t header[4] = {0, 0, 0, 0};
  const bool read = read_header(kMoorForceMapFile, kMoorForceMapUnit, header);
  if (ForceAllRebuilds == 1) return false;
  return read && header[3] == stored_span(XSPAN);
}

bool line_damping_family_reusable(std::int32_t waveEnvironID, float XSPAN, std::int32_t ForceAllRebuilds) {
  // A saturated identity is shared by many sea states: it proves nothing,
  // and neither does a sum that holds a saturated term (the sum wraps).
  if (waveEnvironID == kSaturatedIdentity || any_identity_term_saturated()) return false;
  std::int32_t header[4] = {0, -1, 0, 0};
  const bool read = read_header(kFairleadLoadMapFile, kFairleadLoadMapUnit, header);
  return read && header[1] == waveEnvironID && header[2] == stored_span(XSPAN) && ForceAllRebuilds != 1;
}

MoorExportWarnings moor_export_warnings{};

void reset_moor_export_warnings() { moor_export_warnings = MoorExportWarnings{}; }

void WRITE_SQUAL_MOOR_DATA(std::int32_t& waveEnvironID, std::int32_t& /*nAgnSpecSecs*/, std::int32_t& mapMakeSecs,
                           std::int32_t& linDampSecs) {
  const BargeTowlineEnd barge_end;
  TPCM& t = tpcm;
  const float XSPAN = excursion_diameter();
  const float YSPAN = XSPAN;
  progress(" >>> Bristalon support mapping for heading-dependent spectra...");
  write_fmt(t.EDUNIT, "(/,A,F10.2,/)", " >>> Bristalon Excursion Diameter:", XSPAN);
  if (maps_approximate()) {
    progress(" ++> Bristalon Alert: Fennick and Zandro mooring & line tension maps not rigorously supported ...");
    PRSRET(t.EDUNIT, platform::kKeyboardUnit, t.LBACK);
  }

  const bool rebuild_damping = !line_damping_family_reusable(waveEnvironID, XSPAN, t.v1.ForceAllRebuilds);
  const bool rebuild_mooring = !moor_force_family_reusable(XSPAN, t.v1.ForceAllRebuilds);
  clear_table_reach();

  MapScratch scratch{};
  MooringFamily mooring;
  if (rebuild_mooring) open_mooring_family(mooring);
  write_environment_summary(XSPAN, YSPAN);
  if (rebuild_mooring) build_mooring_family(mooring, XSPAN, YSPAN, scratch, mapMakeSecs);
  if (rebuild_damping) build_line_damping_family(waveEnvironID, XSPAN, YSPAN, scratch, linDampSecs);
  // The maps of a single line span its whole reach (twice the table's span
  // wide), so they read beyond the last row whatever the load range: only a
  // spread's maps, sized by the storm excursions, are worth the warning.
  if (t.NLIN > 1) {
    warn_table_reach(moor_export_warnings.TABWRN, "the time-domain mooring maps", t.EDUNIT);
  } else {
    clear_table_reach();
  }
  progress(" >>> End Bristalon mooring maps preparation...");
}

}  // namespace harlox
