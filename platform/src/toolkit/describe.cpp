// describe: a dialog as an indented text tree, for tests and the demo.
#define VO_ORIGEN "toolkit"

#include "modelo.h"
#include "textos.h"

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/usuario.h>

#include <charconv>
#include <sstream>


namespace {

// Names and types are 8-bit texts of the family's code page.
std::string entre_comillas(const std::string &texto8)
{
    return tk::entre_comillas(tk::de_8bit(texto8.c_str()));
}

std::string entre_comillas(const std::u16string &texto)
{
    return tk::entre_comillas(texto);
}

// Builds the layout part of a panel's line: the layout's name, then the details that layout uses.
// A grid of 3 rows and 2 columns adds " 3x2" after the name.
std::string disposicion(const Panel_t *panel)
{
    const Disposicion_t *d = panel->disposicion.get();
    std::string r = tk::nombre_disposicion(d->tipo);
    if (d->tipo == tk::TipoDisposicion::Grid || d->tipo == tk::TipoDisposicion::GridColumnasIguales)
        r += " " + std::to_string(d->filas) + "x" + std::to_string(d->columnas);
    // The first width brings the key and the later ones a comma, so widths 80 and 120 give "
    // columnas_fijas=80,120" and an empty list prints nothing.
    for (size_t i = 0; i < d->columnas_fijas.size(); ++i)
        r += (i == 0 ? " columnas_fijas=" : ",") + std::to_string(d->columnas_fijas[i]);
    if (d->tipo == tk::TipoDisposicion::Capas) {
        // VO_ULONG_NINGUNO stands for no visible layer and prints as "-" instead of a huge number.
        r += d->capa_visible == VO_ULONG_NINGUNO ? " capa=-" : " capa=" + std::to_string(d->capa_visible);
        if (d->solo_capa_visible)
            r += " solo_capa_visible";
    }
    return r;
}

// The parent's layout decides which fields of the placement have a meaning, so the text is chosen
// by the parent and not by the component. A component with no parent, or whose parent is not a
// panel, gets an empty text.
std::string colocacion(const Componente_t *c)
{
    const Componente_t *padre = c->padre;
    if (padre == nullptr || padre->tipo != tk::Tipo::Panel)
        return {};
    const tk::Colocacion &k = c->colocacion;
    switch (static_cast<const Panel_t *>(padre)->disposicion->tipo) {
    case tk::TipoDisposicion::Bordes: {
        // Indexed by the border code, so the order of the names has to follow the DISPBORDE_
        // constants. A code above DISPBORDE_OESTE prints "?" and does not index the array.
        static const char *const bordes[] = {"centro", "norte", "sur", "este", "oeste"};
        return std::string(" en=") + (k.borde <= DISPBORDE_OESTE ? bordes[k.borde] : "?");
    }
    case tk::TipoDisposicion::Grid:
    case tk::TipoDisposicion::GridColumnasIguales:
        return " en=(" + std::to_string(k.fila) + "," + std::to_string(k.columna) + ")";
    case tk::TipoDisposicion::Tabla: {
        std::string r = " en=(" + std::to_string(k.fila) + "," + std::to_string(k.columna) + ")";
        // The end cell appears only when the component spans more than one: row 1, columns 0 to 2
        // gives " en=(1,0)-(1,2)", while a single cell gives just " en=(1,0)".
        if (k.fila_fin != k.fila || k.columna_fin != k.columna)
            r += "-(" + std::to_string(k.fila_fin) + "," + std::to_string(k.columna_fin) + ")";
        if (k.expande)
            r += " expande";
        if (k.expansion_en_celda)
            r += " expansion";
        if (k.sin_margenes)
            r += " sin_margenes";
        return r;
    }
    case tk::TipoDisposicion::ProporcionHorizontal:
    case tk::TipoDisposicion::ProporcionVertical: {
        // A negative proportion marks an equal share, so it has no number to print. Zero is a real
        // value and prints as 0.00.
        if (k.proporcion < 0)
            return " en=igual";
        // Not printf: the host's locale may write a decimal comma.
        char buf[32];
        // to_chars writes no terminator, so the string is built from the buffer up to the returned
        // end. A proportion of 0.333 prints as 0.33.
        auto fin = std::to_chars(buf, buf + sizeof buf, k.proporcion, std::chars_format::fixed, 2).ptr;
        return " en=" + std::string(buf, fin);
    }
    default:
        return {};
    }
}

// Tells whether a layered parent is showing another child. The child's position among its siblings
// is its layer number, so reordering the children changes which one counts as hidden.
bool capa_oculta(const Componente_t *c)
{
    const Componente_t *padre = c->padre;
    if (padre == nullptr || padre->tipo != tk::Tipo::Panel)
        return false;
    const Disposicion_t *d = static_cast<const Panel_t *>(padre)->disposicion.get();
    if (d->tipo != tk::TipoDisposicion::Capas)
        return false;
    return padre->hijos.posicion_de(c) != d->capa_visible;
}

// Writes one component and then, by recursion, what hangs from it, two spaces deeper per level.
// The order of the attributes is part of the text that tests compare, so moving one changes their
// expected output. The casts rely on the tipo test before each of them: a class that reuses a Tipo
// must derive from the struct cast to here.
void linea(std::ostringstream &os, const Componente_t *c, int nivel)
{
    os << std::string(static_cast<size_t>(nivel) * 2, ' ') << tk::nombre_tipo(c->tipo) << " " << entre_comillas(c->nombre);
    if (c->tipo == tk::Tipo::Panel)
        os << " " << disposicion(static_cast<const Panel_t *>(c));
    os << colocacion(c);
    if (c->tipo == tk::Tipo::Panel) {
        // Each alignment call in order, a stuck one marked "p".
        const auto *p = static_cast<const Panel_t *>(c);
        for (size_t i = 0; i < p->alineaciones.size(); ++i)
            os << (i == 0 ? " alinea=" : ",") << p->alineaciones[i].codigo << (p->alineaciones[i].pegada ? "p" : "");
    }
    // Edits print their text as their value, an editable rich text among its attributes.
    bool es_edit = c->tipo == tk::Tipo::EditTexto || c->tipo == tk::Tipo::EditULong ||
                   c->tipo == tk::Tipo::EditDouble || c->tipo == tk::Tipo::TextoRico ||
                   c->tipo == tk::Tipo::EditorSintaxis;
    if (!es_edit && !c->texto.empty())
        os << " texto=" << entre_comillas(c->texto);
    if (c->imagen != nullptr)
        os << " imagen=" << imagen_getAncho(c->imagen) << "x" << imagen_getAlto(c->imagen);
    os << c->atributos_descritos();
    if (c->tipo == tk::Tipo::Panel && static_cast<const Panel_t *>(c)->marco != 0)
        os << " marco=" << static_cast<const Panel_t *>(c)->marco;
    // A background colour is printed only when one was set and the component is not transparent,
    // because a transparent one does not show it.
    if (c->color_fondo != VO_ULONG_NINGUNO && !c->fondo_transparente)
        os << " fondo=" << tk::rgb_hex(c->color_fondo);
    if (c->tipo == tk::Tipo::Panel) {
        const auto *p = static_cast<const Panel_t *>(c);
        if (p->imagen_fondo != nullptr)
            os << " imagen_fondo=" << imagen_getAncho(p->imagen_fondo) << "x" << imagen_getAlto(p->imagen_fondo);
        if (p->apariencia_plana != nullptr)
            os << " aspecto_plano";
    }
    if (c->tipo == tk::Tipo::Boton && static_cast<const tk::Boton *>(c)->conmutable)
        os << (c->marcado ? " pulsado" : " sin_pulsar");
    if (c->tipo == tk::Tipo::Menu && static_cast<const ArbMenu_t *>(c)->conmutable)
        os << (c->marcado ? " pulsado" : " sin_pulsar");
    // An empty description means there is no value to show, and the " = " is then left out too.
    std::string valor = c->valor_descrito();
    if (!valor.empty())
        os << " = " << valor;
    if (c->tipo == tk::Tipo::Texto) {
        // Zero is the default and prints nothing, 1 and 2 have names, and another code is shown as
        // its number, so 5 gives " justificacion=5".
        ULONG j = static_cast<const StText_t *>(c)->justificacion;
        if (j == 1 || j == 2)
            os << (j == 1 ? " justificacion=centro" : " justificacion=derecha");
        else if (j != 0)
            os << " justificacion=" << j;
    }
    if (c->negrita)
        os << " negrita";
    // From here on mostly departures from the usual state are printed, which keeps the line of an
    // ordinary component short.
    if (!c->provoca_cambio_datos)
        os << " sin_cambio_datos";
    if (!c->activo)
        os << " desactivado";
    // Hidden by its own flag or by its layer. Only the component itself is looked at, so the
    // children of a hidden layer are not marked for that reason.
    if (!c->visible || capa_oculta(c))
        os << " oculto";
    if ((c->tipo == tk::Tipo::EditTexto && static_cast<const EditText_t *>(c)->solo_lectura) ||
        (c->tipo == tk::Tipo::EditDouble && static_cast<const EditDouble_t *>(c)->solo_lectura))
        os << " solo_lectura";
    os << "\n";
    // Content lines come between the component's own line and its children, at the children's
    // depth.
    os << c->describe_contenido(nivel + 1);
    for (const Componente_t *h : c->hijos)
        linea(os, h, nivel + 1);
    // This menu is not reached through the children, so it is written apart, after them and at the
    // same depth.
    if (const ArbMenu_t *menu = tk::menu_prestado(c))
        linea(os, menu, nivel + 1);
}

// Writes the dialog's header line, then its buttons, message line and associated data, and last
// the tree of components starting at level 1. Sections with nothing in them are left out.
std::string describe(const Dialogo_t *dialogo)
{
    std::ostringstream os;
    os << "dialogo " << entre_comillas(dialogo->id) << " " << entre_comillas(dialogo->titulo) << " "
       << tk::nombre_clase(dialogo->clase);
    if (dialogo->redimensionable)
        os << " redimensionable";
    if (dialogo->modeless)
        os << " modeless";
    if (!dialogo->escape_cancela)
        os << " sin_escape";
    if (dialogo->barra_fina)
        os << " barra_fina";
    if (dialogo->con_posicion)
        os << " en=(" << dialogo->x << "," << dialogo->y << ")";
    // The meaning of opciones depends on the class: here the first flag marks a main window, while
    // an assistant prints its three flags side by side, so first and third set read
    // "opciones=101".
    if (dialogo->clase == tk::Clase::Programa && dialogo->opciones[0])
        os << " ventana_principal";
    if (dialogo->clase == tk::Clase::Asistente)
        os << " opciones=" << dialogo->opciones[0] << dialogo->opciones[1] << dialogo->opciones[2];
    if (!dialogo->activo)
        os << " desactivado";
    if (dialogo->icono != nullptr)
        os << " icono=" << entre_comillas(std::string(imagen_nombre(dialogo->icono)));
    os << "\n";
    // The dialog's own buttons live in botones and not among its children, so the walk below would
    // not show them.
    if (!dialogo->botones.empty()) {
        os << "  botones:";
        for (const Componente_t *b : dialogo->botones) {
            os << " " << tk::escapado(tk::de_8bit(b->nombre.c_str())) << "=" << entre_comillas(b->texto);
            if (!b->activo)
                os << "(desactivado)";
        }
        os << "\n";
    }
    if (!dialogo->linea_mensaje.empty())
        os << "  linea_mensaje: " << entre_comillas(dialogo->linea_mensaje) << "\n";
    for (const tk::DatoAsociado &d : dialogo->datos)
        os << "  dato: " << tk::escapado(tk::de_8bit(d.tipo.c_str())) << "\n";
    for (const Componente_t *h : dialogo->hijos)
        linea(os, h, 1);
    return os.str();
}

}  // namespace

// A null component gives a fixed text and not a null pointer. The result goes out as a copy
// because the local string ends with the call.
extern "C" char *tkusuario_describe_componente(const struct Componente_t *comp)
{
    if (comp == nullptr)
        return cad_copia_cadena("(no component)\n");
    std::ostringstream os;
    linea(os, comp, 0);
    return cad_copia_cadena(os.str().c_str());
}

// Same contract as the component form: a null dialog still yields a text, returned as a copy.
extern "C" char *tkusuario_describe(const struct Dialogo_t *dialogo)
{
    std::string texto = dialogo != nullptr ? describe(dialogo) : "(no dialog)\n";
    return cad_copia_cadena(texto.c_str());
}
