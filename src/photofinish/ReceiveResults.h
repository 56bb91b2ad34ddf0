#pragma once

namespace results {
class FormRes;
}

namespace photofinish {

// "Recibir Finishlynx 3.0.." of the results window, on the heat it shows (nothing for a heat
// without athletes). Each file found or chosen is read in after the user confirms its first
// line; a malformed file is refused with the line and the reason, a file over
// kMaxResultFileBytes or kMaxResultLines with its path and the bound, and nothing is
// written.

// "Automatico": in the input folder, the track result file (".lif") and then the field
// result file (".lff") whose header names the heat; each one found is read in. With no
// input folder set the user is told and nothing is read.
void Rut_CmdRecAut(results::FormRes& window);

// "Manual": a result file chosen by the user (its name must end in ".lif" or ".lff"), read in
// whatever heat its header names; when that is not the heat shown, the question names both.
void Rut_CmdRecRTF(results::FormRes& window);

} // namespace photofinish
