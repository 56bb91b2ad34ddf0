// The results report: golden text of a track meeting and of a road race, the filter
// modes, the line rules, the attempt series, and the report window's results mode.
#include "ResultsReportFixture.h"
#include "platform/db/Database.h"
#include "reports/AttemptSeries.h"
#include "reports/FormRep.h"
#include "reports/Register.h"
#include "reports/ReportModes.h"
#include "reports/ResultBlocks.h"
#include "reports/ResultLines.h"
#include "reports/ResultsReport.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace reports;

namespace {

// Golden lines: "=" stands for the separator line, "~" for a no-break space, "{n}" for n
// of them.
const char* const kTrackGolden[] = {
    "  Mayores-M",
    "=",
    "     100 Electronico   : Mayores-M",
    "      Serie_2   FECHA: 01/03/2024   Hora: 14.30   VIENTO: +1.2 MTS./SEG   TEMPERATURA: 25   "
    "HUMEDAD: 60   PRESIÓN: 1013 H.P.",
    "=",
    " 01  12   4 Gómez, Juan                              05/03/1998  CLU     Central       FPC    "
    " PAR      10.52        ",
    " 02  7    5 Benítez, Luis                            17/11/2001  ABCDEFGHI Sin Datos    FPC   "
    "        10.61       R ",
    "",
    "  Serie rápida",
    "",
    "  60m: 6.70",
    "",
    "=",
    "     100 Electronico   : Mayores-M",
    "      Serie_10",
    "=",
    " 01  30   3 Acosta, Raúl                             02/02/2000  CLU     Sin Datos    FPC     "
    "PAR      10.90        ",
    "",
    "=",
    "     100 Manual   : Mayores-M",
    "      Final_A   FECHA: 02/03/2024   Hora: 9.05",
    "=",
    " 01  41                                            09/09/1999  CLU             FPC     PAR    "
    "  11.2         ",
    "",
    "=",
    "     Largo    : Mayores-M",
    "      Final_A   FECHA: 01/03/2024   Hora: 16.00",
    "=",
    " 01  12     Gómez, Juan                              05/03/1998  CLU     Central       FPC    "
    " PAR      7.45        +1.2  ",
    "               1         2         3         Cla       4         5         6         ",
    "               7.10      X         7.45      7.45      7.30                          ",
    "               +0.5                +1.2      +1.2      -0.3                          ",
    " 02  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    7.10         ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    "                                                                                     ",
    "",
    "=",
    "     Posta 4x100 Electronico   : Mayores-M",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " 01  1    3 Relevo 1 01/01/1991 ",
    ".           Relevo 2 02/01/1992 ",
    ".           Relevo 3 03/01/1993 ",
    ".           Relevo 4 04/01/1994 ",
    ".           Relevo 5 05/01/1995 ",
    ".           Relevo 6 06/01/1996 ",
    ".                                                . CLU     Central       FPC     PAR      "
    "40.10        ",
    " 02  2    4 Relevo 7 07/01/1997 ",
    ".           Relevo 8 08/01/1998 ",
    ".           Relevo 9 09/01/1999 ",
    ".           Relevo 10 10/01/2000 ",
    ".                                                . CLU             FPC     PAR      41.00     "
    "   ",
    "",
    "=",
    "     Decathlon    : Mayores-M",
    "=",
    "     30     Acosta, Raúl                             02/02/2000  CLU     Central       FPC    "
    " PAR      0861         ",
    "",
    "  Dos días",
    "",
    "  Mayores-F",
    "=",
    "     Alto    : Mayores-F",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " 01  5      Duarte, Ana                              21/06/2002  CLU     Central       FPC    "
    " PAR      1.70         ",
    "{16}1.60~~1.65~~1.70~~1.73{86}",
    "{16}O{5}XO{4}-O{3}XXX{86}",
    "",
};
// The runners of the general class come back in their age classes and in F-Unica with their class
// place first and their overall place after "G:". Yola Sosa is third overall and first of F-30-34,
// so her line there reads "001    G:003". The general block alone shows date, hour and
// temperature; the headers of the other classes hold nothing but the heat's name.
const char* const kRoadRaceGolden[] = {
    "  F-General-F",
    "=",
    "     10 kms Marathon Electronico   : F-General-F",
    "      Final_A   FECHA: 05/05/2024   Hora: 08.00   TEMPERATURA: 18",
    "=",
    " 001 102    Xena Paz                                 02/02/1988    ROS     FPS     ARG      "
    "39:50        ",
    " 002 101    Wanda Ruiz                               01/01/1987    ROS     FPS     ARG      "
    "40:10        ",
    " 003 103    Yola Sosa                                03/03/1991    ROS     FPS     ARG      "
    "45:00        ",
    "",
    "  F-30-34-F",
    "=",
    "     10 kms Marathon Electronico   : F-30-34-F",
    "      Final_A",
    "=",
    " 001    G:003 103    Yola Sosa                                03/03/1991    ROS     FPS     "
    "ARG      45:00        ",
    "",
    "  F-35-39-F",
    "=",
    "     10 kms Marathon Electronico   : F-35-39-F",
    "      Final_A",
    "=",
    " 001    G:001 102    Xena Paz                                 02/02/1988    ROS     FPS     "
    "ARG      39:50        ",
    " 002    G:002 101    Wanda Ruiz                               01/01/1987    ROS     FPS     "
    "ARG      40:10        ",
    "",
    "  F-Unica-F",
    "=",
    "     10 kms Marathon Electronico   : F-Unica-F",
    "      Final_A",
    "=",
    " 001    G:001 102    Xena Paz                                 02/02/1988    ROS     FPS     "
    "ARG      39:50        ",
    " 002    G:002 101    Wanda Ruiz                               01/01/1987    ROS     FPS     "
    "ARG      40:10        ",
    " 003    G:003 103    Yola Sosa                                03/03/1991    ROS     FPS     "
    "ARG      45:00        ",
    "",
    "  F-Especial-F",
    "=",
    "     10 kms Marathon Electronico   : F-Especial-F",
    "      Final_A",
    "=",
    " 001    G:004 104    Zoe Luna                                 04/04/1990    ROS     FPS     "
    "ARG      50:00        ",
    "",
};
// Every family of events the report prints, with and without the combined details.
const char* const kEveryFamilyGolden[] = {
    "  Mayores-M",
    "=",
    "     100 Electronico   : Mayores-M",
    "      Serie_2   FECHA: 01/03/2024   Hora: 14.30   VIENTO: +1.2 MTS./SEG   TEMPERATURA: 25   "
    "HUMEDAD: 60   PRESIÓN: 1013 H.P.",
    "=",
    " 01  12   4 Gómez, Juan                              05/03/1998  CLU     Central       FPC    "
    " PAR      10.52        ",
    " 02  7    5 Benítez, Luis                            17/11/2001  ABCDEFGHI Sin Datos    FPC   "
    "        10.61       R ",
    "",
    "  Serie rápida",
    "",
    "  60m: 6.70",
    "",
    "=",
    "     100 Electronico   : Mayores-M",
    "      Serie_10",
    "=",
    " 01  30   3 Acosta, Raúl                             02/02/2000  CLU     Sin Datos    FPC     "
    "PAR      10.90        ",
    "",
    "=",
    "     100 Manual   : Mayores-M",
    "      Final_A   FECHA: 02/03/2024   Hora: 9.05",
    "=",
    " 01  41                                            09/09/1999  CLU             FPC     PAR    "
    "  11.2         ",
    "",
    "=",
    "     200 Electronico   : Mayores-M",
    "      Final_A   FECHA: 02/03/2024   Hora: 15.10   VIENTO: -0.4 MTS./SEG",
    "=",
    " 01  1    3 Gómez, Juan                              05/03/1998  CLU             FPC     PAR  "
    "    21.50        ",
    " 01  2    4 Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    21.50        ",
    " DNS 3    5 Acosta, Raúl                             02/02/2000  CLU             FPC     PAR  "
    "    DNS          ",
    "     4    6                                        09/09/1999  CLU             FPC     PAR    "
    "  0            ",
    "     1      Relevo 1                                 01/01/1991  CLU             FPC     PAR  "
    "                 ",
    "",
    "=",
    "     Alto    : Mayores-M",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " 01  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    2.05         ",
    "",
    "=",
    "     Largo    : Mayores-M",
    "      Final_A   FECHA: 01/03/2024   Hora: 16.00",
    "=",
    " 01  12     Gómez, Juan                              05/03/1998  CLU     Central       FPC    "
    " PAR      7.45        +1.2  ",
    "               1         2         3         Cla       4         5         6         ",
    "               7.10      X         7.45      7.45      7.30                          ",
    "               +0.5                +1.2      +1.2      -0.3                          ",
    " 02  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    7.10         ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    "                                                                                     ",
    "",
    "=",
    "     Bala  7.260  : Mayores-M",
    "      Final_A   FECHA: 01/03/2024   Hora: 17.00",
    "=",
    " 01  12     Gómez, Juan                              05/03/1998  CLU             FPC     PAR  "
    "    15.20        ",
    "               1         2         3         Cla       4         5         6         ",
    "               9.99                                                                  ",
    " 01  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    15.20        ",
    "               1         2         3         Cla       4         5         6         ",
    "               0.00      15.20               15.20     X         X         X         ",
    "     99     Gómez, Juan                              05/03/1998  CLU             FPC     PAR  "
    "    9.99         ",
    "               1         2         3         Cla       4         5         6         ",
    "               9.99                                                                  ",
    " DNS 30     Acosta, Raúl                             02/02/2000  CLU             FPC     PAR  "
    "    DNS          ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    " DQ  41                                            09/09/1999  CLU             FPC     PAR    "
    "  DQ           ",
    "               1         2         3         Cla       4         5         6         ",
    "               X         X         X         X                                       ",
    "     1      Relevo 1                                 01/01/1991  CLU             FPC     PAR  "
    "    12.00        ",
    "",
    "=",
    "     Posta 4x100 Electronico   : Mayores-M",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " 01  1    3 Relevo 1 01/01/1991 ",
    ".           Relevo 2 02/01/1992 ",
    ".           Relevo 3 03/01/1993 ",
    ".           Relevo 4 04/01/1994 ",
    ".           Relevo 5 05/01/1995 ",
    ".           Relevo 6 06/01/1996 ",
    ".                                                . CLU     Central       FPC     PAR      "
    "40.10        ",
    " 02  2    4 Relevo 7 07/01/1997 ",
    ".           Relevo 8 08/01/1998 ",
    ".           Relevo 9 09/01/1999 ",
    ".           Relevo 10 10/01/2000 ",
    ".                                                . CLU             FPC     PAR      41.00     "
    "   ",
    "",
    "=",
    "     Posta 4x400 Electronico   : Mayores-M",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " DQ  3    2 Relevo 1 01/01/1991 ",
    ".            // ",
    ".           Relevo 3 03/01/1993 ",
    ".           Relevo 4 04/01/1994 ",
    ".                                                . CLU             FPC     PAR      DQ        "
    "   ",
    "",
    "=",
    "     Decathlon    : Mayores-M",
    "=",
    "     30     Acosta, Raúl                             02/02/2000  CLU     Central       FPC    "
    " PAR      0861         ",
    "",
    "  Dos días",
    "",
    "  Mayores-F",
    "=",
    "     100 C/V Electronico 0.84  : Mayores-F",
    "      Final_A   FECHA: 01/03/2024   Hora: 11.00   VIENTO: +2.3 MTS./SEG",
    "=",
    " 01  10   4 Duarte, Ana                              21/06/2002  CLU     Central       FPC    "
    " PAR      13.50        ",
    " 01  40   6 Núñez, Lía                               01/01/2004  CLU     Central       FPC    "
    " PAR      13.50        ",
    " DQ  30   3 Ibáñez, Sol                              30/12/1999  CLU     Central       FPC    "
    " PAR      DQ          R ",
    " DNF 20   5 Ferreira, Eva                            11/04/2003  CLU     Central       FPC    "
    " PAR      DNF          ",
    "",
    "  Viento a favor",
    "",
    "=",
    "     Alto    : Mayores-F",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " 01  5      Duarte, Ana                              21/06/2002  CLU     Central       FPC    "
    " PAR      1.70         ",
    "{16}1.60~~1.65~~1.70~~1.73{86}",
    "{16}O{5}XO{4}-O{3}XXX{86}",
    "",
    "=",
    "     Triple    : Mayores-F",
    "      Final_A   FECHA: 02/03/2024",
    "=",
    " 01  5      Duarte, Ana                              21/06/2002  CLU             FPC     PAR  "
    "    13.10       +2.1  ",
    "               1         2         3         Cla       4         5         6         ",
    "               13.10     X         -         13.10     0                             ",
    "               +2.1                          +2.1      0.0                           ",
    " 01  8      Ibáñez, Sol                              30/12/1999  CLU             FPC     PAR  "
    "    13.10       -0.5  ",
    "               1         2         3         Cla       4         5         6         ",
    "               13.10                         13.10                                   ",
    "               -0.5                          -0.5                                    ",
    " DNF 6      Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "                 ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    "                                                                                     ",
    "",
    "=",
    "     Garrocha    : Mayores-F",
    "      Final_A   FECHA: 01/03/2024",
    "=",
    " 01  9      Núñez, Lía                               01/01/2004  CLU             FPC     PAR  "
    "    4.00         ",
    "{16}3.80~~4.00~~0{95}",
    "{16}-{5}XXO{97}",
    " DNS 6      Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "    NM           ",
    "{16}3.80~~4.00~~0{95}",
    "{123}",
    "",
    "=",
    "     Heptathlon    : Mayores-F",
    "=",
    "     F2     Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "    0655         ",
    "     F1     Duarte, Ana                              21/06/2002  CLU             FPC     PAR  "
    "    0655         ",
    "",
};
// The same meeting as kEveryFamilyGolden, with the combined details on. Titles lose the timing but
// keep values such as 7.260 and 0.84, and the heat header is left out, except for sub-events. Two
// blocks are added: Decathlon-100 after the men's decathlon and its comment, and Heptathlon-Alto
// after the women's heptathlon. Their marks are followed by the points, as in "11.0        861".
const char* const kEveryFamilyDetailsGolden[] = {
    "  Mayores-M",
    "=",
    "     100    : Mayores-M",
    "=",
    " 01  12   4 Gómez, Juan                              05/03/1998  CLU     Central       FPC    "
    " PAR      10.52        ",
    " 02  7    5 Benítez, Luis                            17/11/2001  ABCDEFGHI Sin Datos    FPC   "
    "        10.61       R ",
    "",
    "  Serie rápida",
    "",
    "  60m: 6.70",
    "",
    "=",
    "     100    : Mayores-M",
    "=",
    " 01  30   3 Acosta, Raúl                             02/02/2000  CLU     Sin Datos    FPC     "
    "PAR      10.90        ",
    "",
    "=",
    "     100    : Mayores-M",
    "=",
    " 01  41                                            09/09/1999  CLU             FPC     PAR    "
    "  11.2         ",
    "",
    "=",
    "     200    : Mayores-M",
    "=",
    " 01  1    3 Gómez, Juan                              05/03/1998  CLU             FPC     PAR  "
    "    21.50        ",
    " 01  2    4 Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    21.50        ",
    " DNS 3    5 Acosta, Raúl                             02/02/2000  CLU             FPC     PAR  "
    "    DNS          ",
    "     4    6                                        09/09/1999  CLU             FPC     PAR    "
    "  0            ",
    "     1      Relevo 1                                 01/01/1991  CLU             FPC     PAR  "
    "                 ",
    "",
    "=",
    "     Alto    : Mayores-M",
    "=",
    " 01  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    2.05         ",
    "",
    "=",
    "     Largo    : Mayores-M",
    "=",
    " 01  12     Gómez, Juan                              05/03/1998  CLU     Central       FPC    "
    " PAR      7.45        +1.2  ",
    "               1         2         3         Cla       4         5         6         ",
    "               7.10      X         7.45      7.45      7.30                          ",
    "               +0.5                +1.2      +1.2      -0.3                          ",
    " 02  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    7.10         ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    "                                                                                     ",
    "",
    "=",
    "     Bala  7.260  : Mayores-M",
    "=",
    " 01  12     Gómez, Juan                              05/03/1998  CLU             FPC     PAR  "
    "    15.20        ",
    "               1         2         3         Cla       4         5         6         ",
    "               9.99                                                                  ",
    " 01  7      Benítez, Luis                            17/11/2001  CLU             FPC     PAR  "
    "    15.20        ",
    "               1         2         3         Cla       4         5         6         ",
    "               0.00      15.20               15.20     X         X         X         ",
    "     99     Gómez, Juan                              05/03/1998  CLU             FPC     PAR  "
    "    9.99         ",
    "               1         2         3         Cla       4         5         6         ",
    "               9.99                                                                  ",
    " DNS 30     Acosta, Raúl                             02/02/2000  CLU             FPC     PAR  "
    "    DNS          ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    " DQ  41                                            09/09/1999  CLU             FPC     PAR    "
    "  DQ           ",
    "               1         2         3         Cla       4         5         6         ",
    "               X         X         X         X                                       ",
    "     1      Relevo 1                                 01/01/1991  CLU             FPC     PAR  "
    "    12.00        ",
    "",
    "=",
    "     Posta 4x100    : Mayores-M",
    "=",
    " 01  1    3 Relevo 1 01/01/1991 ",
    ".           Relevo 2 02/01/1992 ",
    ".           Relevo 3 03/01/1993 ",
    ".           Relevo 4 04/01/1994 ",
    ".           Relevo 5 05/01/1995 ",
    ".           Relevo 6 06/01/1996 ",
    ".                                                . CLU     Central       FPC     PAR      "
    "40.10        ",
    " 02  2    4 Relevo 7 07/01/1997 ",
    ".           Relevo 8 08/01/1998 ",
    ".           Relevo 9 09/01/1999 ",
    ".           Relevo 10 10/01/2000 ",
    ".                                                . CLU             FPC     PAR      41.00     "
    "   ",
    "",
    "=",
    "     Posta 4x400    : Mayores-M",
    "=",
    " DQ  3    2 Relevo 1 01/01/1991 ",
    ".            // ",
    ".           Relevo 3 03/01/1993 ",
    ".           Relevo 4 04/01/1994 ",
    ".                                                . CLU             FPC     PAR      DQ        "
    "   ",
    "",
    "=",
    "     Decathlon    : Mayores-M",
    "=",
    "     30     Acosta, Raúl                             02/02/2000  CLU     Central       FPC    "
    " PAR      0861         ",
    "",
    "  Dos días",
    "",
    "=",
    "     Decathlon-100 Manual   : Mayores-M",
    "      Final_A   FECHA: 01/03/2024   Hora: 10.00",
    "=",
    " 01  30     Acosta, Raúl                             02/02/2000  CLU             FPC     PAR  "
    "    11.0        861  ",
    "",
    "  Mayores-F",
    "=",
    "     100 C/V  0.84  : Mayores-F",
    "=",
    " 01  10   4 Duarte, Ana                              21/06/2002  CLU     Central       FPC    "
    " PAR      13.50        ",
    " 01  40   6 Núñez, Lía                               01/01/2004  CLU     Central       FPC    "
    " PAR      13.50        ",
    " DQ  30   3 Ibáñez, Sol                              30/12/1999  CLU     Central       FPC    "
    " PAR      DQ          R ",
    " DNF 20   5 Ferreira, Eva                            11/04/2003  CLU     Central       FPC    "
    " PAR      DNF          ",
    "",
    "  Viento a favor",
    "",
    "=",
    "     Alto    : Mayores-F",
    "=",
    " 01  5      Duarte, Ana                              21/06/2002  CLU     Central       FPC    "
    " PAR      1.70         ",
    "{16}1.60~~1.65~~1.70~~1.73{86}",
    "{16}O{5}XO{4}-O{3}XXX{86}",
    "",
    "=",
    "     Triple    : Mayores-F",
    "=",
    " 01  5      Duarte, Ana                              21/06/2002  CLU             FPC     PAR  "
    "    13.10       +2.1  ",
    "               1         2         3         Cla       4         5         6         ",
    "               13.10     X         -         13.10     0                             ",
    "               +2.1                          +2.1      0.0                           ",
    " 01  8      Ibáñez, Sol                              30/12/1999  CLU             FPC     PAR  "
    "    13.10       -0.5  ",
    "               1         2         3         Cla       4         5         6         ",
    "               13.10                         13.10                                   ",
    "               -0.5                          -0.5                                    ",
    " DNF 6      Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "                 ",
    "               1         2         3         Cla       4         5         6         ",
    "                                                                                     ",
    "                                                                                     ",
    "",
    "=",
    "     Garrocha    : Mayores-F",
    "=",
    " 01  9      Núñez, Lía                               01/01/2004  CLU             FPC     PAR  "
    "    4.00         ",
    "{16}3.80~~4.00~~0{95}",
    "{16}-{5}XXO{97}",
    " DNS 6      Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "    NM           ",
    "{16}3.80~~4.00~~0{95}",
    "{123}",
    "",
    "=",
    "     Heptathlon    : Mayores-F",
    "=",
    "     F2     Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "    0655         ",
    "     F1     Duarte, Ana                              21/06/2002  CLU             FPC     PAR  "
    "    0655         ",
    "",
    "=",
    "     Heptathlon-Alto Electronico   : Mayores-F",
    "      Final_A   FECHA: 01/03/2024   Hora: 12.00",
    "=",
    " 01  1      Duarte, Ana                              21/06/2002  CLU             FPC     PAR  "
    "    1.53        655  ",
    "{16}1.50~~1.53{98}",
    "{16}O{5}XO{99}",
    " 01  2      Ferreira, Eva                            11/04/2003  CLU             FPC     PAR  "
    "    1.53        655  ",
    "{16}1.50~~1.53{98}",
    "{16}XO{5}O{100}",
    "",
};
// Turns one golden entry into the exact line the report writes. The line
// "{16}1.60~~1.65~~1.70~~1.73{86}" becomes 16 blanks, four heights of 4 characters, three gaps of
// 2 and 86 blanks, 124 characters in all. These blanks are no-break spaces, which a comparison
// tells apart from plain ones, so an entry must use the shorthand wherever the report writes them.
QString expand(const char* line)
{
    // The entries hold accented letters such as "PRESIÓN", so the bytes are decoded as UTF-8
    // before anything is measured or replaced.
    QString text = QString::fromUtf8(line);
    if (text == "=")
        return " " + QString(103, u'_');
    // Static, so the pattern is compiled once and not again for each of the golden lines.
    static const QRegularExpression run("\\{(\\d+)\\}");
    QRegularExpressionMatch m;
    // The search starts again from the beginning after every replacement, because the text has
    // changed length and older positions no longer hold. It ends because the blanks put in contain
    // no brace. The whole match with its braces is replaced, while group 1 gives only the digits.
    while ((m = run.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(),
                     QString(m.captured(1).toInt(), QChar(0x00A0)));
    // As every tilde is replaced, and every number in braces before it, a golden line can't hold
    // either of them as literal text.
    return text.replace(u'~', QChar(0x00A0));
}

// N is deduced from the array, so the golden tables need neither a count nor an end mark. One
// entry is one line of the report, even where the source splits it into two adjacent string
// literals; a missing comma would silently join two lines into one.
template <size_t N> QStringList goldenLines(const char* const (&lines)[N])
{
    QStringList all;
    for (const char* line : lines)
        all << expand(line);
    return all;
}

// Splits a report into lines and checks the line ending on the way. Text that ends in CR LF leaves
// an empty last piece, which is checked and dropped; an empty report gives an empty list. A lone
// LF isn't a separator here, so it stays inside its line and makes the comparison with the golden
// text fail.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split("\r\n");
    // takeLast needs a list that isn't empty, and split returns at least one piece even for empty
    // text. The check isn't fatal, so the caller still gets the remaining lines to compare.
    EXPECT_EQ(lines.takeLast(), "") << "every line ends in CR LF";
    return lines;
}

// The title and header lines of the blocks written, in order.
QStringList blockHeads(const QString& text)
{
    // The first form is a title: five spaces, a character, and " : " somewhere after it. The
    // second is a heat header: exactly six spaces before the first character. A combined athlete
    // without a place, as in "     30     Acosta", also starts after five spaces but has no " : ",
    // and the attempt lines are indented by fifteen. A detail line such as "      100: 11.0" would
    // match the second form, so this suits reports without such lines.
    static const QRegularExpression head("^( {5}\\S.* : | {6}\\S)");
    QStringList heads;
    for (const QString& line : linesOf(text))
        if (head.match(line).hasMatch())
            heads << line;
    return heads;
}

// Adds the handling of the combined detail writer to the shared fixture of the same name. The
// writer is registered for the whole process and not for one report, so it is cleared both before
// and after each test.
class ResultsReportTest : public testing_support::ResultsReportTest {
protected:
    // The golden texts have no combined details: a test of the windows run earlier in the
    // same process may have installed the program's detail writer.
    void SetUp() override
    {
        // The test framework calls only the overriding SetUp, so the base one has to be called
        // here. The namespace is needed: without it the name means this class, and the call would
        // recurse.
        testing_support::ResultsReportTest::SetUp();
        registerCombinedResultsDetail({});
    }
    void TearDown() override
    {
        // A writer registered by a test may capture that test's local variables by reference. They
        // are gone once the test body has returned, so the registration must not outlive it.
        registerCombinedResultsDetail({});
        testing_support::ResultsReportTest::TearDown();
    }
    // A request with nothing set but the tournament, so scope, day, hours and row limit keep their
    // defaults. It is returned by value, and a test can change its copy without touching the next
    // case.
    static ResultsReportRequest trackRequest()
    {
        ResultsReportRequest r;
        r.tournament = track();
        return r;
    }
};

} // namespace

