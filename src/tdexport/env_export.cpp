/*
 * Produces the environment files in two stages: AngSpecOut writes the spectra and gives the
 * environment identity, then the low-frequency loads are evaluated over a full circle of attack
 * angles and written as one table per source. Between the stages the vessel heading is put back,
 * since the loads and the heading written with the tables depend on it. The list kTables drives
 * both the opening and the writing, with table_wanted deciding in each pass which sources take
 * part. Settings come from the shared records tpcm, equilb and wavcom.
 */
#include "tdexport/env_export.hpp"

#include <array>
#include <string>

#include "environment/relative_heading.hpp"
#include "records/equilb.hpp"
#include "records/tpcm.hpp"
#include "records/wavcom.hpp"
#include "tdexport/env_spectra.hpp"
#include "tdexport/export_files.hpp"
#include "tdexport/force_tables.hpp"
#include "util/datetime.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::string_view kCaller = "QUASOT";
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kSecondsPerDay = 86400;
// The export's attack angles: 360 down to 0 in 2.5-degree steps.
constexpr std::int32_t kAngles = 145;
// 144 steps of 2.5 degrees make the 360, so kAngles and this step must change together.
constexpr float kAngleStep = 2.5f;

// The source arrays of one load component.
struct ComponentLoads {
  std::array<float, kForceTableEntries> net{}, wind{}, current{}, sea_drift{}, sea_drag{}, swell_drift{},
      swell_drag{}, swell2_drift{}, swell2_drag{}, external{};
};

// Which source a table holds.
enum class TableSource { Wind, Current, SeaDrift, SeaDrag, SwellDrift, SwellDrag, Swell2Drift, Swell2Drag, External };

struct ForceTable {
  std::string_view name;
  std::int32_t unit;
  TableSource source;
};
// The wanted files are all open at the same time, from before the load evaluation until each is
// written, so every entry needs a unit of its own.
constexpr ForceTable kTables[] = {
    {"LF_Wind_Frc_Cofs.tdax", 1236, TableSource::Wind},
    {"LF_Crnt_Frc_Cofs.tdax", 1237, TableSource::Current},
    {"LF_WvDrft_Frc_Cofs.tdax", 1238, TableSource::SeaDrift},
    {"LF_WvDrag_Frc_Cofs.tdax", 1239, TableSource::SeaDrag},
    {"LF_SwlDrft_Frc_Cofs.tdax", 1240, TableSource::SwellDrift},
    {"LF_SwlDrag_Frc_Cofs.tdax", 1241, TableSource::SwellDrag},
    {"LF_SwlDrft2_Frc_Cofs.tdax", 1242, TableSource::Swell2Drift},
    {"LF_SwlDrag2_Frc_Cofs.tdax", 1243, TableSource::Swell2Drag},
    {"LF_External_Frc_Cofs.tdax", 1249, TableSource::External},
};

// Asked once when the files are opened and again when they are written; the flags it reads must
// not change in between, or a table would be written to a unit that was not opened, or a file left
// open. Wind and current tables are written even when their source is off.
bool table_wanted(TableSource s) {
  const TPCM& t = tpcm;
  switch (s) {
    case TableSource::Wind:
    case TableSource::Current:
      return true;
    case TableSource::SeaDrift:
    case TableSource::SeaDrag:
      return t.LRANDM == kOn;
    case TableSource::SwellDrift:
    case TableSource::SwellDrag:
      return t.LSWELL == kOn;
    case TableSource::Swell2Drift:
    case TableSource::Swell2Drag:
      return t.LSWEL2 == kOn;
    case TableSource::External:
      return t.v1.AUXFRC == kOn;
  }
  return false;
}

const std::array<float, kForceTableEntries>& source_array(const ComponentLoads& c, TableSource s) {
  switch (s) {
    case TableSource::Wind:
      return c.wind;
    case TableSource::Current:
      return c.current;
    case TableSource::SeaDrift:
      return c.sea_drift;
    case TableSource::SeaDrag:
      return c.sea_drag;
    case TableSource::SwellDrift:
      return c.swell_drift;
    case TableSource::SwellDrag:
      return c.swell_drag;
    case TableSource::Swell2Drift:
      return c.swell2_drift;
    case TableSource::Swell2Drag:
      return c.swell2_drag;
    case TableSource::External:
      break;
  }
  return c.external;
}

// The strength and the heading offset (degrees) a table is written with.
struct TableScale {
  float strength, heading;
};

