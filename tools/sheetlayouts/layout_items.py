"""The items every event-sheet layout is made of: items, the page numbering, the
tournament heading, ruled rows and the signature footer. Lengths are twips."""

BAR = "#0A246A"  # the ruled lines: bars in the active title bar's colour
GREY = "#C0C0C0"  # the light bar under the tournament heading
BORDER = "#000000"

ARIAL_8 = {"family": "Arial", "size": 8.25, "bold": True}
ARIAL_8_PLAIN = {"family": "Arial", "size": 8.25}
ARIAL_9 = {"family": "Arial", "size": 9, "bold": True}
ARIAL_9_75 = {"family": "Arial", "size": 9.75, "bold": True}
ARIAL_11 = {"family": "Arial", "size": 11.25, "bold": True}
ARIAL_12_ITALIC = {"family": "Arial", "size": 12, "bold": True, "italic": True}
COURIER_9 = {"family": "Courier New", "size": 9, "bold": True}
COURIER_9_75 = {"family": "Courier New", "size": 9.75}

# A line of Courier New 9, the entrants' rows' letters, is this tall.
LINE_9 = 204

# The entrants' names keep inside their boxes: their letters shrink down to 6 points, then
# a long name takes a second line.
NAME_FIT = {"smallest": 6, "lines": 2}

SIGNATURE_LINE = 2490
REFEREE_LINE = 2505


def label(name, rect, caption, align="center", font=None, **extra):
    item = {"name": name, "kind": "label", "rect": list(rect), "caption": caption, "align": align}
    item.update(extra)
    if font:
        item["font"] = font
    return item


def field(name, rect, column, align="center", font=None, **extra):
    item = {"name": name, "kind": "field", "rect": list(rect), "field": column, "align": align}
    item.update(extra)
    if font:
        item["font"] = font
    return item


def name_field(left, right, line_top, floor, ceiling=2):
    """The entrant's name from `left` to `right` (the column rule after it), its one line where
    a line starting at `line_top` stands: the box is centred on that line, as tall as the row
    lets it be between `ceiling` and `floor`, so that two smaller lines fit in it too."""
    centre = line_top + LINE_9 // 2
    half = min(centre - ceiling, floor - centre)
    return field("nombre", (left, centre - half, right - left, 2 * half), "NomAtl", "left",
                 fit=NAME_FIT)


def bar(name, rect, fill=BAR):
    return {"name": name, "kind": "box", "rect": list(rect), "fill": fill, "border": BORDER}


def line(name, rect):
    return {"name": name, "kind": "line", "rect": list(rect)}


def picture(name, rect, stored):
    return {"name": name, "kind": "picture", "rect": list(rect), "picture": stored}


def section(name, kind, height, items, font=None):
    s = {"name": name, "kind": kind, "height": height}
    if font:
        s["font"] = font
    s["items"] = items
    return s


def layout(name, caption, width, sections):
    return {
        "name": name,
        "caption": caption,
        "width": width,
        "font": COURIER_9_75,
        "page": {"size": "A4", "orientation": "landscape", "margins": [765, 567, 765, 567]},
        "sections": sections,
    }


def page_header(names):
    """"Pagina:", the page number, "De" and the number of pages."""
    captions = ["Pagina:", "%p", "De", "%P"]
    places = [(154, 3, 1005), (1175, 3, 585), (1728, 3, 345), (2082, 2, 600)]
    items = [label(n, (x, top, w, 240), c) for n, c, (x, top, w) in zip(names, captions, places)]
    return section("PageHeader", "pageHeader", 243, items, ARIAL_8)


def weather(blanks):
    """The fill-in line of the weather readings, its runs of blanks as the sheet has them."""
    words = ["Temperatura:", "°C", "Viento:", "mts./seg.", "Humedad:", "%", "Presión:", "h.p."]
    text = words[0]
    for run, word in zip(blanks, words[1:]):
        text += " " * run + word
    return text