// Compares the whole text first, then checks the counts, the order in which heats are told to the
// progress callback, and a few columns by number. The column checks give the reason when a change
// of width breaks the golden text.
TEST_F(ResultsReportTest, GoldenTextOfATrackMeeting)
{
    // The rows must be in the database before the report is asked for, because resultsReport reads
    // them during the call.
    fillTrack();
    QStringList progress;
    ResultsReportRequest request = trackRequest();
    // The callback appends to a local list by reference, which works because the request is used
    // only within this test. It is called once for each heat, with the text a user would see while
    // the walk goes on.
    request.progress = [&](const QString& p) { progress << p; };
    const ResultsReportText report = resultsReport(request);
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(linesOf(report.text), goldenLines(kTrackGolden));
    // Two in Serie_2, one in Serie_10, one in the manual 100, two in the long jump, two relay
    // teams and one decathlete make 9. A relay team counts as one, however many members are
    // printed, and an athlete counts again in each event.
    EXPECT_EQ(report.male, 9) << "athletes and relay teams of every heat written";
    EXPECT_EQ(report.female, 1);
    EXPECT_TRUE(report.wholeWalk);
    // Heats in list order: "Electronico" before "Manual", "Serie_2" before "Serie_10".
    EXPECT_EQ(progress.mid(0, 3), QStringList({"Mayores - M - 100 Electronico - Serie_2 ",
                                               "Mayores - M - 100 Electronico - Serie_10 ",
                                               "Mayores - M - 100 Manual - Final_A "}));

    // Club at column 66; the association's name is 13 wide, six more than a code, and the
    // mark stands six columns right of column 99.
    const QString line = linesOf(report.text).at(5);
    // Index 5 is the sixth line of the report, the first athlete of Serie_2. Indexes count from 0,
    // so index 65 is column 66.
    EXPECT_EQ(line.indexOf("CLU"), 65);
    EXPECT_EQ(line.indexOf("10.52"), 98 + 6);
    // The combined totals were stored before the decathlon's block was written.
    EXPECT_EQ(platform::scalar("SELECT marca FROM combinadas_tor_atl")->toString(), "0861");
}

