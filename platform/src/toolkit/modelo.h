// The toolkit's object model, shared by its files and by the scripted user (platform/testing).
// A component is a C++ object; the C handles of the headers are this object or one of its
// derived kinds (a panel, an edit, a dialog...), so panel_getComp and its kin are casts.
#pragma once

#include <plataforma/toolkit.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tk {

enum class Tipo {
    Panel,
    Dialogo,
    EditTexto,
    EditULong,
    EditDouble,
    Check,
    CajaSel,
    Boton,
    Texto,
    Imagen,
    Menu,
    Toolbar,
    Separador,
    Lista,
    RichText,   // a read-only rich text
    TextoRico,  // an editable rich text
    EditorSintaxis,  // a syntax editor or reader: a rich text of plain 8-bit text (editsint.h)
    Documento,  // a document shown by a viewer (plataforma/docuobj.h)
    Enlace,     // a linked text inside a shown document
    ListaTabulada,  // a tabulated line list (plataforma/toolkit/listab.h)
    ListaDoubles,   // an editable list of doubles bound to an ArrDouble
};
// Kind name used by describe and the refresh counters ("panel", "edit"...).
const char *nombre_tipo(Tipo tipo);
// The kinds whose object is an RTFText_t.
inline bool es_texto_rico(Tipo tipo)
{
    return tipo == Tipo::RichText || tipo == Tipo::TextoRico || tipo == Tipo::EditorSintaxis;
}

enum class TipoDisposicion {
    CajaHorizontal,
    CajaVertical,
    Grid,
    GridColumnasIguales,
    Bordes,
    Capas,
    ProporcionHorizontal,
    ProporcionVertical,
    Dinamica,
    Tabla,  // cells and blocks of cells, each with its expansion and margins
};
const char *nombre_disposicion(TipoDisposicion tipo);

// Where a child sits in its parent's layout.
struct Colocacion {
    ULONG borde = DISPBORDE_CENTRO;
    ULONG fila = VO_ULONG_NINGUNO;
    ULONG columna = VO_ULONG_NINGUNO;
    double proporcion = -1.0;  // negative: an equal share
    // A grid or table layout: the last row and column covered (a single cell: fila, columna),
    // and in a table layout whether it expands, has no margins and expands its cell.
    ULONG fila_fin = VO_ULONG_NINGUNO;
    ULONG columna_fin = VO_ULONG_NINGUNO;
    bool expande = false;
    bool sin_margenes = false;
    bool expansion_en_celda = false;
};

struct DatoAsociado {
    std::string tipo;
    void *dato;
    vo_destructor_t destruye;
};

struct SePuedeFinalizar {
    comp_FPtr_se_puede_finalizar funcion;
    vemospy_bloque_t *bloque;
};

// Frees a packed block when the owner goes.
struct Bloque {
    vemospy_bloque_t *bloque = nullptr;
    explicit Bloque(vemospy_bloque_t *b) : bloque(b) {}
    Bloque(const Bloque &) = delete;
    Bloque &operator=(const Bloque &) = delete;
    ~Bloque() { vemospy_destruye_bloque(&bloque); }
};

}  // namespace tk

struct ReceptorComp_t {
    ULONG evento;
    rcpcomp_FPtr manejador;
    tk::Bloque bloque;
};
struct ReceptorAccion_t {
    rcpaccion_FPtr manejador;
    tk::Bloque bloque;
};
struct ReceptorVentana_t {
    ULONG evento;
    rcpvent_FPtr manejador;
    tk::Bloque bloque;
};
struct ReceptorSeleccion_t {
    ULONG tipo;
    rcpitsel_FPtr manejador;
    tk::Bloque bloque;
};
struct ReceptorTecla_t {
    ULONG tecla;
    ULONG modificadores;
    rcptecla_FPtr manejador;
    tk::Bloque bloque;
};

struct ReceptorRaton_t {
    rcpraton_FPtr manejadores[10];  // by slot, RATON_CLIC first
    tk::Bloque bloque;
};

