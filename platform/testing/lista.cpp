// The user's actions on a toolkit list, through plataforma/toolkit/usuario_lista.h.
#include <orvanes2_testing/lista.h>

#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit/usuario.h>

#include <sstream>

namespace orv2_testing {

namespace {

// Drives a toolkit list as a user would and reads back what it shows. Actions go to the toolkit
// with the component, and comprueba turns a refusal into a test failure at the caller's line,
// worded by motivo_de. Cells come back as CeldaLista values built by de_celda. Reads of the list's
// state use the pointer found at construction and give empty values when the component is not a
// list.
const char *motivo_de(ULONG motivo)
{
    switch (motivo) {
    case TKUSUARIO_CERRADO: return "the list or its dialog is gone or closed";
    case TKUSUARIO_TAPADO: return "covered by a modal dialog";
    case TKUSUARIO_DESACTIVADO: return "disabled";
    case TKUSUARIO_OCULTO: return "hidden";
    case TKUSUARIO_SOLO_LECTURA: return "read-only";
    case TKUSUARIO_OTRA_CLASE: return "not that kind";
    case TKUSUARIO_FUERA_DE_RANGO: return "no such line, column or option";
    default: return "refused";
    }
}

// The names are the TKUSUARIO_CELDA_ constants without that prefix; an unlisted value gives
// SIN_TIPO.
const char *nombre_tipo(ULONG tipo)
{
    switch (tipo) {
    case TKUSUARIO_CELDA_VACIA: return "VACIA";
    case TKUSUARIO_CELDA_ICONO: return "ICONO";
    case TKUSUARIO_CELDA_ICONO_TEXTO: return "ICONO_TEXTO";
    case TKUSUARIO_CELDA_MULTICONO: return "MULTICONO";
    case TKUSUARIO_CELDA_MULTICONO_TEXTO: return "MULTICONO_TEXTO";
    case TKUSUARIO_CELDA_TEXTO: return "TEXTO";
    case TKUSUARIO_CELDA_CHECK: return "CHECK";
    case TKUSUARIO_CELDA_NUMERO: return "NUMERO";
    default: return "SIN_TIPO";
    }
}

CeldaLista de_celda(const tkusuario_celda_t &c)
{
    CeldaLista r;
    r.tipo = nombre_tipo(c.tipo);
    // utf8 gives an empty string for null too, so the con_ flags are what tells a missing text
    // from an empty one.
    r.con_texto = c.texto != nullptr;
    r.texto = utf8(c.texto);
    r.codigo_texto = c.codigo_texto;
    r.color_texto = c.color_texto;
    r.atributo = c.atributo;
    r.imagenes = c.imagenes != nullptr ? c.imagenes : "";
    r.con_derecha = c.texto_derecha != nullptr;
    r.derecha = utf8(c.texto_derecha);
    r.codigo_derecha = c.codigo_texto_derecha;
    r.color_derecha = c.color_texto_derecha;
    r.con_fondo = c.con_fondo != FALSO;
    r.fondo = c.color_fondo;
    r.indentacion = c.indentacion;
    r.expansion = c.expansion != nullptr ? c.expansion : "";
    r.con_tooltip = c.tooltip != nullptr;
    r.tooltip = utf8(c.tooltip);
    r.ancho_minimo = c.ancho_minimo;
    r.con_check = c.con_check != FALSO;
    r.marcado = c.marcado != FALSO;
    r.indice_icono = c.indice_icono;
    r.con_numero = c.con_numero != FALSO;
    r.numero = c.numero;
    return r;
}

std::string num(ULONG n)
{
    return std::to_string(n);
}

}  // namespace

// The failure reported here need not stop the test, so the object may live on with a null lista_;
// the methods that read through it check for that first.
Lista::Lista(Componente_t *comp, Lugar lugar) : comp_(comp), lista_(tkusuario_lista(comp))
{
    if (lista_ == nullptr)
        informa_fallo(comp == nullptr ? "no list: null component" : "the component is not a list", lugar);
}

void Lista::comprueba(ULONG motivo, const std::string &accion, const Lugar &lugar) const
{
    if (motivo != TKUSUARIO_HECHO)
        informa_fallo("could not " + accion + " of the list (" + motivo_de(motivo) + ")", lugar);
}

void Lista::muestra(Lugar lugar)
{
    comprueba(tkusuario_lista_muestra(comp_), "show", lugar);
}

void Lista::selecciona(ULONG linea, ULONG columna, Lugar lugar)
{
    comprueba(tkusuario_lista_selecciona(comp_, linea, columna), "select cell " + num(linea) + "," + num(columna),
              lugar);
}

void Lista::pulsa_celda(ULONG linea, ULONG columna, ULONG zona, Lugar lugar)
{
    comprueba(tkusuario_lista_pulsa_celda(comp_, linea, columna, zona), "click cell " + num(linea) + "," + num(columna),
              lugar);
}

void Lista::doble_click(ULONG linea, ULONG columna, Lugar lugar)
{
    comprueba(tkusuario_lista_doble_click(comp_, linea, columna),
              "double-click cell " + num(linea) + "," + num(columna), lugar);
}

bool Lista::tecla(ULONG codigo, ULONG modificadores, Lugar lugar)
{
    // Set beforehand so that the answer is defined, as not consumed, if the call writes nothing.
    VOBOOL consumida = FALSO;
    comprueba(tkusuario_lista_tecla(comp_, codigo, modificadores, &consumida), "press key " + num(codigo), lugar);
    return consumida != FALSO;
}

std::vector<std::string> Lista::menu_contextual(ULONG linea, ULONG columna, const std::string &elegir, Lugar lugar)
{
    char *opciones = nullptr;
    // An empty `elegir` goes on as null, and the failure text then speaks only of opening the
    // menu.
    comprueba(tkusuario_lista_menu_contextual(comp_, linea, columna, elegir.empty() ? nullptr : elegir.c_str(),
                                              &opciones),
              "open the context menu" + (elegir.empty() ? std::string() : " and choose \"" + elegir + "\"") +
                  " on cell " + num(linea) + "," + num(columna),
              lugar);
    std::vector<std::string> r;
    // toma takes the options over and frees them. It turns null into a visible "(null)", which
    // would pass for an option, so null becomes an empty string here. Each line of the text is one
    // entry, and an empty text gives none.
    std::istringstream texto(opciones != nullptr ? toma(opciones) : std::string());
    for (std::string nombre; std::getline(texto, nombre);)
        r.push_back(nombre);
    return r;
}

void Lista::pulsa_check_cabecera(ULONG columna, bool invertir, bool valor, Lugar lugar)
{
    comprueba(tkusuario_lista_pulsa_check_cabecera(comp_, columna, invertir ? CIERTO : FALSO, valor ? CIERTO : FALSO),
              "click the header check of column " + num(columna), lugar);
}

void Lista::pulsa_cabecera(ULONG columna, bool ascendente, Lugar lugar)
{
    comprueba(tkusuario_lista_pulsa_cabecera(comp_, columna, ascendente ? CIERTO : FALSO),
              "click the header of column " + num(columna), lugar);
}

void Lista::raton_sobre_linea(ULONG linea, Lugar lugar)
{
    comprueba(tkusuario_lista_raton_sobre_linea(comp_, linea), "move the pointer over line " + num(linea), lugar);
}

CeldaLista Lista::celda(ULONG linea, ULONG columna, Lugar lugar)
{
    tkusuario_celda_t c{};
    ULONG motivo = tkusuario_lista_dibuja_celda(comp_, linea, columna, &c);
    comprueba(motivo, "draw cell " + num(linea) + "," + num(columna), lugar);
    return motivo == TKUSUARIO_HECHO ? de_celda(c) : CeldaLista{};
}

std::vector<CeldaLista> Lista::celdas(ULONG linea, Lugar lugar)
{
    std::vector<CeldaLista> r;
    // info is asked again before each cell, so the loop keeps to the columns there are at that
    // moment. Without a list it reports zero columns and the result is empty.
    for (ULONG c = 0; c < info().num_columnas; ++c)
        r.push_back(celda(linea, c, lugar));
    return r;
}

// Only a question: unlike celda it does not ask for a drawing, and unlike celda_dibujada a
// negative answer does not fail the test.
bool Lista::dibujada(ULONG linea, ULONG columna) const
{
    tkusuario_celda_t c{};
    return lista_ != nullptr && tkusuario_lista_celda_dibujada(lista_, linea, columna, &c) != FALSO;
}

CeldaLista Lista::celda_dibujada(ULONG linea, ULONG columna, Lugar lugar) const
{
    tkusuario_celda_t c{};
    if (lista_ == nullptr || tkusuario_lista_celda_dibujada(lista_, linea, columna, &c) == FALSO) {
        informa_fallo("cell " + num(linea) + "," + num(columna) + " of the list was not drawn", lugar);
        return {};
    }
    return de_celda(c);
}

tkusuario_info_lista_t Lista::info() const
{
    tkusuario_info_lista_t i{};
    // Without a list the zeroed structure is returned and no new failure is reported; registro and
    // columna do the same.
    if (lista_ != nullptr)
        tkusuario_lista_info(lista_, &i);
    return i;
}

tkusuario_registro_lista_t Lista::registro() const
{
    tkusuario_registro_lista_t r{};
    if (lista_ != nullptr)
        tkusuario_lista_registro(lista_, &r);
    return r;
}

std::string Lista::atributos() const
{
    return lista_ != nullptr ? toma(tkusuario_lista_atributos(lista_)) : std::string();
}

tkusuario_columna_lista_t Lista::columna(ULONG indice) const
{
    tkusuario_columna_lista_t c{};
    if (lista_ != nullptr)
        tkusuario_lista_columna(lista_, indice, &c);
    return c;
}

AltoFuente::AltoFuente(ULONG alto)
{
    pnpaleta_pruebas_set_alto_linea_font_px(alto);
}

// Sets 0, not the height in force before, so when two of these objects overlap, the end of either
// drops the height for both.
AltoFuente::~AltoFuente()
{
    pnpaleta_pruebas_set_alto_linea_font_px(0);
}

Lista Dialogo::lista(const std::string &ruta, Lugar lugar) const
{
    // componente already fails the test for a missing path; if it answers null, the Lista
    // constructor reports a second failure at the same line.
    return Lista(componente(ruta, lugar), lugar);
}

}  // namespace orv2_testing