// Covers what a road race does differently: places of three digits, one block for each class, and
// the overall place beside the class place.
TEST_F(ResultsReportTest, GoldenTextOfARoadRace)
{
    fillRoadRace();
    ResultsReportRequest request;
    request.tournament = roadRace();
    const ResultsReportText report = resultsReport(request);
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(linesOf(report.text), goldenLines(kRoadRaceGolden));
    // The blocks print ten athlete lines: 3 general, 1 and 2 in the age classes, 3 in F-Unica and
    // 1 special. Counting them all would take the same runners several times, so the total is 3
    // general plus 1 special.
    EXPECT_EQ(report.female, 4) << "the general and special classes only";
    EXPECT_EQ(report.male, 0);
}

// Runs the same stored meeting twice, first without and then with the combined details, so a
// difference between the two texts comes from that flag alone.
TEST_F(ResultsReportTest, GoldenTextOfEveryFamilyOfEvents)
{
    fillEveryFamily();
    // The details add one line of Decathlon-100 and two of Heptathlon-Alto, which take the counts
    // from 22 to 23 and from 12 to 14. Athletes marked DNS, DNF or DQ and those without a place
    // are included in these counts.
    const struct {
        bool details;
        QStringList golden;
        int male, female;
    } cases[] = {{false, goldenLines(kEveryFamilyGolden), 22, 12},
                 {true, goldenLines(kEveryFamilyDetailsGolden), 23, 14}};
    for (const auto& c : cases) {
        ResultsReportRequest request;
        request.tournament = everyFamily();
        // The flag belongs to the selection shown, yet it also acts on a walk through the whole
        // tournament, where the rest of the selection stays at its defaults.
        request.shown.combinedDetail = c.details;
        const ResultsReportText report = resultsReport(request);
        EXPECT_EQ(report.error, "") << c.details;
        EXPECT_EQ(linesOf(report.text), c.golden) << c.details;
        EXPECT_EQ(report.male, c.male) << c.details;
        EXPECT_EQ(report.female, c.female) << c.details;
        EXPECT_TRUE(report.wholeWalk) << c.details;
    }
}

