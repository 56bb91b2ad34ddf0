"""The sheets of the races run in one heat, printed by "Planillas" itself: race walk,
marathon, road race and cross-country. One ruled row per entrant with bib, name, date of
birth and the four team codes side by side, and empty cells for the mark and the place;
they differ in names, heights, captions and a few places."""

from .layout_items import (COURIER_9, bar, chief_officials_footer, closing_team_list, column_rules,
                     field, headings, layout, name_field, page_header, row_rule, section,
                     slashes, tournament_heading)

COLUMNS = (1132, 5443, 7028, 10768, 14127)
SLASHES = (5810, 6375)


def ruled_row(names, top, rule_name):
    """The five column rules of one row, 350 high from `top`, and the rule under it."""
    return [bar(n, (x, top, 15, 350)) for n, x in zip(names, COLUMNS)] + [
        row_rule(rule_name, top + 338)]


def course_sheet(s):
    header = tournament_heading({"tournament": "Texto1", "in": s["in"], "title": s["title"]},
                                s["emblem"], s["weather"], s.get("hour", "Hora:"),
                                s.get("date", "Fecha:"))
    header += headings(1994, s["headings"])
    header += column_rules("", COLUMNS, 1923, 350,
                           names=dict(zip(COLUMNS, ["Image28", "Image29", "Image30", "Image31",
                                                    "linemarca"])))
    header.append(row_rule("Image33", 2261))

    code, date = s.get("tops", (90, 90))
    detail = [
        field("num", (227, code, 800, 200), "numero"),
        name_field(1244, COLUMNS[1] - 13, code, 338),
        field("dia", (5538, date, 235, 200), "Dia"),
        slashes(s["slashes"][:1], SLASHES[:1], date)[0],
        field("mes", (5990, date, 348, 200), "Mes"),
        slashes(s["slashes"][1:2], SLASHES[1:], date)[0],
        field("anio", (6555, date, 461, 200), "Año"),
        field("Club", (7120, code, 800, 200), "club"),
        field("Aso", (8024, code, 800, 200), "asociacion"),
        field("FedPro", (8928, code, 800, 200), "federacionpro"),
        field("FedNac", (9832, code, 800, 200), "federacionnac"),
    ]
    detail += ruled_row(["Image2", "Image3", "Image5", "Image6", "Image8"], 2, "Image7")

    spare = ruled_row(["Image9", "Image10", "Image11", "Image12", "Image14"], 2, "Image13")
    spare += slashes(s["spare_slashes"][0], SLASHES, 90)
    spare += ruled_row(["Image15", "Image16", "Image17", "Image18", "Image20"], 341, "Image19")
    spare += slashes(s["spare_slashes"][1], SLASHES, s["second_slash_top"])
    spare.append(closing_team_list(s["heights"][3]))

    stem = s["stem"]
    page, head, row, closing, foot = s["heights"]
    return layout("Rep_" + stem, s["caption"], s["width"], [
        page_header(s["page"]),
        section("Dat_%s_x_Tor_Pru_Header" % stem, "groupHeader", head, header),
        section("Dat_%s_Detail" % stem, "detail", row, detail, COURIER_9),
        section("Dat_%s_x_Tor_Pru_Footer" % stem, "groupFooter", closing, spare, COURIER_9),
        section("PageFooter", "pageFooter", foot, chief_officials_footer(*s["footer"])),
    ])


WEATHER = (10, 2, 10, 2, 10, 3, 14)

