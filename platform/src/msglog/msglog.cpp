// Keeps copies of notice texts in arrival order, in one list shared by the whole process.
#define VO_ORIGEN "msglog"

#include <plataforma/msglog.h>

#include <plataforma/asercion.h>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> &avisos()
{
    static std::vector<std::u16string> registro;
    return registro;
}

}  // namespace

extern "C" {

void msg_guarda_aviso_u(const WCHAR *texto)
{
    if (texto == nullptr) {
        VO_ASSERT_NO_NULL(texto);
        return;
    }
    avisos().emplace_back(texto);
}

ULONG msg_num_avisos(void)
{
    return static_cast<ULONG>(avisos().size());
}

// The pointer belongs to the list: clearing it, or saving another notice, which may move the
// stored strings, can leave the pointer dangling.
const WCHAR *msg_aviso_u(ULONG indice)
{
    bool existe = indice < avisos().size();
    VO_ASSERT(existe);
    return existe ? avisos()[indice].c_str() : nullptr;
}

void msg_limpia_avisos(void)
{
    avisos().clear();
}

}  // extern "C"
