// The tanker hull estimator: an internally consistent set of particulars of an
// average crude-oil tanker from two independent variables, its deadweight
// (long tons) and a simulation draft (the case's length unit), by empirical
// laws for the hull, the lightship and the cargo. Used by the tanker
// particulars sub-page on its working values; the case record is not touched.
//
// The estimate works in long tons, feet and cubic feet (35 cubic feet of
// displaced volume per long ton) and converts its results to the case's units
// at the end: kips (2.24 per long ton) or metric tons (1.016047), feet or
// metres, square feet or square metres. The waterplane area grows linearly
// with the draft, from EPSLN of its full-load value at the keel (EPSCOM).
//
// A deadweight below 2000 long tons, or a draft outside the lightship to
// full-load range, is announced and replaced when the user goes on; an abort
// there leaves every output as it was and LBACK -1. A deadweight too large for
// single precision (the volumes overflow) or a failed lightship-draft search
// is reported, paused and returned like an abort: the estimate never ends the
// program and never hands back a value that is not finite.
#pragma once

#include <cstdint>

namespace harlox {

// Outputs in the case's units (NUNTS 1 metric, anything else English); DRAFT
// comes back as the draft used, DWTONS (long tons) as 2000 when the user went
// on past the deadweight warning. LBACK: 0 done (or continued), -1 aborted or
// failed. LCOPY and IPAG are not read.
void ESTIM8(float& DISPL, float& VKB, float& VKG, float& DRAFT, float& AWP, float& VKMT, float& VKML, float& LWL,
            float& BWL, float& PGYR, float& RGYR, float& YGYR, float& BILGR, float& XWNDAR, float& YWNDAR,
            float& XCURAR, float& YCURAR, float& DWTONS, float& LOADED, float& DFTPCT, float& DSPPCT,
            const std::int32_t& LCOPY, const std::int32_t& EDUNIT, const std::int32_t& KBD, std::int32_t& LBACK,
            const std::int32_t& NUNTS, const std::int32_t& IPAG);

// Displaced volume at the draft ratio DFTRAT (draft over full-load draft) as
// a fraction of the full-load volume: the integral of the waterplane area,
// 1 at DFTRAT 1. Reads EPSCOM.
float VOLFUN(const float& DFTRAT);

// MINRAT - VOLFUN(DFTRAT): zero at the lightship draft ratio. Reads EPSCOM.
float NULFUN(const float& DFTRAT);

}  // namespace harlox
