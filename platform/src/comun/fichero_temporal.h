// A file written through a temporary beside it and renamed over it when finished, so a
// failed write never destroys the file that was there before. Shared by the stand-in's
// writers of data streams and of generated text.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace comun {

class FicheroTemporal {
public:
    // Opens a temporary file unique to the process beside `ruta`; `abierto()` says whether it
    // could.
    explicit FicheroTemporal(std::string ruta);
    // An unfinished file is abandoned: the temporary is removed, the old file stays.
    ~FicheroTemporal();
    FicheroTemporal(const FicheroTemporal &) = delete;
    FicheroTemporal &operator=(const FicheroTemporal &) = delete;

    bool abierto() const { return fichero_ != nullptr; }
    // False when the bytes could not all be written; the file is then abandoned at the end.
    bool escribe(const void *bytes, size_t num);
    // Flushes, closes and renames the temporary over the target; false (and the old file
    // untouched) when anything failed, now or before.
    bool termina();
    // Removes the temporary without touching the target.
    void abandona();

private:
    std::string ruta_;
    std::string temporal_;
    std::FILE *fichero_ = nullptr;
    bool fallo_ = false;
};

}  // namespace comun
