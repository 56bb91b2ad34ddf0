"""What the key tool takes for a text and what for a statement or a code word: a question
of the windows is a text whatever its "?", a statement's "?" keeps it out. What it finds
behind the program's own helpers: the texts its callers hand to a function that looks a
parameter up (the event log's writers), a table's column that is looked up, the texts that
become a message kept with its values, a text held in a variable that is looked up, and one
that reaches a look-up through a constant; what it names as filled before its look-up."""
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
    ("REALIZANDO COPIAS DE SEGURIDAD . . . %1 %", True, True),
    ("%1/%2 - Actualizando atleta DNI: %3: ok", True, True),
    ("/%1/datos.txt", True, False),
    ("Todos los archivos DB (*.db)", False, True),
    ("Todos los archivos (*)", False, True),
    ("Archivos RTF (*.RTF *.rtf)", False, True),
    ("*Garrocha*", False, False),
    ("Posta *", False, False),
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


def listing_wrong(fixtures, expected):
    """What the tool lists from `fixtures` (folder and file name, source) against the keys
    `expected`: each one missed and each one listed that is no key."""
    found, _, _ = keys.source_keys([(keys.ROOT / "src" / folder / name, folder,
                                  keys.without_comments(source))
                                 for (folder, name), source in fixtures])
    listed = set(found.values())
    return [f"{k!r}: not listed" for k in sorted(expected - listed)] + \
        [f"{k!r}: listed, no key" for k in sorted(listed - expected)]


