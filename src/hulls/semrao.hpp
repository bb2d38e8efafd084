// Responses of the semisubmersible hull model.
#pragma once

namespace harlox {

// Replaces the normalised forces of every period of the current heading in
// the response store by the six responses per unit wave amplitude: uncoupled
// oscillators at the encounter frequency (an encounter frequency of 0 taken
// as 1e-10, a zero resonance denominator as 1e-10).
void SEMRAO();

}  // namespace harlox
