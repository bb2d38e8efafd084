// The bounds of the real words a run judges (run/judge/words.hpp). None is
// wider than where the stages' 32-bit arithmetic, a report field that prints
// the value, or one that prints a result growing with it first overflows, in
// either unit system; where results grow with a value, the bound also keeps
// every real value of it well inside (the sweep of tests/run/sweep runs the
// whole-run tows with each judged word at its bounds). A bound set by a
// report field is the widest number that field prints in the case's own
// unit, the same number in either unit system (9,999.9 ft or 9,999.9 m of
// water). A bound set by the quantity itself (the applied forces, a user
// force's and the current's spectral density, a subline's weight per length,
// the water's density, the highest wave, the fastest vessel) is given in
// English units and taken into a metric case as the editor converts the
// case, so that a case and its conversion are judged alike.
#pragma once

namespace harlox {

// The largest magnitude of a global coordinate or a length off the vessels
// (the set points of dynamic positioning, the subline lengths, the export's
// excursion limit), ft or m: the reports print them in F7.1 and F8.2,
// whose widest value is 99,999.9 (the line tables' report keeps a blank
// between a subline's eight-letter name and its length). The stages form up
// to fourth powers of lengths times displacements (inertias, waterplane
// moments); at 1e5 they stay far inside the 32-bit range.
inline constexpr float kLargestLength = 99999.9f;
// The largest subline diameter, in or mm, the same number in either unit
// system: the line tables' report (the only report that prints it, in
// "HAROUT.ktxt") prints it in F8.2 right after the subline's length, and
// only up to 9,999.99 does the field keep a blank before it; a diameter of
// 99,999 in printed "1800.0099999.00", the length and the diameter fused.
// The subline page shows it in F10.2. That is 254 m in inches, 10 m in
// millimetres, beyond every line made.
inline constexpr float kLargestDiameter = 9999.99f;
// The deepest water, ft or m. The vessel-response reports print the depth in
// F6.1 ("WATER DEPTH" of the motion characteristics), whose widest value is
// 9,999.9; the line-dynamics report's F7.1 would hold ten times more. In
// metres that is every sea but the deepest trenches; in feet (3,048 m) it is
// deep water for every period the wave grid can hold (half the wavelength of
// a 30 s wave is 2,300 ft), so a deeper site is run at 9,999.9 ft.
inline constexpr float kLargestDepth = 9999.9f;
// The largest magnitude of a hull's dimensions and of a point on a vessel
// (lengths, beams, drafts, heights of the centres and metacentres, gyradii,
// bilge and keel, area centroids; the towpoints and motion-report points,
// the moment point, the points of the user forces), ft or m. The
// vessel-response reports print the towpoints in F7.1 (a towpoint of 999,999
// printed "(*******, .0, 25.0)") and the natural periods that follow from
// the hull in F6.1, as the depth (gyradii of 99,999.9 printed a natural roll
// period of "******"); the low-frequency report prints the towpoint's arm
// "Vx" and the line tables' report the towline's end separation in F8.2,
// which a towpoint of -99,999.9 overflows. 9,999.9 is six times the longest
// ship.
inline constexpr float kLargestHullDimension = 9999.9f;
// The farthest a towpoint or motion-report point lies from its vessel, in
// waterline lengths: each coordinate, x and y from the centre of gravity and
// z from the keel, within this many lengths either way. A point's motion is
// the hull's translation plus its rotations times the point's arm, and the
// vessel-response reports print it per unit of wave height in F7.3, which
// keeps a blank before it up to 99.999. A hull's pitch and yaw per unit of
// wave amplitude peak near the slope of a wave as long as the hull, a few
// radians over its length, and its roll near a few over its beam: the
// whole-run tows' points moved at most 33 ft per ft at five lengths, and a
// towpoint 9,899.9 ft forward of the tug's centre of gravity (82 lengths) 382
// ft per ft, run into the period before it ("5.00381.816/"). The barge a tug
// is moored to keeps its towpoint within the same reach: the line hangs
// from it, and a towpoint 3,000 ft above the barge's keel printed the line
// dynamics' loads run together. Real points lie within a length or two: a
// towing bridle's apex ahead of the bow, a crane's tip, a jack-up's legs
// some two lengths above its keel.
inline constexpr float kFarthestPointInLengths = 5.0f;
// The largest magnitude of a heading, direction or angle, degrees. The
// vessel-response reports print the directions of a sea and its wedges and
// of the swells in F7.2 ("DIRECTION OF MAXIMUM SEAS", "GLOBAL SWELL
// DIRECTION"), whose widest negative value is -999.99, and a spread sea's
// wedges lie up to half a circle beyond its heading: a heading of -999.99
// printed "*******". Two turns either way keep that room; a direction needs
// one.
inline constexpr float kLargestAngle = 720.0f;
// The longest period (wave periods, peak periods, natural periods), s. The
// vessel-response reports print a period in F7.2, and with the peak period a
// characteristic wind speed of 4.49 ft/s (1.37 m/s) per second of it, also
// in F7.2, which overflows from 2,228 s; 999.99 s keeps both in both unit
// systems and is forty times the longest sea.
inline constexpr float kLargestPeriod = 999.99f;
// The shortest natural period of heave, pitch or roll that a user gives a
// vessel, s, the same number in either unit system: the vessel reports
// print a natural period in F6.1, where a shorter one reads "0.0", a mode
// of no period. The hull models take the roll damping from the slope of the
// regular wave at the natural roll period, which grows as one over the
// period: at this bound in the highest wave the whole-run barge's roll
// damping is some 2,800 percent, inside the report's F6.1; at a hundredth
// of a second it printed asterisks, and at 1.2E-38 s the squared natural
// frequency overflowed (the barge's wave drag no number). The stiffest
// modes of floating structures, a tension-leg platform's heave and pitch,
// take a few seconds.
inline constexpr float kShortestNaturalPeriod = 0.05f;
// The highest wave (sea states, swells, the regular wave), ft; a metric
// case takes it converted (30.48 m), the same wave. A sea or swell that is
// on must be higher than 0 (the spectra divide by its height), and so must
// the regular wave (or the line extension's amplitude) where the line
// dynamics drive the lines by it: they skip every period of a wave that is
// not positive, printed flat line loads and, in a sea, warned that the
// headings' spectra missed its energy. Elsewhere the regular wave, and a sea
// or swell the export prints while it is off, may be 0 but not negative: no
// sea has a negative height. The line-load
// statistics grow with the square of the height: the whole-run tow printed
// a fairlead tension of "*******" for a swell of 400 ft. The highest seas
// measured have significant heights near 20 m (66 ft) and single waves near
// 30 m (100 ft).
inline constexpr float kHighestWave = 100.0f;
// The steepest a sea state may be, its significant height over the
// wavelength of its peak period in the case's depth: a seventh, the
// steepest a wave stands before it breaks (in deep water; in shallower water
// waves break flatter still, over the same wavelength), which storm seas
// stay far below (a fifteenth at most). The summary adds to the vessel's
// relative motion the waves' mean-level shift and crest asymmetry, which
// grow with the height times the wave number at the peak: a JONSWAP sea of
// 8 ft and 0.01 s printed a relative motion of 49,115 ft and its extremes
// as asterisks.
inline constexpr float kSteepestWave = 1.0f / 7.0f;
// The regular wave given by its slope is no higher than kHighestWave at the
// longest wave period (steepest_regular_slope): the vessel passes print the
// height of each period, twice the slope in radians over its wave number,
// in F6.2 beside the wave length, and the line dynamics take their waves of
// that height; on the whole-run tow (5 to 19.5 s in 300 ft of water) a slope
// of 720 degrees printed "******" from 7 s on, and 90 degrees gave waves of
// 600 ft at 16 s, six times the highest wave.
// The fastest vessel, knots of the English page (1.687 ft/s: 168.7 ft/s); a
// metric case takes it converted (51.4197578 m/s, stated 51.41 m/s), the
// same speed, which the metric page, counting 0.514 m/s a knot, shows as
// 100.0384 knots (stated 100.03). The
// line-dynamics report prints the speed in F7.1, and the vessel passes'
// loads grow with it: a tug of 999,999 ft/s printed "****************" for
// its pitch moment. No displacement vessel makes half of it.
inline constexpr float kFastestVessel = 100.0f;
// The strongest wind and current, knots: at 999,999 knots the static
// equilibrium fails. The strongest gusts measured are near 220 knots, the
// strongest tidal races near 16 knots.
inline constexpr float kStrongestWind = 300.0f;
inline constexpr float kStrongestCurrent = 30.0f;
// The largest spectral density of the current's speed, (ft/s)^2 s, where a
// stage reads it (a constant density, or one up to 0.1257 rad/s); a metric
// case takes it converted as the editor converts it, by the area factor
// (1,858.06 (m/s)^2 s). The current's speed varies by less than the
// strongest current's (kStrongestCurrent, 50.6 ft/s): a variance of its
// square spread over the band-limited spectrum's band is a density of some
// 20,400, rounded down. At 999,999 the tug moored alone in a current of 2
// knots swung so far that its line loads' extremes ran together in the
// low-frequency report; 100,000 still ran whole.
inline constexpr float kDensestCurrentSpectrum = 20000.0f;
// The largest multiplier of a load model (the wind, current, reflection and
// absorption factors, default 1; the checks refuse negative ones): the
// loads it scales overflow the low-frequency report's fields (a wave
// absorption factor of 999,999 printed "********"); a model corrected a
// hundredfold is no longer that model. The bow and stern shape factors take
// it too, from kSharpestShapeFactor (records/forcemodel.hpp, beside the
// tanker drift models whose wedge it bounds).
inline constexpr float kLargestFactor = 100.0f;
// The largest drag or water plane area, ft^2 or m^2: the low-frequency
// report prints the areas in F10.2, and the loads they give grow with them:
// a current area of 999,999 ft^2 on the tug printed a fairlead tension of
// "*******".
inline constexpr float kLargestArea = 99999.9f;
// The most a ship's head-on or beam-on current drag area may exceed the
// other, where both are nonzero and its wave drag takes the barge current
// model's coefficients: the model divides the projected area by each area
// (a coefficient up to the root of 1 plus the squared ratio), which the
// loads multiply back but the wave drag takes as its drag coefficient, as a
// table's coefficient (kLargestTableCoefficient). On the tug moored alone a
// head-on area of 1E-5 ft^2 beside 1,680 beam-on ran the line dynamics
// report's fields together, and smaller ones stopped the static
// equilibrium; hulls present a few times more area beam-on than head-on.
inline constexpr float kMostCurrentAreaRatio = 100.0f;
// The yaw gyradius of a vessel whose motions the stages compute is at least
// the smaller of its waterline length and beam over this: a hull's mass
// spreads across its waterline, a ship's yaw gyradius is about a quarter of
// its length and a solid disc's a third of its diameter. The yaw motions
// grow as one over the gyradius squared: on the whole-run tow a gyradius of
// 1 ft ran the barge's yaw RAOs into the fields before them, and 1E-08 ft
// overflowed them, its wave drag no number. The rules of a vessel's other
// words that its hull bounds (a metacentric height above 0, a KMT a water
// plane can give, the gyradii within the hull, a bilge keel within the
// waterline beam) are in run/judge/hull.cpp.
inline constexpr float kLeastYawGyradiusShare = 10.0f;
// The largest displaced volume of a hull (its displacement over the
// water's weight density) over its mean draft times its water plane area,
// which bounds the area from below: the ratio is 1 for a box and less for a
// ship, which narrows below its waterline. The hull models take the heave
// stiffness from the water plane area and the heave inertia from the
// displacement and its added mass, so that as the area shrinks the natural
// heave period grows as the root of the ratio and the heave force RAOs,
// which the motion reports print over the area's hydrostatic force, as the
// ratio: on the whole-run barge (359,375 ft^3 over 15 ft) an area of 0.01
// ft^2 gave RAOs up to 544,064, which F10.3 runs into the field before it,
// and 0.001 ft^2 a natural heave period that the vessel report's F6.1
// printed as "******". At this bound the whole-run barge's heave period is
// 29 s and the tug's 27 s, and their heave force RAOs stay below 4.
inline constexpr float kLargestVerticalPrismatic = 10.0f;
// The least share of its box, the waterline length times the beam times
// the mean draft, that a hull's displaced volume (its displacement over the
// water's weight density) fills. The hull models take the added masses of
// surge, sway and yaw and the hull's drag in waves and its slow-drift
// damping from the box's sides, and the mass from the displacement: a
// whole-run tug of 9,899.9 ft beam (a share of 0.002) found no slow
// sway-yaw damping, one of 9,999.9 m length printed its yaw damping due to
// wave drag beyond its field. A box fills 1, a ship 0.35 to 0.9, a disc or
// a spar 0.79, a catamaran's overall box a quarter; at this bound the
// whole-run tows run.
inline constexpr float kLeastBlockCoefficient = 0.05f;
// The share of the largest equivalent box a ship's KMT and KML allow that
// its displaced volume must leave empty. The hull model searches the box's
// draft where the squared volume reaches the displaced one, from no draft up
// to the draft of the largest box; at that draft the 32-bit terms of the
// squared volume cancel tens of times over, and the search found no root
// for volumes a hundred-thousandth within the largest (a sweep of KMTs from
// a hundredth to the largest hull dimension, KMLs a thirtieth to thirty
// times as large); a ten-thousandth keeps it clear.
inline constexpr double kBoxVolumeLeeway = 1e-4;
// The largest magnitude of the other reals the reports print (the line
// tables' loads, breaking strengths, user and positioning moments, dampings
// and springs, the spectral densities of the seas, winds, currents and user
// moments), the same number in the case's units in either unit system
// (999,999 kips or 999,999 t). The reports print them in F10.2
// ("Displacement", "Wind force enhancement factor", "Head-on effective drag
// area"), whose widest negative value is -999,999.99; the stages' largest
// products of them (displacement times a squared gyradius) stay below 1e16.
inline constexpr float kLargestValue = 999999.0f;
// The largest heave, pitch and roll damping a user gives a vessel, percent
// of critical, the same number in either unit system: the vessel reports
// print it as the natural damping in F6.1 ("NATURAL HEAVE DAMPING"), whose
// widest value is 9,999.9; 10,000 printed "******". A hull's own dampings
// lie within some tens of percent.
inline constexpr float kLargestMotionDamping = 9999.9f;
// The least low-frequency damping of surge, sway or yaw that a user gives,
// percent of critical, the same number in either unit system: the slow
// motions' variances grow as one over it. On the whole-run tow a surge
// damping of a hundredth of a percent ran the low-frequency report's fields
// together, and at 1.2E-38 the energy correction of the extremes found no
// bracket ("Nonzero IER = 2 in NLNCOR"); from 0.02 it runs whole, at this
// bound in a sea of 30 ft too. Towed and moored vessels' slow motions are
// damped by some percent of critical.
inline constexpr float kLeastLowFrequencyDamping = 0.1f;
// The largest magnitude of an applied force's component, kips (the user
// forces, the positioning force); a metric case takes it converted (453.59
// t), the same force: the lines carry it, and the hinge
// and node motion files print a line's mean tension in F7.2, whose widest
// value is 9,999.99; a force of 999,999 kips printed "*******" there and in
// the line-load reports. Three forces at the bound and the environment stay
// inside; the strongest tugs pull some 650 kips.
inline constexpr float kLargestAppliedForce = 1000.0f;
// The largest magnitude of a user force's linear damping coefficient,
// kips/(ft/s) (the low-frequency solver); a metric case takes it converted
// (14,881.64 t/(m/s)), the same damping: the low-frequency report prints it
// as a percentage of each mode's critical damping in F10.2 (9,999,999.99),
// which a coefficient of 999,999 overflowed for the whole-run tow and for the
// tug moored alone; 10,000 is many times critical for any vessel's slow
// drift.
inline constexpr float kLargestForceDamping = 10000.0f;
// The largest spectral density of a user force's slow-drift excitation
// (SPECF1-SPECF3), kips^2 s; a metric case takes it converted as the unit
// conversion scales a force squared (102.87 t^2 s). It drives the slow sway of a tow, whose towline holds
// sideways by a few pounds a foot: on the whole-run tow with the applied
// forces of the word sweep (a force's point 20 ft forward of the centre of
// gravity, peak factor 3) a density of 500 gives a mooring moment VMx of
// some 200 ft-kips, 1,000 of some 100,000 ft-kips and 1,500 an excursion
// range no field printed ("IEXTRM = ***"); at 999,999 the summary's VMx row
// and the line-load snapshots printed asterisks. Half of the last that
// printed.
inline constexpr float kLargestForceSpectralDensity = 500.0f;  // kips^2 s
// The largest user peak factor of a force's low-frequency statistics (0 or
// less: none): the extremes grow with it, and a factor of 999,999 printed
// "**********" for the storm's most probable extreme; Gaussian factors of
// any storm the reports can name lie near 4.
inline constexpr float kLargestPeakFactor = 100.0f;
// The largest freeboard-based load of a tanker's wind model, percent: 100
// times its loaded freeboard over its freeboard in the case. The model
// interpolates its wind coefficients between the ballasted (32) and the
// loaded (100) data and extrapolates linearly beyond: at 999,999 its wind
// loads were thousands of times a loaded tanker's, and the low-frequency
// stage's square-law damping of the tug found no root. Twice the loaded
// draft's share, half the loaded freeboard, is deeper than any load line
// lets a tanker float; 0 extrapolates the ballasted data as far the other
// way.
inline constexpr float kHeaviestLoadPercent = 200.0f;
// The least beam-on shadowing factor of the legacy semisubmersible drift
// model, which scales the model's only sideways drift (it has no yaw
// drift): without it the whole-run barge turned freely, the heading search
// found a root in every window ("Too many equilibrium angles found in
// PNTEQB"), and with a factor of 1E-20 it lay where no load pulled its
// towline and its slow sway had no stiffness ("Infinite Sway period in
// QDYNAM"); from 1E-4 it runs. The editor's checks warn of a factor that is
// not positive.
inline constexpr float kLeastBeamShadow = 0.01f;
// The largest displacement or deadweight, kips or t, the same number in
// either unit system: the reports print them
// in F10.2 ("Displacement", "Tanker Deadweight"), whose widest positive
// value is 9,999,999.99; the largest ships displace 650,000 t (1.4 million
// kips).
inline constexpr float kLargestDisplacement = 9999999.0f;
// The largest magnitude of a subline's weight per length, kips/ft (negative:
// buoyant); a metric case takes it converted (14.88 t/m), the same line. The
// line tables' report prints it times 1,000 (lbs/ft or kgw/m) in F10.2, far
// inside, but the line loads grow with it; a towline of 1,000 kips/ft
// printed a fairlead tension of "*******". The heaviest chains weigh about 1
// kips/ft (1.5 t/m).
inline constexpr float kLargestLineWeight = 10.0f;
// The largest magnitude of a subline's compliance coefficient: the line
// tables' report prints them in E12.3, and 3e38 gives no numbers. What a
// line does with them is bounded by its strain (kMostStrain).
inline constexpr float kLargestSublineValue = 1.0e15f;
// The largest strain, a1 T + a2 T^2 + a3 T^3, that a subline's compliance
// coefficients may give at a tension T up to the line tables' largest
// horizontal load (the least is 0: no line shrinks under tension). The line
// stages solve a line's shape to a hundredth of a foot in 32-bit slopes: on
// the whole-run tow (1,800 ft of wire, tables to 100 kips) a strain of 500
// at that load still ran whole, 1,000 printed a low-frequency field as
// asterisks and 10,000 (a compliance of 1e15 as well) stopped the line
// tables' slope search. The most elastic ropes (nylon) stretch about 0.4 at
// their breaking strength and under 4 at four times it; chain and wire 0.01.
inline constexpr float kMostStrain = 10.0f;
// The least length of a line, the sum of its sublines' lengths (a first
// subline may be a short pennant or shackle), ft (3.6576 m). A line between
// two vessels is stiffer the shorter it is, and the load the wave motions of
// its ends give it grows as it shortens: the whole-run tow in a 20-ft sea
// printed a dynamic towline load of 106,176 kips per foot of wave amplitude
// on a 9.5-ft towline, past its report's field (99,999.99), and ran whole at
// 10 ft (89,357 in its own sea, 62,946 at 12 ft); lines of 2 ft and less
// broke the mean position search and the line's tension search. Harbour
// hawsers are tens of metres, ocean towlines hundreds.
inline constexpr float kLeastLineLength = 12.0f;
// The tensions the line stages search, as times the line tables' largest
// horizontal load: the first row of the tables brackets a line's top slope
// up to this many times that load over the least load, and the search of a
// line hanging straight down brackets its tension up to it. A subline's
// strain must rise with the tension up to there, or those searches find a
// second, false shape of a line shortened by more load; on the whole-run
// tow a strain falling from 45 times the load stopped the mean position
// search and one falling from 48 times it ran whole.
inline constexpr float kSearchedLoadFactor = 100.0f;
// The largest magnitude of a coefficient (Cx, Cy, Cz) of a table of
// "LOWDAT"; its attack angles are angles like any other (kLargestAngle). The
// table page prints the coefficients in F9.3, whose widest negative value is
// -9,999.999, but a coefficient scales its load as a load factor does
// (kLargestFactor): a Cy of 1,000 in the tables of the tug moored alone
// printed its fairlead tension as "*******", and 3e38 made the load
// infinite. Measured coefficients of hulls and superstructures lie within a
// few units.
inline constexpr float kLargestTableCoefficient = 100.0f;
// The JONSWAP peak enhancement gamma: from 1, the Pierson-Moskowitz shape,
// up to 100. The spectra take its logarithm and the area of the enhanced
// shape by integration (JONSVAL), which holds for every gamma of the range
// with every width of it (kWidestPeak). Below 1 the factor lowers the peak
// instead, which measured seas do not (their gammas lie from 1 to 7, 3.3 on
// average), and the integration fails for some widths: a gamma of 0.01 with a
// sigma a of 0.23 stopped with "Possible iteration failure in JONSVAL". A
// gamma of 20 is already an extreme swell.
inline constexpr float kLeastPeakEnhancement = 1.0f;
inline constexpr float kLargestPeakEnhancement = 100.0f;
// The widest JONSWAP peak, sigma a below the peak frequency and sigma b
// above it, relative to that frequency: measured seas take 0.07 and 0.09. At
// a width of 1 the enhancement already covers the whole side below the peak
// (at zero frequency still exp(-1/2) of it) and describes no peak; the
// integration of that side's area fails for some widths from 5 on, and a
// sigma a of 100 stopped with "Possible iteration failure in JONSVAL".
inline constexpr float kWidestPeak = 1.0f;
// The largest Ochi-Hubble lambda: the spectrum's level takes Gamma(lambda),
// which leaves the 32-bit range from lambda = 35.
inline constexpr float kLargestOchiLambda = 30.0f;
// The smallest Ochi-Hubble lambda: the level takes Gamma(lambda), which the
// Gamma function takes for its pole at 0 within 1E-6 of it (the spectrum
// stopped on "Gamma function error"); ten times that keeps a margin. As
// lambda falls a component puts its energy at ever higher frequencies, its
// level at the peak falling with lambda: fitted seas take lambdas of the
// order of 1.
inline constexpr float kLeastOchiLambda = 1.0e-5f;
// The largest exponent of the cos^n spreading of a sea: its normalisation
// takes Gamma((n + 2) / 2), which leaves the 32-bit range from n = 68 (the
// spreading function stops there); seas spread as cos^2 to cos^10.
inline constexpr float kLargestSpreadingExponent = 60.0f;
// The smallest exponent of the cos^n spreading: the integral of cos^n over
// the half circle is finite only above -1, and its normalisation takes
// Gamma((n + 1) / 2), which the Gamma function takes for its pole at 0 within
// 1E-6 of it, an index within 2E-6 of -1 (the spreading function stopped
// on "Invalid spreading index"). The reports print the index in F7.2:
// -0.99 is the nearest to -1 they show as itself. Below 0 the spreading
// weighs the sector's edges above its heading, which no sea does.
inline constexpr float kLeastSpreadingExponent = -0.99f;
// The least exponent of a spread sea, a uniform spread: below it cos^n is
// largest at the sector's edges and infinite on them, where the spread
// directions sample it, and the sea goes to an edge.
inline constexpr float kLeastSpreadIndex = 0.0f;
// The smallest A.P.I. wind spectrum parameter: the spectrum's density at
// zero frequency is the gusts' variance over their peak frequency, the
// parameter times the wind speed over the 10 m height, and so grows as the
// parameter falls; in the strongest wind (kStrongestWind knots) it leaves
// the 32-bit range below 2.1E-37 (the export's wind spectrum printed
// "Infinity"). The A.P.I. takes 0.025.
inline constexpr float kLeastApiParameter = 1.0e-35f;
// The shortest storm duration refused for being too long, hours: the
// low-frequency report, the summary and the hinge and node motion files
// print the duration in F4.1 ("MPE in 99.9 hr. storm"), whose largest value
// is 99.9; from 99.95 it would be "****". A stationary storm lasts hours
// (design practice takes three), so no storm is refused.
inline constexpr float kLongestStormHours = 99.95f;
// The shortest storm duration accepted, hours: the same fields print a
// shorter one as "0.0" ("MPE in 0.0 hr. storm"), a storm of no length. The
// three minutes hold a few waves; the stages count no fewer cycles than
// kFewestCycles (lines/peak.hpp) in any storm.
inline constexpr float kShortestStormHours = 0.05f;
// The square root of the smallest normal 32-bit real (1.08420217E-19),
// rounded up to the five digits a refusal names it with: the square of
// every magnitude from here on holds full precision.
inline constexpr float kSmallestSquarable = 1.0843e-19f;
// The smallest nonzero magnitude of a subline's weight per length, kips/ft
// or t/m, the same number in either unit system: 2^-52 times the largest
// table load (999,999 kips or t) over the line solver's height tolerance
// (0.01 ft or m), rounded up. An element's drop is the difference of two
// secant functions of its end slopes over its weight scaled by the
// horizontal load, which rounds the drop by 2^-52 of that load over the
// weight: a lighter line's drop is noise beyond the tolerance, and the
// slope search of a line of 1E-12 kips/ft failed. At 0 the element is
// straight.
inline constexpr float kLightestLineWeight = 2.2205e-8f;

}  // namespace harlox