// Checks which blocks each scope, day and hour range lets through, by comparing only title and
// header lines. The athlete lines are left to the golden tests.
TEST_F(ResultsReportTest, FilterModesChooseTheBlocks)
{
    fillTrack();
    // From here on the expected lines have names, so the cases below read as lists of blocks. A
    // title appears once for every heat, which is why "hundred" stands twice in some lists.
    const QString hundred = "     100 Electronico   : Mayores-M";
    const QString serie2 = "      Serie_2   FECHA: 01/03/2024   Hora: 14.30   VIENTO: +1.2 MTS./SEG"
                           "   TEMPERATURA: 25   HUMEDAD: 60   PRESIÓN: 1013 H.P.";
    // Serie_10 has no date and no conditions, so its header is just the name. That makes it the
    // heat that drops out as soon as a day is asked for.
    const QString serie10 = "      Serie_10";
    const QString manual = "     100 Manual   : Mayores-M";
    const QString manualHeader = "      Final_A   FECHA: 02/03/2024   Hora: 9.05";
    const QString longJump = "     Largo    : Mayores-M";
    const QString longHeader = "      Final_A   FECHA: 01/03/2024   Hora: 16.00";
    const QString relay = "     Posta 4x100 Electronico   : Mayores-M";
    const QString relayHeader = "      Final_A   FECHA: 02/03/2024";
    const QString decathlon = "     Decathlon    : Mayores-M";
    const QString subEvent = "     Decathlon-100 Manual   : Mayores-M";
    const QString subHeader = "      Final_A   FECHA: 01/03/2024   Hora: 10.00";
    const QString highJump = "     Alto    : Mayores-F";
    const QString highHeader = "      Final_A   FECHA: 02/03/2024";
    // The timing is left empty here, although the block found is titled "Decathlon-100 Manual". A
    // sub-event is found without it.
    const ResultsSelection decathlon100{"Mayores", "M", "Decathlon-100", "", "Final_A", false};
    // The decathlon as a whole has neither timing nor heat, and its block has a title but no
    // header line.
    const ResultsSelection wholeDecathlon{"Mayores", "M", "Decathlon", "", "", false};
    // The electronic 100 has only Serie_2 and Serie_10, not a Final_A. When every heat of the
    // event is asked for, the heat named here plays no part, while the timing does: the manual 100
    // stays out.
    const ResultsSelection hundredShown{"Mayores", "M", "100", "Electronico", "Final_A", false};

    // One filter to try: a function that changes a fresh request, the title and header lines
    // expected in order, and whether the report counts as a walk through the whole tournament.
    struct Case {
        const char* what;
        std::function<void(ResultsReportRequest&)> set;
        QStringList heads;
        bool wholeWalk;
    };
    // The last value stays true when a day or hour range narrows the report, and is false when
    // only the event shown is written. It tells which scope was walked, not whether every block
    // was printed.
    const Case cases[] = {
        {"events with marks: the decathlon has no place",
         [](ResultsReportRequest& r) { r.scope = ResultsScope::WithMarks; },
         {hundred, serie2, hundred, serie10, manual, manualHeader, longJump, longHeader, relay,
          relayHeader, highJump, highHeader},
         true},
        {"one day: its events and the sub-event of it, never the whole decathlon",
         [](ResultsReportRequest& r) {
             // The hours 00.00 to 24.00 take in the whole day, so only the date decides. Serie_2,
             // the long jump and the Decathlon-100 are of 01/03/2024; the others are of the next
             // day or have no date.
             r.day = "01/03/2024";
             r.fromHour = "00.00";
             r.toHour = "24.00";
         },
         {hundred, serie2, longJump, longHeader, "     Decathlon-100 Manual   : Mayores-M",
          subHeader},
         true},
        {"one day from 15.00",
         [](ResultsReportRequest& r) {
             // Of that day's events, Serie_2 starts at 14.30 and the Decathlon-100 at 10.00, both
             // before 15.00. Only the long jump at 16.00 is left.
             r.day = "01/03/2024";
             r.fromHour = "15.00";
             r.toHour = "24.00";
         },
         {longJump, longHeader},
         true},
        {"the sub-event shown, alone",
         [&](ResultsReportRequest& r) {
             r.scope = ResultsScope::Current;
             r.shown = decathlon100;
         },
         {subEvent, subHeader},
         false},
        {"the whole decathlon shown, whatever the day",
         [&](ResultsReportRequest& r) {
             // The other day is set on purpose: the decathlon's sub-event is of 01/03/2024, and
             // the block must still be printed.
             r.scope = ResultsScope::Current;
             r.shown = wholeDecathlon;
             r.day = "02/03/2024";
         },
         {decathlon},
         false},
        {"every heat of the event shown",
         [&](ResultsReportRequest& r) {
             r.scope = ResultsScope::HeatsOfCurrent;
             r.shown = hundredShown;
         },
         {hundred, serie2, hundred, serie10},
         false},
        {"the combined details on: Spanish names, no timing, headers for sub-events only",
         [](ResultsReportRequest& r) { r.shown.combinedDetail = true; },
         {"     100    : Mayores-M", "     100    : Mayores-M", "     100    : Mayores-M", longJump,
          "     Posta 4x100    : Mayores-M", decathlon, subEvent, subHeader, highJump},
         true},
    };
    // Every case begins with a new request, so a scope or day set by one can't leak into the next.
    // The description goes with each check because a failure inside a loop doesn't otherwise say
    // which case it was.
    for (const Case& c : cases) {
        ResultsReportRequest request = trackRequest();
        c.set(request);
        const ResultsReportText report = resultsReport(request);
        EXPECT_EQ(blockHeads(report.text), c.heads) << c.what;
        EXPECT_EQ(report.wholeWalk, c.wholeWalk) << c.what;
        EXPECT_EQ(report.error, "") << c.what;
    }

    // The category title stands once, above the first block of its group.
    ResultsReportRequest heats = trackRequest();
    heats.scope = ResultsScope::HeatsOfCurrent;
    heats.shown = hundredShown;
    // The two leading spaces matter for the count. An event title also ends in "Mayores-M", but
    // there a colon and a single space stand before it, so only the category title matches.
    EXPECT_EQ(resultsReport(heats).text.count("  Mayores-M\r\n"), 1);
}

