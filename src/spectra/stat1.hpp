// Irregular-sea statistics of one wave heading: the response spectra of the
// heading's transfer functions in every sea state and swell it belongs to,
// their moments added into the statistics store of the response store.
#pragma once

namespace harlox {

// The caller sets IRAO (WAVCOM), LFRFLG and LOCSIG (and for a point family
// IREP, NCOL and LBASEX) with the heading's transfer functions in place.
// On the first call of a vessel pass (LWVCMP 0) the sea spectra and
// sea-state records are built; at a swell heading the swell's spectrum (with
// the case's own swell height and period, which types 1, 7 and 8 replace).
// Each response's (m0, m2) is added, weighted by the directional spreading
// where the sea is spread, to its pair of every sea height and sea heading
// the heading serves; a swell's unweighted, to every cell (or, with swells
// locked to the sea headings, to its sea heading's cells). Relies on an even
// NA, which the characteristics pass settles.
void STAT1();

}  // namespace harlox