// Who holds each cell of a grid or a table layout, so that a second child on a cell is found
// without walking the children. A grid of known size keeps one slot per cell (a large table's
// grid would otherwise allocate a node per cell); cells outside it, and table layouts, go to a map.
class Ocupacion {
public:
    Ocupacion(ULONG filas, ULONG columnas, bool denso)
        : columnas_(columnas), filas_(denso && 1ull * filas * columnas <= (1ull << 20) ? filas : 0)
    {
        celdas_.assign(static_cast<size_t>(1ull * filas_ * columnas_), nullptr);
    }
    Componente_t *quien(ULONG fila, ULONG columna) const
    {
        if (Componente_t *const *c = densa(fila, columna))
            return *c;
        auto it = resto_.find(clave(fila, columna));
        return it != resto_.end() ? it->second : nullptr;
    }
    // False when the cell was held already.
    bool ocupa(ULONG fila, ULONG columna, Componente_t *hijo)
    {
        if (Componente_t **c = densa(fila, columna)) {
            if (*c != nullptr)
                return false;
            *c = hijo;
            return true;
        }
        return resto_.try_emplace(clave(fila, columna), hijo).second;
    }
    void libera(ULONG fila, ULONG columna, const Componente_t *hijo)
    {
        if (Componente_t **c = densa(fila, columna)) {
            if (*c == hijo)
                *c = nullptr;
            return;
        }
        if (auto it = resto_.find(clave(fila, columna)); it != resto_.end() && it->second == hijo)
            resto_.erase(it);
    }

private:
    static unsigned long long clave(ULONG fila, ULONG columna)
    {
        return (static_cast<unsigned long long>(fila) << 32) | columna;
    }
    Componente_t **densa(ULONG fila, ULONG columna)
    {
        return fila < filas_ && columna < columnas_ ? &celdas_[size_t{fila} * columnas_ + columna] : nullptr;
    }
    Componente_t *const *densa(ULONG fila, ULONG columna) const
    {
        return fila < filas_ && columna < columnas_ ? &celdas_[size_t{fila} * columnas_ + columna] : nullptr;
    }
    ULONG columnas_;
    ULONG filas_;
    std::vector<Componente_t *> celdas_;
    std::unordered_map<unsigned long long, Componente_t *> resto_;
};

struct Disposicion_t {
    explicit Disposicion_t(tk::TipoDisposicion t, ULONG f = 0, ULONG c = 0)
        : tipo(t), filas(f), columnas(c),
          ocupadas(f, c, t == tk::TipoDisposicion::Grid || t == tk::TipoDisposicion::GridColumnasIguales)
    {
    }
    tk::TipoDisposicion tipo;
    ULONG filas = 0;
    ULONG columnas = 0;
    bool solo_capa_visible = false;
    ULONG capa_visible = VO_ULONG_NINGUNO;
    ULONG siguiente_celda = 0;  // next free cell of a grid
    Ocupacion ocupadas;  // grids and table layouts: the child in each occupied cell
    std::vector<ULONG> columnas_fijas;  // columns kept at their natural width, in call order
    bool cerrada = false;               // a table layout closed by its builder
};

namespace tk {

// The children of a component, in order: a list linked through the children themselves, so a
// child leaves its parent in constant time wherever it stands, as when a list drops its rows
// one by one. Access by position walks the list: the layouts that use positions (layers, a
// dynamic panel) hold few children.
class Hijos {
public:
    class iterator {
    public:
        using value_type = Componente_t *;
        using difference_type = std::ptrdiff_t;
        explicit iterator(Componente_t *c = nullptr) : c_(c) {}
        Componente_t *operator*() const { return c_; }
        iterator &operator++();
        iterator operator++(int)
        {
            iterator antes = *this;
            ++*this;
            return antes;
        }
        bool operator==(const iterator &otro) const = default;

    private:
        Componente_t *c_;
    };

    Hijos() = default;
    Hijos(const Hijos &) = delete;
    Hijos &operator=(const Hijos &) = delete;

    iterator begin() const { return iterator(primero_); }
    iterator end() const { return iterator(); }
    size_t size() const { return cuenta_; }
    bool empty() const { return cuenta_ == 0; }
    Componente_t *front() const { return primero_; }
    Componente_t *back() const { return ultimo_; }
    // The child at `posicion` (< size()), by walking.
    Componente_t *en(size_t posicion) const;
    // Where `hijo`, one of the children, stands, by walking.
    size_t posicion_de(const Componente_t *hijo) const;
    void push_back(Componente_t *hijo);
    // Whether `hijo`, a component whose parent holds this list, is one of its children (a
    // dialog's own buttons are not).
    bool contiene(const Componente_t *hijo) const;
    // Takes `hijo`, one of the children, out of the list.
    void quita(Componente_t *hijo);
    // Empties the list; the children are left to the caller.
    void clear();

private:
    Componente_t *primero_ = nullptr;
    Componente_t *ultimo_ = nullptr;
    size_t cuenta_ = 0;
};

}  // namespace tk