// The limit is given as text, as a user would type it, and applies to each heat separately. It
// cuts the totals as well as the lines, so the count follows what is printed.
TEST_F(ResultsReportTest, RowsPerHeatLimitsTheLinesAndTheCount)
{
    fillTrack();
    ResultsReportRequest request = trackRequest();
    request.rowsPerHeat = "1";
    ResultsReportText report = resultsReport(request);
    // With one row for each block, the men's blocks give 1 each: Serie_2, Serie_10, the manual
    // 100, the long jump, the relay and the decathlon.
    EXPECT_EQ(report.male, 6);
    EXPECT_FALSE(report.text.contains("Benítez")) << "second in every heat";
    // Zero means no athletes at all and not "no limit". The blocks themselves are still written.
    request.rowsPerHeat = "0";
    report = resultsReport(request);
    EXPECT_EQ(report.male + report.female, 0);
    EXPECT_FALSE(report.text.contains("Gómez"));
    EXPECT_TRUE(report.text.contains("\r\n  Serie rápida\r\n")) << "the comment still stands";
    // No heat has twenty athletes, so a limit above the size of the heat changes nothing and the
    // count is 9 again, as in the golden test.
    request.rowsPerHeat = "20";
    EXPECT_EQ(resultsReport(request).male, 9);
}

