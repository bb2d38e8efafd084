// The record LINCOM: the catenary interpolation tables of every line table
// and fairlead-height layer, the per-line and per-table values of the line
// table stage, the stress-strain curves, and the work data of the line being
// evaluated.
//
// The first analysis stage (MRSTAT) fills the tables once per run; every
// later stage looks lines up in them, and the routines that solve one line at
// a time use the work members as the state of that line. No file holds the
// record; it starts zeroed and lives for the whole run.
//
// Tables are indexed (row, layer, table): row fastest, 90 rows per layer and
// 29 layers per table, so that one table's layers are contiguous and the same
// row of the next layer lies kLayerStride (90) entries further on. Forces and
// lengths are in the case's units (NUNTS), angles in radians, slopes dz/dx
// positive where the line descends from its upper end. Members marked "later
// stages" are written and read by the stages that own them.
#pragma once

#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"
#include "util/logical.hpp"

namespace harlox {

// Limits of the line tables.
inline constexpr int kMaxTableRows = 90;   // horizontal-load rows of a table column
inline constexpr int kFewestTableRows = 3; // the zero-load row and two catenary rows, the fewest a table is built with
inline constexpr int kMaxLayers = 29;      // fairlead-height layers
inline constexpr int kMaxTables = 150;     // line tables (line types, or lines under trim or heel)
inline constexpr int kMaxLines = 150;      // line numbers
inline constexpr int kMaxElements = 25;    // elements (sublines) of a line type
inline constexpr int kMaxNodes = 26;       // element ends of a line type
inline constexpr int kMaxCurvePoints = 30; // points of a stress-strain curve

// A line identifier above this marks a line excluded from the analysis; the
// table number is the identifier AND kLineTableMask.
inline constexpr std::int32_t kLineExcluded = 1024;
inline constexpr std::int32_t kLineTableMask = 1023;

// A table (row, layer, table).
using LineTable = FArray<float, kMaxTableRows, kMaxLayers, kMaxTables>;

struct LINCOM {
  FArray<double, kMaxElements> SCLWT;            // scaled weights of the current line: wet weight per length over DPHLD (1/length)
  FArray<double, kMaxElements> SCLWTP;           // the same at the perturbed load DPHLD2 (derivative tables)
  FArray<std::int32_t, kMaxLines> LINEID;        // per line: its table number, plus kLineExcluded when the line is excluded (broken or removed)
  FArray<float, kMaxLines> ANGDPP;               // per line: plan direction fairlead to anchor in the last recorded pose, degrees
  FArray<std::int32_t, kMaxLines> INRT_EXCL;     // per line: 1 excluded from the inertial load correction, else 0
  FArray<float, kMaxLines> RANC;                 // per line: horizontal end distance at the mean (pretension) state, middle layer
  FArray<float, kMaxLines> RANCP;                // per line: horizontal end distance in the last recorded pose
  FArray<float, kMaxLines> RANCK;                // per line: horizontal end distance kept by the equilibrium stages
  FArray<float, kMaxLines> ZANC;                 // per line: vertical fairlead offset of the reference pose
  FArray<float, kMaxLines> ZANCP;                // per line: vertical fairlead offset in the last recorded pose
  FArray<float, kMaxLines> ZANCK;                // per line: vertical fairlead offset kept by the equilibrium stages
  FArray<float, kMaxLines, 6, 2> REXTRM;         // per line, offset case and side: extreme horizontal end distance (later stages)
  FArray<float, kMaxLines, 6, 2> ZEXTRM;         // per line, offset case and side: extreme vertical fairlead offset (later stages)
  FArray<float, kMaxLines, 6> RXMAXQ;            // low-frequency excursion extremes, surge side: largest end distance (later stages)
  FArray<float, kMaxLines, 6> RXMINQ;            // surge side: smallest end distance (later stages)
  FArray<float, kMaxLines, 6> AXMAXQ;            // surge side: plan angle at the largest distance, degrees (later stages)
  FArray<float, kMaxLines, 6> AXMINQ;            // surge side: plan angle at the smallest distance, degrees (later stages)
  FArray<float, kMaxLines, 6> ZXMAXQ;            // surge side: vertical offset at the largest distance (later stages)
  FArray<float, kMaxLines, 6> ZXMINQ;            // surge side: vertical offset at the smallest distance (later stages)
  FArray<float, kMaxLines, 6> RYMAXQ;            // sway side: largest end distance (later stages)
  FArray<float, kMaxLines, 6> RYMINQ;            // sway side: smallest end distance (later stages)
  FArray<float, kMaxLines, 6> AYMAXQ;            // sway side: plan angle at the largest distance, degrees (later stages)
  FArray<float, kMaxLines, 6> AYMINQ;            // sway side: plan angle at the smallest distance, degrees (later stages)
  FArray<float, kMaxLines, 6> ZYMAXQ;            // sway side: vertical offset at the largest distance (later stages)
  FArray<float, kMaxLines, 6> ZYMINQ;            // sway side: vertical offset at the smallest distance (later stages)
  FArray<float, kMaxLines> RSNPMX;               // per line: end distance at the largest snapshot offset (later stages)
  FArray<float, kMaxLines> RSNPMN;               // per line: end distance at the smallest snapshot offset (later stages)
  FArray<float, kMaxLines> ASNPMX;               // per line: plan angle at the largest snapshot offset, degrees (later stages)
  FArray<float, kMaxLines> ASNPMN;               // per line: plan angle at the smallest snapshot offset, degrees (later stages)
  FArray<float, kMaxLines> ZSNPMX;               // per line: vertical offset at the largest snapshot offset (later stages)
  FArray<float, kMaxLines> ZSNPMN;               // per line: vertical offset at the smallest snapshot offset (later stages)
  FArray<std::int32_t, kMaxLayers, kMaxTables> VRTFLG;  // per layer and table: 0 slack at zero load, +1/-1 (sign of DELTAZ) hanging taut; 0 over a transparent seabed
  FArray<float, kMaxTables> TOTWT;               // per table: total wet weight, sum of length times wet weight per length (buoys subtract)
  FArray<float, kMaxTables> TOTLN;               // per table: total unstretched length
  FArray<std::int32_t, kMaxElements, kMaxTables> NSTRS_STRN;  // per element and table: points of its stress-strain curve, 0 without one
  FArray<float, kMaxTableRows, kMaxLayers, kMaxNodes> TANPHI;  // node slopes by row, layer and node of the table built last at each layer; vertical as +-1e15
  FArray<double, 3, kMaxElements> BETA;          // scaled compliances of the current line: ALPHA(k, e) times DPHLD**k
  FArray<double, 3, kMaxElements> BETAP;         // the same at the perturbed load DPHLD2 (derivative tables)
  FArray<double, kMaxNodes> TMPTAN;              // node slopes of the last line solution
  FArray<double, kMaxNodes> SECARR;              // node secants of the last solution (tension over horizontal load)
  FArray<float, kMaxTableRows> HLOD;             // horizontal load of each row, all tables and layers: row 1 zero, then strictly rising
  LineTable ANCDST;                              // horizontal distance upper to lower end (also SEPVES, the end separation)
  LineTable BOTLEN;                              // length lying on the seabed
  LineTable FFRICT;                              // seabed friction capacity: BTFRC0 times the wet weight of the grounded part
  LineTable TOPTEN;                              // total tension at the upper end
  LineTable TT_SPLINE_DERIV;                     // second derivatives of TOPTEN along the layer coordinate, per row
  FArray<float, kMaxLayers> ZDIST_ARR;           // layer coordinate of the top-tension splines: the layer number k
  FArray<double, kMaxNodes> AVTAN;               // node slopes of the mean state (derivative tables)
  FArray<double, kMaxNodes> AVSEC;               // node secants of the mean state (derivative tables)
  FArray<float, kMaxElements> WAVEK;             // longitudinal wave number of each element, rad/length (later stages)
  LineTable TOPANG;                              // line angle at the upper end, atan of the upper-end slope, radians
  LineTable BOTANG;                              // line angle at the lower end, atan of the lower-end slope, radians
  double DPHLD;                                  // horizontal load of the current line
  double DPHLD2;                                 // perturbed horizontal load (1 + DHFRAC) DPHLD (derivative tables)
  float DELTAZ;                                  // height of the upper end above the lower end of the current line
  float WTRLEV;                                  // height of the upper end above the water surface (buoyant elements)
  float TOTWGT;                                  // total wet weight of the current table
  std::int32_t ITABLE;                           // current row during the table construction (report row counter)
  float TOTLEN;                                  // total unstretched length of the current table
  float HMEAN;                                   // mean horizontal load of the current line
  float ENDSEP;                                  // mean end separation of the towline
  double TPTEN0;                                 // mean total tension at the upper end
  double BTTEN0;                                 // mean total tension at the lower end
  double TPTEN_CSTZ;                             // upper-end tension of the load-perturbed state (derivative tables)
  double BTTEN_CSTZ;                             // lower-end tension of the load-perturbed state (derivative tables)
  double TPTEN_CSTH;                             // upper-end tension of the raised state (derivative tables)
  double BTTEN_CSTH;                             // lower-end tension of the raised state (derivative tables)
  FArray<double, kMaxLines> DPHIF_DAF;           // per line: fairlead angle change per axial fairlead motion, rad/length
  float QF;                                      // mean slope at the upper end
  float QB;                                      // mean slope at the lower end
  float FXCOMP;                                  // cosine of the mean upper-end angle
  float FZCOMP;                                  // sine of the mean upper-end angle
  float BXCOMP;                                  // cosine of the mean lower-end angle
  float BZCOMP;                                  // sine of the mean lower-end angle
  double DSLOPE;                                 // seabed slope (tangent); 0, a flat seabed, for the line tables
  double BOTLN;                                  // grounded (stretched) length of the last solution
  double BOTLNM;                                 // grounded length of the mean state
  double DHFRAC;                                 // relative load step of the derivative tables, 1/128
  float DZFRAC;                                  // height step of the derivative tables over the line length, 0.001
  float SUSPWT;                                  // suspended weight; no routine reads or writes it
  float SUSLEN;                                  // suspended length; no routine reads or writes it
  std::int32_t ITYP;                             // current table (line type)
  float FRICTN;                                  // seabed friction at the mean state (later stages)
  std::int32_t BOTELM;                           // element holding the touchdown point, 0 when none
  std::int32_t MIDLYR;                           // layer of the nominal fairlead height
  std::int32_t ILAYER;                           // current layer
  float DLAYER;                                  // layer thickness; 0 with a single layer
  std::int32_t MAXEXP;                           // line with the largest table slope at the storm snapshot, side 1 (later stages)
  std::int32_t MINEXP;                           // the same, side 2 (later stages)
  std::int32_t KELEM;                            // first buoyant element of the current line (solver use)
  FArray<float, 91> WVOFST;                      // disc-buoy hull: offset table (later stages)
  FArray<float, 91> WFERGF;                      // disc-buoy hull: energy table (later stages)
  logical NEED_STRAIN_FILE;                      // 1 when some table has elements on measured stress-strain curves
  float FCURNT_LNS;                              // magnitude of the mean current force on all lines (later stages)
  float CURF_ANG_LINS;                           // its global direction, radians (later stages)
  float TCURNT_LNS;                              // current drag on the lines: moment term (later stages)
  float XYCRMG;                                  // current drag on the lines: roll and pitch moment (later stages)
  float XYCRMB;                                  // current drag on the lines: moment about the moment-centre height (later stages)
  FArray<float, kMaxLines> FCLTOT;               // per line: total current drag (later stages)
  FArray<float, kMaxLines> FCLPAR;               // per line: current drag along the line's plane (later stages)
  FArray<float, kMaxLines> FCLPRP;               // per line: current drag across the line's plane (later stages)
  FArray<float, kMaxLines> DZ_CRNT_FLEX;         // per line: vertical span change under current drag (later stages)
  FArray<float, kMaxLines> DTZ_CRNT_FLEX;        // per line: vertical force change under current drag (later stages)
  FArray<float, kMaxTables> LINE_MODEMAS;        // per table: generalised mass of the first transverse mode (half sine), mass
  FArray<float, kMaxTables> VIRT_LINMAS;         // per table: mean virtual (structural plus added) mass per length
  FArray<float, kMaxCurvePoints, kMaxElements, kMaxTables> TENS_ARR;       // stress-strain curves: tension of each point
  FArray<float, kMaxCurvePoints, kMaxElements, kMaxTables> E_ARR;          // stress-strain curves: strain of each point
  FArray<float, kMaxCurvePoints, kMaxElements, kMaxTables> SPLINE_2DERIV;  // natural-spline second derivatives of strain over tension
  FArray<float, 200> RLINVAR;                    // spare; no routine reads or writes it
  float BOTOMZ;                                  // lower-end vertical force of the current table's zero-load row (also LINEND); free-hanging: the weight below the lowest point, negative where it is buoyant

  // The end separation is the anchor-distance table under another name.
  LineTable& SEPVES() { return ANCDST; }
  const LineTable& SEPVES() const { return ANCDST; }
};
static_assert(std::is_trivially_copyable_v<LINCOM>);

// The table of a line identifier, and whether the line is excluded.
inline constexpr std::int32_t line_table(std::int32_t lineid) { return lineid & kLineTableMask; }
inline constexpr bool line_excluded(std::int32_t lineid) { return lineid > kLineExcluded; }

// The one line tables record of the run.
extern LINCOM lincom;

// Every member back to 0.
void reset_lincom();

}  // namespace harlox
