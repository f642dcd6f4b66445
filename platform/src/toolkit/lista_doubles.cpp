// Editable lists of doubles bound to an ArrDouble: a titled column of double edits, one per
// value, whose values go into the array with arr_SetDouble when the data are accepted.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include "textos.h"

#include <plataforma/asercion.h>

namespace tk {

namespace {

struct ListaDoubles : Lista_t {
    ListaDoubles(const char *nombre, ArrDouble *v)
        : Lista_t(nombre, arr_CreaPunteroConTipo(0, double), "double", 0, 0, nullptr, nullptr), valores(v)
    {
        tipo = Tipo::ListaDoubles;
        vacias = datos;
    }
    ~ListaDoubles() override { arr_DestruyePunteroConTipo(&vacias, double); }

    ArrDouble *valores;  // borrowed: the host's
    ArrPuntero *vacias;  // owned: the list's lines, none (the values are its edits)
    std::vector<EditDouble_t *> edits;  // children, one per value
    double minimo = 0.0;
    double maximo = 0.0;
    double precision = 0.0;
    ULONG unidades = 145;
    ULONG ancho_dado = 0;
    ULONG alto_dado = 0;
    VOBOOL opcion = FALSO;

    // Through the array's setter, never into its storage, which an insertion may move.
    void escribe_vinculo() override
    {
        for (ULONG i = 0; i < edits.size(); ++i) {
            double v;
            if (edits[i]->numero(v))
                arr_SetDouble(valores, i, v);
        }
    }
    std::string atributos_descritos() const override
    {
        std::string r = " minimo=" + numero(minimo) + " maximo=" + numero(maximo) + " precision=" + numero(precision) +
                        " unidades=" + std::to_string(unidades) + " tamano=" + std::to_string(ancho_dado) + "x" +
                        std::to_string(alto_dado) + " opcion=" + std::to_string(opcion);
        if (!ordenable)
            r += " no_ordenable";
        return r;
    }
    std::string describe_contenido(int) const override { return {}; }
    void al_mostrar_primera_vez() override {}
};

}  // namespace

}  // namespace tk

extern "C" {

struct Componente_t *lista_creaArrDouble(const char *nombre, const char *titulo, ArrDouble *valores, double minimo,
                                         double maximo, double precision, ULONG unidades, ULONG ancho, ULONG alto,
                                         VOBOOL opcion, struct Lista_t **lista)
{
    VO_ASSERT_NO_NULL(valores);
    auto *l = new tk::ListaDoubles(nombre, valores);
    l->texto = tk::de_8bit(titulo);
    l->minimo = minimo;
    l->maximo = maximo;
    l->precision = precision;
    l->unidades = unidades;
    l->ancho_dado = ancho;
    l->alto_dado = alto;
    l->opcion = opcion;
    ULONG n = valores != nullptr ? arr_NumElemsDouble(valores) : 0;
    for (ULONG i = 0; i < n; ++i) {
        std::string nombre_valor = "valor_" + std::to_string(i);
        EditDouble_t *edit = tk::edit_double_libre(nombre_valor.c_str(), arr_GetDouble(valores, i), minimo, maximo,
                                                   precision, unidades);
        tk::engancha(l, edit);
        l->edits.push_back(edit);
    }
    if (lista != nullptr)
        *lista = l;
    return l;
}

void lista_setNoOrdenableForzado(struct Lista_t *lista)
{
    VO_ASSERT_NO_NULL(lista);
    if (lista == nullptr)
        return;
    lista->atributos.push_back("setNoOrdenableForzado()");
    lista->ordenable = false;
}

}  // extern "C"