// Drives the registered detail writer through its outcomes in turn: a line, no line, and a
// failure. The last step takes a table away from the walk itself. The table is gone after that, so
// that step has to stay last.
TEST_F(ResultsReportTest, CombinedDetailLinesAndFailures)
{
    fillTrack();
    QStringList asked;
    int walks = 0;
    std::optional<QString> answer = QString("100: 11.0 (861)");
    QString failure;
    // What is registered is a factory: the report calls it to get the function that writes the
    // details, and then calls that function for each combined athlete. Both lambdas capture by
    // reference, so the steps below change the behaviour by changing "answer" and "failure",
    // without registering again.
    registerCombinedResultsDetail([&]() -> CombinedResultsDetail {
        ++walks;
        return [&](const CombinedDetailRow& row, QString* error) {
            // Records the keys and names passed for each row, joined into one string, so that a
            // single comparison checks both the values and the number of calls.
            asked << QStringList{row.combinedKey, row.athleteKey, row.category,
                                 row.sex,         row.event,      row.tournament.nombre}
                         .join(u'|');
            *error = failure;
            // An empty optional means that there is no line to write. That alone is no failure;
            // the report goes by the error text set above.
            return answer;
        };
    });
    ResultsReportRequest request = trackRequest();
    ResultsReportText report = resultsReport(request);
    // The writer returns only the bare text. The report adds the six spaces in front and the line
    // ending, and puts the line directly under the athlete it belongs to.
    EXPECT_TRUE(report.text.contains("PAR      0861         \r\n      100: 11.0 (861)\r\n"));
    // The track meeting has one combined athlete, so the writer is asked once, with the key of the
    // combined event and that of the athlete.
    EXPECT_EQ(asked, QStringList({"T1-Mayores-M-Decathlon|A3|Mayores|M|Decathlon|Copa Asunción"}));
    EXPECT_EQ(walks, 1);
    request.shown.combinedDetail = true;
    // "asked" is cleared but "walks" is not, so the check for 1 below shows that the factory
    // wasn't called again at all.
    asked.clear();
    resultsReport(request);
    EXPECT_EQ(asked, QStringList()) << "with the details shown per sub-event";
    EXPECT_EQ(walks, 1) << "a walk without detail lines takes no detail";

    // Nothing: no line at all.
    request.shown.combinedDetail = false;
    answer.reset();
    report = resultsReport(request);
    // The first CR LF ends the athlete's line and the second is the blank line that closes the
    // block. An empty detail line would show up here as one more line.
    EXPECT_TRUE(report.text.contains("PAR      0861         \r\n\r\n  Dos días"));
    EXPECT_EQ(report.error, "");

    // A detail that fails stops the walk after the athlete's line.
    failure = "no such table: salto_tor_atl";
    // The optional is still empty from the step before, so the only thing that differs now is the
    // error text. That is enough to stop the walk.
    report = resultsReport(request);
    EXPECT_EQ(report.error, failure);
    EXPECT_FALSE(report.wholeWalk);
    // The text ends at the athlete's line, without even the blank line that closes a block,
    // because nothing is written after the failure.
    EXPECT_TRUE(report.text.endsWith("PAR      0861         \r\n"));
    // Without this the writer would go on failing, and the next check couldn't tell its error from
    // that of the missing table.
    failure.clear();

    // A table that cannot be read stops the walk; what was written stays.
    exec("DROP TABLE Asociacion");
    report = resultsReport(trackRequest());
    EXPECT_TRUE(report.error.contains("Asociacion")) << report.error.toStdString();
    EXPECT_FALSE(report.wholeWalk);
    // One underscore and 102 more make the 103 of a separator line. The walk had written the
    // headings of the first block and stopped before its first athlete.
    EXPECT_TRUE(report.text.endsWith(" _" + QString(102, u'_') + "\r\n"));
}

// Uses the progress callback as the moment for a change from outside, since it runs in the middle
// of the walk. The two cases differ in whether the walk has something to store itself, and that
// decides if it has to start again.
TEST_F(ResultsReportTest, TheWalkIsOneReadingOfTheFileWhateverAnotherProgramWrites)
{
    fillTrack();
    // Another program changes the long jumper's mark as the walk tells its first heat,
    // before it reads the long jump.
    const struct {
        bool decathlon; // its totals are stored as the walk meets it
        const char* changedTo;
        const char* shown;
        int walks;
    } cases[] = {
        // The reading was stale when the walk came to write: it walked again, afresh.
        {true, "7.51", "7.51", 2},
        // Nothing to write: the report is the file as it was when the walk began.
        {false, "7.60", "7.51", 1},
    };
    for (const auto& c : cases) {
        // Without rows in this table there are no combined totals to store, so the walk only
        // reads.
        if (!c.decathlon)
            exec("DELETE FROM combinadas_tor_atl");
        QStringList progress;
        ResultsReportRequest request = trackRequest();
        request.progress = [&](const QString& p) {
            // The list is empty only at the very first call, so the outside change is made once.
            // When the walk starts again the list already has entries, and the second walk isn't
            // disturbed.
            if (progress.isEmpty()) {
                QString error;
                {
                    // A second connection with its own name to the same file stands in for the
                    // other program. The inner braces end its life before removeDatabase is called
                    // below, as Qt requires that no connection object is still in use by then.
                    QSqlDatabase other = platform::Database::openConnection(
                        platform::Database::filePath(), "other_program", &error);
                    EXPECT_TRUE(platform::execSql(other,
                                                  "UPDATE salto_tor_atl SET marca = ? WHERE "
                                                  "id_atl = 'A1' AND id_pru LIKE '%Largo%'",
                                                  {c.changedTo}, &error))
                        << error.toStdString();
                }
                QSqlDatabase::removeDatabase("other_program");
            }
            // Appended only after the check above; put before it, the list would never be empty
            // and the change would never be made.
            progress << p;
        };
        const ResultsReportText report = resultsReport(request);
        EXPECT_EQ(report.error, "") << c.changedTo;
        EXPECT_TRUE(report.wholeWalk) << c.changedTo;
        // Gómez is first in Serie_2 and then in the long jump, so index 1 is the long jump's line.
        // value() gives an empty string when there is no such line, and the check below then fails
        // without a crash.
        const QString longJumper = linesOf(report.text).filter("Gómez").value(1);
        // The blanks around the mark keep it from matching as part of a longer number.
        EXPECT_TRUE(longJumper.contains(QString(" %1 ").arg(c.shown))) << longJumper.toStdString();
        // Each walk tells its first heat once, so the number of times the first message appears is
        // the number of walks: 2 when it had to start again, 1 otherwise.
        EXPECT_EQ(progress.count(progress.value(0)), c.walks) << c.changedTo;
    }
    // Shows that the change of the second case did reach the file. The 7.51 in that report
    // therefore comes from the walk's earlier reading and not from an update that failed.
    EXPECT_EQ(platform::scalar("SELECT marca FROM salto_tor_atl WHERE id_atl = 'A1'")->toString(),
              "7.60");
}

// Uses one reader for several calls, as a walk through many athletes would, and checks that no
// call leaves anything behind for the next. A reader belongs to one database connection, given
// when it is made.
TEST_F(ResultsReportTest, TheSeriesReaderReadsEachAthleteAfreshAndSaysWhyItFails)
{
    fillTrack();
    AttemptSeriesReader reader(platform::Database::connection());
    // The key is made of the tournament, category, sex, event and heat, joined by hyphens.
    const QString longJump = "T1-Mayores-M-Largo-Final_A";
    QString error;
    const QString first = reader.series(SeriesKind::Horizontal, longJump, "A1", &error);
    EXPECT_TRUE(first.contains("\r\n               7.10      X         7.45      7.45      7.30"))
        << first.toStdString();
    // The same prepared statement, run again: no row gives nothing, nothing left over.
    EXPECT_EQ(reader.series(SeriesKind::Horizontal, longJump, "nadie", &error), "");
    // Asks for the other kind in between and then for the first again, to show that the two kinds
    // don't disturb each other.
    const QString vertical =
        reader.series(SeriesKind::Vertical, "T1-Mayores-F-Alto-Final_A", "F1", &error);
    EXPECT_TRUE(vertical.contains(u"1.60"));
    EXPECT_EQ(reader.series(SeriesKind::Horizontal, longJump, "A1", &error), first);
    // The athlete without a row is among the calls made so far, so a missing row isn't reported as
    // an error.
    EXPECT_EQ(error, "");

    exec("DROP TABLE salto_tor_atl");
    // The result is the same empty text as for an athlete without a row. A caller has to look at
    // the error to tell the two apart.
    EXPECT_EQ(reader.series(SeriesKind::Horizontal, longJump, "A1", &error), "");
    EXPECT_TRUE(error.contains("salto_tor_atl")) << error.toStdString();
}