def tournament_heading(names, emblem_left, weather_blanks, hour="Hora:", date="Fecha:",
                       emblem_top=0, title_width=10886):
    """The heading of an event header: logo and emblem, tournament, its days and country,
    the event's hour and date, the title line, the weather line and the comment. `names`
    gives the names that differ between sheets: tournament, "En" and title."""
    return [
        picture("logo", (227, 0, 1134, 907), "logo.png"),
        picture("LogoSis", (emblem_left, emblem_top, 2265, 1125), "emblema.png"),
        field(names["tournament"], (1476, 339, 13037, 300), "NonTor", font=ARIAL_12_ITALIC),
        label("Etiqueta6", (4982, 683, 1144, 300), "Desde El", font=ARIAL_11),
        field("Texto6", (6228, 681, 1141, 300), "inicio", font=ARIAL_11),
        label("Etiqueta7", (7477, 681, 1028, 300), "Hasta El", font=ARIAL_11),
        field("Texto7", (8610, 681, 1141, 300), "fin", font=ARIAL_11),
        label(names["in"], (9859, 681, 469, 300), "En", font=ARIAL_11),
        field("Texto5", (10429, 681, 580, 300), "pais", font=ARIAL_11),
        bar("Image1", (1476, 1131, 13024, 45), GREY),
        label("Etiqueta10", (11079, 1235, 570, 300), hour, "right", ARIAL_9),
        field("Texto10", (11763, 1235, 572, 300), "hora", "left", ARIAL_9),
        label("Etiqueta11", (12322, 1235, 683, 300), date, "right", ARIAL_9),
        field("Texto11", (13119, 1235, 911, 300), "fecha", "left", ARIAL_9),
        label(names["title"], (114, 1300, title_width, 300), "TITULO", "left", ARIAL_11),
        label("Etiqueta12", (114, 1609, 7278, 300), weather(weather_blanks), "left", ARIAL_9),
        label("Comentario", (7571, 1592, 7618, 300), "Comentario", font=ARIAL_9),
    ]


def headings(top, entries):
    """Column headings, centred, Arial 9 bold: (name, left, width, height, caption)."""
    return [label(n, (x, top, w, h), c, font=ARIAL_9) for n, x, w, h, c in entries]


def column_rules(prefix, xs, top, height, width=15, names=None):
    """Vertical bars at `xs`; `names` overrides the generated name of some of them."""
    names = names or {}
    return [bar(names.get(x, "%s%d" % (prefix, x)), (x, top, width, height)) for x in xs]


def row_rule(name, top, left=120, length=15187, height=20):
    return bar(name, (left, top, length, height))


def slashes(names, xs, top):
    """The two "/" of a date of birth."""
    return [label(n, (x, top, 223, 195), "/", font=ARIAL_9) for n, x in zip(names, xs)]


def team_list(top, grow=True):
    """The line of the event's teams at the foot of every page."""
    return label("EQUIPO", (113, top, 15075, 300), "EQUIPO", "left", ARIAL_8_PLAIN,
                 fill="#FFFFFF", grow=grow)


def closing_team_list(top):
    """The line of teams once, after the last entrant, for a list too long for the foot of
    every page: hidden until the set-up moves the list there."""
    return label("EquipoFinal", (113, top, 15075, 300), "", "left", ARIAL_8_PLAIN, grow=True,
                 visible=False)


def announcer(left, top, width=4425, height=345):
    return label("Etiqueta3", (left, top, width, height), "Locución   |    Premio   |  Resultado",
                 font=ARIAL_9_75)


def chief_officials_footer(line_top, label_top, announcer_at, team_top):
    """Chief finish judge, chief timekeeper and referee, as on the running sheets."""
    return [
        line("Línea25", (566, line_top, SIGNATURE_LINE, 0)),
        label("Etiqueta21", (340, label_top, 3060, 300), "Juez Jefe de Llegada", font=ARIAL_9_75),
        line("Línea26", (4090, line_top, REFEREE_LINE, 0)),
        label("Etiqueta22", (3587, label_top, 3510, 300), "Juez Jefe De Cronometradores",
              font=ARIAL_9_75),
        line("Línea27", (7567, line_top, REFEREE_LINE, 0)),
        label("Etiqueta23", (7268, label_top, 3030, 300), "Arbitro", font=ARIAL_9_75),
        announcer(*announcer_at),
        team_list(team_top),
    ]


def field_judges_footer(judges, line_top, label_top, referee_x, announcer_top, team_top):
    """Three judges and the referee, as on the field-event sheets."""
    items = []
    for n, (name, x) in enumerate(zip(judges, (340, 2939, 5538))):
        items.append(line("Línea%d" % (n + 1), (x, line_top, SIGNATURE_LINE, 0)))
        items.append(label(name, (x, label_top, 2495, 300), "Juez", font=ARIAL_9_75))
    items.append(line("Línea4", (referee_x, line_top, REFEREE_LINE, 0)))
    items.append(label("Etiqueta23", (referee_x - 186, label_top, 3030, 300), "Arbitro",
                       font=ARIAL_9_75))
    items.append(announcer(10886, announcer_top))
    items.append(team_list(team_top))
    return items
