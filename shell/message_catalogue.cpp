/*
 * Turns the program's numeric error codes and its write failures into the Spanish texts the user
 * reads. MessageText looks a code up in a constant table, while WriteFailureText picks a phrase by
 * switch and WriteFailureDetail puts it in a form that can follow a file's name. No state is kept
 * between calls: each function builds and returns a new string, so the caller owns the result.
 */
#include "shell/message_catalogue.h"

#include <array>
#include <string_view>

namespace tremolas {
namespace {

// Both parts are views of string literals, which last as long as the program, so copying or
// keeping an entry is cheap and needs no ownership. Any space wanted between the parts has to be
// in the literals themselves.
struct Message {
  ErrorCode code;
  std::string_view text;
  std::string_view continuation;  // joined to the text without a separator
};

// The codes have gaps (29 is followed by 31, and 33 by 128), so a code is not an index into this
// table and must be searched for. Should a code appear twice, the first entry would win. Several
// texts, such as 12, 16 and 31, end in a space, which leaves room for something to be appended;
// trimming it would run the two together.
constexpr std::array kCatalogue{
    Message{1, "Repase, por favor, los paréntesis", ""},
    Message{2, "Creo que ha escrito mal la función", ""},
    Message{3, "Creo que ha escrito mal un número", ""},
    Message{4, "Creo que ha escrito mal la función de x e y", ""},
    Message{5, "Ha usado más constantes de las que puedo digerir", ""},
    Message{6, "Han quedado paréntesis sin cerrar", ""},
    Message{7, "Parece que no ha escrito nada significativo", ""},
    Message{8, "No he entendido la fórmula que ha escrito", ""},
    Message{9, "Ha de escribir la función antes de picar OK", ""},
    Message{10, "Ha usado mal el punto", ""},
    Message{11, "Ha escrito mal un número", ""},
    Message{12, "No se permite el uso del caracter ", ""},
    Message{13, "Ha escrito mal alguna función", ""},
    Message{14, "Repase, por favor, los paréntesis", ""},
    Message{15, "Hay un defecto de sintaxis en la fórmula", ""},
    Message{16, "Hay un error después de: ", ""},
    Message{17, "Lo siento, no soy capaz de entender esa función", ""},
    Message{18, "No se permite empezar o acabar un número con un punto", ""},
    Message{19, "Falta rellenar algún dato", ""},
    Message{20, "Los lados del rectángulo han de ser números positivos", ""},
    Message{21, "El pie del punto de mira ha de estar apreciablemente separado del rectángulo.", ""},
    Message{22, "Con el pie del punto de mira tan cerca del rectángulo, algunas aproximaciones asumidas por la ",
            "aplicación pueden no ser válidas. De todos modos, si quiere arriesgarse, pique de nuevo en el OK."},
    Message{23, "Coordenadas del punto de mira", ""},
    Message{24, "En este punto, la curvatura de Gauss es positiva. Por ello, no pasan por él líneas asintóticas", ""},
    Message{25, "Ese punto es umbilical. Por ello, no pasan por él líneas de curvatura distinguidas", ""},
    Message{26, "Ha escrito mal una función.", ""},
    Message{27, "No se permite ese uso del carácter: ", ""},
    Message{28, "Creo que tiene desconectada la impresora, o ésta no tiene papel.", ""},
    Message{29, "Picó Vd en la tremola; así, la dirección inicial queda indeterminada. ",
            "Dibujaré la geodésica que inicialmente se dirige hacia Vd."},
    Message{31, "No he podido guardar la foto en el fichero ", ""},
    Message{32, "El final de cada intervalo ha de ser mayor que su principio", ""},
    Message{33, "Creo que ha escrito mal la función de u y v", ""},
    Message{128, "La altura de la figura queda desproporcionada, pruebe a reducir el dominio", ""},
    Message{129, "Se ha producido un número excesivo de errores de rebosamiento. Mejore su función", ""},
    Message{130, "Parte de la figura queda detrás del punto de mira. Aléjelo de la superficie o reduzca el dominio",
            ""},
    Message{140, "No tengo memoria suficiente para este dibujo. Pruebe con uno más pequeño", ""},
};

}  // namespace

// The phrases start in lower case and have no final stop because they are read after a file's name
// and a colon. The switch has no default, so a compiler that checks enumerations can point out a
// new failure left without a phrase.
std::string WriteFailureText(WriteFailure failure) {
  switch (failure) {
    case WriteFailure::kDiskFull: return "el disco está lleno";
    case WriteFailure::kNoPermission: return "no tiene permiso para escribir ahí";
    case WriteFailure::kReadOnlyPlace: return "es un sitio de solo lectura";
    case WriteFailure::kNoSuchFolder: return "no existe la carpeta";
    case WriteFailure::kNotAFolder: return "el camino pasa por algo que no es una carpeta";
    case WriteFailure::kNameTooLong: return "el nombre es demasiado largo";
    case WriteFailure::kFolderInTheWay: return "ese nombre es el de una carpeta";
    case WriteFailure::kNotAFile: return "ese nombre es el de un dispositivo o una tubería, no el de un fichero";
    case WriteFailure::kUntrustedLink: return "es un enlace de otro usuario en una carpeta compartida";
    case WriteFailure::kNotDrawn: return "no se ha podido dibujar en ese formato";
    case WriteFailure::kOther: break;
  }
  // Reached by kOther, and by any value without a case of its own, so the caller gets a readable
  // reason and not an empty one.
  return "el sistema no lo ha permitido";
}

// The failure is read only when there is one. A successful write gives an empty string, so the
// result can be appended without testing first; a full disk gives ": el disco está lleno".
std::string WriteFailureDetail(const WriteOutcome& outcome) {
  return outcome.failure() ? ": " + WriteFailureText(*outcome.failure()) : std::string();
}

// Linear search, with the two parts joined as they stand. For 29 the first part ends in
// "indeterminada. " and the second begins with "Dibujaré", which gives two properly spaced
// sentences; for most codes the second part is empty and adds nothing.
std::string MessageText(ErrorCode code) {
  for (const Message& message : kCatalogue) {
    if (message.code == code) return std::string(message.text) + std::string(message.continuation);
  }
  // A code in one of the gaps, such as 30, ends here. The caller can tell it from a known code by
  // the empty string, since every entry has a text.
  return {};
}

}  // namespace tremolas
