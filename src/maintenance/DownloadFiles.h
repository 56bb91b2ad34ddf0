#pragma once

namespace maintenance {

// "Archivo para Descargar" of the tournament window (CmdBusArch), while a tournament is
// added or modified: the user picks a file; it is kept in "Archivos_resultados" of the
// base folder under the tournament's published name ("BRA_XYZ.pdf"), which goes into the
// window's box bound to `torneo.archivo` (saved with the tournament); the user chooses a
// folder (Rut_Sel_Dir) that gets a copy too, and the kept copy is copied once more to
// "Resultado<ext>" of the base folder, which Rut_FTP_Sub_Arc_Res sends. Missing folders
// are made; a copy that fails is told, naming the file, and the later copies do not run.
void CmdBusArch_Click();

// The schedule twin (CmdBusArchHor, a button the window keeps hidden): the kept copy in
// "Archivos_horarios", then "horarios<ext>"; the name goes into the window's schedule
// box, bound to no column. No folder choice.
void CmdBusArchHor_Click();

// Upload of the fixed copy of the last pick into the site's shared folder of results
// ("resultadosgenerales") or of schedules ("ProgramasHorarios"), under the name in the
// window's box (nothing calls them yet).
void Rut_FTP_Sub_Arc_Res();
void Rut_FTP_Sub_Arc_Hor();

} // namespace maintenance
