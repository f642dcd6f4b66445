// The document object: a tree of nodes, and the tables placed in it. Shared by the files of
// the document library.
#pragma once

#include <plataforma/docuobj.h>

#include <memory>
#include <string>
#include <vector>

struct Documento_t {
    enum class Tipo { documento, texto, salto_de_linea, tabla, celda };
    Tipo tipo = Tipo::documento;
    std::string nombre;                               // of a document
    std::u16string texto;                             // of a text
    std::vector<std::unique_ptr<Documento_t>> objetos;  // owned, in order
    std::unique_ptr<TablaDocumento_t> tabla;           // owned, of a table node
};

struct TablaDocumento_t {
    struct Celda {
        ULONG fila;
        ULONG columna;
        ULONG estilo;
        Documento_t *contenido;  // owned, destroyed with destruye_celda
    };
    docuobj_FPtr_destruye_celda destruye_celda = nullptr;
    std::vector<Celda> celdas;  // in the order they were placed
    bool todas_las_lineas = false;
    bool cerrada = false;

    ~TablaDocumento_t();
};

namespace docuobj_detalle {

// Appends a new node of `tipo` to `documento` and answers it (borrowed).
Documento_t *anade(Documento_t *documento, Documento_t::Tipo tipo);
// A document or cell handed to a caller: counted alive until docuobj_destruye.
Documento_t *nuevo_vivo(Documento_t::Tipo tipo);

}  // namespace docuobj_detalle
