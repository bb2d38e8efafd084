// Report section IX, "Net Vessel Load RAOs": for one wave heading, the net
// mooring force and moment of all lines on the vessel in regular waves of each
// period of the case, as the mean load plus (maximum pages) or minus (minimum
// pages) the amplitude of its wave-frequency variation, with the phase of
// that variation. Four pages: maximum forces, maximum moments, minimum
// forces, minimum moments.
#pragma once

#include <complex>
#include <cstdint>
#include <string_view>

namespace harlox {

// The twelve transfer functions hold entries 1..NWP of the case's period
// table (the first at element 0), at the wave amplitude ENDCOM WVAMP, force
// (force times length for the moments). RFXNET ... RTZNET: the mean net force
// and moment of all lines. LOWOFF: the offset-case label of note 3. IOUNIT:
// the report unit; when it is the console unit each page ends with a pause.
// VESANQ: the vessel heading of the offset case, radians (encounter
// correction). Nothing is printed when the case's LFLDLN is 0.
void NETRAO(const std::complex<float>* CFXMAX, const std::complex<float>* CFYMAX, const std::complex<float>* CFZMAX,
            const std::complex<float>* CTXMAX, const std::complex<float>* CTYMAX, const std::complex<float>* CTZMAX,
            const std::complex<float>* CFXMIN, const std::complex<float>* CFYMIN, const std::complex<float>* CFZMIN,
            const std::complex<float>* CTXMIN, const std::complex<float>* CTYMIN, const std::complex<float>* CTZMIN,
            const float& RFXNET, const float& RFYNET, const float& RFZNET, const float& RTXNET, const float& RTYNET,
            const float& RTZNET, std::string_view LOWOFF, const std::int32_t& IOUNIT, const float& VESANQ);

}  // namespace harlox