SHEETS = [
    {
        "stem": "Mar", "caption": "Reporte de la tabla Marcha", "width": 15307,
        "heights": (243, 2281, 360, 731, 1543),
        "page": ["Etiqueta13", "Etiqueta14", "Etiqueta15", "Etiqueta27"],
        "in": "Etiqueta25", "title": "Titulo", "emblem": 12926, "weather": WEATHER,
        "headings": [
            ("Etiqueta1", 227, 800, 200, "N°"),
            ("Etiqueta2", 1928, 2136, 200, "Apellido y Nombre"),
            ("Etiqueta5", 5669, 1133, 195, "Nacimiento"),
            ("Etiqueta8", 8275, 874, 200, "Equipo"),
            ("Etiqueta24", 12021, 900, 210, "Marca"),
            ("Etiqueta9", 14284, 787, 210, "Puesto"),
        ],
        "slashes": ["Etiqueta16", "Etiqueta17"],
        "spare_slashes": (["Etiqueta18", "Etiqueta19"], ["Etiqueta20", "Etiqueta28"]),
        "second_slash_top": 429,
        "footer": (457, 570, (10773, 567), 1017),
    },
    {
        "stem": "Mara", "caption": "Reporte de la tabla Marathon ", "width": 15311,
        # The event header ends 41 below the rule under the headings.
        "heights": (243, 2322, 360, 701, 1470),
        "page": ["Etiqueta24", "Etiqueta25", "Etiqueta26", "Etiqueta27"],
        "in": "Etiqueta1", "title": "titulo", "emblem": 13039, "weather": WEATHER,
        "headings": [
            ("Etiqueta14", 227, 800, 200, "N°"),
            ("Etiqueta15", 1928, 2136, 200, "Apellido y Nombre"),
            ("Etiqueta16", 5669, 1133, 195, "Nacimiento"),
            ("Etiqueta17", 8275, 874, 200, "Equipo"),
            ("marca", 12134, 900, 210, "Marca"),
            ("puesto", 14284, 900, 210, "Puesto"),
        ],
        "slashes": ["Etiqueta2", "Etiqueta5"],
        "spare_slashes": (["Etiqueta8", "Etiqueta9"], ["Etiqueta13", "Etiqueta18"]),
        "second_slash_top": 429,
        "footer": (344, 457, (10772, 454), 904),
    },
    {
        "stem": "Pru_Cal", "caption": "Reporte de la tabla Pruebas de calle", "width": 15311,
        "heights": (243, 2281, 360, 737, 1577),
        "page": ["Etiqueta24", "Etiqueta25", "Etiqueta26", "Etiqueta27"],
        "in": "Etiqueta18", "title": "titulo", "emblem": 13039,
        "weather": (10, 2, 10, 2, 10, 2, 14), "hour": "[Hora]", "date": "[Fecha]",
        "headings": [
            ("Etiqueta1", 227, 800, 200, "N°"),
            ("Etiqueta2", 1928, 2136, 200, "Apellido y Nombre"),
            ("Etiqueta5", 5669, 1246, 195, "Nacimiento"),
            ("Etiqueta8", 8275, 874, 200, "Equipo"),
            ("Etiqueta13", 12134, 900, 210, "Marca"),
            ("Etiqueta9", 14284, 900, 210, "Puesto"),
        ],
        "tops": (70, 90),
        "slashes": ["Etiqueta14", "Etiqueta15"],
        "spare_slashes": (["Etiqueta16", "Etiqueta17"], ["Etiqueta19", "Etiqueta20"]),
        "second_slash_top": 542,
        "footer": (570, 683, (10886, 680), 1130),
    },
    {
        "stem": "Cro_Cou", "caption": "Reporte de la tabla Cross  Country", "width": 15307,
        "heights": (243, 2281, 360, 704, 1430),
        "page": ["Etiqueta13", "Etiqueta34", "Etiqueta35", "Etiqueta36"],
        "in": "Etiqueta25", "title": "Titulo", "emblem": 12926, "weather": WEATHER,
        "headings": [
            ("Etiqueta1", 227, 800, 200, "N°"),
            ("Etiqueta2", 1928, 2136, 200, "Apellido y Nombre"),
            ("Etiqueta5", 5556, 1359, 195, "Nacimiento"),
            ("Etiqueta8", 8275, 874, 200, "Equipo"),
            ("Etiqueta24", 12134, 900, 210, "Marca"),
            ("Etiqueta9", 14284, 787, 210, "Puesto"),
        ],
        "slashes": ["Etiqueta16", "Etiqueta17"],
        "spare_slashes": (["Etiqueta18", "Etiqueta19"], ["Etiqueta20", "Etiqueta28"]),
        "second_slash_top": 429,
        "footer": (344, 457, (10658, 454, 4422, 340), 904),
    },
]


def sheets():
    return [lambda s=s: course_sheet(s) for s in SHEETS]
