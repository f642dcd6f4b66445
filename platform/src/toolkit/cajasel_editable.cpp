// Editable combo boxes: a text the user types or chooses among the items.
#define VO_ORIGEN "toolkit"

#include "modelo.h"
#include "textos.h"

// Holds the value as free text in `escrito` rather than as an item index: it is copied from the
// host's string when built, and on writing back the host's old string is released and replaced by
// a new one.
tk::CajaSelEditable::CajaSelEditable(const char *n, WCHAR **d) : CajaSel_t(n), dato_texto(d)
{
    if (d != nullptr)
        escrito = de_wide(*d);
}

void tk::CajaSelEditable::escribe_vinculo()
{
    if (dato_texto == nullptr)
        return;
    libera_texto_host_u(dato_texto);
    *dato_texto = nuevo_texto_host_u(escrito);
}

std::string tk::CajaSelEditable::valor_descrito() const
{
    return entre_comillas(escrito);
}

std::string tk::CajaSelEditable::atributos_descritos() const
{
    std::string r = " editable opciones=(";
    for (size_t i = 0; i < opciones.size(); ++i)
        r += (i == 0 ? "" : ",") + entre_comillas(opciones[i]);
    return r + ")";
}