TableScale table_scale(TableSource s) {
  const TPCM& t = tpcm;
  switch (s) {
    case TableSource::Wind:
      return {t.WNDSPD, t.LWIND == kOn ? t.WNDHDG : 0.0f};
    case TableSource::Current:
      return {t.CURSPD, t.LCURNT == kOn ? t.CURHDG : 0.0f};
    case TableSource::SeaDrift:
    case TableSource::SeaDrag:
      return {wavcom.SWH, t.SEAHDG(1)};
    case TableSource::SwellDrift:
    case TableSource::SwellDrag:
      return {t.SWELHT, t.SWLHDG};
    case TableSource::Swell2Drift:
    case TableSource::Swell2Drag:
      return {t.SWELHT2, t.SWLHDG2};
    case TableSource::External:
      break;
  }
  return {1.0f, equilb.PHIFEX * kDegPerRad};
}

// One call evaluates a single component (1 surge, 2 sway, 3 yaw) for all sources at all angles.
// The net array is handed over because the call takes it, but no table is written from it.
void evaluate(std::int32_t component, ComponentLoads& c, const std::array<float, kAngles>& angles) {
  const std::int32_t no_listing = 0, given_angles = 1;
  const float start = 0.0f;
  GET_LF_NET_FORCES(no_listing, component, c.net.data(), c.wind.data(), c.current.data(), c.sea_drift.data(),
                    c.sea_drag.data(), c.swell_drift.data(), c.swell_drag.data(), c.swell2_drift.data(),
                    c.swell2_drag.data(), c.external.data(), kAngles, angles.data(), given_angles, start);
}

void progress(std::string_view text) {
  const std::int32_t u = tpcm.EDUNIT;
  write_fmt(u, "(/,A,/)", text);
}

}  // namespace

// A negative difference means that midnight lies between the two times: from 1439 min 50 s to 0
// min 10 s gives -86380, and adding 86400 leaves 20 seconds. Only one midnight can be recognised,
// so a span of a full day or more loses its whole days.
std::int32_t elapsed_seconds(std::int32_t M0, std::int32_t S0, std::int32_t M1, std::int32_t S1) {
  std::int32_t span = 60 * (M1 - M0) + (S1 - S0);
  if (span < 0) span += kSecondsPerDay;
  return span;
}

void WRITE_SQUAL_ENV_DATA(std::int32_t& waveEnvironID, std::int32_t& nAgnSpecSecs, std::int32_t& /*mapMakeSecs*/,
                          std::int32_t& /*linDampSecs*/) {
  const float saved_heading = equilb.VESANG;
  std::int32_t M0 = 0, S0 = 0, M1 = 0, S1 = 0;
  QZTIME(M0, S0);
  AngSpecOut(equilb.VESANG, waveEnvironID);
  QZTIME(M1, S1);
  nAgnSpecSecs = elapsed_seconds(M0, S0, M1, S1);

  // The spectra's heading sweeps moved the vessel: back to the equilibrium.
  equilb.VESANG = saved_heading;
  // Resetting VESANG alone is not enough: the relative motions still belong to the last heading of
  // the sweep until this update runs. Unlike in the drift spectra, the third argument is 1, so the
  // 0 in relative is not a given heading.
  float relative = 0.0f;
  relative_heading_update(relative, equilb.VESANG, 1, 0, 1);

  const TPCM& t = tpcm;
  for (const ForceTable& f : kTables) {
    if (table_wanted(f.source)) QZOPEN(export_path(f.name), 1, 0, t.IDRIVE, f.unit, kCaller, t.EDUNIT, t.CMPUTR);
  }
  std::array<float, kAngles> angles{};
  // Runs downwards: i = 1 gives 144 x 2.5 = 360 and i = 145 gives 0.
  for (std::int32_t i = 1; i <= kAngles; ++i) angles[static_cast<std::size_t>(i - 1)] = static_cast<float>(kAngles - i) * kAngleStep;
  // All three components are evaluated before the first table is written, because an evaluation
  // yields every source of one component while a table needs one source of all three.
  ComponentLoads surge, sway, yaw;
  evaluate(1, surge, angles);
  evaluate(2, sway, angles);
  evaluate(3, yaw, angles);

  progress(" >>> Bristalon: building low-frequency coefficient tables...");
  const float vessel_deg = equilb.VESANG * kDegPerRad;
  const logical unscaled = 0;
  for (const ForceTable& f : kTables) {
    if (!table_wanted(f.source)) continue;
    const TableScale s = table_scale(f.source);
    WRITE_LF_FRC_PGS(f.unit, kAngles, kAngleStep, angles.data(), source_array(surge, f.source).data(),
                     source_array(sway, f.source).data(), source_array(yaw, f.source).data(), s.strength, s.heading,
                     vessel_deg, unscaled);
    HCLOSE(f.unit, export_path(f.name), kCaller, t.EDUNIT);
  }
  progress(" >>> End Bristalon support enviromental mapping...");
}

}  // namespace harlox
