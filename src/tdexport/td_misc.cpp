/*
 * Writes one text file of environment data as a fixed run of records: ten flags, the wind, the
 * current, three wave systems and the map span. Each wave system goes through group_speeds, which
 * turns its spectrum into two speeds in knots, and then through write_system, which gives the
 * three systems one layout. All output goes to one unit, opened before the first record and closed
 * after the last.
 */
#include "tdexport/td_misc.hpp"

#include <string>

#include "environment/drift.hpp"
#include "records/codes.hpp"
#include "tdexport/export_files.hpp"
#include "util/degrees.hpp"
#include "util/files.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

constexpr std::string_view kCaller = "WRITE_TD_MISC";
constexpr std::string_view kFile = "TD_Environment.tdax";
// Speed of one knot: metres or feet per second.
constexpr float kKnotMetric = 0.5144444f, kKnotEnglish = 1.6878098f;
constexpr std::int32_t kSurge = 1, kSway = 2;
constexpr std::int32_t kSea = 1, kSwell = 2, kSwell2 = 3;

struct GroupSpeeds {
  float x, y;  // knots, at the surge and the sway drift peaks
};

// GRPSPD gives a speed in the case's length unit per second, and dividing by the speed of one knot
// converts it: 1.0288888 m/s / 0.5144444 = 2 knots. The value in peak is not used afterwards.
GroupSpeeds group_speeds(const float* psd, float attack, std::int32_t system, float knot) {
  std::int32_t peak = 0;
  const float x = GRPSPD(psd, kSurge, attack, peak, system) / knot;
  const float y = GRPSPD(psd, kSway, attack, peak, system) / knot;
  return {x, y};
}

// The label has to be ten characters, blanks in front, to fill the A10 field.
void write_system(int unit, std::string_view label, std::int32_t type, float heading, GroupSpeeds g, float height,
                  float period) {
  write_fmt(unit, "(1X,A10,I3,10F20.10)", label, type, heading, g.x, g.y, height, period);
}

}  // namespace

void WRITE_TD_MISC(const std::int32_t& IDRIVE, const std::int32_t& EDUNIT, const std::int32_t& CMPUTR,
                   const std::int32_t& NUNTS, const std::int32_t& LWIND, const std::int32_t& LCURNT,
                   const std::int32_t& LCURML, const std::int32_t& LRANDM, const std::int32_t& LSWELL,
                   const std::int32_t& LSWEL2, const std::int32_t& LEGDRG, const std::int32_t& AUXFRC,
                   const std::int32_t& AXFC2, const std::int32_t& AXFC3, const std::int32_t& WNDTYP,
                   const float& WNDHDG, const float& WNDSPD, const float& WNDDEN, const float& WSPEC_HGT,
                   const float& APIPRM, const std::int32_t& CURTYP, const float& CURHDG, const float& CURSPD,
                   const float& CURDEN, const float& FCURNT_LNS, const float& CURF_ANG_LINS, const float* WPSD,
                   const std::int32_t& WAVTYP, const float* SEAHDG, const float& SWAVE_ATTACK, const float* SWHT,
                   const float& TPK, const float* SWLPSD, const std::int32_t& SWLTYP, const float& SWLHDG,
                   const float& SSWEL_ATTACK, const float& SWELHT, const float& SWELPD, const float* SWLPSD2,
                   const std::int32_t& SWLTYP2, const float& SWLHDG2, const float& SSWEL_ATTACK2,
                   const float& SWELHT2, const float& SWELPD2, const float& XSPAN, const float& YSPAN) {
  const std::string path = export_path(kFile);
  QZOPEN(path, 1, 0, IDRIVE, kTdEnvironmentUnit, kCaller, EDUNIT, CMPUTR);
  const int u = kTdEnvironmentUnit;
  // Any code other than kUnitsMetric selects the English knot.
  const float knot = NUNTS == kUnitsMetric ? kKnotMetric : kKnotEnglish;
  write_fmt(u, "(1X,10I3)", LWIND, LCURNT, LCURML, LRANDM, LSWELL, LSWEL2, LEGDRG, AUXFRC, AXFC2, AXFC3);
  write_fmt(u, "(1X,A10,I3,10F20.10)", "      Wind", WNDTYP, WNDHDG, WNDSPD, WNDDEN, WSPEC_HGT, APIPRM);
  // The line force angle is held in radians, so 1.5707964 is written as about 90.
  write_fmt(u, "(1X,A10,I3,10F20.10)", "   Current", CURTYP, CURHDG, CURSPD, CURDEN, FCURNT_LNS,
            CURF_ANG_LINS * kDegPerRad5);
  // The three system records are written whatever LSWELL and LSWEL2 hold, which keeps the record
  // count fixed. SWLPSD and SWLPSD2 therefore reach GRPSPD even when a swell is switched off.
  write_system(u, "     Waves", WAVTYP, SEAHDG[0], group_speeds(WPSD, SWAVE_ATTACK, kSea, knot), SWHT[0], TPK);
  write_system(u, "     Swell", SWLTYP, SWLHDG, group_speeds(SWLPSD, SSWEL_ATTACK, kSwell, knot), SWELHT, SWELPD);
  write_system(u, "    Swell2", SWLTYP2, SWLHDG2, group_speeds(SWLPSD2, SSWEL_ATTACK2, kSwell2, knot), SWELHT2,
               SWELPD2);
  // Plain A takes the whole eleven-character label, which A10 would cut.
  write_fmt(u, "(1X,A,8F15.6)", "Xspan_Yspan", XSPAN, YSPAN);
  HCLOSE(u, path, kCaller, EDUNIT);
}

}  // namespace harlox