struct Componente_t {
    Componente_t(tk::Tipo tipo, const char *nombre);
    virtual ~Componente_t();
    Componente_t(const Componente_t &) = delete;
    Componente_t &operator=(const Componente_t &) = delete;

    tk::Tipo tipo;
    std::string nombre;
    Componente_t *padre = nullptr;
    tk::Hijos hijos;  // owned, in tree order
    Componente_t *hermano_anterior = nullptr;  // in the parent's list of children
    Componente_t *hermano_siguiente = nullptr;
    tk::Colocacion colocacion;

    bool activo = true;
    bool visible = true;
    bool puede_foco = true;
    bool parada_tab = true;
    bool con_borde = true;
    bool fondo_transparente = false;
    bool provoca_cambio_datos = true;
    bool redimensionable = false;
    bool marcado = false;
    bool visto = false;  // event 4 (first showing) sent
    ULONG color_fondo = VO_ULONG_NINGUNO;  // none: the theme's
    ULONG tipo_borde = 0;
    ULONG cursor = 0;
    std::string fuente;
    bool negrita = false;
    ULONG ancho_maximo = VO_ULONG_NINGUNO;
    ULONG ancho_minimo = 0;
    ULONG alto_minimo = 0;
    struct Imagen_t *imagen = nullptr;  // owned, unless lent: the icon or picture it shows
    bool imagen_prestada = false;       // `imagen` is lent (pnfondo): not destroyed here
    std::u16string ayuda;
    std::u16string tooltip;
    std::u16string texto;
    std::string texto8;  // 8-bit copy handed out by comp_getTexto
    ULONG clicks_simulados = 0;
    ULONG estilo_adicional = 0;
    // Each time code sets the value shown (a text, number, mark, icon or combo choice), so that
    // a test sees that a refresh that found nothing changed set nothing.
    ULONG valores_por_codigo = 0;
    bool parada_tab_fijada = false;  // comp_setTabStop was called; otherwise the kind decides
    bool numero_a_la_izquierda = false;  // a numeric edit shows its number to the left
    ULONG tipo_visibilidad = VO_ULONG_NINGUNO;  // the last visibility type applied (pnpanel)
    // Rectangles drawn on it and shown now (x1, y1, x2, y2, frame, fill), and how many draws.
    std::vector<std::array<int32_t, 6>> rectangulos;
    ULONG dibujos_rectangulos = 0;

    std::vector<tk::DatoAsociado> datos;
    std::vector<tk::SePuedeFinalizar> finalizar;
    std::vector<std::unique_ptr<ReceptorComp_t>> rcp_comp;
    std::vector<std::unique_ptr<ReceptorAccion_t>> rcp_accion;
    std::vector<std::unique_ptr<ReceptorSeleccion_t>> rcp_seleccion;
    std::vector<std::unique_ptr<ReceptorTecla_t>> rcp_tecla;
    std::vector<std::unique_ptr<ReceptorRaton_t>> rcp_raton;

    // Dispatches of this component's own events in progress, and whether it was destroyed
    // meanwhile (unlinked; freed when the dispatches unwind).
    int en_despacho = 0;
    bool muerto = false;

    // Bound kinds: whether the value may be accepted, and writing it into the host's variable.
    virtual bool valor_aceptable() const { return true; }
    virtual void escribe_vinculo() {}
    // The value as describe prints it (empty: none).
    virtual std::string valor_descrito() const;
    // Lines describe prints below the component's own, at that depth (a list's columns and
    // lines, a rich text's runs, a shown document's objects).
    virtual std::string describe_contenido(int nivel) const;
    // Words describe adds to the component's line, each after a blank ("" for none).
    virtual std::string atributos_descritos() const { return {}; }
    // Right after its first showing (event 4).
    virtual void al_mostrar_primera_vez() {}
};

inline tk::Hijos::iterator &tk::Hijos::iterator::operator++()
{
    c_ = c_->hermano_siguiente;
    return *this;
}

