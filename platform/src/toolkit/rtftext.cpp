// Rich-text components: the read-only ones and the editable ones bound to the host's value,
// their operations over the core (texto_rico.h), the clipboard and the change callback.
#define VO_ORIGEN "toolkit"

#include "texto_rico.h"

#include "eventos.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit/usuario.h>

namespace {

// One clipboard for the whole program.
tk::Recorte &portapapeles()
{
    // Built at the first use and shared by all components, so what is copied in one can be pasted
    // in another.
    static tk::Recorte recorte;
    return recorte;
}

// Reports a null component with the line of the operation that got it. The pointer comes back
// unchanged, so the caller still has to test it and leave. Being a template, it takes const and
// non-const components alike.
template <typename T>
T *presente(T *rtftext, int linea)
{
    if (rtftext == nullptr)
        error_interno("(rtftext) != NULL", VO_ORIGEN, linea, 0);
    return rtftext;
}

// A macro and not a function, so that __LINE__ is the line of the operation that uses it.
#define PRESENTE(rtftext) (presente((rtftext), __LINE__) != nullptr)

// An operation of code: the callback is told when it changed something.
void tras_cambio(RTFText_t *rtftext, bool cambiado)
{
    if (cambiado)
        rtftext->notifica();
}

// A look setter is told even when nothing changed: a toolbar that flipped a toggle to ask for
// it hears the state back.
void cambia_aspecto(RTFText_t *rtftext, const std::function<void(tk::Aspecto &)> &cambio)
{
    if (!PRESENTE(rtftext))
        return;
    rtftext->modelo.cambia_aspecto(cambio);
    tras_cambio(rtftext, true);
}

void cambia_parrafos(RTFText_t *rtftext, const std::function<void(tk::AspectoParrafo &)> &cambio)
{
    if (!PRESENTE(rtftext))
        return;
    rtftext->modelo.cambia_parrafos(cambio);
    tras_cambio(rtftext, true);
}

// Superscript and subscript share one field, so setting one replaces the other. Switching one off
// clears the field only if it holds that one: subscript off leaves superscript text as it is.
void copia_posicion(tk::Aspecto &a, tk::Posicion posicion, uint16_t activo)
{
    if (activo != 0)
        a.posicion = posicion;
    else if (a.posicion == posicion)
        a.posicion = tk::Posicion::Normal;
}

}  // namespace

RTFText_t::RTFText_t(const char *n, bool es_editable)
    : RTFText_t(es_editable ? tk::Tipo::TextoRico : tk::Tipo::RichText, n, es_editable)
{
}

// The model is bound to the component's own texto and edits it in place, so the text described
// below and the text edited are the same string.
RTFText_t::RTFText_t(tk::Tipo tipo, const char *n, bool es_editable)
    : Componente_t(tipo, n), modelo(texto), editable(es_editable)
{
    puede_foco = es_editable;
}

RTFText_t::~RTFText_t() = default;

// Calls the change callback without nesting. If the callback itself changes the text, the inner
// call only leaves pendiente set, and the outer loop calls back once more when the first call has
// returned. Several changes inside one callback thus give one further call, and the loop ends when
// a callback makes no change that notifies.
void RTFText_t::notifica()
{
    if (muerto)
        return;
    if (notificando > 0) {
        pendiente = true;
        return;
    }
    // Spans the whole loop, because muerto, pendiente and notificando are still read after a
    // callback that may have destroyed the component.
    tk::Despacho despacho(this);
    ++notificando;
    do {
        pendiente = false;
        if (callback_cambio != nullptr)
            callback_nousar_lanza_void_dato(callback_cambio, this);
    } while (pendiente && !muerto);
    --notificando;
}

// Replaces the host's value with a new copy of the model's. The old value is destroyed first, so a
// pointer the host took from its variable before this call is no longer valid.
void RTFText_t::escribe_vinculo()
{
    if (vinculo == nullptr)
        return;
    rtf_destruye(vinculo);
    *vinculo = new RTF_t(modelo.valor());
}

// An editable one gives its size, text and selection in full; a read-only one names only what
// differs from zero or false, so a plain one gives an empty string.
std::string RTFText_t::atributos_descritos() const
{
    std::string r;
    if (editable) {
        r += " filas=" + std::to_string(filas) + " columnas=" + std::to_string(columnas);
        r += " texto=" + tk::entre_comillas(texto);
        r += " seleccion=" + std::to_string(modelo.inicio()) + "-" + std::to_string(modelo.fin());
        return r;
    }
    if (ancho != 0)
        r += " ancho=" + std::to_string(ancho);
    if (tamanyo_letra != 0)
        r += " tamano=" + std::to_string(tamanyo_letra);
    if (multilinea)
        r += " multilinea";
    if (con_opciones)
        r += " opciones=(" + std::to_string(opcion1) + "," + std::to_string(opcion2) + ")";
    if (modo_oscuro)
        r += " modo_oscuro";
    return r;
}

