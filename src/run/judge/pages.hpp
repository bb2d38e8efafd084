// The editor pages and items of the values the judge names, and the
// capacities of the record's tables it counts within.
#pragma once

#include <cstdint>

namespace harlox {

// The editor pages of the values judged.
inline constexpr std::int32_t kTowlinePage = 17;
inline constexpr std::int32_t kSublinePage = 20;
inline constexpr std::int32_t kRegularWavePage = 25;
inline constexpr std::int32_t kWavePeriodsItem = 2;  // the wave periods T on their page
inline constexpr std::int32_t kHeightOrSlopeItem = 3;  // the switch of SLPHT's meaning on that page
inline constexpr std::int32_t kWaveAmplitudeItem = 4;  // SLPHT on that page
// The line extension page, and its item of the switch that drives the line
// dynamics by the extension instead of the waves.
inline constexpr std::int32_t kLineExtensionPage = 24;
inline constexpr std::int32_t kLineExtensionItem = 1;
inline constexpr std::int32_t kIrregularWavePage = 26;
inline constexpr std::int32_t kSwellPage = 27;
inline constexpr std::int32_t kOutputOptionsPage = 28;
inline constexpr std::int32_t kSitePage = 1;
inline constexpr std::int32_t kDepthItem = 4;
// The hydrostatics page's items of the displacement, the water plane area,
// the waterline length, the mean draft and the hull type.
inline constexpr std::int32_t kDisplacementItem = 1;
inline constexpr std::int32_t kWaterlineLengthItem = 8;
inline constexpr std::int32_t kWaterplaneItem = 7;
inline constexpr std::int32_t kDraftItem = 10;
inline constexpr std::int32_t kHullTypeItem = 11;
// The towline page's items of the line tables' largest and smallest nonzero
// loads and number of points.
inline constexpr std::int32_t kTableLoadItem = 2;
inline constexpr std::int32_t kTableSmallestLoadItem = 3;
inline constexpr std::int32_t kTablePointsItem = 4;

// Capacities of the record's tables.
inline constexpr std::int32_t kPeriodCapacity = 100;
inline constexpr std::int32_t kSeaStateCapacity = 6;
inline constexpr std::int32_t kPointCapacity = 149;
inline constexpr std::int32_t kTypeCapacity = 150;
inline constexpr std::int32_t kSublineCapacity = 25;

}  // namespace harlox
