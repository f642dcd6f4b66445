// Tabulated lists and their line editor: the objects behind plataforma/toolkit/listab.h, shared
// by their files, describe and the user's actions.
#pragma once

#include "modelo.h"

#include <plataforma/toolkit/listab.h>

#include <memory>
#include <string>
#include <vector>

// Behaviours: what the maker was given. Those that only record their kind hold nothing.
struct ltbordup_t {
    bool borrable = false;
    listab_fn_vobool_t se_puede_borrar;
    listab_fn_vobool_t se_puede_duplicar;
    listab_fn_accion_t borra;
    listab_fn_accion_t duplica;
};
struct lttabula_t {
    listab_fn_ulong_t nivel;
};
struct ltdesple_t {};
struct ltselec_t {};
struct lticono_t {};
struct ltmarca_t {};
struct ltcolor_t {};
struct ltmueve_t {};
struct ltcompar_t {
    vo_iguales_t iguales;
};
struct lttexto_t {
    listab_fn_texto_t texto;
    listab_fn_textos_t textos_buscar;
    listab_fn_pon_texto_t pon_texto;
};
struct ltcorrec_t {
    listab_fn_vobool_t es_correcta;
    listab_fn_texto_t mensaje_error;
};
struct ltlinea_t {
    listab_fn_pasa_linea_t a_dato;
    listab_fn_pasa_linea_t a_lista;
    listab_fn_editable_linea_t editable;
};
struct ltpanel_t {
    listab_fn_panel_t panel;
};
struct ltboton_t {
    bool con_botones = false;
    listab_fn_num_t num;
    listab_fn_icono_t icono_y_texto;
    listab_fn_vobool_t esta_activo;
    listab_fn_accion_menu_t accion;
    std::vector<struct Imagen_t *> imagenes;  // owned: the last image given for each button
    ltboton_t() = default;
    ltboton_t(const ltboton_t &) = delete;
    ltboton_t &operator=(const ltboton_t &) = delete;
    ~ltboton_t();
};

struct ListaTabulada_t : Componente_t {
    ListaTabulada_t(const char *nombre, const char *tipo_dato, ULONG ancho, ULONG alto, void *direccion_dato);
    ~ListaTabulada_t() override;

    std::string tipo_dato;
    ULONG ancho;
    ULONG alto;
    void *direccion_dato;  // borrowed: the host's T **
    uint16_t capacidad_insercion = 0;
    vo_destructor_t destruye_dato;  // kept, never called
    vo_copiador_t copia_dato;       // kept, never called
    listab_fn_lista_t es_editable;
    listab_fn_num_t num_lineas;
    std::unique_ptr<ltcompar_t> compara;
    std::unique_ptr<ltbordup_t> borra_duplica;
    std::unique_ptr<lttabula_t> tabula;
    std::unique_ptr<ltdesple_t> despliega;
    std::unique_ptr<ltselec_t> selecciona;
    std::unique_ptr<lticono_t> iconos;
    std::unique_ptr<ltmarca_t> marcas;
    std::unique_ptr<ltcolor_t> color;
    std::unique_ptr<lttexto_t> texto_linea;
    std::unique_ptr<ltcorrec_t> correccion;
    std::unique_ptr<ltmueve_t> mueve;
    std::unique_ptr<ltlinea_t> linea;
    std::unique_ptr<ltpanel_t> panel;
    std::unique_ptr<ltboton_t> botones;

    bool insercion = false;
    bool multilinea = true;
    ULONG seleccion = VO_ULONG_NINGUNO;
    ULONG tipo_foco = VO_ULONG_NINGUNO;
    bool con_formato = false;
    ULONG color_formato = 0;
    const struct listab_formato_asistente_t *formato = nullptr;  // borrowed

    // The lines as last read.
    struct Linea {
        std::u16string texto;
        ULONG nivel = 0;
        bool valida = true;
    };
    std::vector<Linea> lineas;
    // The line editors made over the list, by their number.
    std::vector<unsigned long long> editores;
    struct Registro {
        ULONG lecturas = 0;
        ULONG actualizaciones = 0;
        ULONG regeneraciones = 0;
        ULONG borrados = 0;
        ULONG duplicados = 0;
        ULONG acciones_menu = 0;
        ULONG selecciones = 0;
        ULONG reconstrucciones = 0;
        mutable ULONG llamadas = 0;
    } registro;

    // The host's datum now (the pointer held at its address).
    void *dato() const;
    // The datum's number of a line of the list.
    ULONG a_dato(ULONG linea) const;
    // Whether `linea` is one of the lines; out of range is reported at `donde`.
    bool en_rango(ULONG linea, int donde) const;
    // The line functions, each counted; texts as the list keeps them.
    std::u16string lee_texto(ULONG linea) const;
    ULONG lee_nivel(ULONG linea) const;
    bool lee_valida(ULONG linea) const;
    bool editable() const;
    // Reads the count, texts, levels and validity again; a selection past the lines moves to
    // the last one (none when empty).
    void lee_lineas();
    // Reads the lines again and runs the selection receptors, so that what was built over the
    // old lines is built again.
    void cambia_forma();
    // Selects a line and runs the selection receptors, unless it is selected already.
    void selecciona_linea(ULONG linea);
    // The parent of the selected line, or none.
    ULONG padre() const;

    std::string atributos_descritos() const override;
    std::string describe_contenido(int nivel) const override;
};

namespace tk {

// The tabulated list behind a component; null (without a report) when it is not one.
ListaTabulada_t *como_listab(Componente_t *comp);
// A user's selection of line `linea`: the selection receptors, then event 20. Nothing when it
// is selected already.
ULONG selecciona_linea_usuario(ListaTabulada_t *lista, ULONG linea);

// The line editor: a dynamic panel whose content is built for the selected line.
struct EditorLinea : Panel_t {
    EditorLinea(ListaTabulada_t *lista, listapan_fn_panel_t constructor, void *dato,
                struct ReceptorAccion_t *refresco, Panel_t *interior, bool barra_fuera);
    ~EditorLinea() override;
    unsigned long long serie;
    ListaTabulada_t *lista;  // borrowed; cleared when the list dies first
    listapan_fn_panel_t constructor;
    void *dato;  // borrowed
    std::unique_ptr<ReceptorAccion_t> refresco;
    Panel_t *interior;  // borrowed: in the host's bar
    bool barra_fuera;
    // Builds the content afresh; the old one is closed when nothing runs in it any more.
    void reconstruye();
    // Accepts the content's data; whether they were accepted.
    bool acepta_contenido();
};

// The line editor numbered `serie`, while it lives.
EditorLinea *editor_vivo(unsigned long long serie);

}  // namespace tk