std::string RTFText_t::describe_contenido(int nivel) const
{
    // The text of an editable one is already among its attributes, so it isn't repeated as
    // content.
    if (editable)
        return {};
    if (!de_listado)
        return tk::describe_parrafos(modelo.valor(), nivel);
    // Two spaces for each level: level 3 indents by six.
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    std::string r;
    for (const std::string &t : tramos_listado)
        r += sangria + t + "\n";
    return r;
}

extern "C" {

struct RTFText_t *rtftext_creaStaticMultilinea(const char *nombre, ULONG ancho, struct RTF_t **rtf)
{
    auto *r = new RTFText_t(nombre, false);
    r->ancho = ancho;
    r->multilinea = true;
    // The value is taken over: the model loads a copy, then the host's is destroyed and its
    // variable set to null. A null value just leaves the text empty.
    if (rtf != nullptr && *rtf != nullptr) {
        r->modelo.carga(**rtf);
        rtf_destruye(rtf);
    }
    return r;
}

struct Componente_t *rtftext_crea_editable(const char *nombre, ULONG filas, ULONG columnas, ULONG estilo,
                                           struct RTF_t **rtf)
{
    VO_ASSERT_NO_NULL(rtf);
    auto *r = new RTFText_t(nombre, true);
    r->filas = filas;
    r->columnas = columnas;
    r->estilo_columnas = estilo;
    // Keeps the address of the host's variable, not the value, which stays the host's here. The
    // variable has to live as long as the component may still write to it through escribe_vinculo.
    r->vinculo = rtf;
    if (rtf != nullptr && *rtf != nullptr) {
        r->modelo.carga(**rtf);
    }
    return r;
}

struct Componente_t *rtftext_getComp(struct RTFText_t *rtftext)
{
    VO_ASSERT_NO_NULL(rtftext);
    return rtftext;
}

struct RTFText_t *rtftext_getRTFText(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr)
        return nullptr;
    // The type is tested before the cast, since a static_cast checks nothing at run time; a
    // component of another class gives null.
    bool es_rtf = tk::es_texto_rico(comp->tipo);
    VO_ASSERT(es_rtf);
    return es_rtf ? static_cast<RTFText_t *>(comp) : nullptr;
}

struct RTF_t *rtftext_get_rtf(const struct RTFText_t *rtftext)
{
    // A new value built from the model, which the caller has to destroy; later edits don't reach
    // it.
    return PRESENTE(rtftext) ? new RTF_t(rtftext->modelo.valor()) : nullptr;
}

void rtftext_setTexto(struct RTFText_t *rtftext, struct RTF_t **rtf)
{
    if (!PRESENTE(rtftext))
        return;
    // Without a value the call changes nothing and the current text stays.
    bool con_valor = rtf != nullptr && *rtf != nullptr;
    VO_ASSERT(con_valor);
    if (!con_valor)
        return;
    // Loading also drops the selection and both histories, so a text set this way can't be undone.
    // The host's value is destroyed only after it has been loaded.
    rtftext->modelo.carga(**rtf);
    rtf_destruye(rtf);
    tras_cambio(rtftext, true);
}

void rtftext_setSeleccion(struct RTFText_t *rtftext, ULONG inicio, ULONG fin)
{
    // The model orders the two ends and cuts them to the length of the text; the callback is told
    // only if the selection really moved.
    if (PRESENTE(rtftext))
        tras_cambio(rtftext, rtftext->modelo.selecciona(inicio, fin));
}

void rtftext_getPosicionSeleccion(const struct RTFText_t *rtftext, ULONG *inicio, ULONG *fin)
{
    // The outputs are written even without a component, as 0, so the caller doesn't read
    // uninitialised values.
    bool hay = PRESENTE(rtftext);
    if (inicio != nullptr)
        *inicio = hay ? rtftext->modelo.inicio() : 0;
    if (fin != nullptr)
        *fin = hay ? rtftext->modelo.fin() : 0;
}

char *rtftext_getSeleccion(const struct RTFText_t *rtftext)
{
    return PRESENTE(rtftext) ? tk::nuevo_texto_host(rtftext->modelo.texto_seleccionado()) : nullptr;
}

