// Wind force coefficients by model.
#pragma once

#include <cstdint>

#include "environment/series.hpp"

namespace harlox {

// Wind-force model codes (one 4-bit code per component).
inline constexpr std::int32_t kWindModelEditorTable = 1;  // "User-Specified LOWDAT"
inline constexpr std::int32_t kWindModelUserFile = 2;     // "User-Specified WINDCOFS.txt"
inline constexpr std::int32_t kWindModelBarge = 3;        // "Barge (Kelvane)"
inline constexpr std::int32_t kWindModelTanker = 4;       // "OCIMF Tanker '77 (extended)"
inline constexpr std::int32_t kWindModelCylinder = 5;     // "Cylindrical Vessel"

// Coefficient IXYZ (1 Cx, 2 Cy, 3 Cmz) of the wind from the attack angle
// WNDANG (rad), by the model in nibble IXYZ of NIBPAK. TRIGLD must have been
// called with WNDANG just before. The model's data are those of the vessel in
// role ISPM: the editor table (code 1) of its own half of "LOWDAT"
// (lowcof_tables_of), the user file (code 2) of its role. An undefined code
// warns once per run and gives 0.
float WINDCF(std::int32_t IXYZ, std::int32_t NIBPAK, float LOADED, float BOWTYP, float SIZE, float WNDANG,
             float XWNDAR, float YWNDAR, float XWARM, float YWARM, float LWL, float BWL, std::int32_t IOSCRN,
             std::int32_t ISPM, std::int32_t CREATR);

// The tanker wind tables: large tanker conventional and cylindrical bow,
// ballast and loaded; small tanker ballast and loaded.
extern const CoefTable kCNVBAL;
extern const CoefTable kCNVLOD;
extern const CoefTable kCYLBAL;
extern const CoefTable kCYLLOD;
extern const CoefTable kSMLBAL;
extern const CoefTable kSMLLOD;

// The shapes shared with the current coefficients (C1, S1 of SINES): the
// barge model scaled by the projected area, and the cylinder.
float projected_area_coefficient(std::int32_t IXYZ, float angle, float XAREA, float YAREA, float XARM, float YARM,
                                 float LWL);
float cylinder_coefficient(std::int32_t IXYZ, float XARM, float YARM, float LWL);

// The model-1 lookup shared with the current coefficients: the
// editor table (angles in degrees 0-180, port side, mirrored to starboard).
float editor_table_coefficient(std::int32_t IXYZ, float angle, std::int32_t npoints, const float* angles_deg,
                               const float* column);

}  // namespace harlox
