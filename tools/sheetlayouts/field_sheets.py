"""The sheets whose heats are built in the heats window besides the races: relays, throws,
vertical jumps (13 bar heights of three attempts) and horizontal jumps (six attempts with
a wind reading under each)."""

from .layout_items import (COURIER_9, ARIAL_9, bar, chief_officials_footer, closing_team_list,
                     column_rules, field,
                     field_judges_footer, headings, label, layout, line, name_field, page_header,
                     row_rule, section, slashes, tournament_heading)

WEATHER = (10, 2, 10, 2, 10, 3, 14)


def relay():
    columns = (1132, 6799, 10542, 11222, 14127)
    header = tournament_heading({"tournament": "Texto1", "in": "Etiqueta19", "title": "titulo"},
                                13039, WEATHER)
    header += headings(1994, [
        ("Etiqueta1", 227, 800, 200, "N°"),
        ("Etiqueta2", 2945, 2136, 200, "Apellido y Nombre"),
        ("Etiqueta8", 8275, 874, 200, "Equipo"),
        ("Etiqueta9", 10655, 458, 200, "And"),
        ("Etiqueta18", 12134, 900, 210, "Marca"),
        ("Etiqueta13", 14284, 900, 210, "Puesto"),
    ])
    header += column_rules("Titulo", columns, 1923, 350, names={14127: "linemarca"})
    header.append(row_rule("RayaTitulo", 2261))

    detail = [
        field("num", (227, 183, 800, 200), "numero"),
        field("nombre", (1244, 70, 5433, 837), "NomAtl", "left", grow=True),
        field("Club", (6894, 70, 800, 200), "club"),
        field("Aso", (7798, 70, 800, 200), "asociacion"),
        field("FedPro", (8702, 70, 800, 200), "federacionpro"),
        field("FedNac", (9606, 70, 800, 200), "federacionnac"),
        field("anda", (10623, 70, 513, 200), "andanivel"),
    ]
    detail += column_rules("Columna", columns, 2, 990)
    detail.append(row_rule("Fila", 1018))

    spare = []
    for row, top in enumerate((0, 678)):
        spare += column_rules("Columna%d_" % (row + 1), columns, top + 2, 689)
        spare.append(row_rule("Fila%d" % (row + 1), top + 679))

    return layout("Rep_Pos", "Reporte de la tabla postas", 15311, [
        page_header(["Etiqueta24", "Etiqueta25", "Etiqueta26", "Etiqueta27"]),
        section("Dat_Pos_x_Tor_Pru_Header", "groupHeader", 2281, header),
        section("Dat_Pos_Detail", "detail", 1166, detail, COURIER_9),
        section("Dat_Pos_x_Tor_Pru_Footer", "groupFooter", 1380,
                spare + [closing_team_list(1380)], COURIER_9),
        section("PageFooter", "pageFooter", 1543, chief_officials_footer(344, 457, (10886, 454), 904)),
    ])


def two_lines(name, rect, caption):
    """A heading that breaks into the lines its box has room for."""
    return label(name, rect, caption, font=ARIAL_9, grow=True)


# The columns of the throws and horizontal-jumps sheets: bib, name, birth date, team, attempts
# 1 to 3, partial, new order, attempts 4 to 6, mark and place.
ATTEMPT_COLUMNS = (1132, 3957, 5539, 7234, 9607, 10398, 11076, 13449, 14466)
ATTEMPT_DIVIDERS = (8025, 8816, 11867, 12658)


