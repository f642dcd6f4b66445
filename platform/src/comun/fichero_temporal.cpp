// A file written through a temporary renamed over it at the end.
#include "fichero_temporal.h"

#include <unistd.h>

namespace comun {

// Bytes go to a temporary named after the target and the process id, and only termina() moves it
// into place. Once termina() or abandona() has closed it, the null `fichero_` turns later calls,
// the destructor's included, into no-ops.
FicheroTemporal::FicheroTemporal(std::string ruta) : ruta_(std::move(ruta))
{
    temporal_ = ruta_ + "." + std::to_string(static_cast<long>(getpid())) + ".tmp";
    fichero_ = std::fopen(temporal_.c_str(), "wb");
}

FicheroTemporal::~FicheroTemporal()
{
    abandona();
}

bool FicheroTemporal::escribe(const void *bytes, size_t num)
{
    if (fichero_ == nullptr || fallo_)
        return false;
    if (num > 0 && std::fwrite(bytes, 1, num, fichero_) != num)
        fallo_ = true;
    return !fallo_;
}

bool FicheroTemporal::termina()
{
    if (fichero_ == nullptr)
        return false;
    bool bien = !fallo_ && std::fflush(fichero_) == 0;
    // fclose stands first in the expression so that the file is closed even after a failed write
    // or flush.
    bien = std::fclose(fichero_) == 0 && bien;
    fichero_ = nullptr;
    if (bien && std::rename(temporal_.c_str(), ruta_.c_str()) == 0)
        return true;
    std::remove(temporal_.c_str());
    return false;
}

void FicheroTemporal::abandona()
{
    if (fichero_ == nullptr)
        return;
    std::fclose(fichero_);
    fichero_ = nullptr;
    std::remove(temporal_.c_str());
}

}  // namespace comun
