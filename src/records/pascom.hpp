// The record PASCOM: values the vessel passes share. Only the tendon sums of
// the line table stage stand here so far; the vessel-motion stages add theirs
// to this struct.
#pragma once

namespace harlox {

struct PASCOM {
  float HTENDN;        // heave stiffness of the tendons; summed as force/length, then scaled by 1000 G / DWATR
  float PTENDN;        // pitch stiffness of the tendons, summed as force x length, then scaled likewise
  float RTENDN;        // roll stiffness of the tendons, summed as force x length, then scaled likewise
  float NET_TNDN_FRC;  // sum of the tendons' zero-load top tensions, force
  float TLPWGHT;       // displacement less the tendon tensions, force; must not be negative
};

// The one vessel-pass record of the run.
extern PASCOM pascom;

// Every member back to 0.
void reset_pascom();

}  // namespace harlox
