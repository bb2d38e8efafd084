#!/usr/bin/env python3
"""Writes the node-table goldens of the line-load statistics report for the
three-line case of tests/linedyn/ranlin_test.cpp, from the printed layout of
the node tables and closed forms, without the program:

* every state of the node tables is the same inextensible catenary of 25
  equal elements (40 ft, 0.05 wet weight, horizontal load 100, vertical
  span 300): node slopes fall by 40 * 0.05 / 100 = 0.02 per element from the
  top slope that closes the span, node tension 100 sqrt(1 + q^2);
* the stand-in line solver makes every node amplitude 4 (CAFLD - CABOT), with
  CAFLD = RLTAN1 PKFACT = PKFACT (RLTAN1 = 1) and CABOT = 0;
* WFREQ = 0.6 / 1.0, DURATN 3: N = 573 * 3 * 0.6, level 3 factor sqrt(2 ln N),
  reduced for algorithm 0 by the joint factor of the spectral sigma 7.5 (one
  sigma) or 15 (two sigma) and the low-frequency deviation 110 - 100;
* no friction (the tables hold none); the low-frequency states equal the
  mean one, so the low-frequency contribution is 0;
* the minimum of a node between the ends never falls below H FMIN_QZ(a, q),
  a = |CAFLD| WFREQ^2 / g; the fairlead and the anchor take the line
  table's floors, which the statistics stage forms from the state of its
  tables: the lines pull horizontally there (slope 0), so those floors are
  0; no floor lifts a minimum above its mean.

Usage: make_ranout_nodes.py  (writes ranout_nodes_lbound{0,2,4}_{one,two}.ktxt
beside itself)
"""
import math
import os
import struct


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def fw(v, w=12, d=2):
    """Fixed-point field as the report formatter writes it."""
    if v == 0.0:
        return ("." + "0" * d).rjust(w)
    s = f"{v:.{d}f}"
    if abs(v) < 1.0 and float(s) != 0.0:
        s = s.replace("0.", ".", 1)
    return s.rjust(w)


ELEMENTS = 25
SEG = 40.0
WET = 0.05
H = 100.0
SPAN = 300.0
K = 4.0
G = 32.152
WFREQ = f32(0.6)
DURATN = 3.0
SIGMA = 7.5  # spectral sigma of every line
LF_DEV = 110.0 - 100.0  # top low-frequency deviation at every level


def top_slope():
    a = H / WET
    drop = ELEMENTS * SEG / a
    lo, hi = drop, 10.0
    for _ in range(200):
        q = 0.5 * (lo + hi)
        z = a * (math.sqrt(1 + q * q) - math.sqrt(1 + (q - drop) ** 2))
        if z > SPAN:
            hi = q
        else:
            lo = q
    return 0.5 * (lo + hi)


def pkval(sighf, siglf):
    x = 100.0
    if siglf > 0:
        x = 0.5 * sighf / siglf
    x = 1 - x
    if not x > 0:
        x = 1.0e-10
    x = 0.63662 * math.acos(x)
    n0 = max(573 * DURATN * WFREQ, 7.4)
    n1 = max(n0 * x, 7.4)
    return math.sqrt(math.log(n1) / math.log(n0))


def fmin_qz(a, q):
    c = a * a / (1 - a * a) if a != 1 else 0.0
    if c < 0 or c > q * q:
        c = q * q
    return math.sqrt(1 + q * q) - math.sqrt(1 + c) - a * (q - math.sqrt(c))


def factors(lbound, sigsel):
    n = max(573 * DURATN * WFREQ, 7.4)
    storm = math.sqrt(2 * math.log(n))
    if lbound in (0, 3):
        storm *= pkval(SIGMA * sigsel, LF_DEV)
    return {1: 1.0, 2: 2.0, 3: storm}


LABELS = {
    0: ("(Lower Bound Algorithm)", "(Lower Bound Algorithm)"),
    2: ("(API One-Sigma LF, Peak HF Algorithm)", "(API Two-Sigma LF, Peak HF Algorithm)"),
    4: ("(API Peak LF, One-Sigma HF Algorithm)", "(API Peak LF, Two-Sigma HF Algorithm)"),
}


def table(lbound, onetwo, w):
    sigsel = 1 if onetwo != 0 else 2
    numsig = "One" if sigsel == 1 else "Two"
    label = LABELS[lbound][0 if onetwo != 0 else 1]
    out = ["\f", ""]
    if w == 3:
        out.append("  **************    XII. Estimated Storm Extreme Line Loads      *************")
    else:
        out.append("  ************      XI. Estimated Characteristic Line Loads      *************")
    out.append(" " * (5 + (74 - len(label)) // 2) + label)
    out += ["", ""]
    if w == 3:
        out.append("            ---  Estimated Storm-Extreme Line Loads  -----")
    else:
        out.append(f"            -----  Estimated {numsig}-Sigma Line Loads  -----")
    out += ["", ""]
    out.append(" ++> Note: Nodal tensions are reported without friction corrections.")
    out.append("")
    out.append(' ++> Note: User options "Spectral estimates for line load WF standard deviations"')
    out.append('           and "Line loads and motions at element end points" are presently')
    out.append("           incompatible. Please disable one or the other.")
    out += ["", ""]
    out.append("                  Mean       Maximum     Minimum    Low-Freq.   Wave-Freq.")
    out.append(" Node #          Tension     Tension     Tension    Contr. (+)  Contr. (+)")

    fac = factors(lbound, sigsel)
    l2 = sigsel if lbound == 4 else w
    wave = K * fac[l2]
    accel = fac[w] * WFREQ * WFREQ / G  # fairlead end; the anchor end does not move
    qt = top_slope()
    for line in (1, 2):
        out += ["", f" ++> Line Number/Type: {line:3d}/a", " " + "=" * 26, ""]
        for j in range(1, ELEMENTS + 2):
            end = "(F'lead)" if j == 1 else "(Anchor)" if j == ELEMENTS + 1 else " " * 8
            if line == 2:  # excluded
                values = [0.0] * 5
            else:
                q = qt - (j - 1) * SEG * WET / H
                mean = f32(H * math.sqrt(1 + q * q))
                high = f32(mean + wave)
                low = f32(mean - wave)
                floor = 0.0 if j in (1, ELEMENTS + 1) else f32(H * fmin_qz(accel, q))
                low = max(low, min(floor, mean))
                values = [v if v > 0 else 0.0 for v in (mean, high, low)] + [0.0, f32(wave)]
            out.append(f" {j:2d}{end}" + "".join(fw(v) for v in values))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for lbound in (0, 2, 4):
        for onetwo, name in ((1, "one"), (0, "two")):
            sigsel = 1 if onetwo else 2
            lines = table(lbound, onetwo, sigsel) + table(lbound, onetwo, 3)
            path = os.path.join(here, f"ranout_nodes_lbound{lbound}_{name}.ktxt")
            with open(path, "w") as f:
                f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