def throws():
    header = tournament_heading({"tournament": "Texto1", "in": "Etiqueta27", "title": "Titulo"},
                                12926, WEATHER, emblem_top=1)
    header += headings(1994, [
        ("Etiqueta9", 7258, 2430, 195, "Eliminatoria"),
        ("Etiqueta26", 9744, 645, 450, "Parcial"),
        ("Etiqueta28", 11100, 2430, 195, "Final"),
    ])
    header.append(two_lines("Etiqueta18", (10431, 1994, 660, 450), "Nuevo Orden"))
    header += headings(2220, [
        ("Etiqueta14", 227, 795, 210, "N°"),
        ("Etiqueta15", 1363, 2130, 210, "Apellido y Nombre"),
        ("Etiqueta5", 4196, 1133, 195, "Nacimiento"),
        ("Etiqueta17", 5902, 885, 210, "Equipo"),
        ("Etiqueta20", 7597, 195, 195, "1"),
        ("Etiqueta29", 8388, 195, 195, "2"),
        ("Etiqueta30", 9179, 195, 195, "3"),
        ("Etiqueta31", 11439, 195, 195, "4"),
        ("Etiqueta32", 12230, 195, 195, "5"),
        ("Etiqueta33", 13021, 195, 195, "6"),
        ("marca", 13603, 901, 210, "Marca"),
        ("puesto", 14510, 908, 210, "Puesto"),
    ])
    header += column_rules("Titulo", ATTEMPT_COLUMNS, 2149, 350, names={14466: "LineaMarcaTit"})
    header.append(row_rule("RayaTitulo", 2487))

    def ruled_row(prefix, top, height):
        # The mark and the place share one box: the rows have no rule at 14466.
        rules = column_rules(prefix, ATTEMPT_COLUMNS[:7], top, height)
        rules += column_rules(prefix + "Intento", ATTEMPT_DIVIDERS, top, height, 10)
        rules += column_rules(prefix, (13449,), top, height, 20)
        return rules

    detail = [
        field("num", (227, 183, 800, 200), "numero"),
        name_field(1244, ATTEMPT_COLUMNS[1] - 12, 70, 566),
        field("dia", (4069, 90, 235, 200), "Dia"),
        *slashes(["Etiqueta16"], (4341,), 90),
        field("mes", (4521, 90, 348, 200), "Mes"),
        *slashes(["Etiqueta37"], (4906,), 90),
        field("anio", (5086, 90, 461, 200), "Año"),
        field("Club", (5651, 70, 800, 200), "club"),
        field("Aso", (5651, 296, 800, 200), "asociacion"),
        field("FedPro", (6442, 70, 800, 200), "federacionpro"),
        field("FedNac", (6442, 296, 800, 200), "federacionnac"),
    ]
    detail += ruled_row("Columna", 2, 576)
    detail.append(row_rule("Fila", 566, left=233))

    spare = slashes(["Etiqueta1", "Etiqueta2"], (4341, 4906), 90)
    spare += ruled_row("Columna1_", 2, 802)
    spare.append(row_rule("Fila1", 792, left=233))
    spare += slashes(["Etiqueta8", "Etiqueta24"], (4341, 4906), 881)
    spare += ruled_row("Columna2_", 793, 802)
    spare.append(row_rule("Fila2", 1583, left=233))

    return layout("Rep_Lan", "Reporte de la tabla lanzamiento", 15420, [
        page_header(["Etiqueta13", "Etiqueta34", "Etiqueta35", "Etiqueta36"]),
        section("Dat_Lan_x_Tor_Pru_Header", "groupHeader", 2507, header),
        section("Dat_Lan_Detail", "detail", 586, detail, COURIER_9),
        section("Dat_Lan_x_Tor_Pru_Footer", "groupFooter", 1603,
                spare + [closing_team_list(1603)], COURIER_9),
        section("PageFooter", "pageFooter", 1451,
                field_judges_footer(["Etiqueta21", "Etiqueta19", "Etiqueta22"], 457, 570, 8358,
                                    567, 1022)),
    ])


# The 13 bar-height columns of the vertical jumps: 565 apart from 6689 on, the first 559
# wide and the last 606; each split into three attempt cells.
HEIGHTS = (6130,) + tuple(6689 + 565 * k for k in range(12)) + (13510,)
VERTICAL_COLUMNS = (793, 3070, 4768) + HEIGHTS + (14466,)


def vertical_jumps():
    header = tournament_heading({"tournament": "Texto2", "in": "Etiqueta18", "title": "titulo"},
                                13039, (10, 2, 10, 2, 10, 2, 14))
    header += headings(2220, [
        ("Etiqueta14", 200, 574, 200, "N°"),
        ("Etiqueta15", 911, 2136, 200, "Apellido y Nombre"),
        ("Etiqueta16", 3183, 1478, 200, "Nacimiento"),
        ("Etiqueta17", 4998, 874, 200, "Equipo"),
        ("marca", 13603, 787, 210, "Marca"),
        ("puesto", 14510, 787, 210, "Puesto"),
    ])
    header += column_rules("Titulo", VERTICAL_COLUMNS, 2149, 350)
    header.append(row_rule("RayaTitulo", 2487))

    def ruled_row(prefix, top):
        rules = column_rules(prefix, VERTICAL_COLUMNS, top + 2, 576)
        for k in range(13):
            for x in (6330 + 565 * k, 6530 + 565 * k):
                rules.append(line("%sIntento%d" % (prefix, x), (x, top, 0, 574)))
        return rules

    detail = [
        field("num", (200, 183, 574, 200), "numero"),
        name_field(905, VERTICAL_COLUMNS[1] - 12, 70, 566),
        field("dia", (3165, 90, 235, 200), "Dia"),
        *slashes(["Etiqueta20"], (3437,), 90),
        field("mes", (3617, 90, 348, 200), "Mes"),
        *slashes(["Etiqueta24"], (4002,), 90),
        field("anio", (4182, 90, 461, 200), "Año"),
        field("Club", (4860, 70, 574, 200), "club"),
        field("Aso", (4860, 296, 574, 200), "asociacion"),
        field("FedPro", (5425, 70, 574, 200), "federacionpro"),
        field("FedNac", (5425, 296, 574, 200), "federacionnac"),
    ]
    detail += ruled_row("Columna", 0)
    detail.append(row_rule("Fila", 566))

    spare = []
    for row, (top, names) in enumerate(((0, ["Etiqueta25", "Etiqueta26"]),
                                        (565, ["Etiqueta28", "Etiqueta29"]))):
        spare += slashes(names, (3437, 4002), top + 90)
        spare += ruled_row("Columna%d_" % (row + 1), top)
        spare.append(row_rule("Fila%d" % (row + 1), top + 566))

    return layout("Rep_Sal", "Reporte de la tabla salto", 15311, [
        page_header(["Etiqueta27", "Etiqueta34", "Etiqueta35", "Etiqueta36"]),
        section("Dat_Sal_x_Tor_Pru_Header", "groupHeader", 2507, header),
        section("Dat_Sal_Detail", "detail", 586, detail, COURIER_9),
        section("Dat_Sal_x_Tor_Pru_Footer", "groupFooter", 1151,
                spare + [closing_team_list(1151)], COURIER_9),
        section("PageFooter", "pageFooter", 1665,
                field_judges_footer(["Etiqueta21", "Etiqueta19", "Etiqueta22"], 457, 570, 8471,
                                    567, 1135)),
    ])


