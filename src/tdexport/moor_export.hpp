// The mooring side of the squall program's support files: the excursion
// diameter the maps cover, the reuse of the map families an earlier run
// left, the environment summary and the builders of the families that must
// be rebuilt.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Units of the mooring support files while they are written.
inline constexpr std::int32_t kMoorForceMapUnit = 1234;
inline constexpr std::int32_t kMoorForceMap2Unit = 1230;
inline constexpr std::int32_t kOneLineForceMapUnit = 1259;
inline constexpr std::int32_t kLineDampingMapUnit = 1233;
inline constexpr std::int32_t kFairleadLoadMapUnit = 1255;
inline constexpr std::int32_t kLineQuadCofMapUnit = 1256;
inline constexpr std::int32_t kLineDragMapUnit = 1257;
inline constexpr std::int32_t kLineMassMapUnit = 1258;

// File names of the two families, in "td_aux".
inline constexpr std::string_view kMoorForceMapFile = "Moor_Force_Map.tdax";
inline constexpr std::string_view kOneLineForceMapFile = "OneLine_Force_Map.tdax";
inline constexpr std::string_view kLineDampingMapFile = "WF_Line_Damping_Map.tdax";
inline constexpr std::string_view kLineQuadCofMapFile = "Line_Quad_Cof_Map.tdax";
inline constexpr std::string_view kLineMassMapFile = "Line_Mass_Map.tdax";
inline constexpr std::string_view kFairleadLoadMapFile = "Fairlead_Load_Map.tdax";
inline constexpr std::string_view kLineDragMapFile = "Line_Drag_Map.tdax";

// Writes "TD_Environment.tdax" and rebuilds the mooring force family and the
// line damping family unless the files of an earlier run still fit (the
// span, and for the damping family waveEnvironID; ForceAllRebuilds 1
// rebuilds both). mapMakeSecs and linDampSecs receive the seconds of the
// builds that ran and are untouched otherwise; nAgnSpecSecs is not read.
// Warnings of the mooring export given at most once per run.
struct MoorExportWarnings {
  std::int32_t TABWRN;  // 1 once the warning of a line table read beyond its last row was given
};
extern MoorExportWarnings moor_export_warnings;
void reset_moor_export_warnings();

void WRITE_SQUAL_MOOR_DATA(std::int32_t& waveEnvironID, std::int32_t& nAgnSpecSecs, std::int32_t& mapMakeSecs,
                           std::int32_t& linDampSecs);

// The excursion diameter the maps cover (XSPAN = YSPAN), from the case
// record's limit or the low-frequency extremes and the line tables.
float excursion_diameter();

// Whether the mooring force family of an earlier run can stay: its header
// reads as four integers whose fourth is XSPAN truncated, and
// ForceAllRebuilds is not 1.
bool moor_force_family_reusable(float XSPAN, std::int32_t ForceAllRebuilds);

// Whether the line damping family of an earlier run can stay: the header of
// "Fairlead_Load_Map.tdax" reads as four integers carrying waveEnvironID and
// XSPAN truncated, and ForceAllRebuilds is not 1. A saturated identity
// never fits.
bool line_damping_family_reusable(std::int32_t waveEnvironID, float XSPAN, std::int32_t ForceAllRebuilds);

}  // namespace harlox
