"""What the key tool takes for a text and what for a statement or a code word: a question
of the windows is a text whatever its "?", a statement's "?" keeps it out. What it finds
behind the program's own helpers: the texts its callers hand to a function that looks a
parameter up (the event log's writers), and a table's column that is looked up."""
import pathlib
import re
import sys
import types

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "translation-keys"
# The tool has no ".py" suffix: its source is run into a module of its own.
keys = types.ModuleType("translation_keys")
keys.__file__ = str(TOOL)
exec(compile(TOOL.read_text(encoding="utf-8"), str(TOOL), "exec"), keys.__dict__)

# (text, filled with values, taken for a text)
CASES = [
    ("¿ Desea Generar La Copia De Seguridad ?", False, True),
    ("¿ Desea Restaurar la copia de seguridad ?", False, True),
    ("El archivo ya existe. ¿Desea reemplazarlo?", False, True),
    ("La serie %1 ya tiene marcas de %2. ¿ Desea colocar los andariveles de nuevo ?", True, True),
    ("¿ Desea buscar(1) y Reemplazar(2) ? (1)%1 (2)%2", True, True),
    ("SELECT Nombre FROM atletas WHERE id_atl = ?", False, False),
    ("id_tor = ?", False, False),
    ("Nombre LIKE ? ESCAPE", False, False),
    (" BETWEEN ? AND ?", False, False),
    ("¿Borrar? WHERE id = ?", False, False),
    ("PTA.categoria <> ?", False, False),
    ("Desde ? Hasta", False, False),
    ("CASE WHEN typeof(%1) = 'blob' THEN CAST(%1 AS %2) ELSE %1 END", True, False),
    ("Visor de Texto", False, True),
    ("Recibir Resultados .XLS", False, True),
    ("resultado.RTF", False, False),
]


# A folder's source as the tool reads it: a log writer that looks its phrase up, one that
# hands its phrase on to the first, a report's table of labels, and texts that are no keys.
HELPERS = r"""
void logEvent(QSqlDatabase db, const QString& spanishPhrase, const QString& name)
{
    QString text = Rut_Traducir_Texto(spanishPhrase);
    write(db, text + u' ' + name);
}
void logChange(const QString& phrase, const QString& name)
{
    shell::logEvent(connection(), phrase, name + QStringLiteral(" tal cual"));
}
void store(const QString& value) { row.setValue(value); }
QString labelText(const char* spanish) { return shell::Rut_Traducir_Texto(QString::fromUtf8(spanish)); }
struct Flag {
    const char* column;
    const char* label;
};
constexpr Flag kFlags[] = {{"sub_23", "U23:"}, {"mayores", "Mayores:"}, {"pre_infantiles", "U12: "}};
QString block(const QSqlQuery& row)
{
    logEvent(db, QStringLiteral("Restaura la Copia de Seguridad"), QStringLiteral("copia norte"));
    logChange(QStringLiteral("Agrega al atleta"), m.name);
    store(QStringLiteral("ARG-1"));
    QString b;
    for (const Flag& flag : kFlags)
        b += labelText(flag.label) + u' ' + row.value(QString::fromLatin1(flag.column)).toString();
    return b;
}
"""
HELPER_KEYS = {"Restaura la Copia de Seguridad", "Agrega al atleta", "U23:", "Mayores:", "U12:"}


def helpers_wrong():
    source = keys.without_comments(HELPERS)
    found, _ = keys.source_keys([(keys.ROOT / "src/reports/Fixture.cpp", "reports", source)])
    listed = set(found.values())
    return [f"{k!r}: not listed" for k in sorted(HELPER_KEYS - listed)] + \
        [f"{k!r}: listed, no key" for k in sorted(listed - HELPER_KEYS)]


# Every phrase the program writes to the event log, read from the calls themselves: each is
# listed and the shipped file has its English and Portuguese line. The sign-in window's own
# rows (logLoginEvent) are written as they stand.
LOG_CALL = re.compile(r"\blog(?:Event|Change)\s*\(")


def log_phrases_wrong():
    listed = set(keys.KEY_LIST.read_bytes().decode("utf-8").upper().split("\r\n"))
    translated = {f[0].upper() for f in keys.translation_lines()
                  if len(f) > 3 and f[1] and f[3]}
    wrong, phrases = [], 0
    for path in sorted((keys.ROOT / "src").rglob("*.cpp")):
        source = keys.without_comments(path.read_text(encoding="utf-8"))
        for call in LOG_CALL.finditer(source):
            end = keys.closing(source, call.end() - 1)
            for _, text in keys.literals(source[call.end():end]):
                if not re.search(r"[A-Za-z]", text):
                    continue  # the blank and dash before a tournament's name
                phrases += 1
                if text.strip().upper() not in listed:
                    wrong.append(f"{path.name}: {text!r} is not listed")
                elif text.strip().upper() not in translated:
                    wrong.append(f"{path.name}: {text!r} has no English or Portuguese text")
    if phrases < 15:
        wrong.append(f"only {phrases} phrases found in calls of the log")
    return wrong


# A text of the program's own with a comma fails the check, whatever call it reaches; the
# texts kept as they were always worded do not.
COMMAS = r"""
void refuse(const QString& why)
{
    shell::notice(QStringLiteral("No se pudo reemplazar al atleta del equipo, Error: ") + why);
    out.notice = QString::fromUtf8("El torneo no tiene tipo de equipo: elija Club, Asociación.");
    shell::noticeFilled(QStringLiteral("No se pudo copiar %1: %2"), {from, why});
    shell::notice(QStringLiteral(
        "TODAVIA SE ESTAN REALIZANDO OPERACIONES CON EL SERVIDOR, NO SEA APURADO"));
}
"""
COMMA_FAULTS = {"No se pudo reemplazar al atleta del equipo, Error:",
                "El torneo no tiene tipo de equipo: elija Club, Asociación."}


def commas_wrong():
    source = keys.without_comments(COMMAS)
    _, commas = keys.source_keys([(keys.ROOT / "src/entries/Fixture.cpp", "entries", source)])
    found = {fault.split(": ", 1)[1] for fault in keys.comma_faults(commas)}
    return [f"{k!r}: not failed" for k in sorted(COMMA_FAULTS - found)] + \
        [f"{k!r}: failed" for k in sorted(found - COMMA_FAULTS)]


def main():
    wrong = [f"{text!r}: {'text' if not expected else 'no text'}"
             for text, filling, expected in CASES if keys.is_text(text, filling) != expected]
    for line in wrong:
        print("taken wrongly:", line)
    for line in helpers_wrong():
        print("behind a helper:", line)
    for line in log_phrases_wrong():
        print("event log:", line)
    for line in commas_wrong():
        print("comma:", line)
    return 1 if wrong or helpers_wrong() or log_phrases_wrong() or commas_wrong() else 0


if __name__ == "__main__":
    sys.exit(main())
