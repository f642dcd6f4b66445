// A toolkit list as a script acts on it: in a dialog (Dialogo::lista) or on its own. See
// docs/testing.md.
#pragma once

#include <orvanes2_testing/informador.h>

#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario_lista.h>

#include <string>
#include <vector>

namespace orv2_testing {

// A drawn ribbon cell as plain values; texts in UTF-8.
struct CeldaLista {
    // "VACIA", "ICONO", "ICONO_TEXTO", "MULTICONO", "MULTICONO_TEXTO", "TEXTO", "CHECK", "NUMERO",
    // "SIN_TIPO"
    std::string tipo;
    bool con_texto = false;
    std::string texto;
    ULONG codigo_texto = 0;
    ULONG color_texto = 0;
    ULONG atributo = 0;
    std::string imagenes;  // load names joined by ","
    bool con_derecha = false;
    std::string derecha;
    ULONG codigo_derecha = 0;
    ULONG color_derecha = 0;
    bool con_fondo = false;
    ULONG fondo = 0;
    ULONG indentacion = 0;
    std::string expansion;
    bool con_tooltip = false;
    std::string tooltip;
    ULONG ancho_minimo = 0;
    // A cell of a column over a field of the row: its check, its icon's index (65535: none;
    // VO_ULONG_NINGUNO for a cell that is no such icon), its number.
    bool con_check = false;
    bool marcado = false;
    ULONG indice_icono = VO_ULONG_NINGUNO;
    bool con_numero = false;
    double numero = 0.0;
};

// The user's actions on one list. An action that cannot be done (another kind of component, a
// line or column that does not exist, the list hidden or disabled, its dialog closed or
// covered) fails the test at the line of the call. Every receptor has run when it returns.
class Lista {
public:
    // `comp` is the list's component; the test fails when it is not a list.
    explicit Lista(Componente_t *comp, Lugar lugar = Lugar::current());

    Lista_t *lista() const { return lista_; }
    Componente_t *componente() const { return comp_; }

    // The first showing of a list outside a dialog.
    void muestra(Lugar lugar = Lugar::current());
    // Selecting a line's cell (the selection receptors, then event 20 unless switched off).
    void selecciona(ULONG linea, ULONG columna = 0, Lugar lugar = Lugar::current());
    // A click on a cell's icons or text, its blank part or its expansion icon: the selection,
    // the column's click callback, then the row-action receptors. On a check column it toggles
    // the row's check (then event 20); a read-only check fails.
    void pulsa_celda(ULONG linea, ULONG columna, ULONG zona = TKUSUARIO_ZONA_ICONO_TEXTO,
                     Lugar lugar = Lugar::current());
    void pulsa_expansion(ULONG linea, ULONG columna = 0, Lugar lugar = Lugar::current())
    {
        pulsa_celda(linea, columna, TKUSUARIO_ZONA_EXPANSION, lugar);
    }
    void doble_click(ULONG linea, ULONG columna = 0, Lugar lugar = Lugar::current());
    // A key; answers whether a receptor consumed it.
    bool tecla(ULONG codigo, ULONG modificadores = 0, Lugar lugar = Lugar::current());
    // The context menu on a cell: answers the names of the options shown (none: no menu) and,
    // with `elegir`, clicks that option.
    std::vector<std::string> menu_contextual(ULONG linea, ULONG columna = 0, const std::string &elegir = "",
                                             Lugar lugar = Lugar::current());
    void pulsa_check_cabecera(ULONG columna, bool invertir, bool valor = false, Lugar lugar = Lugar::current());
    void pulsa_cabecera(ULONG columna, bool ascendente, Lugar lugar = Lugar::current());
    // The pointer over the middle of a line (GetCursorPos answers it).
    void raton_sobre_linea(ULONG linea, Lugar lugar = Lugar::current());

    // A cell drawn afresh by its fill callback (a field column reads its row now).
    CeldaLista celda(ULONG linea, ULONG columna, Lugar lugar = Lugar::current());
    // Every cell of a line drawn afresh, column by column.
    std::vector<CeldaLista> celdas(ULONG linea, Lugar lugar = Lugar::current());
    // A cell as the last draw left it; fails when the line was not drawn.
    CeldaLista celda_dibujada(ULONG linea, ULONG columna, Lugar lugar = Lugar::current()) const;
    bool dibujada(ULONG linea, ULONG columna) const;

    tkusuario_info_lista_t info() const;
    tkusuario_registro_lista_t registro() const;
    // The attribute calls, one "name(arguments)" per line.
    std::string atributos() const;
    tkusuario_columna_lista_t columna(ULONG indice) const;
    ULONG num_lineas() const { return info().num_lineas; }
    ULONG seleccion() const { return info().seleccion; }

private:
    void comprueba(ULONG motivo, const std::string &accion, const Lugar &lugar) const;

    Componente_t *comp_;
    Lista_t *lista_;
};

// For its scope, one line of the font is `alto` pixels high (EntornoLimpio also puts the
// default back before each test).
class AltoFuente {
public:
    explicit AltoFuente(ULONG alto);
    ~AltoFuente();
    AltoFuente(const AltoFuente &) = delete;
    AltoFuente &operator=(const AltoFuente &) = delete;
};

}  // namespace orv2_testing
