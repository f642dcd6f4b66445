// A tabulated line list over lines a test describes, for tests of what is built around one
// (plataforma/toolkit/listab.h). See docs/testing.md.
#pragma once

#include <plataforma/toolkit.h>

#include <deque>
#include <string>
#include <vector>

namespace orv2_testing {

// One line: texts are UTF-8.
struct LineaPrueba {
    ULONG nivel = 0;
    std::string texto;
    std::vector<std::string> buscar;  // its search texts; empty: its text
    bool editable = true;
    bool con_panel = false;  // edited with a panel (below) rather than as text
    bool valida = true;  // the line is valid while this holds and its text is not empty
    std::string error;   // why it is not valid
};

// A menu button of the list.
struct BotonMenuPrueba {
    std::string texto;
    bool activo = true;
    // Its action adds this line at the end (none when the text is empty).
    std::string anade;
};

// How the list is made.
struct OpcionesListaPrueba {
    bool borrable = true;     // lines deleted and duplicated, except the fixed ones
    bool con_busqueda = true; // search texts offered
    uint16_t insercion = 1;   // 0: the insertion mode cannot change
    bool con_botones = true;  // the menu behaviour over `botones`
};

// The lines and what happens to them. The list reaches this object through its own address,
// so the object must outlive the list and stay where it is.
class ListaTabuladaPrueba {
public:
    std::vector<LineaPrueba> lineas;
    std::vector<BotonMenuPrueba> botones;
    bool editable = true;
    // Lines that may be deleted and duplicated: every line unless listed here.
    std::vector<ULONG> fijas;

    // What happened: edit panels built, menu actions run (the button and the dialog given).
    ULONG paneles = 0;
    std::vector<ULONG> acciones;
    std::vector<Dialogo_t *> dialogos_acciones;

    // A new list named `nombre` over these lines (the caller's: placed in a panel, or
    // destroyed with listab_destruye).
    ListaTabulada_t *crea(const char *nombre = "lista", OpcionesListaPrueba opciones = OpcionesListaPrueba());

    // The edit panel of a line with a panel is "linea" (a border panel) holding a text edit
    // "texto" and a double edit "numero" (0 to 100); when its data are accepted the edit's text
    // becomes the line's text and the number goes to `numeros` at the line.
    std::vector<double> numeros;

private:
    ListaTabuladaPrueba *yo_ = this;
    // The edit panels' bound variables, kept where they are while the object lives.
    std::deque<WCHAR *> textos_edicion_;
    std::deque<double> numeros_edicion_;
    std::deque<std::u16string> textos_botones_;

    static VOBOOL es_editable(ListaTabuladaPrueba *p, uint16_t);
    static ULONG num_lineas(ListaTabuladaPrueba *p, uint16_t);
    static WCHAR *texto(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static ArrCadenaU *textos_buscar(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static void pon_texto(ListaTabuladaPrueba *p, uint16_t, ULONG linea, const WCHAR *texto);
    static ULONG nivel(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static VOBOOL valida(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static WCHAR *error(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static VOBOOL se_borra(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static void borra(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static void duplica(ListaTabuladaPrueba *p, uint16_t, ULONG linea);
    static ULONG pasa(ListaTabuladaPrueba *p, ULONG linea);
    static VOBOOL linea_editable(ListaTabuladaPrueba *p, uint16_t, ULONG linea, VOBOOL *con_panel);
    static Panel_t *panel(ListaTabuladaPrueba *p, uint16_t, ULONG linea, VOBOOL *afecta_icono, VOBOOL *afecta_lineas,
                          VOBOOL *edita_datos);
    static ULONG num_botones(ListaTabuladaPrueba *p, uint16_t);
    static Imagen_t *icono(ListaTabuladaPrueba *p, uint16_t, ULONG indice, const WCHAR **texto);
    static VOBOOL boton_activo(ListaTabuladaPrueba *p, uint16_t, ULONG indice);
    static void accion(ListaTabuladaPrueba *p, uint16_t, ULONG indice, Dialogo_t *dialogo);
    static void acepta_panel(EventoComp_t *evento, const vemospy_bloque_t *bloque);

public:
    ListaTabuladaPrueba() = default;
    ListaTabuladaPrueba(const ListaTabuladaPrueba &) = delete;
    ListaTabuladaPrueba &operator=(const ListaTabuladaPrueba &) = delete;
    ~ListaTabuladaPrueba();
};

}  // namespace orv2_testing