struct Panel_t : Componente_t {
    Panel_t(const char *nombre, Disposicion_t *disposicion);
    ~Panel_t() override;
    std::unique_ptr<Disposicion_t> disposicion;
    std::u16string titulo_marco;             // panel_setTituloMarco_u
    ULONG estilo_marco = VO_ULONG_NINGUNO;   // its style, or none
    // The alignment codes applied, in order, and whether each stuck; the first few kept inline,
    // as a grid's every cell panel gets two.
    struct Alineacion {
        ULONG codigo;
        bool pegada;
    };
    class Alineaciones {
    public:
        size_t size() const { return num_; }
        const Alineacion &operator[](size_t i) const { return i < 4 ? primeras_[i] : resto_[i - 4]; }
        void push_back(Alineacion a)
        {
            if (num_ < 4)
                primeras_[num_] = a;
            else
                resto_.push_back(a);
            ++num_;
        }

    private:
        Alineacion primeras_[4] = {};
        std::vector<Alineacion> resto_;
        size_t num_ = 0;
    };
    Alineaciones alineaciones;
    bool pegado = false;
    ULONG margen[4] = {0, 0, 0, 0};  // left, right, top, bottom
    bool sin_margen_exterior = false;
    bool scroll = false;
    ULONG marco = 0;  // width of its frame in pixels
    bool borde_panel = false;  // panel_setBorde
    ULONG margen_entre_celdas = VO_ULONG_NINGUNO;  // of a grid, in pixels; none: the toolkit's
    Componente_t *pospuesto = nullptr;  // old content of a dynamic panel awaiting its close
    std::map<ULONG, std::pair<ULONG, ULONG>> separacion_columnas;  // column: space before, after
    std::map<ULONG, std::pair<ULONG, ULONG>> separacion_filas;     // row: space before, after
    // The base panel library's relief look, its per-side flat look and its frame kind, as given.
    struct Cilindro {
        ULONG fondo = 0;
        ULONG forma = 0;
    };
    std::optional<Cilindro> cilindro;
    struct PlanoLados {
        ULONG fondo = 0;
        ULONG lados[4][3] = {};  // left, right, top, bottom: margin, thickness, colour
    };
    std::optional<PlanoLados> plano_lados;
    ULONG tipo_marco = 0;
    // The base panel library's flat look (pnfondo_set_apariencia_panel_plano), as given.
    struct AparienciaPlana {
        ULONG tipo = 0;
        ULONG grosor = 0;
        ULONG fondo = 0;
        ULONG borde = 0;
    };
    std::unique_ptr<AparienciaPlana> apariencia_plana;  // null: not set
    struct Imagen_t *imagen_fondo = nullptr;  // owned: the background picture
    // A scroll panel: the two values and the visible height it was made with, and the
    // position the user scrolled to.
    ULONG scroll_valores[2] = {0, 0};
    ULONG alto_visible = 0;
    ULONG scroll_x = 0;
    ULONG scroll_y = 0;
    bool gradiente_toolbar = false;  // a toolbar's gradient as background
};

struct EditText_t : Componente_t {
    EditText_t(const char *nombre, char **dato8, WCHAR **dato16, ULONG longitud_maxima);
    char **dato8;
    WCHAR **dato16;
    ULONG longitud_maxima;
    bool solo_lectura = false;
    // Run on every change of its text by the user, before event 20 (edittext_anadeReceptorCambio).
    std::vector<std::unique_ptr<ReceptorComp_t>> rcp_cambio;
    void escribe_vinculo() override;
    std::string valor_descrito() const override;
};

namespace tk {
// A text area of several lines (edittext_creaAreaTextoSoloLectura_u): bound to nothing,
// read-only until its caller says otherwise.
struct AreaTexto : EditText_t {
    AreaTexto(const char *nombre, ULONG filas, ULONG columnas, ULONG opcion);
    ULONG filas;
    ULONG columnas;
    ULONG opcion;  // recorded
    std::string atributos_descritos() const override;
};
}  // namespace tk

struct EditULong_t : Componente_t {
    EditULong_t(const char *nombre, ULONG *dato);
    ULONG *dato;
    ULONG minimo = 0;
    ULONG maximo = 0;
    bool con_limites = false;
    ULONG unidades = 145;
    std::u16string nombre_valor;
    ULONG longitud_maxima = 65535;
    ULONG numero_previo = 0;  // the number before the latest change of its text
    // The number the text holds; false when it holds none or one out of limits.
    bool numero(ULONG &valor) const;
    bool valor_aceptable() const override;
    void escribe_vinculo() override;
    std::string valor_descrito() const override;
};

