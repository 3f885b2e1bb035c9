/*
 * Describes five dialogs as tables fixed at compile time: an array of controls and, where the user
 * has fields to fill in, an array of help texts, tied together by a DialogResource that adds
 * caption, font and place. A DialogResource holds only spans over its arrays, so they are declared
 * before it and live as long as the program. The functions at the end hand out references to these
 * constants, and ControlText looks up a text by id in the dialog it is given. An id has meaning
 * only together with its dialog: 112 is a radio button in PETICION but a label in CURVAT.
 */
#include "resources/dialog_resources.h"

#include <array>

#include "resources/dialog_ids.h"

namespace tremolas {
namespace {

using enum ControlKind;

// Each row gives kind, id, place, text and then the flags `disabled` and `border`, so `"", false,
// true` is an empty, enabled field with a border and `"", true` one that starts disabled. The
// three viewpoint fields start disabled and no row says which radio button is set; both are left
// to the dialog's logic. The starting centre 0, 0 and sides 2, 2 give a domain from -1 to 1 in x
// and in y. The last three rows are rules one unit thick: the upright one runs from 55 to 107 and
// so joins the two level ones.
constexpr std::array kDataEntryControls{
    ControlResource{kText, kNoControlId, {6, 3, 126, 8}, "FUNCIÓN QUE SE DESEA DIBUJAR:"},
    ControlResource{kText, kNoControlId, {9, 19, 23, 8}, "f(x,y) ="},
    ControlResource{kEdit, data_entry_id::kFormula, {36, 17, 205, 12}, "", false, true},
    ControlResource{kText,
                    kNoControlId,
                    {12, 32, 234, 19},
                    "Dando f(x,y), dibuja z=f(x,y).  Poner paréntesis en las funciones, por ejemplo cos(y)."},
    ControlResource{kText, kNoControlId, {8, 58, 110, 8}, "DIBUJAR EN EL CUADRADO DE..."},
    ControlResource{kText, kNoControlId, {5, 71, 25, 8}, "Centro:"},
    ControlResource{kEdit, data_entry_id::kCentreX, {35, 69, 38, 12}, "0"},
    ControlResource{kEdit, data_entry_id::kCentreY, {82, 69, 38, 12}, "0"},
    ControlResource{kText, kNoControlId, {5, 90, 23, 8}, "Lados:"},
    ControlResource{kEdit, data_entry_id::kSideX, {35, 87, 38, 12}, "2"},
    ControlResource{kEdit, data_entry_id::kSideY, {82, 87, 38, 12}, "2"},
    ControlResource{kText, kNoControlId, {132, 58, 59, 8}, "PUNTO DE MIRA"},
    ControlResource{kRadioButton, data_entry_id::kAutomatic, {133, 68, 47, 12}, "Automático"},
    ControlResource{kRadioButton, data_entry_id::kManual, {185, 68, 64, 12}, "Lo fijo yo"},
    ControlResource{kText, kNoControlId, {160, 81, 48, 8}, "Coordenadas:"},
    ControlResource{kEdit, data_entry_id::kViewpointX, {140, 92, 26, 12}, "", true},
    ControlResource{kEdit, data_entry_id::kViewpointY, {172, 92, 26, 12}, "", true},
    ControlResource{kEdit, data_entry_id::kViewpointZ, {203, 92, 26, 12}, "", true},
    ControlResource{kDefaultButton, data_entry_id::kDraw, {26, 113, 86, 14}, "Dibujar"},
    ControlResource{kPushButton, data_entry_id::kCancel, {141, 113, 86, 14}, "Cancelar"},
    ControlResource{kBlackFrame, kNoControlId, {0, 54, 246, 1}, ""},
    ControlResource{kBlackFrame, kNoControlId, {127, 55, 1, 52}, ""},
    ControlResource{kBlackFrame, kNoControlId, {-1, 107, 249, 1}, ""},
};

// Ten entries, for the eight edit fields and the two radio buttons; static texts and push buttons
// have none. The id ties an entry to its control, so a field added to the controls above needs its
// own entry here. Adjacent literals are joined into one string, and only `\n` starts a new line in
// the tip. The tips tell the user rules such as a positive side length, but nothing in this table
// enforces them.
constexpr std::array kDataEntryHelp{
    ControlHelp{data_entry_id::kFormula, "Función f(x,y)",
                "La función z = f(x,y) que se dibuja, con x, y, números (con punto decimal) y pi.\n"
                "Operaciones: +  -  *  /  ^ (potencia) y paréntesis; el producto puede omitirse: 2x.\n"
                "Funciones, con su argumento entre paréntesis: sen, cos, tg, exp, ln, sqrt (raíz),\n"
                "sqr (cuadrado), abs, sh, ch, th, arcsen, arccos, arctg...\n"
                "Por ejemplo: x*y*(x*y+0.7)   o   sen(x)*cos(y)"},
    ControlHelp{data_entry_id::kCentreX, "Centro, x", "La x del centro del rectángulo en que se dibuja"},
    ControlHelp{data_entry_id::kCentreY, "Centro, y", "La y del centro del rectángulo en que se dibuja"},
    ControlHelp{data_entry_id::kSideX, "Lado en x",
                "La longitud del lado del rectángulo a lo largo de x: un número positivo"},
    ControlHelp{data_entry_id::kSideY, "Lado en y",
                "La longitud del lado del rectángulo a lo largo de y: un número positivo"},
    ControlHelp{data_entry_id::kAutomatic, "Punto de mira automático",
                "El programa elige el punto desde el que se mira la superficie"},
    ControlHelp{data_entry_id::kManual, "Punto de mira fijado",
                "Usted escribe las coordenadas del punto desde el que se mira"},
    ControlHelp{data_entry_id::kViewpointX, "Punto de mira, x", "La x del punto desde el que se mira la superficie"},
    ControlHelp{data_entry_id::kViewpointY, "Punto de mira, y", "La y del punto desde el que se mira la superficie"},
    ControlHelp{data_entry_id::kViewpointZ, "Punto de mira, z",
                "La altura z del punto desde el que se mira la superficie"},
};

// Every place is in units of this font, so another family or size rescales the whole dialog, not
// just its letters. The buttons end at 113 + 14 = 127, which leaves three units below them in the
// height of 130.
constexpr DialogResource kDataEntry{"PETICION",         "Superficie a dibujar", "Times New Roman", 12,
                                    {17, 25, 246, 130}, kDataEntryControls,     kDataEntryHelp};

// From the rule above the intervals downwards, the viewpoint's controls, the buttons and the rules
// repeat the places of PETICION moved 26 units down, for instance the buttons at 139 instead of
// 113; a change to that block in one dialog has to be repeated in the other to keep them alike.
// The formula rows lie 14 units apart. The four interval fields start empty, unlike the centre and
// sides of PETICION, so no default domain comes from here. The centred "a" fills 70 to 80, between
// fields that end at 68 and start at 82.
constexpr std::array kParametricEntryControls{
    ControlResource{kText, kNoControlId, {6, 3, 150, 8}, "SUPERFICIE QUE SE DESEA DIBUJAR:"},
    ControlResource{kText, kNoControlId, {9, 17, 28, 8}, "x(u,v) ="},
    ControlResource{kEdit, parametric_entry_id::kXFormula, {40, 15, 201, 12}, "", false, true},
    ControlResource{kText, kNoControlId, {9, 31, 28, 8}, "y(u,v) ="},
    ControlResource{kEdit, parametric_entry_id::kYFormula, {40, 29, 201, 12}, "", false, true},
    ControlResource{kText, kNoControlId, {9, 45, 28, 8}, "z(u,v) ="},
    ControlResource{kEdit, parametric_entry_id::kZFormula, {40, 43, 201, 12}, "", false, true},
    ControlResource{kText,
                    kNoControlId,
                    {12, 58, 234, 19},
                    "Dando x, y, z en función de u y v, dibuja la superficie.  Poner paréntesis en las funciones, "
                    "por ejemplo cos(u)."},
    ControlResource{kText, kNoControlId, {8, 84, 110, 8}, "INTERVALOS DE LOS PARÁMETROS"},
    ControlResource{kText, kNoControlId, {5, 97, 22, 8}, "u:  de"},
    ControlResource{kEdit, parametric_entry_id::kUFrom, {30, 95, 38, 12}, ""},
    ControlResource{kCentredText, kNoControlId, {70, 97, 10, 8}, "a"},
    ControlResource{kEdit, parametric_entry_id::kUTo, {82, 95, 38, 12}, ""},
    ControlResource{kText, kNoControlId, {5, 115, 22, 8}, "v:  de"},
    ControlResource{kEdit, parametric_entry_id::kVFrom, {30, 113, 38, 12}, ""},
    ControlResource{kCentredText, kNoControlId, {70, 115, 10, 8}, "a"},
    ControlResource{kEdit, parametric_entry_id::kVTo, {82, 113, 38, 12}, ""},
    ControlResource{kText, kNoControlId, {132, 84, 59, 8}, "PUNTO DE MIRA"},
    ControlResource{kRadioButton, parametric_entry_id::kAutomatic, {133, 94, 47, 12}, "Automático"},
    ControlResource{kRadioButton, parametric_entry_id::kManual, {185, 94, 64, 12}, "Lo fijo yo"},
    ControlResource{kText, kNoControlId, {160, 107, 48, 8}, "Coordenadas:"},
    ControlResource{kEdit, parametric_entry_id::kViewpointX, {140, 118, 26, 12}, "", true},
    ControlResource{kEdit, parametric_entry_id::kViewpointY, {172, 118, 26, 12}, "", true},
    ControlResource{kEdit, parametric_entry_id::kViewpointZ, {203, 118, 26, 12}, "", true},
    ControlResource{kDefaultButton, parametric_entry_id::kDraw, {26, 139, 86, 14}, "Dibujar"},
    ControlResource{kPushButton, parametric_entry_id::kCancel, {141, 139, 86, 14}, "Cancelar"},
    ControlResource{kBlackFrame, kNoControlId, {0, 80, 246, 1}, ""},
    ControlResource{kBlackFrame, kNoControlId, {127, 81, 1, 52}, ""},
    ControlResource{kBlackFrame, kNoControlId, {-1, 133, 249, 1}, ""},
};

// Twelve entries, for the ten edit fields and the two radio buttons. The examples in the three
// formula tips belong together and describe one torus, with centre circle of radius 2 and tube of
// radius 1: u = 0, v = 0 gives the point (3, 0, 0). Changing one of them alone would break that
// surface. Where a tip is split over two literals without `\n`, the space at the end of the first
// keeps the words apart.
constexpr std::array kParametricEntryHelp{
    ControlHelp{parametric_entry_id::kXFormula, "Función x(u,v)",
                "La x del punto de la superficie en función de u y v, con números (con punto decimal) y pi.\n"
                "Operaciones: +  -  *  /  ^ (potencia) y paréntesis; el producto puede omitirse: 2u.\n"
                "Funciones, con su argumento entre paréntesis: sen, cos, tg, exp, ln, sqrt (raíz),\n"
                "sqr (cuadrado), abs, sh, ch, th, arcsen, arccos, arctg...\n"
                "Por ejemplo: (2+cos(v))*cos(u)"},
    ControlHelp{parametric_entry_id::kYFormula, "Función y(u,v)",
                "La y del punto de la superficie en función de u y v, con números (con punto decimal) y pi.\n"
                "Operaciones: +  -  *  /  ^ (potencia) y paréntesis; el producto puede omitirse: 2u.\n"
                "Funciones, con su argumento entre paréntesis: sen, cos, tg, exp, ln, sqrt (raíz),\n"
                "sqr (cuadrado), abs, sh, ch, th, arcsen, arccos, arctg...\n"
                "Por ejemplo: (2+cos(v))*sin(u)"},
    ControlHelp{parametric_entry_id::kZFormula, "Función z(u,v)",
                "La z del punto de la superficie en función de u y v, con números (con punto decimal) y pi.\n"
                "Operaciones: +  -  *  /  ^ (potencia) y paréntesis; el producto puede omitirse: 2u.\n"
                "Funciones, con su argumento entre paréntesis: sen, cos, tg, exp, ln, sqrt (raíz),\n"
                "sqr (cuadrado), abs, sh, ch, th, arcsen, arccos, arctg...\n"
                "Por ejemplo: sin(v)"},
    ControlHelp{parametric_entry_id::kUFrom, "u desde",
                "Donde empieza el intervalo de u: un número o una expresión constante, como -pi/2"},
    ControlHelp{parametric_entry_id::kUTo, "u hasta",
                "Donde acaba el intervalo de u, más allá de donde empieza: un número o una expresión constante, "
                "como 2*pi"},
    ControlHelp{parametric_entry_id::kVFrom, "v desde",
                "Donde empieza el intervalo de v: un número o una expresión constante, como -pi/2"},
    ControlHelp{parametric_entry_id::kVTo, "v hasta",
                "Donde acaba el intervalo de v, más allá de donde empieza: un número o una expresión constante, "
                "como 2*pi"},
    ControlHelp{parametric_entry_id::kAutomatic, "Punto de mira automático",
                "El programa elige el punto desde el que se mira la superficie"},
    ControlHelp{parametric_entry_id::kManual, "Punto de mira fijado",
                "Usted escribe las coordenadas del punto desde el que se mira"},
    ControlHelp{parametric_entry_id::kViewpointX, "Punto de mira, x",
                "La x del punto desde el que se mira la superficie"},
    ControlHelp{parametric_entry_id::kViewpointY, "Punto de mira, y",
                "La y del punto desde el que se mira la superficie"},
    ControlHelp{parametric_entry_id::kViewpointZ, "Punto de mira, z",
                "La z del punto desde el que se mira la superficie"},
};

// Same corner, width and font as PETICION, but 28 units taller: 26 for the shifted lower block and
// two more below the buttons, which end at 139 + 14 = 153 of 158.
constexpr DialogResource kParametricEntry{"PARAMETRICA",      "Superficie paramétrica", "Times New Roman",   12,
                                          {17, 25, 246, 158}, kParametricEntryControls, kParametricEntryHelp};

// The first row is a box around the three descriptive texts: it spans 5 to 101 in height, and they
// lie between 7 and 98, so a longer text needs both a taller place and a taller frame. The
// version's text is empty because the box's logic writes it through its id; the other texts need
// no id. The keys named here repeat behaviour defined elsewhere, such as the Ctrl+Z that the menu
// gives to kUndo, and have to change along with it.
constexpr std::array kAboutControls{
    ControlResource{kBlackFrame, kNoControlId, {6, 5, 130, 96}, ""},
    ControlResource{kCentredText,
                    kNoControlId,
                    {9, 7, 125, 20},
                    "Programa para la visualización de la\nGeometría de las superficies."},
    ControlResource{kCentredText,
                    kNoControlId,
                    {9, 39, 125, 27},
                    "TREMOLAS dibuja superficies z=f(x,y) y paramétricas en perspectiva, opacas o transparentes."},
    ControlResource{kCentredText,
                    kNoControlId,
                    {11, 71, 121, 27},
                    "Sobre ella traza curvaturas, líneas asintóticas, de curvatura, geodésicas y coordenadas."},
    ControlResource{kCentredText,
                    kNoControlId,
                    {6, 104, 130, 45},
                    "Arrastrando con el botón derecho se gira la superficie; la rueda, + y - la acercan y la "
                    "alejan; las flechas la giran 5°. Ctrl+Z deshace lo último trazado."},
    ControlResource{kCentredText, about_id::kVersion, {6, 151, 130, 10}, ""},
    ControlResource{kCentredText, kNoControlId, {6, 161, 130, 10}, "Licencia: GPL-3.0 o posterior"},
    ControlResource{kDefaultButton, about_id::kContinue, {11, 174, 121, 14}, "Continuar"},
};

// The help is empty because the box has no field to fill in, only texts, a frame and one button.
constexpr DialogResource kAbout{"ABOUT", "TREMOLAS", "Times New Roman", 12, {67, 24, 142, 195}, kAboutControls, {}};

// Ids 110 to 117 are labels, 100 to 106 the values the readout writes.
constexpr std::array kReadoutControls{
    ControlResource{kText, readout_id::kTitle, {26, 5, 35, 8}, "Curvaturas"},
    ControlResource{kText, readout_id::kGaussLabel, {5, 16, 36, 8}, "De Gauss:"},
    ControlResource{kText, readout_id::kFirstValue, {46, 18, 42, 7}, ""},
    ControlResource{kText, readout_id::kMeanLabel, {6, 27, 24, 8}, "Media:"},
    ControlResource{kText, readout_id::kFirstValue + 1, {46, 28, 42, 7}, ""},
    ControlResource{kText, readout_id::kFirstPrincipalLabel, {6, 38, 34, 8}, "Principal:"},
    ControlResource{kText, readout_id::kFirstValue + 2, {46, 40, 42, 7}, ""},
    ControlResource{kText, readout_id::kSecondPrincipalLabel, {6, 49, 34, 8}, "Principal:"},
    ControlResource{kText, readout_id::kFirstValue + 3, {46, 51, 42, 7}, ""},
    ControlResource{kRightText, readout_id::kXLabel, {3, 63, 19, 8}, "X:"},
    ControlResource{kText, readout_id::kFirstValue + 4, {29, 64, 49, 7}, ""},
    ControlResource{kRightText, readout_id::kYLabel, {3, 74, 19, 8}, "Y:"},
    ControlResource{kText, readout_id::kFirstValue + 5, {29, 75, 51, 7}, ""},
    ControlResource{kRightText, readout_id::kZLabel, {3, 85, 19, 8}, "Z:"},
    ControlResource{kText, readout_id::kFirstValue + 6, {29, 86, 51, 7}, ""},
};

// The caption is empty, as the title "Curvaturas" is a control of its own, and the help is empty
// because there are no fields. The values start blank and are reached as kFirstValue plus their
// position, so the seven ids must stay consecutive: k2, at position 3, has id 103 and stands
// beside the second "Principal:". The curvature values start at 46 and are 42 wide, which brings
// them exactly to the right edge at 88.
constexpr DialogResource kReadout{"CURVAT", "", "Times New Roman", 10, {0, 0, 88, 99}, kReadoutControls, {}};

// Of the static texts only the one for kDirectory has an id: it starts empty, and the id lets it
// be written later. The "&" in "&Directorios:" marks a mnemonic letter and is part of the stored
// text. The list box starts without entries too, so which directories it shows is decided while
// the dialog runs.
constexpr std::array kFileSaveControls{
    ControlResource{kText, kNoControlId, {6, 8, 36, 10}, "Fichero:"},
    ControlResource{kEdit, file_dialog_id::kName, {42, 6, 98, 12}, "", false, true},
    ControlResource{kText, kNoControlId, {6, 20, 36, 10}, "Directorio:"},
    ControlResource{kText, file_dialog_id::kDirectory, {45, 20, 95, 10}, ""},
    ControlResource{kText, kNoControlId, {6, 32, 64, 10}, "&Directorios:"},
    ControlResource{kListBox, file_dialog_id::kDirectories, {6, 44, 64, 82}, "", false, true},
    ControlResource{kDefaultButton, file_dialog_id::kAccept, {146, 5, 50, 14}, "Aceptar"},
    ControlResource{kPushButton, file_dialog_id::kCancel, {146, 23, 50, 14}, "Cancelar"},
};

// Only the name field and the directory list have help. The name has two uses, which its tip
// explains: a file name whose extension chooses the picture format, or a directory's name, which
// enters that directory.
constexpr std::array kFileSaveHelp{
    ControlHelp{file_dialog_id::kName, "Nombre del fichero",
                "El nombre del fichero en que se guarda la foto; su extensión elige el formato.\n"
                "El nombre de un directorio entra en él."},
    ControlHelp{file_dialog_id::kDirectories, "Directorios", "Un doble clic en un directorio entra en él"},
};

// This dialog uses an 8-point font where the others use 10 or 12, so its units have another size
// on the screen and its measures can't be compared number by number with theirs.
constexpr DialogResource kFileSave{"FILESAVE",         "Guardar Tremola", "Helv",       8,
                                   {20, 24, 202, 130}, kFileSaveControls, kFileSaveHelp};

}  // namespace

// Searches the controls in order and returns the first match, so an id should occur once in a
// dialog. For id 18, kSideX, in PETICION it gives "2", the text the field starts with and not what
// the user has typed since. The view points into the dialog's own text and copies nothing.
std::string_view ControlText(const DialogResource& dialog, std::int16_t id) {
  for (const ControlResource& control : dialog.controls) {
    // kNoControlId is compared like any other id, so asking for it gives the first unnumbered
    // control's text.
    if (control.id == id) return control.text;
  }
  // An empty result doesn't prove that the id is missing: a field that starts blank, such as
  // kFormula, gives the same.
  return {};
}

// These five functions are the way to the tables, which are local to this file. Each returns the
// same object at every call, so a caller may keep the reference. The tables are constants made at
// compile time and can therefore be read even while other files' globals are being initialised.
const DialogResource& DataEntryDialogResource() { return kDataEntry; }
const DialogResource& ParametricEntryDialogResource() { return kParametricEntry; }
const DialogResource& AboutDialogResource() { return kAbout; }
const DialogResource& ReadoutDialogResource() { return kReadout; }
const DialogResource& FileSaveDialogResource() { return kFileSave; }

}  // namespace tremolas