def helpers_wrong():
    return listing_wrong([(("reports", "Fixture.cpp"), HELPERS)], HELPER_KEYS)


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
    label->setText(QStringLiteral("Automatica, en esa categorias deberan"));
}
"""
COMMA_FAULTS = {"No se pudo reemplazar al atleta del equipo, Error:",
                "El torneo no tiene tipo de equipo: elija Club, Asociación."}


def commas_wrong():
    source = keys.without_comments(COMMAS)
    _, commas, _ = keys.source_keys([(keys.ROOT / "src/entries/Fixture.cpp", "entries", source)])
    found = {fault.split(": ", 1)[1] for fault in keys.comma_faults(commas)}
    return [f"{k!r}: not failed" for k in sorted(COMMA_FAULTS - found)] + \
        [f"{k!r}: failed" for k in sorted(found - COMMA_FAULTS)]


# Every way a text becomes a message kept with its values until a window shows it: its type
# built by name, a braced list or a bare text returned where one is given, assigned to a
# member or variable that holds one, streamed into a list of them, handed to a parameter
# that takes one; and texts that only look so (a plain name of another source, a text
# joined to others, a text of a function that gives a text).
CARRIER_HEADER = r"""
struct HeatCount {
    int heats = 0;
    shell::FilledText refusal;
};
struct HeatOutcome {
    shell::FilledText why;
    shell::FilledTexts notices;
    static HeatOutcome refused(const shell::FilledText& why);
};
void tell(QString* why, const shell::FilledText& status);
"""
CARRIERS = r"""
shell::FilledText progress(int n, bool done)
{
    return {done ? QStringLiteral("%1/%2 - atleta %3: ok") : QStringLiteral("%1/%2 - atleta %3: falla"),
            {QString::number(n)}};
}
std::optional<shell::FilledText> refusalOf(const QString& mark)
{
    if (mark.isEmpty())
        return QStringLiteral("sin marca declarada");
    const auto typed = [&]() -> shell::FilledText { return QStringLiteral("%1 no es una marca"); };
    return typed();
}
QString columnOf(int n)
{
    return QStringLiteral("id_atl_%1").arg(n);
}
void enter(HeatCount& count, HeatOutcome& outcome, shell::FilledTexts& notices, QString* why)
{
    notices << shell::FilledText(QString::fromUtf8("%1 ya está Inscripto en esta prueba"), {name});
    notices << shell::FilledText{QStringLiteral("%1 quedó inscripto en %2"), {name, event}};
    notices << QStringLiteral("%1 sin número");
    count.refusal = {QString::fromUtf8("%1 atletas en %2 andariveles"), {a, b}};
    outcome.notices << QStringLiteral("la serie %1 queda vacía");
    shell::FilledText line{QStringLiteral("%1 de %2 filas leídas"), {x, y}};
    outcome = HeatOutcome::refused({QString::fromUtf8("%1 tiene %2 atletas"), {heat, n}});
    tell(why, {QStringLiteral("%1 - leyendo"), {n}});
    *why = QStringLiteral("the row of %1 cannot be written").arg(name);
    const QString text = label("Club:") + QStringLiteral(" Aso:") + club;
}
"""
CARRIER_KEYS = {"%1/%2 - atleta %3: ok", "%1/%2 - atleta %3: falla", "sin marca declarada",
                "%1 no es una marca", "%1 ya está Inscripto en esta prueba",
                "%1 quedó inscripto en %2", "%1 sin número", "%1 atletas en %2 andariveles",
                "la serie %1 queda vacía", "%1 de %2 filas leídas", "%1 tiene %2 atletas",
                "%1 - leyendo", "Club:"}


# A text held in a plain variable that the function then hands to a look-up: a key, with
# values when the look-up fills it; the same name in a function that shows it untranslated
# is none.
HELD = r"""
void created(QLabel* title, bool relay, const QString& a)
{
    const QString done = QString::fromUtf8("EL TORNEO SE HA CREADO CON ÉXITO");
    title->setText(done);
    title->setText(Rut_Traducir_Texto(done));
    QString origin;
    origin = relay ? QStringLiteral("X: EL REGISTRO SE PUEDE MODIFICAR") : QStringLiteral("X: modifique el registro");
    shell::notice(origin);
    const QString key = QStringLiteral("%1 en curso");
    shell::noticeFilled(key, {a});
}
void other(QLabel* title)
{
    const QString done = QStringLiteral("QUEDA COMO ESTA");
    title->setObjectName(done);
}
"""
HELD_KEYS = {"EL TORNEO SE HA CREADO CON ÉXITO", "X: EL REGISTRO SE PUEDE MODIFICAR",
             "X: modifique el registro", "%1 en curso"}


def held_wrong():
    return listing_wrong([(("entries", "Fixture.cpp"), HELD)], HELD_KEYS)


def carriers_wrong():
    # The header declares "why" a message; the source's own "why" is a text.
    return listing_wrong([(("heats", "Fixture.h"), CARRIER_HEADER),
                          (("entries", "Fixture.cpp"), CARRIERS)], CARRIER_KEYS)


# A text that reaches a look-up through a named constant, whatever its letters: handed to a
# look-up itself, put into a member that one looks up, or given by a function whose result one
# looks up; a constant nothing looks up is none. A text filled by .arg before its look-up is
# never found in the file: the check names it, whether written there or held in a constant,
# and not one filled after the look-up.
CONSTANTS = r"""
const QString kNoLine = QString::fromUtf8("no hay conexión a la red");
const QString kSilent = QStringLiteral("el servicio no respondió");
const QString kAsking = QStringLiteral("preguntando %1 de %2");
const QString kLeft = QStringLiteral("quedan %1 por preguntar");
const QString kStored = QStringLiteral("queda en el registro");
struct Answer {
    QString message;
};
QString reduced(bool ok)
{
    if (!ok)
        return kSilent;
    return QString();
}
Answer parsed(bool ok)
{
    Answer out;
    if (!ok)
        out.message = kNoLine;
    return out;
}
void shownAnswer(QLabel* status, const Answer& a, int n, bool ok)
{
    status->setText(Rut_Traducir_Texto(a.message));
    const QString r = reduced(ok);
    shell::notice(r);
    shell::setStatusLineFilled(kAsking, {QString::number(n)});
    store(kStored);
    shell::notice(QStringLiteral("faltan %1 atletas").arg(n));
    shell::notice(ok ? QString() : kLeft.arg(n));
    status->setText(Rut_Traducir_Texto(QStringLiteral("%1 por hacer")).arg(n));
}
"""
CONSTANT_KEYS = {"no hay conexión a la red", "el servicio no respondió", "preguntando %1 de %2"}
FILLED_EARLY = {"faltan %1 atletas", "quedan %1 por preguntar"}


def constants_wrong():
    source = keys.without_comments(CONSTANTS)
    found, _, early = keys.source_keys([(keys.ROOT / "src/athletes/Fixture.cpp", "athletes",
                                         source)])
    listed = set(found.values())
    return [f"{k!r}: not listed" for k in sorted(CONSTANT_KEYS - listed)] + \
        [f"{k!r}: listed, no key" for k in sorted(listed - CONSTANT_KEYS)] + \
        [f"{k!r}: filled early, not named" for k in sorted(FILLED_EARLY - set(early))] + \
        [f"{k!r}: named as filled early" for k in sorted(set(early) - FILLED_EARLY)]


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
    for line in carriers_wrong():
        print("message with values:", line)
    for line in held_wrong():
        print("held in a variable:", line)
    for line in constants_wrong():
        print("through a constant:", line)
    return 1 if (wrong or helpers_wrong() or log_phrases_wrong() or commas_wrong() or
                 carriers_wrong() or held_wrong() or constants_wrong()) else 0


if __name__ == "__main__":
    sys.exit(main())
