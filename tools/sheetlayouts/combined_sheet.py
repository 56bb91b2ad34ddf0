"""The combined-events sheet: one tall band per athlete, a scoring form with the athlete's
row and ten numbered lines for the sub-events, their marks and their points."""

from .layout_items import (ARIAL_11, ARIAL_9, COURIER_9, GREY, bar, closing_team_list, field, headings,
                     label, layout, line, name_field, page_header, picture, row_rule, section,
                     slashes, team_list, ARIAL_12_ITALIC)

LINE_TOPS = tuple(1316 + 452 * i for i in range(5))


def combined():
    header = [
        picture("logo", (227, 0, 1134, 907), "logo.png"),
        picture("LogoSis", (12926, 0, 2265, 1125), "emblema.png"),
        field("Texto1", (1476, 339, 13037, 300), "NomTor", font=ARIAL_12_ITALIC),
        label("desde", (4982, 683, 1144, 300), "Desde El", font=ARIAL_11),
        field("Texto6", (6228, 681, 1141, 300), "inicio", font=ARIAL_11),
        label("hasta", (7477, 681, 1028, 300), "Hasta El", font=ARIAL_11),
        field("Texto7", (8610, 681, 1141, 300), "fin", font=ARIAL_11),
        label("en", (9859, 681, 469, 300), "En", font=ARIAL_11),
        field("Texto5", (10429, 681, 580, 300), "pais", font=ARIAL_11),
        bar("Image1", (1476, 1131, 13024, 45), GREY),
        label("Comentario", (7345, 1253, 6714, 300), "Comentario", font=ARIAL_9),
        label("Titulo", (114, 1300, 7143, 300), "TITULO", "left", ARIAL_11),
    ]

    band = headings(73, [
        ("Etiqueta33", 227, 800, 200, "N°"),
        ("apeynom", 1247, 5083, 308, "Apellido y Nombre"),
        ("nac", 7025, 800, 200, "Nac"),
        ("sigla", 8275, 3473, 200, "Equipo"),
        ("puntos", 12021, 1917, 210, "Total de Puntos"),
        ("puesto", 14284, 900, 210, "Puesto"),
    ])
    band += [
        field("num", (227, 409, 800, 300), "numero"),
        # Between the rule under the headings and the one over the sub-events.
        name_field(1244, 6443 - 13, 409, 792, 360),
        field("dia", (6555, 429, 235, 200), "Dia"),
        *slashes(["Etiqueta9"], (6827,), 429),
        field("mes", (7007, 429, 348, 200), "Mes"),
        *slashes(["Etiqueta12"], (7392,), 429),
        field("anio", (7572, 429, 461, 200), "Año"),
        field("Club", (8250, 409, 800, 200), "club"),
        field("Aso", (9154, 409, 800, 200), "asociacion"),
        field("FedPro", (10058, 409, 800, 200), "federacionpro"),
        field("fedNac", (10962, 409, 800, 200), "federacionnac"),
    ]
    # The sub-event table: two halves of event, mark and points.
    band += headings(864, [
        ("marca", 156, 3612, 210, "[Prueba]"),
        ("Etiqueta13", 3772, 1691, 210, "[Marca]"),
        ("Etiqueta30", 5467, 2256, 210, "[Puntos]"),
        ("Etiqueta31", 7953, 3499, 210, "[Prueba]"),
        ("Etiqueta14", 11456, 1691, 210, "[Marca]"),
        ("Etiqueta32", 13151, 2030, 210, "[Puntos]"),
    ])
    numbers = ["Etiqueta10", "Etiqueta11", "Etiqueta18", "Etiqueta19", "Etiqueta20",
               "Etiqueta21", "Etiqueta22", "Etiqueta23", "Etiqueta28", "Etiqueta29"]
    for n, name in enumerate(numbers):
        left = 156 if n < 5 else 7953
        band.append(label(name, (left, LINE_TOPS[n % 5], 448, 210), "%d-" % (n + 1),
                          font=ARIAL_9))
    band.append(row_rule("Image7", 340))
    band.append(row_rule("Image19", 792))
    for name, top in zip(["Image8", "Image9", "Image10", "Image11", "Image12"],
                         (1583, 2035, 2487, 2939, 3391)):
        band.append(row_rule(name, top))
    for name, x in (("Image15", 1132), ("Image2", 6443), ("Image3", 8138), ("Image5", 11867),
                    ("Image6", 14014)):
        band.append(bar(name, (x, 2, 15, 802)))
    band.append(line("Línea7", (1132, 11, 0, 802)))
    for name, x, width in (("Image13", 3742, 20), ("Image14", 5437, 20), ("Image16", 7810, 133),
                           ("Image17", 11426, 20), ("Image18", 13234, 20)):
        band.append(bar(name, (x, 794, width, 2606)))

    return layout("Rep_Com", "Reporte de la tabla Combinadas", 15307, [
        page_header(["Pagina", "Etiqueta2", "de", "Etiqueta4"]),
        section("Dat_Com_x_Tor_Pru_Header", "groupHeader", 1600, header),
        section("Dat_Com_Detail", "detail", 3411, band, COURIER_9),
        section("Dat_Com_x_Tor_Pru_Footer", "groupFooter", 0, [closing_team_list(0)]),
        section("PageFooter", "pageFooter", 894, [team_list(0)]),
    ])


SHEETS = [combined]