struct EditDouble_t : Componente_t {
    EditDouble_t(const char *nombre, double *dato);
    double *dato;
    double minimo = 0.0;
    double maximo = 0.0;
    double precision = 0.0;  // tolerance of the limits
    ULONG unidades = 145;
    std::u16string nombre_valor;
    ULONG longitud_maxima = 65535;
    bool solo_lectura = false;
    bool numero(double &valor) const;
    bool valor_aceptable() const override;
    void escribe_vinculo() override;
    std::string valor_descrito() const override;
};

struct Check : Componente_t {
    Check(const char *nombre, VOBOOL *dato);
    VOBOOL *dato;
    void escribe_vinculo() override;
    std::string valor_descrito() const override;
};

struct CajaSel_t : Componente_t {
    explicit CajaSel_t(const char *nombre);
    std::vector<std::u16string> opciones;
    mutable std::vector<std::string> opciones8;  // 8-bit forms handed out, by item
    std::vector<ULONG> valores;  // of each option: the value given, else its index
    ULONG seleccion = VO_ULONG_NINGUNO;
    // A box bound to a variable of the host (borrowed), written when its data are accepted.
    enum class Vinculo { Ninguno, UShort, ULong, Cadena, VoBool };
    Vinculo vinculo = Vinculo::Ninguno;
    void *dato = nullptr;
    bool como_en_las_listas = false;
    bool desplegado = false;  // its list is open
    // Whether option `indice` holds what the bound variable holds.
    bool coincide_con_vinculo(ULONG indice) const;
    void escribe_vinculo() override;
    std::string valor_descrito() const override;
};

namespace tk {
// An editable combo box (cajasel_editable.cpp): the user types any text or chooses an item, and
// accepting its data puts a new copy of the text shown in the host's wide text.
struct CajaSelEditable : CajaSel_t {
    CajaSelEditable(const char *nombre, WCHAR **dato_texto);
    WCHAR **dato_texto;          // borrowed: the host's; null writes nothing
    std::u16string escrito;      // the text shown
    ULONG longitud_maxima = 65535;
    void escribe_vinculo() override;
    std::string valor_descrito() const override;
    std::string atributos_descritos() const override;
};
}  // namespace tk

struct StText_t : Componente_t {
    StText_t(const char *nombre, std::u16string texto, bool negrita);
    ULONG justificacion = 0;  // 0 left, 1 centre, 2 right
    ULONG tipo_letra = VO_ULONG_NINGUNO;  // sttext_setTipoLetra; none: the dialog's
};

namespace tk {
// A plain static text under a name of the toolkit's or the base panel library's own ("titulo",
// "mensaje"...), which tests reach it by; the public forms are all named "texto".
Componente_t *texto_con_nombre(const char *nombre, const WCHAR *texto);
}  // namespace tk

namespace tk {
struct Toolbar;
}

// A menu tree or one of its options; `marcado` is a toggle option's pressed state.
struct ArbMenu_t : Componente_t {
    ArbMenu_t(const char *nombre, std::u16string texto, bool es_menu);
    ~ArbMenu_t() override;
    bool es_menu;
    bool conmutable = false;
    ULONG tecla = 0;
    ULONG modificadores = 0;
    arbmenu_FPtr_visibilidad visibilidad = nullptr;
    const void *dato_extra = nullptr;
    std::vector<tk::Toolbar *> barras;  // the toolbars that show this tree; they borrow it
};

namespace tk {

// A toolbar; one made from a menu tree borrows the tree, which its owner may destroy first.
struct Toolbar : Componente_t {
    explicit Toolbar(const char *nombre);
    ~Toolbar() override;
    ArbMenu_t *menu = nullptr;
};

// The tree a toolbar shows, while it lives; null for any other component.
ArbMenu_t *menu_prestado(const Componente_t *comp);
// Whether `comp` is `raiz` or lies below it.
bool en_arbol(const Componente_t *comp, const Componente_t *raiz);

}  // namespace tk

namespace tk {

// What a dialog button does when pressed.
enum class Rol { Ninguno, Aceptar, Cancelar, Respuesta, Ayuda, Anterior, Siguiente, Finalizar };

struct Boton : Componente_t {
    Boton(const char *nombre, std::u16string texto, Rol rol, ULONG numero = 0);
    Rol rol;
    ULONG numero;  // answer number of a three-button dialog's button
    bool conmutable = false;  // a toolbar toggle: a click flips `marcado`
};

enum class Clase {
    OkCancelar,
    SinBotonesAspaAcepta,
    SinBotonesAspaCancela,
    TresBotones,
    LineaMensaje,
    Opciones,
    Programa,
    Asistente,
    Modeless,
    Pregunta,
    Aviso,
    Ficticio,  // a main dialog that is never shown
    MenuContextual,
};
const char *nombre_clase(Clase clase);

enum class Estado { SinMostrar, Abierto, Cerrado };

}  // namespace tk

