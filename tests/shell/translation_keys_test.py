"""What the key tool takes for a text and what for a statement or a code word: a question
of the windows is a text whatever its "?", a statement's "?" keeps it out."""
import pathlib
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


def main():
    wrong = [f"{text!r}: {'text' if not expected else 'no text'}"
             for text, filling, expected in CASES if keys.is_text(text, filling) != expected]
    for line in wrong:
        print("taken wrongly:", line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