WCHAR *rtftext_getSeleccion_u(const struct RTFText_t *rtftext)
{
    return PRESENTE(rtftext) ? tk::nuevo_texto_host_u(rtftext->modelo.texto_seleccionado()) : nullptr;
}

void rtftext_mantenerSeleccion(struct RTFText_t *rtftext)
{
    if (PRESENTE(rtftext))
        rtftext->mantener_seleccion = true;
}

void rtftext_insertarTextoEnPosicionCursor(struct RTFText_t *rtftext, const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    // Replaces the selection if there is one. An empty text with a selection deletes it; with only
    // a cursor it changes nothing and nobody is told.
    if (PRESENTE(rtftext) && texto != nullptr)
        tras_cambio(rtftext, rtftext->modelo.inserta(tk::de_8bit(texto)));
}

void rtftext_copiar(struct RTFText_t *rtftext)
{
    // With nothing selected the clipboard keeps what it had.
    if (PRESENTE(rtftext) && rtftext->modelo.fin() > rtftext->modelo.inicio())
        portapapeles() = rtftext->modelo.recorte();
}

void rtftext_cortar(struct RTFText_t *rtftext)
{
    if (!PRESENTE(rtftext) || rtftext->modelo.fin() == rtftext->modelo.inicio())
        return;
    // The clipboard is filled before the deletion, which leaves only a cursor and so nothing to
    // cut out.
    portapapeles() = rtftext->modelo.recorte();
    tras_cambio(rtftext, rtftext->modelo.borra_seleccion());
}

void rtftext_pegar(struct RTFText_t *rtftext)
{
    if (!PRESENTE(rtftext))
        return;
    const tk::Recorte &recorte = portapapeles();
    // With format, the pasted text keeps the looks it was copied with; without it, only the
    // characters go in, with the look that typed text would have at that place.
    tras_cambio(rtftext, rtftext->pegar_con_formato ? rtftext->modelo.inserta(recorte)
                                                    : rtftext->modelo.inserta(recorte.texto));
}

void rtftext_permite_pegar_con_formato(struct RTFText_t *rtftext, VOBOOL permite)
{
    if (PRESENTE(rtftext))
        rtftext->pegar_con_formato = permite != FALSO;
}

void rtftext_deshacer(struct RTFText_t *rtftext)
{
    // The callback is told only if there was a step to undo.
    if (PRESENTE(rtftext))
        tras_cambio(rtftext, rtftext->modelo.deshace());
}

void rtftext_rehacer(struct RTFText_t *rtftext)
{
    if (PRESENTE(rtftext))
        tras_cambio(rtftext, rtftext->modelo.rehace());
}

void rtftext_obtieneDeshacerRehacer(const struct RTFText_t *rtftext, VOBOOL *deshacer, VOBOOL *rehacer)
{
    bool hay = PRESENTE(rtftext);
    if (deshacer != nullptr)
        *deshacer = hay && rtftext->modelo.puede_deshacer() ? CIERTO : FALSO;
    if (rehacer != nullptr)
        *rehacer = hay && rtftext->modelo.puede_rehacer() ? CIERTO : FALSO;
}

void rtftext_setNegrita(struct RTFText_t *rtftext, uint16_t activo)
{
    // The change runs over each selected unit's own look and touches this one field, so mixed
    // fonts or colours in the selection stay mixed. Any non-zero value switches it on.
    cambia_aspecto(rtftext, [activo](tk::Aspecto &a) { a.negrita = activo != 0; });
}

void rtftext_setCursiva(struct RTFText_t *rtftext, uint16_t activo)
{
    cambia_aspecto(rtftext, [activo](tk::Aspecto &a) { a.cursiva = activo != 0; });
}

void rtftext_setSubrayado(struct RTFText_t *rtftext, uint16_t activo)
{
    cambia_aspecto(rtftext, [activo](tk::Aspecto &a) { a.subrayado = activo != 0; });
}

void rtftext_setSuperindice(struct RTFText_t *rtftext, uint16_t activo)
{
    cambia_aspecto(rtftext, [activo](tk::Aspecto &a) { copia_posicion(a, tk::Posicion::Superindice, activo); });
}

void rtftext_setSubindice(struct RTFText_t *rtftext, uint16_t activo)
{
    cambia_aspecto(rtftext, [activo](tk::Aspecto &a) { copia_posicion(a, tk::Posicion::Subindice, activo); });
}