struct Dialogo_t : Componente_t {
    Dialogo_t(tk::Clase clase, const char *id, Dialogo_t *padre, std::u16string titulo);
    ~Dialogo_t() override;
    tk::Clase clase;
    // Never reused, unlike the address: tells a dialog from a later one allocated where a
    // destroyed one was.
    unsigned long long serie;
    std::string id;
    std::u16string titulo;
    Dialogo_t *padre_dlg;
    bool modeless = false;
    bool escape_cancela = true;
    bool aspa_acepta = false;
    bool barra_fina = false;
    bool con_posicion = false;
    ULONG x = 0;
    ULONG y = 0;
    tk::Estado estado = tk::Estado::SinMostrar;
    ULONG resultado = 0;      // 1 accepted (or the answer button's number), 0 cancelled
    ULONG boton_defecto = 0;
    std::u16string linea_mensaje;
    std::vector<Componente_t *> botones;  // owned
    std::vector<std::unique_ptr<ReceptorVentana_t>> rcp_ventana;
    struct Imagen_t *icono = nullptr;  // owned: the window's icon
    // The full assistant.
    Panel_t *capas = nullptr;
    struct Callback_t *callback_activa = nullptr;
    bool opciones[3] = {false, false, false};

    Panel_t *panel() const;  // the content, or null
};

namespace tk {

// A double edit bound to nothing, showing `valor`: its owner reads it when its data are
// accepted.
EditDouble_t *edit_double_libre(const char *nombre, double valor, double minimo, double maximo, double precision,
                                ULONG unidades);

// Casts from a handle, checking the kind; null (reported) when it is not one.
Panel_t *como_panel(Componente_t *comp);
Dialogo_t *como_dialogo(Componente_t *comp);

// Tree walks in tree order (parent first). With `solo_visibles_de_capas`, the hidden layers of
// a layout that accepts only its visible layer are skipped. A toolbar's borrowed menu tree is
// walked after the toolbar's children, once per walk.
std::vector<Componente_t *> arbol(Componente_t *raiz, bool solo_visibles_de_capas);
// The same components, children before parents (siblings keep their order).
std::vector<Componente_t *> arbol_hijos_primero(Componente_t *raiz, bool solo_visibles_de_capas);

// Links `hijo` under `padre` (which takes it over).
void engancha(Componente_t *padre, Componente_t *hijo);
// A grid or table layout of `panel`: places `hijo`, a child of it, over the block of cells given
// (both ends included), freeing the cells it held; a cell held by another child is reported
// (the child is placed all the same). Without such a layout it does nothing.
void ocupa_celdas(Panel_t *panel, Componente_t *hijo, ULONG fila, ULONG columna, ULONG fila_fin, ULONG columna_fin);
// Frees the cells that `hijo` holds in the layout of `padre`, when it leaves it.
void libera_celdas(Componente_t *padre, Componente_t *hijo);
// Destroys a component and its tree; deferred while one of its events is being dispatched.
void destruye(Componente_t *comp);
// The dialog that holds a component, or null.
Dialogo_t *dialogo_de(const Componente_t *comp);
// The first toolbar of the walk from `raiz` through whose borrowed tree `comp` is reached;
// null when `comp` lies below `raiz` itself.
Componente_t *barra_de(Componente_t *raiz, const Componente_t *comp);
// Whether the component and all that contain it are enabled.
bool activo_efectivo(const Componente_t *comp);
bool visible_efectivo(const Componente_t *comp);
// Whether the component is shown in an open dialog.
bool en_dialogo_abierto(const Componente_t *comp);

// The component that has the keyboard focus in `dialogo` (each dialog keeps its own, so a
// dialog opened over it leaves it alone), put there by comp_setFoco or by the user typing into
// it; null when none, or when it died or left the dialog.
Componente_t *foco_de(const Dialogo_t *dialogo);
void pon_foco(Componente_t *comp);
void olvida_foco(const Componente_t *comp);
// Whether Tab stops at the component: as comp_setTabStop said, else by its kind (edits,
// checks, combo boxes, buttons, lists and rich texts do).
bool es_parada_tab(const Componente_t *comp);

// Counters.
void cuenta_creado();
void cuenta_destruido();
void cuenta_refresco(Tipo tipo);

}  // namespace tk
