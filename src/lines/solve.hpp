// The static solution of one line: the fairlead slope for which the elastic
// multi-element catenary of the current line spans its height.
//
// The line is LINCOM's current line: table ITYP, horizontal load DPHLD,
// height DELTAZ, scaled weights SCLWT and compliances BETA loaded by the
// caller (SCLWLD, BETALD). The solution honours a solid seabed (ANCTYP 1:
// grounded node slopes clamp to DSLOPE, below the last buoyant element only),
// the optional pull-down of the vessel by its lines (PULLDN), and the optional
// rule that keeps the first buoyant element at or below the water surface
// (WLFLAG): its effective scaled weight is searched between its wet and dry
// values until its mid-height sits at WTRLEV below the fairlead.
//
// On return TMPTAN, SECARR (nodes 1..NELEM+1) and BOTLN describe the solved
// line. A solver that cannot converge writes its message on EDUNIT, waits for
// Return (not in a silent run) and stops the run.
#pragma once

#include <cstdint>

namespace harlox {

// The fairlead-slope interval of the searches nested inside the water-line
// search, kept between them.
struct LOCITR {
  float TOPT1C;  // lower fairlead slope of the next inner search
  float TOPT2C;  // upper fairlead slope of the next inner search
};
extern LOCITR locitr;
void reset_locitr();

// Widenings of the slope interval one search may make before it fails: the
// interval has then grown by 2^60 times its first step, far beyond any slope
// a line can take.
inline constexpr int kMaxWidenings = 60;

// The entry: solves the current line starting from the interval [TOPT1,
// TOPT2] (equal ends allowed). After a plain solution TOPT2 holds the fairlead
// slope and TOPT1 a quarter of it; after a water-line search that ended with
// the element submerged both are unchanged.
void ITER8P(float& TOPT1, float& TOPT2);
// The plain solution without the water-line search; widens the interval on
// both sides until it brackets the root.
void ITER8(float& TOPT1, float& TOPT2, const std::int32_t& ITYP, const std::int32_t& NBUG,
           const std::int32_t& EDUNIT);
// Height residual of the current line at the fairlead slope TOPTAN (zdist less
// the target height); fills TMPTAN, SECARR and BOTLN for that slope.
float HTERR(float& TOPTAN);
// Water-line residual at the scaled weight TMPWT of the first buoyant element:
// depth of its mid-height below the water surface; solves the line for it.
float WLERR(float& TMPWT);
// The same two residuals in double precision, not rounded.
double HTERR2(float& TOPTAN);
double WLERR2(float& TMPWT);

}  // namespace harlox