// Works on plain functions, without the fixture or a database. The widths checked here are the
// ones that make up the columns of the golden texts, so a change to one of them shows here first.
TEST(ResultLines, CellsAndLines)
{
    // Cells: padded, never cut; a Null value has its own width.
    EXPECT_EQ(cell("ab", 4), "ab  ");
    // Too long a value pushes the rest of the line to the right and is not shortened, as the club
    // "ABCDEFGHI" does in the golden text.
    EXPECT_EQ(cell("abcdef", 4), "abcdef");
    // The last argument is the width for a Null value. It is given separately because it can
    // differ from the normal one: 38 here instead of 40.
    EXPECT_EQ(cell(QVariant(), 40, 38), QString(38, u' '));
    EXPECT_EQ(cell(5, 2), "5 ");

    // A code alone takes 7 columns, a name that is found takes 13, and "Sin Datos" for a code
    // without a name takes 12. A Null code gives 7 blanks even when names are asked for.
    const struct {
        QVariant code;
        bool named;
        QString name;
        QString cell;
    } associations[] = {
        {"ASU", false, "", "ASU    "},       {"ASU", true, "Central", "Central      "},
        {"XYZ", true, "", "Sin Datos   "},   {QVariant(), true, "", "       "},
        {"LONGCODE", false, "", "LONGCODE"},
    };
    for (const auto& a : associations)
        EXPECT_EQ(associationCell(a.code, a.named, a.name), a.cell) << a.cell.toStdString();
    // Both arguments must fit: "PAR" gives false with another kind of tournament, and "Nacional"
    // gives false with another code.
    EXPECT_TRUE(namesAssociations("PAR", "Nacional"));
    EXPECT_FALSE(namesAssociations("PAR", "Sudamericano"));
    EXPECT_FALSE(namesAssociations("PAR", "Iberoamericano"));
    EXPECT_FALSE(namesAssociations("ARG", "Nacional"));

    // The second argument, "45 ", is the overall place. A general class prints only the position,
    // filled to three digits; an age class adds the overall place after "G:", so 12 becomes "012
    // G:45 ". Position 999 still fits the three digits, while 1000 gives the overall place alone,
    // without "G:".
    const struct {
        int position;
        QString category;
        QString place;
    } places[] = {
        {3, "F-General", "003"},
        {12, "F-35-39", "012    G:45 "},
        {999, "M-General", "999"},
        {1000, "F-35-39", "45 "},
    };
    for (const auto& p : places)
        EXPECT_EQ(roadRacePlace(p.position, "45 ", p.category), p.place) << p.position;
    // A runner who did not finish has no position in any category: his code stands.
    EXPECT_EQ(roadRacePlace(7, "DNF", "M-General"), "DNF");
    // The code is recognised in small letters and with a trailing blank, and is printed just as it
    // was given, both as the class place and after "G:".
    EXPECT_EQ(roadRacePlace(7, "dq ", "M-35-39"), "dq     G:dq ");

    // The cells arrive already filled to their widths. athleteLine only sets the separators
    // between them and fills the name, so a cell of the wrong width moves everything to its right.
    ResultCells cells{
        "01 ", "12  ", "4 ", {"CLU    ", "ASO    ", "FPC    ", "PAR    "}, "7.45        +1.2",
        "DQ"};
    const QString line = athleteLine(cells, {"Gómez", "05", "03", "1998"});
    EXPECT_EQ(line, " 01  12   4 Gómez" + QString(35, u' ') +
                        " 05/03/1998  CLU     ASO     FPC"
                        "     PAR      7.45        +1.2 DQ \r\n");
    // The cells before the name take 12 columns, the name 40, then come a space, the date of 10
    // and two spaces: 12 + 40 + 1 + 10 + 2 = 65. Four team cells of 7 with a space after each, and
    // one more space, put the mark at 65 + 32 + 1 = 98.
    EXPECT_EQ(line.indexOf("CLU"), 65);
    EXPECT_EQ(line.indexOf("7.45"), 98);
    // A Null name is two short, a Null national federation three: the mark moves left.
    cells.teams.nationalFederation = cell(QVariant(), 7, 4);
    // 98 less 2 for the name and 3 for the federation gives 93. The date's parts are still
    // present, so they don't add to the shift.
    EXPECT_EQ(athleteLine(cells, {QVariant(), "05", "03", "1998"}).indexOf("7.45"), 93);

    // A relay whose member 4 has no row: three member lines after the head, no more.
    cells.teams.nationalFederation = "PAR    ";
    // A Null month prints as two blanks, so the date reads "01/  /1990". The member without a row,
    // by contrast, leaves only the two slashes.
    QList<RelayMember> members{RelayMember::of({"Ana", "01", QVariant(), "1990"}),
                               RelayMember::of({"Bea", "02", "02", "1991"}),
                               RelayMember::of({"Cris", "03", "03", "1992"}), RelayMember{}};
    // A mark cell of 11 columns is enough here, as a relay has no wind to show beside its mark.
    cells.mark = cell("45.10", 11);
    // The first member shares the head line with place, number and lane. The others get lines that
    // begin with a dot, and the teams, mark and remark follow on a line of their own below them.
    EXPECT_EQ(
        relayBlock(cells, members).split("\r\n"),
        QStringList({" 01  12   4 Ana 01/  /1990 ", ".           Bea 02/02/1991 ",
                     ".           Cris 03/03/1992 ", ".            // ",
                     "." + QString(48, u' ') + ". CLU     ASO     FPC     PAR      45.10       DQ ",
                     ""}));
}

// Checks the lines around the athletes: the title, the header with the heat's conditions, and the
// closing comment and partial times.
TEST(ResultBlocks, TitleAndHeaderLines)
{
    // Each of the three values after the event name keeps the space in front of it even when it is
    // empty. That gives the four spaces before the colon here, and the two between "Manual" and
    // "5000" below.
    EXPECT_EQ(eventTitleLine("100", "", "", "", "Mayores", "M"), "     100    : Mayores-M\r\n");
    EXPECT_EQ(eventTitleLine("Marcha", "Manual", "", "5000", "U20", "F"),
              "     Marcha Manual  5000 : U20-F\r\n");
    EXPECT_EQ(heatHeaderLine("Final_A", {}), "      Final_A\r\n");
    // A heat without a name still gets its line, seven spaces long, so the block keeps its shape.
    EXPECT_EQ(heatHeaderLine("", {}), QString(7, u' ') + "\r\n");
    // Tries odd values. A single blank counts as nothing, and so does a value that starts with a
    // tab, yet thirty blanks are printed as a temperature. The rule is thus not the same as
    // trimming the value and testing for empty, and replacing it with that would change the text.
    HeatConditions c;
    c.hour = " ";
    c.wind = " ";
    c.temperature = QString(30, u' ');
    c.humidity = "\t5";
    c.pressure = "1010";
    EXPECT_EQ(heatHeaderLine("Serie_1", c),
              "      Serie_1   TEMPERATURA: " + QString(30, u' ') + "   PRESIÓN: 1010 H.P.\r\n");
    // A comment of three blanks is left out together with its own blank line. The partial times
    // still follow, between one blank line before and one after.
    c.comment = "   ";
    c.partials = "1: 12.1";
    EXPECT_EQ(heatClosingLines(c), "\r\n  1: 12.1\r\n\r\n");
    // The hour is read as a plain number with the minutes as decimals, not converted to minutes.
    // That is enough to order hours: 9.05 is less than 14.3, whereas as text "9.05" would come
    // after "14.30". An empty hour counts as 0.
    EXPECT_EQ(hourValue("14.30"), 14.3);
    EXPECT_EQ(hourValue(""), 0);
    // The two days are compared as dates, so leading zeros don't matter.
    EXPECT_TRUE(isDay("1/3/2024", "01/03/2024"));
    EXPECT_FALSE(isDay("02/03/2024", "01/03/2024"));
}

