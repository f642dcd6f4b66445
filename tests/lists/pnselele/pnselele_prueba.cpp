/*
 * Builds the arrays and objects that the selection tests hand to the library, runs a panel in a
 * dialog under a scripted user, and compares what is alive with the counts recorded in SetUp.
 * Arrays made by ids, textos and booleanos are kept in one vector per type and freed in TearDown,
 * so a test can read them after its dialog has closed but must not destroy them itself.
 */
#include "pnselele_prueba.h"

#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>

namespace pruebas_pnselele {

void PnseleleTest::SetUp()
{
    orv2_testing::EntornoLimpio::SetUp();
    mensajes_set_idioma_actual(8);
    // Taken after the base SetUp, so whatever that creates belongs to the baseline.
    componentes_ = toolkit_num_componentes_vivos();
    imagenes_ = imagen_num_vivas();
}

void PnseleleTest::TearDown()
{
    // Each loop passes the address of its own copy, so the vectors keep stale pointers; gtest
    // makes a new fixture for each test, so they are not used again.
    for (ArrULong *a : ulongs_)
        arr_DestruyeULong(&a);
    for (ArrCadenaU *a : cadenas_)
        arr_DestruyeCADENA_u(&a);
    for (ArrBool *a : booleanos_)
        arr_DestruyeBOOL(&a);
    orv2_testing::EntornoLimpio::TearDown();
}

ArrULong *PnseleleTest::ids(const std::vector<ULONG> &v)
{
    ArrULong *a = arr_CreaULong(0);
    for (ULONG x : v)
        arr_AppendULong(a, x);
    ulongs_.push_back(a);
    return a;
}

ArrCadenaU *PnseleleTest::textos(const std::vector<const char16_t *> &v)
{
    ArrCadenaU *a = arr_CreaCADENA_u(0);
    for (const char16_t *t : v)
        arr_AppendCADENA_u(a, t);
    cadenas_.push_back(a);
    return a;
}

ArrBool *PnseleleTest::booleanos(const std::vector<VOBOOL> &v)
{
    ArrBool *a = arr_CreaBOOL(0);
    for (VOBOOL x : v)
        arr_AppendBOOL(a, x);
    booleanos_.push_back(a);
    return a;
}

pnselele_t *PnseleleTest::objeto(const std::vector<const char16_t *> &v, const char16_t *titulo_check,
                                 const char16_t *titulo_columna)
{
    return pnselele_crea_con_cadenas_u(titulo_check, titulo_columna, textos(v));
}

bool PnseleleTest::muestra(Panel_t *panel, std::function<void(Dialogo &)> guion, std::vector<std::string> avisos)
{
    // The script and the warnings are queued before the launch, because the launch returns when
    // the dialog has already closed.
    usuario.espera("seleccion", std::move(guion));
    for (const std::string &aviso : avisos)
        usuario.espera_caja("aviso", aviso);
    bool aceptado = dlgokcan_lanzaDialogoAceptado_u("seleccion", nullptr, u"Selection", panel, FALSO) == CIERTO;
    EXPECT_TRUE(usuario.comprueba_fin());
    return aceptado;
}

void PnseleleTest::sin_restos()
{
    EXPECT_EQ(toolkit_num_componentes_vivos(), componentes_);
    EXPECT_EQ(imagen_num_vivas(), imagenes_);
}

std::vector<ULONG> PnseleleTest::valores(const ArrULong *a)
{
    std::vector<ULONG> r;
    for (ULONG i = 0; i < arr_NumElemsULong(a); ++i)
        r.push_back(arr_GetULong(a, i));
    return r;
}

std::vector<VOBOOL> PnseleleTest::valores(const ArrBool *a)
{
    std::vector<VOBOOL> r;
    for (ULONG i = 0; i < arr_NumElemsBOOL(a); ++i)
        r.push_back(arr_GetBOOL(a, i));
    return r;
}

Imagen_t *PnseleleTest::icono()
{
    return pnbustxt_icono_boton_buscar();
}

std::vector<std::string> textos_lista(orv2_testing::Lista &l, ULONG columna)
{
    std::vector<std::string> r;
    for (ULONG i = 0; i < l.num_lineas(); ++i)
        r.push_back(l.celda(i, columna).texto);
    return r;
}

std::string checks(orv2_testing::Lista &l)
{
    std::string r;
    for (ULONG i = 0; i < l.num_lineas(); ++i)
        r += l.celda(i, 0).marcado ? "x" : "-";
    return r;
}

}  // namespace pruebas_pnselele
