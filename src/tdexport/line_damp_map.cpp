#include "tdexport/line_damp_map.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lines/fmoor.hpp"
#include "lines/mrstat.hpp"
#include "motions/vesl2.hpp"
#include "platform/units.hpp"
#include "records/local3.hpp"
#include "records/tpcm.hpp"
#include "tdexport/env_export.hpp"
#include "tdexport/moor_map.hpp"
#include "tdexport/net_damping.hpp"
#include "util/datetime.hpp"
#include "util/files.hpp"
#include "util/output.hpp"
#include "util/readers.hpp"
#include "util/tables.hpp"

namespace harlox {

namespace {

// The counters of the grid run over 33 points each way about the middle
// one; every other point is written.
constexpr std::int32_t kGridPoints = kMapAxisPoints;
constexpr std::int32_t kGridMiddle = kMapMiddle;
constexpr std::int32_t kGridSteps = kGridPoints - 1;
constexpr std::int32_t kNoDebug = 0;
constexpr std::string_view kCaller = "GET_LINE_DAMP_MAP";

bool odd(std::int32_t i) { return i % 2 == 1; }

// A point of the 33 x 33 x 33 counters is written when both offsets fall on
// odd counters and, except for a turret mooring, the heading too.
bool written_point(std::int32_t IA, std::int32_t IX, std::int32_t IY, bool LSPM) {
  return odd(IX) && odd(IY) && (LSPM || odd(IA));
}

void write_map_row(std::int32_t unit, float RX, float RY, float VESANG) {
  const float zero = 0.0f;
  write_fmt(unit, "(1X,3F10.3,4(2X,E12.5))", RX, RY, VESANG, zero, zero, zero);
}

void write_line_record(std::int32_t unit, std::int32_t ILIN, float tension) {
  const float zero = 0.0f;
  write_fmt(unit, "(1X,I4,4(2X,E12.5))", ILIN, tension, zero, zero, zero);
}

struct MapUnits {
  std::int32_t damping, loads, drag, inertia;
};

void write_headers(const MapUnits& u, std::int32_t NANGS_LOC, std::int32_t NLIN, std::int32_t waveEnvironID,
                   std::int32_t span) {
  for (std::int32_t unit : {u.damping, u.drag, u.inertia}) {
    write_free(unit, NANGS_LOC, kDampMapOffsets, kDampMapOffsets, waveEnvironID, span);
  }
  write_free(u.loads, NLIN, waveEnvironID, span);
  write_free(u.loads, NANGS_LOC, kDampMapOffsets, kDampMapOffsets);
}

// The tables the static tensions are read from.
struct StaticTables {
  const float* HLOD;
  const LineTable& ANCDST;
  const LineTable& TOPTEN;
  const std::int32_t* LINEID;
  std::int32_t MIDLYR;
  std::int32_t NTAB;
};

// A line's static loads at an anchor distance, from the tables.
struct StaticLoads {
  float horizontal = 0.0f;  // HMEAN
  float top = 0.0f;         // the top tension
};

// Line ILIN's loads at anchor distance RANCQ, from the tables at the middle
// layer: the horizontal load at that distance, then the top tension at that
// load, both in the row interval the distance falls in. An excluded line
// carries none.
StaticLoads static_loads(const StaticTables& s, std::int32_t ILIN, float RANCQ) {
  StaticLoads l;
  if (s.LINEID[ILIN - 1] > kLineExcluded) return l;
  const std::int32_t T = std::clamp(s.LINEID[ILIN - 1] & kLineTableMask, 1, kMaxTables);
  const std::int32_t rows = std::clamp(s.NTAB, 2, kMaxTableRows);
  const float* distances = &s.ANCDST(1, s.MIDLYR, T);
  std::int32_t IER = 0, MIN = 1;
  BSRCH(distances, RANCQ, IER, MIN, rows);
  INTERP(distances, s.HLOD, RANCQ, l.horizontal, MIN);
  INTERP(s.HLOD, &s.TOPTEN(1, s.MIDLYR, T), l.horizontal, l.top, MIN);
  return l;
}

float static_top_tension(const StaticTables& s, std::int32_t ILIN, float RANCQ) {
  return static_loads(s, ILIN, RANCQ).top;
}

// The rows of one line hanging straight down at plan position (RX, RY):
// nothing moves it sideways, and the fairlead bears TENSION.
void write_hanging_rows(const MapUnits& u, float RX, float RY, float VESANG, float tension) {
  for (std::int32_t unit : {u.damping, u.drag, u.inertia}) write_map_row(unit, RX, RY, VESANG);
  write_fmt(u.loads, "(1X,3F10.3)", RX, RY, VESANG);
  write_line_record(u.loads, 1, tension);
}

}  // namespace

void GET_LINE_DAMP_MAP(const std::int32_t& EDUNIT, const std::int32_t& IO_WF_LN_DAMP,
                       const std::int32_t& IO_FLD_LOAD_MAP, const std::int32_t& IO_CD_Q_COFS_MAP,
                       const std::int32_t& /*IO_LINE_FSTAT_MAP*/, const std::int32_t& IO_LN_INERTIA_MAP,
                       const float& VESAN0, float& TRTNGL, const float& TRTNG0, const float* HLOD,
                       const float* ANGDEP, const float* RANC, const float* ZANCQ, const float* RFLD,
                       const LineTable& ANCDST, const LineTable& TOPTEN, const LineTable& TOPANG,
                       const LineTable& BOTLEN, const LineTable& BOTANG, const std::int32_t& MIDLYR,
                       const float& DLAYER, const std::int32_t& NLAYER, const std::int32_t* LINEID,
                       const std::int32_t& NLIN, const std::int32_t& MINLN, const std::int32_t& MAXLN,
                       const std::int32_t& NTAB, const float& XSPAN, const float& YSPAN, const logical& LSPM,
                       const std::int32_t& LOCK_TRT, const float& YAWARM, const float& /*DRAFT*/,
                       const std::int32_t& /*TENDON_FLG*/, const LineTable& /*TT_SPLINE_DERIV*/,
                       const float* /*ZDIST_ARR*/, float* /*TOPTH*/, float* /*TOPTZ*/, float* /*TOPTT*/,
                       float* /*TOPAN*/, float* /*BOTLIN*/, float* /*BOTAN*/, float* /*BOTTZ*/, float* /*BOTTH*/,
                       float* LINERG, float* /*ENSNPS*/, float* /*ZENSNPS*/, const float* /*TOTWT*/,
                       const float* /*TOTLN*/, const float* /*ANCHGT*/, float* /*ROTVO*/, float* /*ZROTL*/,
                       const float& /*VKG*/, const std::int32_t& LRANDM, const std::int32_t& LSWELL,
                       const std::int32_t& /*CREATR*/, std::int32_t& linDampSecs,
                       const std::int32_t& waveEnvironID) {
  std::int32_t NMINS0 = 0, NSECS0 = 0;
  QZTIME(NMINS0, NSECS0);
  const float TRTANG_SAVED = TRTNGL;
  LOCAL3& q = local3;
  q.MINLNQ = MINLN;
  q.MAXLNQ = MAXLN;
  const bool turret = LSPM != 0;
  const bool PNTTRT = turret && point_turret(RFLD, MINLN, MAXLN);

  const float DX = XSPAN / static_cast<float>(kGridSteps);
  const float DY = YSPAN / static_cast<float>(kGridSteps);
  const std::int32_t NANGS_LOC = damp_map_headings(turret);
  const MapUnits units{IO_WF_LN_DAMP, IO_FLD_LOAD_MAP, IO_CD_Q_COFS_MAP, IO_LN_INERTIA_MAP};
  write_headers(units, NANGS_LOC, NLIN, waveEnvironID, fmt::trunc_to_i32(XSPAN));

  TRTNGL = TRTANG_SAVED;
  const logical VESDAT = 0;
  const bool waves = LRANDM == 1 || LSWELL == 1;
  const std::int32_t lines = std::clamp(NLIN, 0, kMaxLines);
  const StaticTables tables{HLOD, ANCDST, TOPTEN, LINEID, MIDLYR, NTAB};
  // The smallest horizontal load at which the tables compute a span.
  const double steepest_load = heaviest_table_weight(tpcm).weight / kSteepestSpanSlope;
  // Per-line geometry at the pose; an excluded line keeps its mean values.
  std::array<float, kMaxLines> RANCQ{}, ANGDEPQ{};
  // The vessel passes of every pose write and read back their scratch files
  // many times over: they stay in memory while the map is built, and reach
  // the disk as the last pose left them.
  std::optional<platform::HeldFiles> scratch;
  if (waves) scratch.emplace(std::vector<std::string>(kPassScratchFiles.begin(), kPassScratchFiles.end()));
  // The first pose's passes start from a whole reset of the response store;
  // later ones clear what the passes before them wrote.
  bool store_after_pass = false;

  for (std::int32_t IA = 1; IA <= kGridPoints; ++IA) {
    const float VESANG = moor_map_heading(IA);
    for (std::int32_t IX = 1; IX <= kGridPoints; ++IX) {
      const float RX = static_cast<float>(IX - kGridMiddle) * DX;
      for (std::int32_t IY = 1; IY <= kGridPoints; ++IY) {
        const float RY = static_cast<float>(IY - kGridMiddle) * DY;
        if (!written_point(IA, IX, IY, turret)) continue;
        q.RVESQ(1) = RX;
        q.RVESQ(2) = RY;
        q.RVESQ(3) = VESANG;

        // One line, the vessel over its anchor: the line hangs straight
        // down and nothing moves it sideways.
        if (IX == kGridMiddle && IY == kGridMiddle && NLIN == 1) {
          write_hanging_rows(units, RX, RY, VESANG, TOPTEN(1, MIDLYR, 1));
          continue;
        }

        if (turret) {
          if (LOCK_TRT == 1 || PNTTRT) {
            TRTNGL = VESANG;
          } else {
            solve_turret_heading(TRTNGL, EDUNIT);
          }
        }

        std::copy(RANC, RANC + lines, RANCQ.begin());
        std::copy(ANGDEP, ANGDEP + lines, ANGDEPQ.begin());
        float FX = 0.0f, FY = 0.0f, FZ = 0.0f, TX = 0.0f, TY = 0.0f, TZ = 0.0f, ERGMOR = 0.0f;
        const float zero = 0.0f;
        FMOOR_PLUS(FX, FY, FZ, TX, TY, TZ, q.RVESQ.data(), q.RVESQ(3), VESAN0, TRTNGL, TRTNG0, HLOD, ANGDEP,
                   ANGDEPQ.data(), ANCDST, TOPTEN, BOTLEN, TOPANG, BOTANG, MIDLYR, DLAYER, NLAYER, RANC,
                   RANCQ.data(), RFLD, LINEID, MINLN, MAXLN, NTAB, YAWARM, zero, zero, ERGMOR, LINERG, kNoDebug,
                   EDUNIT, platform::kKeyboardUnit, kStoreLineGeometry, YAWARM, LSPM);

        // So it hangs, as far as the line solver can tell, wherever its
        // load is no more than its weight over the steepest slope the
        // tables compute (an excursion diameter of 1E-3 ft puts the points
        // nearest the anchor there): steeper, its span is no number.
        if (NLIN == 1) {
          const StaticLoads at = static_loads(tables, 1, RANCQ[0]);
          if (static_cast<double>(at.horizontal) <= steepest_load) {
            write_hanging_rows(units, RX, RY, VESANG, at.top);
            continue;
          }
        }

        GET_NET_LF_LINES_QUAD_DAMP(RX, RY, VESANG, IO_CD_Q_COFS_MAP, IO_LN_INERTIA_MAP, RANCQ.data(),
                                   ANGDEPQ.data(), ZANCQ, q.RVESQ.data(), YAWARM);
        if (waves) {
          GET_NET_WF_DAMP(RX, RY, VESANG, IO_WF_LN_DAMP, IO_FLD_LOAD_MAP, RANCQ.data(), ANGDEPQ.data(), ZANCQ,
                          VESDAT, q.RVESQ.data(), store_after_pass);
          store_after_pass = true;
        } else {
          write_map_row(IO_WF_LN_DAMP, RX, RY, VESANG);
          write_fmt(IO_FLD_LOAD_MAP, "(1X,3F10.3)", RX, RY, VESANG);
          for (std::int32_t ILIN = 1; ILIN <= lines; ++ILIN) {
            write_line_record(IO_FLD_LOAD_MAP, ILIN, static_top_tension(tables, ILIN, RANCQ[ILIN - 1]));
          }
        }
      }
    }
  }

  if (scratch) {
    std::string failed;
    if (scratch->release(&failed) != 0) ACERR(kCaller, failed, EDUNIT);
  }

  std::int32_t NMINS = 0, NSECS = 0;
  QZTIME(NMINS, NSECS);
  linDampSecs = elapsed_seconds(NMINS0, NSECS0, NMINS, NSECS);
  TRTNGL = TRTANG_SAVED;
}

}  // namespace harlox
