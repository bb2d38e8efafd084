#include "tdexport/net_damping.hpp"

#include <string_view>

#include "lines/lindrv.hpp"
#include "lowfreq/ldamp.hpp"
#include "lowfreq/motion_pass.hpp"
#include "lowfreq/qdamp.hpp"
#include "motions/auxprp.hpp"
#include "motions/lineang.hpp"
#include "motions/vesl1.hpp"
#include "motions/vesl2.hpp"
#include "records/himem.hpp"
#include "records/tpcm.hpp"
#include "util/output.hpp"

namespace harlox {

namespace {

// Modes of the damping routines.
constexpr std::int32_t kSurge = 1;
constexpr std::int32_t kSway = 2;
constexpr std::int32_t kYaw = 3;
// The square-law drag coefficient per unit dissipation the squall program
// takes (the cycle average of |v| v over the cube of the amplitude).
constexpr float kDragShare = 0.375f;
// The damping map holds the coefficients in thousands.
constexpr float kPerThousand = 1000.0f;
constexpr std::string_view kCaller = "GET_NET_WF_DAMP";

void write_map_row(std::int32_t unit, float RX, float RY, float VESANG, float a, float b, float c) {
  write_fmt(unit, "(1X,3F10.3,4(2X,E12.5))", RX, RY, VESANG, a, b, c);
}

// The yaw drag is per unit of yaw arm squared; with no arm (or one whose
// square is no number above 0) it stays per radian.
float yaw_divisor(float YAWARM) {
  const float FAC = YAWARM * YAWARM;
  return FAC != 0.0f ? FAC : 1.0f;
}

// "LINEANG" for the pose: each line's direction seen from the vessel and its
// angle at the fairlead (for the barge of a tow the towline's, seen from the
// barge, at every point).
void line_angles_at_pose(const float* RANCHR, const float* ANGDPR, const float* ZANCHR, float heading) {
  const TPCM& t = tpcm;
  const std::int32_t hawser = t.HAWSLN >= 1 && t.HAWSLN <= t.NLIN ? t.HAWSLN : 1;
  write_line_angle_file({RANCHR, ANGDPR, ZANCHR, heading, ANGDPR[hawser - 1], t.TENSRF != 0, kCaller});
}

}  // namespace

void GET_NET_LF_LINES_QUAD_DAMP(const float& RX, const float& RY, const float& VESANG,
                                const std::int32_t& IOUNIT_DMP, const std::int32_t& IOUNIT_MASS,
                                const float* RANCHR, const float* ANGDPR, const float* ZANCHR,
                                const float* VESLOC, const float& YAWARM) {
  LINDRV(RANCHR, ZANCHR);
  const logical LROT_TO_OFFSET = 0;
  const logical DO_OOP = 1;
  float DISSIP_X = 0.0f, DISSIP_Y = 0.0f, DISSIP_Z = 0.0f;
  float SYS_X_VIRTUAL_INERTIA = 0.0f, SYS_Y_VIRTUAL_INERTIA = 0.0f, SYS_Z_VIRTUAL_INERTIA = 0.0f;
  // The last line's masses come back too; the map does not use them.
  float MASS_L = 0.0f, MASS_T = 0.0f, MASS_OOP = 0.0f;
  QDAMP(RANCHR, ANGDPR, kSurge, DISSIP_X, VESLOC[2], LROT_TO_OFFSET, MASS_L, MASS_T, MASS_OOP,
        SYS_X_VIRTUAL_INERTIA, DO_OOP);
  QDAMP(RANCHR, ANGDPR, kSway, DISSIP_Y, VESLOC[2], LROT_TO_OFFSET, MASS_L, MASS_T, MASS_OOP,
        SYS_Y_VIRTUAL_INERTIA, DO_OOP);
  QDAMP(RANCHR, ANGDPR, kYaw, DISSIP_Z, VESLOC[2], LROT_TO_OFFSET, MASS_L, MASS_T, MASS_OOP,
        SYS_Z_VIRTUAL_INERTIA, DO_OOP);
  write_map_row(IOUNIT_DMP, RX, RY, VESANG, kDragShare * DISSIP_X, kDragShare * DISSIP_Y,
                kDragShare * DISSIP_Z / yaw_divisor(YAWARM));
  write_map_row(IOUNIT_MASS, RX, RY, VESANG, SYS_X_VIRTUAL_INERTIA, SYS_Y_VIRTUAL_INERTIA, SYS_Z_VIRTUAL_INERTIA);
}

void GET_NET_WF_DAMP(const float& RX, const float& RY, const float& VESANG, const std::int32_t& IO_WF_LN_DAMP,
                     const std::int32_t& IO_FLD_LOAD_MAP, const float* RANCHR, const float* ANGDPR,
                     const float* ZANCHR, const logical& VESDAT, const float* VESLOC, bool store_after_pass) {
  TPCM& t = tpcm;
  if (store_after_pass) {
    clear_after_pass(t.v1.NACC);
  } else {
    reset_himem();
  }
  const float H = VESLOC[2];
  LINDRV(RANCHR, ZANCHR);

  // The passes work on one sea state, one heading, in the vessel's axes,
  // with no report and no plot file.
  t.LFORCE = 1;
  t.LMOTN = 1;
  const PassHeadings saved = save_pass_headings();
  t.NPARM = 1;
  t.NSEAHG = 1;
  t.NDIR = 1;
  const std::int32_t NEGSAV = t.NEGSUM;
  if (VESDAT == 0) t.NEGSUM = 1;
  turn_headings(H);
  const std::int32_t IPLSAV = t.IPLOTS;
  t.IPLOTS = 0;

  line_angles_at_pose(RANCHR, ANGDPR, ZANCHR, H);
  VESL1();
  VESL2(saved.SEASAV);

  write_fmt(IO_FLD_LOAD_MAP, "(1X,3F10.3)", RX, RY, VESANG);
  const logical LROT_TO_OFFSET = 0;
  float GAMLIN = 0.0f, GMLIN2 = 0.0f, GMLIN3 = 0.0f;
  float HAMLIN = 0.0f, HMLIN2 = 0.0f, HMLIN3 = 0.0f;  // hawser damping: not in the map
  LDAMP(RANCHR, ANGDPR, kSurge, GAMLIN, HAMLIN, LROT_TO_OFFSET, IO_FLD_LOAD_MAP, kWriteFairleadLoads);
  LDAMP(RANCHR, ANGDPR, kSway, GMLIN2, HMLIN2, LROT_TO_OFFSET, IO_FLD_LOAD_MAP, kNoFairleadLoads);
  LDAMP(RANCHR, ANGDPR, kYaw, GMLIN3, HMLIN3, LROT_TO_OFFSET, IO_FLD_LOAD_MAP, kNoFairleadLoads);
  write_map_row(IO_WF_LN_DAMP, RX, RY, VESANG, GAMLIN / kPerThousand, GMLIN2 / kPerThousand,
                GMLIN3 / kPerThousand);

  restore_pass_headings(saved);
  if (VESDAT == 0) t.NEGSUM = NEGSAV;
  t.IPLOTS = IPLSAV;
}

}  // namespace harlox
