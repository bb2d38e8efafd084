// Viscous wave drag ("wave absorption") of one force component of one wave
// system, with the matching wave reflection term: mean values, or spectral
// densities of the slowly varying parts at a difference frequency. Ship-like
// hulls use the hull model; hulls built from members sum their
// surface-piercing members.
#pragma once

#include <cstdint>

#include "environment/drift.hpp"
#include "util/logical.hpp"

namespace harlox {

// LVARST 0: FOUTD the mean absorption force (moment for LCOMP 3), FOUTR the
// mean reflection force; else their slowly varying densities at WC. RELANG
// the wave attack angle (radians), PSD the wave spectrum on the grid,
// IWAVID the wave system (1 sea, 2 and 3 swells; any other stops).
// WEIGHTED, when it holds DRIFTF's sweep of the same component, angle,
// spectrum and wave system, stands in for the ship model's own sweep of the
// drift coefficients (the same values).
void DRAGF(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD, float& WC,
           float& FOUTD, float& FOUTR, const std::int32_t& IWAVID, const DriftWeighted* WEIGHTED = nullptr);
void DRAGF_SHIP(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD,
                float& WC, float& FOUTD, float& FOUTR, const std::int32_t& IWAVID,
                const DriftWeighted* WEIGHTED = nullptr);

// The 2 x 2 x 6 horizontal force cross-spectral matrices of the member model
// (x, y force components; terms BB, RR, WD, BR, WB, WR).
using CrossSpectra = float[6][2][2];

// The member model. FOUTR is left as it was for mean values. The four
// arrays are cleared first when FRSTIM is set; the matrices of the terms are
// written for spectral densities.
void DRAGF_SEMI(const std::int32_t& LVARST, const std::int32_t& LCOMP, const float& RELANG, const float* PSD,
                float& WC, float& FOUTD, float& FOUTR, const std::int32_t& IWAVID, CrossSpectra& WAV_XSPEC_SEMI,
                CrossSpectra& WAV_XSPEC_SEMI_CUM, CrossSpectra& WDFT_XSPEC_SEMI, CrossSpectra& WDFT_XSPEC_SEMI_CUM,
                const logical& FRSTIM);

// Warnings the member model gives at most once per run.
struct DragfSemiFlags {
  logical underflow_pending[3];  // per wave system: the correlation-underflow check is still to come
  logical rotation_warned;       // the rotation-centre warning was given
};
extern DragfSemiFlags dragf_semi_flags;
void reset_dragf_semi_flags();

}  // namespace harlox