void rtftext_setColorLetra(struct RTFText_t *rtftext, ULONG rgb)
{
    // Only the low 24 bits are kept: 0xFF112233 is stored as 0x112233.
    cambia_aspecto(rtftext, [rgb](tk::Aspecto &a) { a.color = rgb & 0xFFFFFFu; });
}

void rtftext_setFuenteLetra(struct RTFText_t *rtftext, const WCHAR *familia)
{
    VO_ASSERT_NO_NULL(familia);
    if (familia == nullptr)
        return;
    std::u16string f(familia);
    // The capture by reference holds because the change is applied before cambia_aspecto returns;
    // nothing keeps the function afterwards.
    cambia_aspecto(rtftext, [&f](tk::Aspecto &a) { a.familia = f; });
}

void rtftext_setTamanyoLetra(struct RTFText_t *rtftext, ULONG puntos)
{
    // A size of 0 or over the maximum is refused before the model is reached, so the callback
    // isn't told either.
    bool valido = puntos >= 1 && puntos <= tk::PUNTOS_MAXIMOS;
    VO_ASSERT(valido);
    if (valido)
        cambia_aspecto(rtftext, [puntos](tk::Aspecto &a) { a.puntos = puntos; });
}

void rtftext_alinear(struct RTFText_t *rtftext, ULONG alineacion)
{
    // Accepts 0 to 3; a larger value leaves the paragraphs alone and isn't notified.
    bool valida = alineacion <= 3;
    VO_ASSERT(valida);
    if (valida)
        cambia_parrafos(rtftext, [alineacion](tk::AspectoParrafo &p) { p.alineacion = alineacion; });
}

void rtftext_aplicar_sangria(struct RTFText_t *rtftext, uint16_t aumentar)
{
    // Each paragraph moves one step from its own indent and stops at 0 or at the maximum: reducing
    // paragraphs at 0 and 2 leaves them at 0 and 1.
    cambia_parrafos(rtftext, [aumentar](tk::AspectoParrafo &p) {
        if (aumentar != 0 && p.sangria < tk::SANGRIA_MAXIMA)
            ++p.sangria;
        else if (aumentar == 0 && p.sangria > 0)
            --p.sangria;
    });
}

void rtftext_conVinyeta(struct RTFText_t *rtftext, ULONG tipo)
{
    bool valido = tipo <= 2;
    VO_ASSERT(valido);
    if (valido)
        cambia_parrafos(rtftext, [tipo](tk::AspectoParrafo &p) { p.vinyeta = tipo; });
}

void rtftext_obtieneAtributosTexto(const struct RTFText_t *rtftext, uint16_t *negrita, uint16_t *cursiva,
                                   uint16_t *subrayado, uint16_t *subindice, uint16_t *superindice, ULONG *color)
{
    // Stays at its default values when there is no component, so the outputs asked for are written
    // all the same.
    tk::AspectoSeleccion a;
    if (PRESENTE(rtftext))
        a = rtftext->modelo.aspecto_seleccion();
    auto pon = [](uint16_t *destino, bool valor) {
        if (destino != nullptr)
            *destino = valor ? 1 : 0;
    };
    pon(negrita, a.negrita);
    pon(cursiva, a.cursiva);
    pon(subrayado, a.subrayado);
    pon(subindice, a.subindice);
    pon(superindice, a.superindice);
    if (color != nullptr)
        *color = a.color;
}

void rtftext_obtieneAtributosParrafo(const struct RTFText_t *rtftext, ULONG *alineacion, ULONG *vinyeta,
                                     ULONG *sangria, ULONG *estilo)
{
    tk::AspectoParrafo p;
    if (PRESENTE(rtftext))
        p = rtftext->modelo.aspecto_parrafo();
    // The four pairs must have the same type for the braces to form one list, so a field that
    // isn't a ULONG can't simply be added here. Null destinations are skipped.
    for (auto [destino, valor] : {std::pair{alineacion, p.alineacion}, std::pair{vinyeta, p.vinyeta},
                                  std::pair{sangria, p.sangria}, std::pair{estilo, p.estilo}})
        if (destino != nullptr)
            *destino = valor;
}

void rtftext_obtieneTipoLetra(const struct RTFText_t *rtftext, char **familia, ULONG *puntos)
{
    tk::AspectoSeleccion a;
    if (PRESENTE(rtftext))
        a = rtftext->modelo.aspecto_seleccion();
    // A selection with several families gives null, and one with several sizes gives
    // VO_ULONG_NINGUNO, so a toolbar can show them as mixed. The family's text is made only if
    // there is somewhere to put it.
    if (familia != nullptr)
        *familia = a.familia ? tk::nuevo_texto_host(*a.familia) : nullptr;
    if (puntos != nullptr)
        *puntos = a.puntos ? *a.puntos : VO_ULONG_NINGUNO;
}

