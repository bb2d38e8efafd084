// The statistics report pass of a vessel: per sea state the root-mean-square
// forces, motions and point motions handed to the analysis in PASCOM, the
// vessel dynamics summary page and the local motion summaries page, under
// the page header that describes the sea state.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// No arguments: after the response pass of the same vessel, when the case
// has a random sea or a swell.
void VESL3();

// One sea state (HIMEM IHT, IHD): PASCOM values, then the pages unless NEGSUM.
void STATOT();

// One table of the local motion page: significant single amplitudes of the
// three components of the NLOOP points RRR (x, y, z each) in the point region
// starting at LCNVAR.
void DUMOUT(std::string_view CHRTMP, const std::int32_t& LCNVAR, const float* RRR, const std::int32_t& NLOOP);

// Real index of the statistics pair of point IDOF, component ICOMP, sea
// height IHT and heading IHD in the point region starting at LOCN0.
std::int32_t LOCAT1(const std::int32_t& NHTNHD, const std::int32_t& MAXHT, const std::int32_t& IHD,
                    const std::int32_t& IHT, const std::int32_t& IDOF, const std::int32_t& ICOMP,
                    const std::int32_t& LOCN0);

// Page header of the statistics report: eject, banner and the sea state.
void HEADER();

// Report file name of the pass by role, product and hull.
std::string_view statistics_file(std::int32_t ISPM, std::int32_t SIMTYP, std::int32_t VESTYP, bool semi_like);

}  // namespace harlox
