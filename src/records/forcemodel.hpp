// Force-model codes of the wind, current and wave-drift loads on a vessel.
//
// Each vessel has one option word per load type (wind LWBARG/BLWBRG, current
// LCBARG/BLCBRG, wave drift LWVCOF/BWVCOF) holding three 4-bit model codes:
// nibble 1 the longitudinal force Cx, nibble 2 the lateral force Cy, nibble 3
// the yaw moment Cz (word = Cx + 16 Cy + 256 Cz; 273, 546, 819 and 1092 are
// the codes 1 to 4 in all three components).
//
// Codes: wind 1-5, current 1-7 (and 15 in the current Cx nibble: the NSMB
// tanker model with its mean curves for the 40 % load condition, named and
// classed as 4), wave drift 1-7. Wind and current code 1 take the coefficients
// from the vessel's table in the coefficient file "LOWDAT"; code 2 (wave
// drift: code 1) from a user text file.
//
// A "same-model" flag (1) makes Cy and Cz follow Cx. Callers derive the flags
// with INITFM from the words they are about to use, then call TNKRID with them,
// which applies them and derives the model-class flags.
#pragma once

#include <cstdint>
#include <string_view>

namespace harlox {

// Components of a model word, by nibble position.
inline constexpr std::int32_t kCx = 1;  // longitudinal force
inline constexpr std::int32_t kCy = 2;  // lateral force
inline constexpr std::int32_t kCz = 3;  // yaw moment

// Wind model codes (LWBARG, BLWBRG).
inline constexpr std::int32_t kWindUserTable = 1;  // the vessel's table in "LOWDAT"
inline constexpr std::int32_t kWindUserFile = 2;   // "WINDCOFS.txt"
inline constexpr std::int32_t kWindBarge = 3;
inline constexpr std::int32_t kWindOcimfTanker = 4;
inline constexpr std::int32_t kWindCylinder = 5;

// Current model codes (LCBARG, BLCBRG).
inline constexpr std::int32_t kCurrentUserTable = 1;  // the vessel's table in "LOWDAT"
inline constexpr std::int32_t kCurrentUserFile = 2;   // "CRNTCOFS.txt"
inline constexpr std::int32_t kCurrentBarge = 3;
inline constexpr std::int32_t kCurrentNsmbTanker = 4;
inline constexpr std::int32_t kCurrentCylindricalBow = 5;
inline constexpr std::int32_t kCurrentOcimfTanker = 6;
inline constexpr std::int32_t kCurrentCylinder = 7;
// The current Cx code of the NSMB tanker model with its 40 % mean curves.
inline constexpr std::int32_t kCurrentNsmbMeanCx = 15;

// Wave-drift model codes (LWVCOF, BWVCOF).
inline constexpr std::int32_t kDriftUserFile = 1;  // "DRFTCOFS.txt"
inline constexpr std::int32_t kDriftTankerLegacy = 2;
inline constexpr std::int32_t kDriftSemiLegacy = 3;
inline constexpr std::int32_t kDriftRoundHull = 4;  // buoy or round ship
inline constexpr std::int32_t kDriftCaissonSpar = 5;
inline constexpr std::int32_t kDriftTanker2001 = 6;
inline constexpr std::int32_t kDriftSemi2001 = 7;  // semisubmersible or tension-leg platform

// The sharpest bow or stern the tanker drift models (codes 2 and 6) take,
// as a shape factor (areas page, items 21 and 22; 1 is a conventional
// tanker's bow, and the page's note gives 0.5 to 2.0 as the normal range).
// The models take an end for a wedge whose half-angle has a sine of 0.6
// times the factor's root, and divide by that angle's tangent: the sway and
// yaw reflection grow with the wedge's length over the beam and its square.
// A hundredth is a wedge of 3.4 degrees either side, eight beams long,
// sharper than any hull's; far smaller factors leave the wedge to 32-bit
// rounding: the whole-run tow's tug with a bow factor of 1E-30 printed its
// towline's endpoint separation as asterisks on 372 lines of the line
// dynamics report, a stern factor of 1E-20 ran 180 of its lines together,
// and from 1E-12 its slow excursion grew sevenfold.
inline constexpr float kSharpestShapeFactor = 0.01f;

// An option word with the same model code in all three components
// (Cx + 16 Cy + 256 Cz): 273, 546, 819 and 1092 for the codes 1 to 4.
inline constexpr std::int32_t all_three(std::int32_t code) { return code * (1 + 16 + 256); }

// The name of a model code as the pages and reports print it (29 characters,
// blank-padded); 29 blanks for a code without a name. Current code 15 is
// named as 4.
std::string_view wind_model_name(std::int32_t code);
std::string_view current_model_name(std::int32_t code);
std::string_view drift_model_name(std::int32_t code);

// Same-model flags of the three words: SWNFM = 1 when the three wind codes are
// equal; SCRFM = 1 when the current Cx code (15 read as 4) equals Cy and Cz;
// SWVFM = 1 when the three wave-drift codes are equal; else 0. IOSCRN is the
// unit for the nibble routines' reports.
void INITFM(std::int32_t LWBARG, std::int32_t& SWNFM, std::int32_t LCBARG, std::int32_t& SCRFM,
            std::int32_t LWVCOF, std::int32_t& SWVFM, std::int32_t IOSCRN);

// Applies the same-model flags (copies Cx into Cy and Cz; a current Cx of 15
// gives 4 in Cy and Cz and keeps 15) and derives the model classes:
//   WNDUSR  1 any wind code 1, else 2 any wind code 2, else 0;
//   CURUSR  the same for the current codes;
//   WAVUSR  1 any wave-drift code 1, else 0;
//   LCTNKR  2 current Cx 15 or any current code 4, else 1 any current code 6, else 0;
//   LWTNKR  1 any wind code 4;
//   LWNBRG  1 any wind code 3 or 5;
//   LCRBRG  1 any current code 3 or 7, judged before the same-model copy.
void TNKRID(std::int32_t& LWBARG, std::int32_t SWNFM, std::int32_t& WNDUSR, std::int32_t& LCBARG,
            std::int32_t SCRFM, std::int32_t& CURUSR, std::int32_t& LWVCOF, std::int32_t SWVFM,
            std::int32_t& WAVUSR, std::int32_t& LCTNKR, std::int32_t& LWTNKR, std::int32_t& LWNBRG,
            std::int32_t& LCRBRG, std::int32_t IOSCRN);

// Replaces model code FROM by TO in each of the three components of WORD.
void replace_model_code(std::int32_t& WORD, std::int32_t FROM, std::int32_t TO, std::int32_t IOSCRN);

}  // namespace harlox
