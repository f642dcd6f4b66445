/*
 * Builds a list with its columns and rows, turns it into a panel the first time one is needed and
 * reads drawn cells through it; it also makes callbacks that count their calls. The panel owns the
 * list once built, so TearDown looks at panel_, pnlista_ and entregado_ to free each thing once.
 */
#include "pnlista_prueba.h"

namespace pruebas_pnlista {

namespace {

void anota(const vemospy_bloque_t *bloque)
{
    ++static_cast<Contador *>(vemospy_lee_puntero(bloque, 0))->llamadas;
}

VOBOOL anota_con_dato(const vemospy_bloque_t *bloque)
{
    // The datum takes offset 0 at launch, so the counter sits 8 bytes further on.
    auto *contador = static_cast<Contador *>(vemospy_lee_puntero(bloque, 8));
    ++contador->llamadas;
    contador->dato = vemospy_lee_puntero(bloque, 0);
    return contador->respuesta;
}

}  // namespace

Callback *cuenta(Contador *contador)
{
    return callback_nousar_crea(anota, vemospy_parametro(1, 8, contador));
}

Callback *cuenta_con_dato(Contador *contador)
{
    return callback_nousar_crea(anota_con_dato, vemospy_parametro(2, 8, 0, 8, contador));
}

void PnlistaPrueba::TearDown()
{
    // Destroying the panel takes the list with it. After entrega() neither is freed here, because
    // the dialog does it.
    if (panel_ != nullptr)
        panel_destruye(&panel_);
    else if (pnlista_ != nullptr && !entregado_)
        pnlista_destruye(&pnlista_);
    orv2_testing::EntornoLimpio::TearDown();
}

pnlista_t *PnlistaPrueba::crea(std::initializer_list<const char16_t *> columnas)
{
    pnlista_ = pnlista_crea_vacio("lista");
    for (const char16_t *titulo : columnas)
        pnlista_append_cabecera(pnlista_, titulo, 0, FALSO, 100, nullptr);
    return pnlista_;
}

pnlista_fila_t *PnlistaPrueba::fila(pnlista_fila_t *padre)
{
    pnlista_fila_t *nueva = nullptr;
    pnlista_append_fila_vacia(pnlista_, padre, &nueva);
    return nueva;
}

pnlista_fila_t *PnlistaPrueba::fila_texto(const char16_t *texto, pnlista_fila_t *padre)
{
    pnlista_fila_t *nueva = fila(padre);
    pnlista_append_celda_texto(nueva, 0, texto, 0, 0);
    return nueva;
}

Panel_t *PnlistaPrueba::panel()
{
    if (panel_ == nullptr)
        panel_ = pnlista_panel(pnlista_);
    return panel_;
}

Panel_t *PnlistaPrueba::entrega()
{
    // Builds the panel if nobody has yet, then forgets it so that TearDown leaves it alone.
    Panel_t *p = panel();
    panel_ = nullptr;
    entregado_ = true;
    return p;
}

orv2_testing::Lista PnlistaPrueba::lista()
{
    // The toolkit list is read from the built panel, so the panel has to come first.
    panel();
    return orv2_testing::Lista(lista_getComp(pnlista_get_lista(pnlista_)));
}

orv2_testing::CeldaLista PnlistaPrueba::celda(ULONG linea, ULONG columna)
{
    return lista().celda(linea, columna);
}

std::string nombre(const Imagen_t *imagen)
{
    return imagen_nombre(imagen);
}

}  // namespace pruebas_pnlista