def horizontal_jumps():
    header = tournament_heading({"tournament": "Texto1", "in": "Etiqueta25", "title": "titulo"},
                                12926, (10, 2, 10, 3, 10, 3, 14))
    header += headings(1994, [
        ("Etiqueta9", 7258, 2428, 200, "Eliminatoria"),
        ("Etiqueta28", 10987, 2428, 200, "Final"),
    ])
    header += [
        label("Etiqueta26", (9744, 1994, 648, 450), "Parcial", font=ARIAL_9),
        two_lines("Etiqueta18", (10431, 1928, 651, 516), "Nuevo Orden"),
    ]
    header += headings(2220, [
        ("Etiqueta14", 227, 800, 200, "N°"),
        ("Etiqueta15", 1476, 2136, 200, "Apellido y Nombre"),
        ("Etiqueta16", 4200, 1139, 200, "Nacimiento"),
        ("Etiqueta17", 5902, 874, 200, "Equipo"),
        ("Etiqueta20", 7597, 196, 200, "1"),
        ("Etiqueta29", 8501, 196, 200, "2"),
        ("Etiqueta30", 9292, 196, 200, "3"),
        ("Etiqueta31", 11439, 196, 200, "4"),
        ("Etiqueta32", 12117, 196, 200, "5"),
        ("Etiqueta33", 13021, 196, 200, "6"),
        ("marca", 13603, 787, 210, "Marca"),
        ("puesto", 14510, 787, 210, "Puesto"),
    ])
    header += column_rules("Titulo", ATTEMPT_COLUMNS, 2149, 350, names={14466: "LineaMarcaTit"})
    header.append(row_rule("RayaTitulo", 2487))

    def ruled_row(prefix, top, wind_top):
        rules = column_rules(prefix, ATTEMPT_COLUMNS, top, 802)
        rules += column_rules(prefix + "Intento", ATTEMPT_DIVIDERS, top, 802, 10)
        # Each attempt cell has a lower part for the wind reading.
        rules.append(bar(prefix + "Viento1", (7248, wind_top, 2370, 15)))
        rules.append(bar(prefix + "Viento2", (11090, wind_top, 2378, 15)))
        return rules

    detail = [
        field("num", (227, 296, 800, 200), "numero"),
        name_field(1244, ATTEMPT_COLUMNS[1] - 12, 183, 792),
        field("dia", (4069, 203, 235, 200), "Dia"),
        *slashes(["Etiqueta37"], (4341,), 203),
        field("mes", (4521, 203, 348, 200), "Mes"),
        *slashes(["Etiqueta38"], (4906,), 203),
        field("anio", (5086, 203, 461, 200), "Año"),
        field("Club", (5651, 70, 800, 200), "club"),
        field("Aso", (5651, 409, 800, 200), "asociacion"),
        field("FedPro", (6555, 70, 574, 200), "federacionpro"),
        field("FedNac", (6555, 409, 574, 200), "federacionnac"),
    ]
    detail += ruled_row("Columna", 0, 455)
    detail.append(row_rule("Fila", 792))

    spare = slashes(["Etiqueta5", "Etiqueta8"], (4341, 4906), 203)
    spare += slashes(["Etiqueta22", "Etiqueta24"], (4341, 4906), 994)
    spare += slashes(["Etiqueta13", "Etiqueta19"], (4341, 4906), 1107)
    spare += ruled_row("Columna1_", 2, 455)
    spare.append(row_rule("Fila1", 792))
    spare += ruled_row("Columna2_", 793, 1246)
    spare.append(row_rule("Fila2", 1584, left=113, length=15180, height=15))

    return layout("Rep_Sal_Vie", "Reporte de la tabla salto viento", 15311, [
        page_header(["Etiqueta27", "Etiqueta34", "Etiqueta35", "Etiqueta36"]),
        section("Dat_Sal_Vie_x_Tor_Pru_Header", "groupHeader", 2517, header),
        section("Dat_Sal_Vie_Detail", "detail", 812, detail, COURIER_9),
        section("Dat_Sal_Vie_x_Tor_Pru_Footer", "groupFooter", 1603,
                spare + [closing_team_list(1603)], COURIER_9),
        section("PageFooter", "pageFooter", 1828,
                field_judges_footer(["Etiqueta21", "Etiqueta1", "Etiqueta2"], 570, 683, 8358,
                                    680, 1135)),
    ])


SHEETS = [relay, throws, vertical_jumps, horizontal_jumps]