ArrCadenaU *rtftext_tipos_de_letra(const struct RTFText_t *rtftext)
{
    // Created before the tests, so the caller gets an array to destroy even without a component;
    // it is then empty.
    ArrCadenaU *familias = arr_CreaCADENA_u(0);
    if (!PRESENTE(rtftext))
        return familias;
    for (const WCHAR *f : {u"Arial", u"Courier New", u"Times New Roman", u"Verdana"})
        arr_AppendCADENA_u(familias, f);
    return familias;
}

ArrULong *rtftext_tamanyos_de_letra(const struct RTFText_t *rtftext, const WCHAR *familia)
{
    ArrULong *tamanyos = arr_CreaULong(0);
    VO_ASSERT_NO_NULL(familia);
    if (!PRESENTE(rtftext) || familia == nullptr)
        return tamanyos;
    static const ULONG courier[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24};
    static const ULONG otras[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    // The name has to match exactly, case included; any other name, known or not, gets the longer
    // list.
    if (std::u16string_view(familia) == u"Courier New")
        for (ULONG t : courier)
            arr_AppendULong(tamanyos, t);
    else
        for (ULONG t : otras)
            arr_AppendULong(tamanyos, t);
    return tamanyos;
}

VOBOOL rtftext_buscarTexto(struct RTFText_t *rtftext, const char *texto, ULONG *inicio, ULONG *fin,
                           VOBOOL mayusculas, VOBOOL palabra, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(texto);
    if (!PRESENTE(rtftext) || texto == nullptr)
        return FALSO;
    // Remembered before searching, so a search that finds nothing is also what
    // rtftext_get_opciones_busqueda gives back. A call with a null text leaves the earlier one.
    rtftext->ultimo_buscado = texto;
    rtftext->ultimo_mayusculas = mayusculas;
    rtftext->ultimo_palabra = palabra;
    ULONG i = 0;
    ULONG f = 0;
    // As the find dialogs' own test: case folded only when asked with FALSO, whole words only
    // with CIERTO.
    if (!rtftext->modelo.busca(tk::de_8bit(texto), mayusculas != FALSO, palabra == CIERTO, i, f))
        return FALSO;
    // The outputs are written only on a hit, and the selection doesn't move. As the search starts
    // at the end of the selection, the caller has to select the hit before asking for the next, or
    // it finds the same one again.
    if (inicio != nullptr)
        *inicio = i;
    if (fin != nullptr)
        *fin = f;
    return CIERTO;
}

ULONG rtftext_reemplazarTodo(struct RTFText_t *rtftext, const char *texto, const char *reemplazo, VOBOOL mayusculas,
                             VOBOOL palabra)
{
    VO_ASSERT_NO_NULL(texto);
    VO_ASSERT_NO_NULL(reemplazo);
    if (!PRESENTE(rtftext) || texto == nullptr || reemplazo == nullptr)
        return 0;
    rtftext->ultimo_buscado = texto;
    rtftext->ultimo_mayusculas = mayusculas;
    rtftext->ultimo_palabra = palabra;
    size_t n = rtftext->modelo.reemplaza_todas(tk::de_8bit(texto), tk::de_8bit(reemplazo), mayusculas != FALSO,
                                               palabra == CIERTO);
    // One notification for the whole replacement, however many places changed.
    tras_cambio(rtftext, n > 0);
    return static_cast<ULONG>(n);
}

void rtftext_get_opciones_busqueda(const struct RTFText_t *rtftext, char **texto, VOBOOL *mayusculas,
                                   VOBOOL *palabra)
{
    bool hay = PRESENTE(rtftext);
    if (texto != nullptr)
        *texto = cad_copia_cadena(hay ? rtftext->ultimo_buscado.c_str() : "");
    if (mayusculas != nullptr)
        *mayusculas = hay ? rtftext->ultimo_mayusculas : FALSO;
    if (palabra != nullptr)
        *palabra = hay ? rtftext->ultimo_palabra : FALSO;
}

void rtftext_poneCallbackNotificaCambioSeleccion(struct RTFText_t *rtftext, Callback *callback)
{
    // There is one callback per component: a new one takes the place of the earlier, and null
    // stops the notifications.
    if (PRESENTE(rtftext))
        rtftext->callback_cambio = callback;
}

void tkusuario_vacia_portapapeles(void)
{
    portapapeles() = tk::Recorte{};
}

}  // extern "C"
