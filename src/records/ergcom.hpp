// The record ERGCOM: the mooring energy tables of the low-frequency solver
// (surge, sway and yaw along the mean offset, shifted to 0 at the
// equilibrium point; single-point moorings: one table along the mean offset
// with two energy measures), their steps and equilibrium energies, the
// linear mooring springs, the static offsets of the slow-drift modes and the
// static roll and pitch offsets of six-degree-of-freedom runs.
//
// The members stand in the record's order, 576 words. The three mode tables
// can also be addressed as one table ENGVAR(90, 3) (columns SRGERG, SWYERG,
// YAWERG); PENFUN is another name of SRGERG and BUYPEN of BSRGEG. Energies
// are force x length (yaw: moment x radians); tables hold NUMTAB points (at
// most 90). No file holds the record; it starts zeroed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/farray.hpp"

namespace harlox {

// Points in one energy table.
inline constexpr int kEnergyPoints = 90;
// Mode tables addressed through ENGVAR: surge, sway, yaw.
inline constexpr int kEnergyTables = 3;
// Words in the record.
inline constexpr int kErgcomWords = 576;

struct ERGCOM {
  FArray<float, kEnergyPoints> SRGERG;  // energy along the surge (mode 1) path; single-point: from the force along the offset
  FArray<float, kEnergyPoints> SWYERG;  // energy along the sway (mode 2) path; single-point: from the force magnitude
  FArray<float, kEnergyPoints> YAWERG;  // energy along the yaw (mode 3) path
  FArray<float, kEnergyPoints> BSRGEG;  // reserve for a buoy surge table; nothing fills it
  FArray<float, kEnergyPoints> BSWYEG;  // reserve for a buoy sway table; nothing fills it
  FArray<float, kEnergyPoints> BYAWEG;  // reserve for a buoy yaw table; nothing fills it
  float DXSRG;               // signed step of SRGERG, length
  float DYSWY;               // signed step of SWYERG, length
  float DZYAW;               // signed step of YAWERG, radians
  float EQBSRG;              // energy at the equilibrium point of SRGERG
  float EQBSWY;              // energy at the equilibrium point of SWYERG
  float EQBYAW;              // energy at the equilibrium point of YAWERG
  float SPRNGX;              // linear mooring spring in surge (single-point: along the offset), force/length
  float SPRNGY;              // linear mooring spring in sway, force/length
  float SPRNGZ;              // linear mooring spring in yaw, moment/radian
  float SRGOFF;              // static offset along surge, length
  float SWYOFF;              // static offset along sway, length
  float YAWOFF;              // static yaw offset, radians
  float REQLIB;              // radial static offset sqrt(SRGOFF^2 + SWYOFF^2), length
  float SPRNGR;              // roll spring of six-degree-of-freedom runs, moment/radian
  float SPRNGP;              // pitch spring of six-degree-of-freedom runs, moment/radian
  float SPRNGH;              // heave spring of six-degree-of-freedom runs, force/length
  float ROLOFF;              // static roll offset of the six-degree-of-freedom equilibrium, radians
  float PITOFF;              // static pitch offset of the six-degree-of-freedom equilibrium, radians
  float HEVOFF;              // static heave offset; no user
  float SPRNGX_L;            // never written, always 0; handed on by the excursion stage
  float SPRNGY_L;            // never written, always 0; handed on by the excursion stage
  float SPRNGZ_L;            // never written, always 0; handed on by the excursion stage
  FArray<float, 14> ERGDUM;  // reserve; word 1 also VOFERR

  // The three mode tables as one table: column 1 SRGERG, 2 SWYERG, 3 YAWERG.
  float& ENGVAR(int i, int j) { return engvar_column(j)(i); }
  const float& ENGVAR(int i, int j) const { return const_cast<ERGCOM*>(this)->engvar_column(j)(i); }
  // The single-point table under its other name.
  FArray<float, kEnergyPoints>& PENFUN() { return SRGERG; }
  const FArray<float, kEnergyPoints>& PENFUN() const { return SRGERG; }
  // The single-point table's synchronization error: the offset of its
  // energy minimum from the static offset REQLIB before the table is shifted
  // onto it, length; spread tables leave it alone. Kept in the first reserve
  // word.
  float& VOFERR() { return ERGDUM(1); }
  const float& VOFERR() const { return ERGDUM(1); }
  // The first buoy reserve table under its other name.
  FArray<float, kEnergyPoints>& BUYPEN() { return BSRGEG; }
  const FArray<float, kEnergyPoints>& BUYPEN() const { return BSRGEG; }

 private:
  FArray<float, kEnergyPoints>& engvar_column(int j) {
    return j == 1 ? SRGERG : (j == 2 ? SWYERG : YAWERG);
  }
};
static_assert(std::is_standard_layout_v<ERGCOM> && std::is_trivially_copyable_v<ERGCOM>);
static_assert(sizeof(ERGCOM) == 4 * kErgcomWords);
static_assert(offsetof(ERGCOM, SWYERG) == 4 * kEnergyPoints && offsetof(ERGCOM, YAWERG) == 4 * 2 * kEnergyPoints &&
              offsetof(ERGCOM, BSRGEG) == 4 * 3 * kEnergyPoints && offsetof(ERGCOM, DXSRG) == 4 * 6 * kEnergyPoints);
static_assert(offsetof(ERGCOM, REQLIB) == 4 * 552 && offsetof(ERGCOM, SPRNGR) == 4 * 553 &&
              offsetof(ERGCOM, ROLOFF) == 4 * 556 && offsetof(ERGCOM, SPRNGX_L) == 4 * 559 &&
              offsetof(ERGCOM, ERGDUM) == 4 * 562);

// The one energy-table record of the run.
extern ERGCOM ergcom;

// Every member back to 0.
void reset_ergcom();

}  // namespace harlox
