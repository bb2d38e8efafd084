// Current force coefficients by model, and the depth, load and bow blending
// of the tanker models.
#pragma once

#include <cstdint>

#include "environment/series.hpp"

namespace harlox {

// Current-force model codes (one 4-bit code per component).
inline constexpr std::int32_t kCurrentModelEditorTable = 1;  // "User-Specified LOWDAT"
inline constexpr std::int32_t kCurrentModelUserFile = 2;     // "User-Specified CRNTCOFS.txt"
inline constexpr std::int32_t kCurrentModelBarge = 3;        // "Barge (Kelvane)"
inline constexpr std::int32_t kCurrentModelNsmb = 4;         // "NSMB Tanker '91"
inline constexpr std::int32_t kCurrentModelCylBow = 5;       // "Extreme Cylindrical Bow '91"
inline constexpr std::int32_t kCurrentModelOcimf = 6;        // "OCIMF Tanker '77 "
inline constexpr std::int32_t kCurrentModelCylinder = 7;     // "Cylindrical Vessel"
inline constexpr std::int32_t kCurrentModelNsmbMean = 15;    // model 4 with the mean 40 % ballast surge curve

// Coefficient IXYZ (1 Cx, 2 Cy, 3 Cz) of the current from the attack angle
// CURANG (rad), by the model in nibble IXYZ of NIBPAK. TRIGLD must have been
// called with CURANG just before. The model's data are those of the vessel in
// role ISPM, as for the wind (WINDCF). Models 4, 6 and 15 lack their tables:
// the run stops with a message. An undefined code warns once per run and
// gives 0.
float CRNTCF(std::int32_t IXYZ, std::int32_t NIBPAK, float LOADED, float BOWTYP, float HOVERD, float CURANG,
             float XCURAR, float YCURAR, float XCARM, float YCARM, float LWL, float BWL, std::int32_t IOSCRN,
             std::int32_t ISPM, std::int32_t CREATR);

// The one complete model-5 table and the mean ballast surge curve.
extern const CoefTable kLCY11;
extern const FArray<float, 11> kBLSTMN;

// The harmonic tables of the OCIMF model: a bow pair (conventional,
// cylindrical) at each depth-over-draft level 1.05, 1.1, 1.2, 1.5, 3.0, 6.0.
struct OcimfCurrentTables {
  const CoefTable* conventional[6];  // CNV105 .. CNV600
  const CoefTable* cylindrical[6];   // CYL105 .. CYL600
};

// The harmonic tables of the NSMB model at the levels 1.05, 1.1, 1.2, 1.5,
// 3.0, 4.4 (loaded with and without bulb, ballast with and without bulb; at
// 4.4 one ballast table for both bows), and the loaded 6.0 pair.
struct NsmbCurrentTables {
  const CoefTable* loaded_bulb[6];     // LWB105 .. LWB44
  const CoefTable* loaded_no_bulb[6];  // LNB105 .. LNB44
  const CoefTable* ballast_bulb[5];    // BWB105 .. BWB30
  const CoefTable* ballast_no_bulb[5]; // BNB105 .. BNB30
  const CoefTable* ballast_44;         // BLST44, also the 6.0 ballast value of sway and yaw
  const CoefTable* loaded_60_conventional;  // CNV600
  const CoefTable* loaded_60_cylindrical;   // CYL600
};

// Model 6 from a set of tables (the surge value times LWL/BWL).
float ocimf_current(const OcimfCurrentTables& t, std::int32_t IXYZ, float BOWTYP, float HOVERD, float LWL, float BWL);
// Models 4 and 15 from a set of tables.
float nsmb_current(const NsmbCurrentTables& t, bool mean_ballast_surge, std::int32_t IXYZ, float LOADED,
                   float BOWTYP, float HOVERD, float LWL, float BWL);

}  // namespace harlox
