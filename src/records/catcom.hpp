// The record CATCOM: the line derivative tables (node displacements and end
// tension changes of every line at its mean position, per unit rise of the
// fairlead and per unit horizontal load) and the small work values of the
// wave-frequency line mechanics. No file holds it; it starts zeroed and lives
// for the whole run.
//
// Node tables are indexed (node, line), node fastest: node 1 is the fairlead
// end, node j+1 the lower end of element j, node NELEM+1 the bottom end.
// Forces and lengths are in the case's units (NUNTS).
#pragma once

#include <complex>
#include <cstdint>
#include <type_traits>

#include "records/lincom.hpp"
#include "util/farray.hpp"

namespace harlox {

using NodeTable = FArray<float, kMaxNodes, kMaxLines>;

struct CATCOM {
  double DXDP0;                          // reserved; nothing reads or writes it
  double DXDT0;                          // reserved
  double DZDP0;                          // reserved
  double DZDT0;                          // reserved
  double DXDP1;                          // reserved
  double DXDT1;                          // reserved
  double DZDP1;                          // reserved
  double DZDT1;                          // reserved
  double DXFDP;                          // element top: horizontal position per unit slope offset (end-motion derivatives)
  double DXFDT;                          // element top: horizontal position per unit catenary parameter
  double DZFDP;                          // element top: vertical position per unit slope offset
  double DZFDT;                          // element top: vertical position per unit catenary parameter
  float KELAS;                           // elastic stiffness of the line in work, force/length
  float KCTAN;                           // catenary stiffness of the line in work, force/length
  float KSTAT;                           // static stiffness of the line in work, force/length
  float KRAT;                            // KCTAN over KELAS
  double JACOBY;                         // DXFDP DZFDT - DXFDT DZFDP
  std::complex<float> CAFLD;             // wave-frequency motion amplitude of the fairlead end along the end-motion direction
  std::complex<float> CABOT;             // the same at the bottom end; CAFLD - CABOT is the extension
  std::complex<float> ZERO;              // the constant (0, 0), set by the line table stage
  std::complex<float> ONE;               // the constant (1, 0)
  std::complex<float> IMAG;              // the constant (0, 1)
  double ZIP;                            // reserved; nothing reads or writes it
  NodeTable DXSDZF;                      // horizontal distance node to bottom end per unit fairlead rise, load held (-)
  NodeTable DZSDZF;                      // height of the node above the bottom end per unit fairlead rise, load held (-)
  NodeTable DXSDH;                       // horizontal distance node to bottom end per unit horizontal load, height held (length/force)
  NodeTable DZSDH;                       // height of the node above the bottom end per unit horizontal load (length/force)
  FArray<float, kMaxLines> DTFDZF;       // top tension per unit fairlead rise, span held (force/length)
  FArray<float, kMaxLines> DTBDZB;       // bottom tension per unit rise of the bottom end, span held
  FArray<float, kMaxLines> DTFDAF;       // top tension per unit fairlead motion outward along the mean top direction
  FArray<float, kMaxLines> DTBDAB;       // bottom tension per unit bottom-end motion toward the fairlead along its direction
  FArray<float, kMaxLines> DTFDXF;       // top tension per unit increase of the horizontal span
  FArray<float, kMaxLines> DTBDXB;       // bottom tension per unit bottom-end motion that shortens the span
  FArray<float, kMaxLines> DTZFDZ;       // top vertical force per unit fairlead rise, load held
  FArray<float, kMaxLines> DTZFDH;       // top vertical force per unit horizontal load, height held (-)
  NodeTable TANARR;                      // node slope of each line in its mean state
  FArray<float, 200> CATAVB;             // reserved; nothing reads or writes it
  std::int32_t CATEND;                   // closing member; nothing reads or writes it
};
static_assert(std::is_trivially_copyable_v<CATCOM>);

// The one line derivative record of the run.
extern CATCOM catcom;

// Every member back to 0.
void reset_catcom();

}  // namespace harlox
