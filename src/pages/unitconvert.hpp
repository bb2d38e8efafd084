// Conversion of every stored dimensional value of the case record between
// English units (feet, inches, kips) and metric units (metres, millimetres,
// metric tons), by fixed 32-bit float factors:
//
//   length        LENCV   0.3048        (to English 3.28084)
//   small length  LENCVS  25.40005      (0.03937), subline diameters only
//   force         FRCCV   0.45359248    (2.204622)
// and the factors formed from them in this order, each from the rounded
// values before it: mass FRCCV/LENCV, area LENCV^2, volume LENCV x area,
// moment FRCCV x LENCV, mass moment mass x area, water density mass / area,
// spring FRCCV/LENCV, torsional spring FRCCV. The English constants are
// stored values, not inverses of the metric ones: a conversion there and back
// restores a value only to within rounding (a length of 250 comes back as
// 250.00002).
//
// Speeds in knots, periods, angles, coefficients, counts, option words and
// texts never change; neither do the coefficient record and the user's
// table files. Every converter reads the unit system NUNTS after TOPCVRT has
// switched it; a unit system other than 0 or 1 converts nothing.
#pragma once

namespace harlox {

// Switches NUNTS, then converts the site, environment, table and load values
// of the top-level section (the second swell's height included, and the yaw
// moments AUXTRQ as moments).
void TOPCVRT();
// The first vessel proper (the barge), forward speed and centre of gravity
// to midships included, and the phantom weight TLP_TENSION.
void VESCVRT();
// The second vessel proper (the tug) by the first vessel's rules; the phantom
// weight is not converted again.
void TUGCVRT();
// The hull members: end points, dimensions, cross-sectional areas.
void SEMCVRT();
// Line types, sublines and lines: lengths, diameters, strengths, weights,
// compliance coefficients, fairleads, anchors, the moment centre, and the
// pretension values by what LODTYP says they hold.
void MORCVRT();
// The single-anchor-leg block (creator 11) held in the second vessel's words.
void SLMCVRT();
// The catenary-system section (creator 8).
void CATCVRT();
// The static-mooring section (creator 7): its offset table.
void NMBCVRT();

// The whole conversion: TOPCVRT, VESCVRT, then the converters of the case's
// creator code (3: SEMCVRT; 11: SLMCVRT; 7: MORCVRT, NMBCVRT; 8: MORCVRT,
// CATCVRT; 12, 14, 15, 17: SEMCVRT, MORCVRT; 10, 13: TUGCVRT, SEMCVRT,
// MORCVRT; others none). A unit system other than 0 or 1 is reported and
// nothing is converted. Returns false, with the record exactly as it was,
// when a converted value would not be a number (a value so large that the
// factor overflows it); true otherwise.
bool convert_case_units();

}  // namespace harlox