// Checks how an event's name selects the kind of series, and then the exact widths of the lines
// each kind writes.
TEST(AttemptSeries, KindsAndLines)
{
    // A sub-event takes the kind of the event after the hyphen, but not in every case: "Pelota de
    // Beisbol" is a throw on its own and has no series within a Pentathlon. Names must match in
    // full and in the same case, so "alto" and "Martillo Adaptado" give none.
    const std::pair<const char*, SeriesKind> kinds[] = {
        {"Heptathlon-Alto", SeriesKind::Vertical},
        {"Octathlon-Garrocha", SeriesKind::Vertical},
        {"Pentathlon-Bala", SeriesKind::Throw},
        {"Pelota de Beisbol", SeriesKind::Throw},
        {"Pentathlon-Largo", SeriesKind::Horizontal},
        {"Pentathlon-Pelota de Beisbol", SeriesKind::None},
        {"Martillo Adaptado", SeriesKind::None},
        {"Martelete", SeriesKind::None},
        {"alto", SeriesKind::None},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(seriesKind(name), kind) << name;

    const QChar nb(0x00A0);
    // Eighteen heights with three tries each make 54. All values start as Null, which still gives
    // two full lines of blanks: 16 + 18 × 6 = 124 for the heights, and one less for the tries.
    QVariantList heights(18), tries(54);
    EXPECT_EQ(verticalSeriesLines(heights, tries),
              QString(124, nb) + "\r\n" + QString(123, nb) + "\r\n");
    heights[0] = "1.60";
    tries[0] = "O";
    // An empty try takes up room just as a Null one does, so the single "O" is followed by five
    // blanks and fills its height's six columns.
    tries[1] = "";
    // After the height come its own 2 blanks and 17 unused heights of 6 columns, 2 + 102. Only the
    // start of the second line is compared.
    EXPECT_TRUE(verticalSeriesLines(heights, tries)
                    .startsWith(QString(16, nb) + "1.60" + QString(2 + 102, nb) + "\r\n" +
                                QString(16, nb) + "O" + nb + nb + nb + nb + nb));

    // Seven values in the order of the header: three attempts, the best so far under "Cla", and
    // three more. The third is exactly as wide as its cell of 10, so the next one follows without
    // a gap.
    const QVariantList attempts{"7.10", "X", "1234567890", "7.10", {}, {}, {}};
    const QString header = QString(15, u' ') +
                           "1         2         3         Cla       4         5         6         ";
    // Without a list of winds there are two lines. The three Null attempts at the end are still
    // filled with 30 blanks, so the line is as wide as the header.
    EXPECT_EQ(attemptLines(attempts, std::nullopt), header + "\r\n" + QString(15, u' ') +
                                                        "7.10      X         1234567890" +
                                                        "7.10      " + QString(30, u' ') + "\r\n");
    // A list of winds adds a third line. It may be shorter than the attempts: one wind of 4
    // characters and 66 blanks fill the same 70 columns after the indent.
    EXPECT_EQ(attemptLines(attempts, QVariantList{"+0.5"}).split("\r\n").at(2),
              QString(15, u' ') + "+0.5" + QString(66, u' '));
}

// The report window in results mode, over the results window's view of the report.
class ResultsModeTest : public testing_support::ResultsReportTest {
protected:
    // Plays the part of the results window that the report window asks for its caption, sex and
    // current selection. Nothing else of a real window is needed here.
    struct ResultsWindow : ReportSource {
        // The heat is one that exists, Serie_2, because the report of the current record is made
        // from exactly this selection.
        ResultsSelection selection{"Mayores", "M", "100", "Electronico", "Serie_2", false};
        QString caption() const override { return "Resultados Copa Asunción"; }
        QString sex() const override { return selection.sex; }
        std::optional<ResultsSelection> resultsSelection() const override { return selection; }
    };
    void SetUp() override
    {
        // The order matters: the fixture first, then the main window, then the rows, and only then
        // the click, which makes the stored tournament the current one.
        testing_support::ResultsReportTest::SetUp();
        men.load();
        fillTrack();
        tournaments::formTor().cmdnacional->click();
        // Fatal, because every check that follows assumes this tournament. When it fails, the
        // framework doesn't run the test body.
        ASSERT_EQ(tournaments::currentTournament().id_tor, "T1");
        registerWindows();
    }
    void TearDown() override
    {
        // The tournaments window isn't a member of this fixture and would stay loaded with this
        // test's tournament. It is unloaded before the base fixture is torn down.
        tournaments::unloadFormTor();
        testing_support::ResultsReportTest::TearDown();
    }
    // Runs "Crear informes" with `choose` applied to the window; returns its text.
    QString create(const std::function<void(FormRep&)>& choose)
    {
        QString text;
        // The handler must be set before the window is opened, as it acts for the user at the next
        // report window. It captures "text" and "choose" by reference, so it has to be finished
        // when openReportWindow returns.
        seams.onNext<FormRep>([&](FormRep& w) {
            choose(w);
            w.CmdGen->trigger();
            // Read before the window is closed, while it still holds the report.
            text = w.reportText();
            w.reject();
            return w.result();
        });
        openReportWindow(Results, &window);
        return text;
    }
    // Reads both stored totals as one string, so a single comparison such as "9/1" covers the two.
    // In SQL a Null in either makes the whole result Null.
    static QString totals()
    {
        return platform::scalar("SELECT total_masculino || '/' || total_femenino FROM torneo "
                                "WHERE id_tor = 'T1'")
            ->toString();
    }

    shell::FormMenWindow men;
    ResultsWindow window;
};

// Follows the results mode from the window to the database: what the window shows, what it hands
// to the preview, and when it stores the totals. Each step relies on what the one before left in
// the tournament's row.
TEST_F(ResultsModeTest, CreatesTheReportAndTheTotalsOfAWholeWalk)
{
    // Nothing is chosen, so this is the window's default: a report of the whole tournament, the
    // only one in this test that ends with stored totals.
    const QString whole = create([](FormRep&) {});
    EXPECT_TRUE(whole.contains("  Mayores-M\r\n"));
    // Entry 5 is the first athlete's line. It holds none of the golden shorthand, so it can be
    // compared without expand().
    EXPECT_TRUE(whole.contains(QString::fromUtf8(kTrackGolden[5]) + "\r\n"));
    EXPECT_TRUE(whole.endsWith("M:  9\r\n\r\n" + QString(35, u' ') + "F:  1\r\n\r\n"));
    EXPECT_EQ(totals(), "9/1");
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(previews.empty());
    EXPECT_EQ(previews.back().report.title, "Resultados Copa Asunción");

    // Only the heats of the event shown: no totals, and the tournament's stay.
    exec("UPDATE torneo SET total_masculino = 0, total_femenino = 0");
    // The totals were set to zero just before, so a store by this report would show as something
    // other than "0/0".
    const QString heats = create([](FormRep& w) { w.soloseries->setChecked(true); });
    // Two heats of the electronic 100, each with a title and a header line. The event comes from
    // the selection of the window that opened the report.
    EXPECT_EQ(blockHeads(heats).size(), 4);
    EXPECT_FALSE(heats.contains("TOTAL DE PARTICIPANTES"));
    EXPECT_EQ(totals(), "0/0");

    // "Registro actual" on the window's heat.
    const QString current = create([](FormRep& w) { w.RegAct->setChecked(true); });
    EXPECT_TRUE(current.contains("Serie_2   FECHA"));
    EXPECT_FALSE(current.contains("Serie_10"));

    // A walk that fails is said so, keeps its lines and stores no totals.
    exec("DROP TABLE Asociacion");
    QStringList messages;
    // The handler for the message box is set inside the one for the report window, before the
    // report is started, because the box opens while CmdGen is still running.
    seams.onNext<FormRep>([&](FormRep& w) {
        seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
            messages << box.men();
            box.CmdAceMen->trigger();
            return box.result();
        });
        w.CmdGen->trigger();
        w.reject();
        return w.result();
    });
    openReportWindow(Results, &window);
    // Fatal, so that the next line can take the first message. Exactly one box is expected for a
    // failed walk.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Incompleto")) << messages[0].toStdString();
    EXPECT_EQ(totals(), "0/0");
}
